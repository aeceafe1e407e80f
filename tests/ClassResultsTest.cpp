/*
 * Runs the teacher's results dialog inside the main window, over journal files written to a
 * temporary folder. SetUp writes the records, stores the folder in the settings, opens the window
 * and triggers the action, in that order, so a test starts with the dialog open on that folder.
 * The tests then work the dialog's own widgets and compare the text of the view's model, which
 * reflects sorting and filtering, with the four known records. The later tests change the folder,
 * the program's language or the settings and check that the dialog follows.
 */
#include "MainWindowFixture.h"
#include "results/ResultsCsv.h"
#include "results/ResultsFolder.h"
#include "results/ResultsJournal.h"
#include "shell/results/ClassResultsDialog.h"
#include "shell/results/ResultsControls.h"
#include "shell/results/ResultsFilter.h"
#include "shell/results/ResultsKeeper.h"
#include "shell/results/ResultsSettingsDialog.h"
#include "shell/results/ResultsTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>

namespace {

ResultRecord made(const QString& name, const QString& className, Activity activity, int score,
                  const QString& finished) {
    ResultRecord record;
    record.pupil = {name, className, {}};
    record.activity = activity;
    record.scorePercent = score;
    // Integer division, so a score of 80 gives 40 seconds and 9 gives 4.
    record.seconds = score / 2;
    record.finished = QDateTime::fromString(finished, Qt::ISODate);
    return record;
}

// The teacher's class table over a folder of hand-made records and one
// file that is not a results file.
class ClassResultsTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Across both files the finish days are the 14th, 16th, 16th and 18th, with both classes
        // on the 16th. A range of that one day therefore crosses classes, and the 17th to 18th
        // holds nothing of 7.A.
        write({made(QStringLiteral("Eva Nová"), QStringLiteral("7.A"), Activity::Practice, 80,
                    QStringLiteral("2026-12-14T09:00:00")),
               made(QStringLiteral("Eva Nová"), QStringLiteral("7.A"), Activity::FindFault, 50,
                    QStringLiteral("2026-12-16T09:10:00"))});
        // One journal holds two pupils here: it is opened for Jan, the first record's pupil, while
        // each record carries its own. The comma and quotes in the other name are characters that
        // CSV has to quote, and the score 9 tells sorting by number from sorting by text.
        write({made(QStringLiteral("Jan Dvořák"), QStringLiteral("7.B"), Activity::Practice, 100,
                    QStringLiteral("2026-12-16T10:00:00")),
               made(QStringLiteral("Ondřej, \"Ondra\""), QStringLiteral("7.B"),
                    Activity::BuildChart, 9, QStringLiteral("2026-12-18T10:00:00"))});
        // JSON cut off inside a key, with no line end: it adds no row to the table.
        QFile torn(QDir(folder.path()).filePath(QStringLiteral("torn.jsonl")));
        ASSERT_TRUE(torn.open(QIODevice::WriteOnly));
        torn.write("{\"format\":\"trideni-results\",\"vers");
        torn.close();
        ResultsFolder::setChosenFolder(settings, folder.path());
        openWindow();
        action("classResultsAction")->trigger();
        // dialog() dereferences this pointer unchecked. A fatal failure in SetUp keeps the test
        // body from running, so the tests may rely on it.
        ASSERT_NE(window->results().classResultsDialog(), nullptr);
    }

    // The list must not be empty, as its first record supplies the journal's pupil. The return
    // type has to stay void, because the ASSERT macros leave the function with a plain return.
    // What add() gives back tests false on success.
    void write(const std::vector<ResultRecord>& records) {
        // The counter goes up first, so the two calls in SetUp use test-1 and test-2 and do not
        // share a name.
        ResultsJournal journal(folder.path(), records.front().pupil,
                               QStringLiteral("test-%1").arg(++m_files));
        for (const ResultRecord& record : records) {
            ASSERT_FALSE(journal.add(record));
        }
    }

    ClassResultsDialog& dialog() const { return *window->results().classResultsDialog(); }
    // Reads the display text from the view's own model, so the list has the rows and the order
    // that the view shows. The sorting and filter tests rest on this.
    QStringList shownColumn(int column) const {
        QStringList shown;
        const QAbstractItemModel& model = *dialog().view().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            shown << model.index(row, column).data().toString();
        }
        return shown;
    }

    QTemporaryDir folder;
    int m_files = 0;
};

