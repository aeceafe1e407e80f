/*
 * Reads a folder of result records into a table model and shows them through a filter by class and
 * by days. readFolder() drives it: it replaces the records, rebuilds the choices of class and days
 * from them, applies the filter and then sets the texts, which depend on what was read. Later
 * changes of a choice go straight to applyFilter(). Both exports and the print take their rows
 * from the filter, so they hold what the table shows and not the whole folder.
 */
#include "shell/results/ClassResultsDialog.h"

#include "results/FirstAttempts.h"
#include "results/ResultTexts.h"
#include "results/ResultsCsv.h"
#include "results/ResultsFolder.h"
#include "shell/results/ResultsFilter.h"
#include "shell/results/ResultsTableModel.h"
#include "shell/window/ElidingLabel.h"
#include "texts/WholeFile.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

ClassResultsDialog::ClassResultsDialog(QWidget* parent)
    : QDialog(parent), m_table(new ResultsTableModel(this)), m_filter(new ResultsFilter(this)),
      m_folderLabel(new QLabel(this)), m_folderButton(new QPushButton(this)),
      m_classLabel(new QLabel(this)), m_classChoice(new QComboBox(this)),
      m_fromLabel(new QLabel(this)), m_from(new QDateEdit(this)), m_toLabel(new QLabel(this)),
      m_to(new QDateEdit(this)), m_view(new QTableView(this)),
      m_problemsLine(new ElidingLabel(this)), m_noResultsLine(new QLabel(this)),
      m_perPupilButton(new QPushButton(this)), m_allRecordsButton(new QPushButton(this)),
      m_printButton(new QPushButton(this)), m_closeButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("classResultsDialog"));
    m_view->setObjectName(QStringLiteral("classResultsTable"));
    m_classChoice->setObjectName(QStringLiteral("classChoice"));
    m_problemsLine->setObjectName(QStringLiteral("unreadableFiles"));
    m_noResultsLine->setObjectName(QStringLiteral("noResultsYet"));
    m_noResultsLine->setWordWrap(true);
    m_perPupilButton->setObjectName(QStringLiteral("perPupilExportButton"));
    m_allRecordsButton->setObjectName(QStringLiteral("allRecordsExportButton"));
    m_printButton->setObjectName(QStringLiteral("printResultsButton"));
    m_filter->setSourceModel(m_table);
    m_view->setModel(m_filter);
    m_view->setSortingEnabled(true);
    // The order at the start only: a click on a header sorts anew. Printing follows the order then
    // shown, while the exports go through shownRecords(), which orders by itself.
    m_view->sortByColumn(ResultsTableModel::FinishedColumn, Qt::AscendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    for (QDateEdit* day : {m_from, m_to}) {
        day->setCalendarPopup(true);
        // Setting a date from code emits this signal as well, which is why fillDays() blocks it
        // while it sets both ends.
        connect(day, &QDateEdit::dateChanged, this, [this] { applyFilter(); });
    }
    // With a buddy set, the letter marked by & in the label's text moves the focus to the field
    // beside it.
    m_classLabel->setBuddy(m_classChoice);
    m_fromLabel->setBuddy(m_from);
    m_toLabel->setBuddy(m_to);
    connect(m_classChoice, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });
    connect(m_folderButton, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(m_perPupilButton, &QPushButton::clicked, this,
            [this] { chooseExport(Export::PerPupil); });
    connect(m_allRecordsButton, &QPushButton::clicked, this,
            [this] { chooseExport(Export::AllRecords); });
    connect(m_printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    layOut();
    retranslate();
    resize(760, 460);
}

ClassResultsDialog::~ClassResultsDialog() = default;

void ClassResultsDialog::layOut() {
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderLabel, 1);
    folderRow->addWidget(m_folderButton);
    auto* filterRow = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{m_classLabel, m_classChoice, m_fromLabel,
                                                         m_from, m_toLabel, m_to}) {
        filterRow->addWidget(part);
    }
    filterRow->addStretch(1);
    auto* buttonRow = new QHBoxLayout;
    for (QPushButton* button : {m_perPupilButton, m_allRecordsButton, m_printButton}) {
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(filterRow);
    // The table alone takes the spare height. The two lines under it take no room while
    // retranslate() keeps them hidden.
    layout->addWidget(m_view, 1);
    layout->addWidget(m_problemsLine);
    layout->addWidget(m_noResultsLine);
    layout->addLayout(buttonRow);
}