// Every good record is in the table, the bad file named under it.
TEST_F(ClassResultsTest, EveryRecordIsShownAndTheBadFileNamed) {
    EXPECT_TRUE(dialog().isVisible());
    // Two records from each of the two journals; the torn file adds none.
    EXPECT_EQ(dialog().view().model()->rowCount(), 4);
    EXPECT_TRUE(dialog().problemsText().contains(QStringLiteral("torn.jsonl")))
        << dialog().problemsText().toStdString();
    // The classes 7.A and 7.B, and the entry for every class, which stands at index 0.
    EXPECT_EQ(dialog().classChoice().count(), 3);
}

// Any column sorts by its value: scores as numbers, not as text.
TEST_F(ClassResultsTest, EachColumnSortsByItsValue) {
    // Sorted as text, the same scores would come out as 100, 50, 80, 9.
    dialog().view().sortByColumn(ResultsTableModel::ScoreColumn, Qt::AscendingOrder);
    EXPECT_EQ(shownColumn(ResultsTableModel::ScoreColumn), (QStringList{"9", "50", "80", "100"}));
    dialog().view().sortByColumn(ResultsTableModel::PupilColumn, Qt::DescendingOrder);
    EXPECT_EQ(shownColumn(ResultsTableModel::PupilColumn).front(),
              QStringLiteral("Ondřej, \"Ondra\""));
    // Newest first: 9 on the 18th, 100 and 50 on the 16th at 10:00 and 9:10, then 80 on the 14th.
    dialog().view().sortByColumn(ResultsTableModel::FinishedColumn, Qt::DescendingOrder);
    EXPECT_EQ(shownColumn(ResultsTableModel::ScoreColumn), (QStringList{"9", "100", "50", "80"}));
}

// The class and the days filter the table, and the exports take the
// records shown.
TEST_F(ClassResultsTest, TheFiltersChooseWhatIsShownAndExported) {
    struct Case {
        QString className; // empty: every class
        QDate from;
        QDate to;
        QStringList scores;
    };
    // Both ends of the range belong to it: from the 16th to the 16th finds the two records of that
    // day, 50 at 9:10 and 100 at 10:00. In the last case 7.A has records just on the 14th and
    // 16th, so the table is empty, and the exports must still succeed.
    const std::vector<Case> cases{
        {{}, QDate(2026, 12, 14), QDate(2026, 12, 18), {"80", "50", "100", "9"}},
        {QStringLiteral("7.B"), QDate(2026, 12, 14), QDate(2026, 12, 18), {"100", "9"}},
        {{}, QDate(2026, 12, 16), QDate(2026, 12, 16), {"50", "100"}},
        {QStringLiteral("7.A"), QDate(2026, 12, 17), QDate(2026, 12, 18), {}},
    };
    // Set once, before the loop, because the expected scores are listed in order of finishing. A
    // change of filter has to keep this order.
    dialog().view().sortByColumn(ResultsTableModel::FinishedColumn, Qt::AscendingOrder);
    QTemporaryDir out;
    for (const Case& filter : cases) {
        SCOPED_TRACE(filter.className.toStdString() + " " + filter.from.toString().toStdString());
        // findData() answers -1 for a class that is not in the list; the assertion stops the test
        // before that index could clear the choice.
        const int index =
            filter.className.isEmpty() ? 0 : dialog().classChoice().findData(filter.className);
        ASSERT_GE(index, 0);
        dialog().classChoice().setCurrentIndex(index);
        // The days are set one after the other: on the way from the third case to the fourth, the
        // first day is set to the 17th after the last was set to the 16th. The table is compared
        // once both are set.
        dialog().fromDay().setDate(filter.from);
        dialog().toDay().setDate(filter.to);
        EXPECT_EQ(shownColumn(ResultsTableModel::ScoreColumn), filter.scores);
        const std::vector<ResultRecord> shown = dialog().shownRecords();
        for (const auto what :
             {ClassResultsDialog::Export::PerPupil, ClassResultsDialog::Export::AllRecords}) {
            // All rounds write to the same path, so an earlier, longer file must be replaced
            // entirely for the bytes to match. The QFile goes out of scope, and so closes, before
            // the next export.
            const QString path = out.filePath(QStringLiteral("out.csv"));
            ASSERT_TRUE(dialog().exportTo(path, what));
            QFile written(path);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_EQ(written.readAll(), what == ClassResultsDialog::Export::PerPupil
                                             ? ResultsCsv::perPupil(shown)
                                             : ResultsCsv::allRecords(shown));
        }
    }
    EXPECT_FALSE(dialog().exportTo(out.filePath(QStringLiteral("no/such/folder/out.csv")),
                                   ClassResultsDialog::Export::AllRecords));
}