// The steps depend on each other: the classes and days are gathered from the new records, and
// retranslate() needs the new problems and the class list already filled.
void ClassResultsDialog::readFolder(const QString& folder) {
    m_folder = folder;
    QString error;
    // A default folder not made yet counts as a reading with no records and no problems, so the
    // dialog says that there are no results yet instead of reporting an error.
    const std::optional<ResultsReading> reading = ResultsFolder::isDefaultNotMadeYet(folder)
                                                      ? ResultsReading{}
                                                      : ResultsFolder::read(folder, &error);
    // After a failed reading the table is emptied too, so that the previous folder's rows don't
    // stand under the new folder's path. The error then becomes the only problem listed.
    m_table->setRecords(reading ? reading->records : std::vector<ResultRecord>{});
    m_problems = reading ? reading->problems : QStringList{error};
    fillClasses();
    fillDays();
    retranslate();
    // Last, so that the widths are measured on the filtered rows and the translated headers.
    m_view->resizeColumnsToContents();
}

// Every class the records name, in order; the first entry is every class.
void ClassResultsDialog::fillClasses() {
    QStringList classes;
    for (const ResultRecord& record : m_table->records()) {
        if (!classes.contains(record.pupil.className)) {
            classes.append(record.pupil.className);
        }
    }
    std::sort(classes.begin(), classes.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    // Clearing and refilling move the current index, which would run applyFilter() on a half-built
    // list. The filter is applied once, at the end of fillDays(). A new reading thus also returns
    // the choice to the first entry.
    const QSignalBlocker quiet(m_classChoice);
    m_classChoice->clear();
    // Left without a text here; retranslate() writes it in the program's language.
    m_classChoice->addItem(QString());
    for (const QString& className : classes) {
        m_classChoice->addItem(className, className);
    }
}

// The days run from the first record's to the last one's: all are shown.
void ClassResultsDialog::fillDays() {
    const auto& records = m_table->records();
    // With no records both iterators are the end and must not be read, hence the checks for empty
    // below, which put today in both fields. Records finished on 3, 1 and 7 May give 1 May to 7
    // May.
    const auto [first, last] =
        std::minmax_element(records.begin(), records.end(),
                            [](const auto& a, const auto& b) { return a.finished < b.finished; });
    const QDate today = QDate::currentDate();
    // Without the blockers the first setDate() would filter by the new first day and the old last
    // one.
    const QSignalBlocker quietFrom(m_from);
    const QSignalBlocker quietTo(m_to);
    m_from->setDate(records.empty() ? today : first->finished.date());
    m_to->setDate(records.empty() ? today : last->finished.date());
    applyFilter();
}

void ClassResultsDialog::applyFilter() {
    const int chosen = m_classChoice->currentIndex();
    // The first entry means every class by its place, not by its text, so a record with an empty
    // class name still has an entry of its own further down. An index of -1, when the list is
    // empty, sets no class either.
    m_filter->setClassName(chosen > 0 ? std::optional(m_classChoice->itemData(chosen).toString())
                                      : std::nullopt);
    m_filter->setDays(m_from->date(), m_to->date());
}

std::vector<ResultRecord> ClassResultsDialog::shownRecords() const {
    std::vector<ResultRecord> shown;
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        // A row of the filter is not the same row in the table's model once rows are hidden or
        // sorted, so each is mapped back before its record is taken.
        shown.push_back(m_table->record(m_filter->mapToSource(m_filter->index(row, 0)).row()));
    }
    return FirstAttempts::oldestFirst(std::move(shown));
}

// Both kinds start from the same filtered records, AllRecords included; they differ only in the
// ResultsCsv function that makes the bytes. The caller takes false as a file that could not be
// written and must tell the user.
bool ClassResultsDialog::exportTo(const QString& path, Export what) const {
    const std::vector<ResultRecord> records = shownRecords();
    const QByteArray bytes =
        what == Export::PerPupil ? ResultsCsv::perPupil(records) : ResultsCsv::allRecords(records);
    return WholeFile::write(path, bytes);
}

void ClassResultsDialog::chooseExport(Export what) {
    const QString path = QFileDialog::getSaveFileName(
        this, what == Export::PerPupil ? tr("Výsledky pro známky") : tr("Všechny záznamy"),
        what == Export::PerPupil ? tr("znamky.csv") : tr("zaznamy.csv"), tr("CSV (*.csv)"));
    // An empty path means that the file dialog was cancelled: nothing is written and no message
    // appears.
    if (path.isEmpty()) {
        return;
    }
    if (!exportTo(path, what)) {
        //: %1 is the file's path.
        QMessageBox::warning(this, windowTitle(),
                             tr("Soubor „%1“ nelze zapsat.").arg(QDir::toNativeSeparators(path)));
    }
}

void ClassResultsDialog::chooseFolder() {
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Složka s výsledky"), m_folder);
    // Cancelling keeps the present folder and its rows. Choosing the same folder again reads it
    // anew.
    if (!chosen.isEmpty()) {
        readFolder(chosen);
    }
}

// The rows as the table shows them, filtered and sorted, under the
// headers.
QString ClassResultsDialog::printedTable() const {
    // Every inserted text is escaped, since the result is read as HTML: a name with "<" in it
    // would otherwise be taken for a tag. Each piece is filled by a single arg() and then
    // appended, so a "%1" inside a cell is never replaced by a later value.
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\"><tr>")
                       .arg(windowTitle().toHtmlEscaped());
    for (int column = 0; column < m_filter->columnCount(); ++column) {
        html += QStringLiteral("<th>%1</th>")
                    .arg(m_filter->headerData(column, Qt::Horizontal).toString().toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < m_filter->columnCount(); ++column) {
            html += QStringLiteral("<td>%1</td>")
                        .arg(m_filter->index(row, column).data().toString().toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void ClassResultsDialog::print() {
    QPrinter printer;
    // The dialog writes the user's choices into the printer, which the document is then printed
    // with.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QTextDocument document;
    document.setHtml(printedTable());
    document.print(&printer);
}

QString ClassResultsDialog::problemsText() const {
    return m_problemsLine->text();
}

void ClassResultsDialog::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed. The texts are built again
    // from the folder, problems and records kept, without reading the folder again.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

// Sets the texts and also decides which of the two lines under the table is seen, so it must run
// after each change of m_folder, m_problems or the records.
void ClassResultsDialog::retranslate() {
    setWindowTitle(tr("Výsledky třídy"));
    m_view->setAccessibleName(tr("Výsledky žáků"));
    //: %1 is the folder's path.
    m_folderLabel->setText(tr("Složka: %1").arg(QDir::toNativeSeparators(m_folder)));
    m_folderButton->setText(tr("&Jiná složka…"));
    m_classLabel->setText(tr("&Třída:"));
    // Needs the entry that fillClasses() adds; before the first reading the list is empty and
    // nothing is set.
    m_classChoice->setItemText(0, tr("všechny"));
    m_fromLabel->setText(tr("&Od:"));
    m_toLabel->setText(tr("&Do:"));
    m_perPupilButton->setText(tr("Pro &známky (CSV)…"));
    m_allRecordsButton->setText(tr("&Všechny záznamy (CSV)…"));
    m_printButton->setText(tr("Ti&sk…"));
    m_closeButton->setText(tr("Zavřít"));
    //: %1 names the files, each with what is wrong with it.
    m_problemsLine->setText(m_problems.isEmpty()
                                ? QString()
                                : tr("Nepřečteno: %1").arg(m_problems.join(QStringLiteral("; "))));
    m_problemsLine->setVisible(!m_problems.isEmpty());
    m_noResultsLine->setText(
        tr("Zatím tu nejsou žádné výsledky: zapíše je až žák se zadaným jménem, který dokončí "
           "procvičování, Najdi chybu nebo cvičení Sestav sám."));
    // Looks at all the records read, not at the filtered ones: a filter that hides every row
    // leaves this line hidden. With problems it stays hidden too, since the records may be there
    // but unread.
    m_noResultsLine->setVisible(m_problems.isEmpty() && m_table->records().empty());
    showDays();
    m_table->retranslate();
}

// The days in the program's language, whatever the computer's settings.
void ClassResultsDialog::showDays() {
    for (QDateEdit* day : {m_from, m_to}) {
        day->setLocale(ResultTexts::locale());
        day->setDisplayFormat(ResultTexts::dayFormat());
    }
}