// The printed table holds the rows shown, under the headers.
TEST_F(ClassResultsTest, ThePrintedTableHoldsTheRowsShown) {
    dialog().classChoice().setCurrentIndex(dialog().classChoice().findData(QStringLiteral("7.A")));
    const QString printed = dialog().printedTable();
    EXPECT_TRUE(printed.contains(QStringLiteral("Eva Nová")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Jan Dvořák")));
    EXPECT_TRUE(printed.contains(QStringLiteral("<th>Skóre (%)</th>")));
}

// The user's data folder, an empty one of the test's own while it lives.
class UserDataFolder {
  public:
    // The default member initialisers run before this body, so m_before already holds the old
    // value when the variable is overwritten.
    UserDataFolder() { qputenv(variable, m_folder.path().toLocal8Bit()); }
    // Runs before the members are destroyed, so the variable stops naming the temporary folder
    // before that folder is removed.
    ~UserDataFolder() {
        if (m_before) {
            qputenv(variable, *m_before);
        } else {
            qunsetenv(variable);
        }
    }
    UserDataFolder(const UserDataFolder&) = delete;
    UserDataFolder& operator=(const UserDataFolder&) = delete;
    QString path() const { return m_folder.path(); }

  private:
    static constexpr const char* variable = "XDG_DATA_HOME";
    // No value means that the variable was not set, which is restored by unsetting it and not by
    // setting an empty text.
    std::optional<QByteArray> m_before =
        qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt;
    QTemporaryDir m_folder;
};

// Where no pupil has finished an activity on this computer yet, the default
// folder has not been made: the table says there are no results yet, and
// names nothing as unreadable. A folder the teacher chose that is not there
// stays an error.
TEST_F(ClassResultsTest, AMissingDefaultFolderHoldsNoResultsYet) {
    {
        // Lives for this block alone: the folder is read while the variable points to it, and the
        // checks below run with the old value back.
        const UserDataFolder dataHome;
        const QString defaultFolder = ResultsFolder::defaultFolder();
        // Stops the test before it could read the real data folder of whoever runs it.
        ASSERT_TRUE(defaultFolder.startsWith(dataHome.path()));
        dialog().readFolder(defaultFolder);
    }
    const auto* noResults = dialog().findChild<QLabel*>(QStringLiteral("noResultsYet"));
    ASSERT_NE(noResults, nullptr);
    EXPECT_EQ(dialog().view().model()->rowCount(), 0);
    EXPECT_EQ(dialog().problemsText(), QString());
    EXPECT_TRUE(noResults->isVisible());
    EXPECT_TRUE(noResults->text().startsWith(QStringLiteral("Zatím tu nejsou žádné výsledky")))
        << noResults->text().toStdString();
    // The label has to change its text in place, without the folder being read again.
    testLanguage.switchTo(TestLanguage::Language::English);
    EXPECT_TRUE(noResults->text().startsWith(QStringLiteral("No results yet")))
        << noResults->text().toStdString();
    testLanguage.switchTo(TestLanguage::Language::Czech);

    // Nothing creates this path. As it is not the default folder, the problem text takes the place
    // of the hint.
    dialog().readFolder(folder.filePath(QStringLiteral("missing")));
    EXPECT_TRUE(dialog().problemsText().contains(QStringLiteral("nelze číst")))
        << dialog().problemsText().toStdString();
    EXPECT_FALSE(noResults->isVisible());
    dialog().readFolder(folder.path());
    EXPECT_FALSE(noResults->isVisible());
}

// The days of the filter and of the table are written as the program's
// language writes them, whatever the computer's own settings say, and the
// calendar speaks that language.
TEST_F(ClassResultsTest, DatesFollowTheProgramsLanguage) {
    const QLocale computers = QLocale();
    // The default locale is foreign just while the dialog is built and reads the folder. It is put
    // back before the first check, so other tests do not inherit it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
    ClassResultsDialog fresh(window.get());
    fresh.readFolder(folder.path());
    QLocale::setDefault(computers);
    fresh.view().sortByColumn(ResultsTableModel::FinishedColumn, Qt::AscendingOrder);
    const auto firstFinished = [&fresh] {
        return fresh.view().model()->index(0, ResultsTableModel::FinishedColumn).data().toString();
    };
    // The test sets no range itself: after reading, it runs from the first to the last finish day
    // of the records.
    EXPECT_EQ(fresh.fromDay().text(), QStringLiteral("14. 12. 2026"));
    EXPECT_EQ(fresh.toDay().text(), QStringLiteral("18. 12. 2026"));
    EXPECT_EQ(firstFinished(), QStringLiteral("14. 12. 2026 9:00"));
    EXPECT_EQ(fresh.fromDay().locale().language(), QLocale::Czech);
    // A screen reader names the table in the program's language too.
    EXPECT_EQ(fresh.view().accessibleName(), QStringLiteral("Výsledky žáků"));
    testLanguage.switchTo(TestLanguage::Language::English);
    EXPECT_EQ(fresh.view().accessibleName(), QStringLiteral("Pupils' results"));
    EXPECT_EQ(fresh.fromDay().text(), QStringLiteral("14/12/2026"));
    EXPECT_EQ(fresh.toDay().text(), QStringLiteral("18/12/2026"));
    EXPECT_EQ(firstFinished(), QStringLiteral("14/12/2026 09:00"));
    EXPECT_EQ(fresh.fromDay().locale().language(), QLocale::English);
    // A change of language rewrites the text of the field and leaves its date alone.
    EXPECT_EQ(fresh.fromDay().date(), QDate(2026, 12, 14));
}

// The settings dialog writes the settings (the fixture's are off), and the
// class table then reads the folder chosen; an emptied folder is the
// default one.
TEST_F(ClassResultsTest, TheSettingsChooseTheFolder) {
    action("resultsSettingsAction")->trigger();
    ResultsSettingsDialog* settingsDialog = window->results().settingsDialog();
    ASSERT_NE(settingsDialog, nullptr);
    QCheckBox* keeping = settingsDialog->findChild<QCheckBox*>(QStringLiteral("keepResults"));
    EXPECT_FALSE(keeping->isChecked());
    EXPECT_FALSE(settingsDialog->findChild<QCheckBox*>(QStringLiteral("askIds"))->isChecked());
    keeping->setChecked(true);
    // An empty folder, so reading it shows as 0 rows where the folder from SetUp gave 4.
    QTemporaryDir other;
    settingsDialog->findChild<QLineEdit*>(QStringLiteral("resultsFolder"))->setText(other.path());
    settingsDialog->findChild<QCheckBox*>(QStringLiteral("askIds"))->setChecked(true);
    settingsDialog->accept();
    EXPECT_EQ(ResultsFolder::chosenFolder(settings), other.path());
    EXPECT_TRUE(settings.value(QStringLiteral("results/ids")).toBool());
    EXPECT_TRUE(window->results().keeper().isKeeping());
    action("classResultsAction")->trigger();
    EXPECT_EQ(dialog().view().model()->rowCount(), 0);
    // The pointer from the first opening is used again below, so the window has to keep the same
    // settings dialog after accept().
    action("resultsSettingsAction")->trigger();
    settingsDialog->findChild<QLineEdit*>(QStringLiteral("resultsFolder"))->clear();
    settingsDialog->accept();
    EXPECT_EQ(ResultsFolder::chosenFolder(settings), ResultsFolder::defaultFolder());
}

} // namespace
