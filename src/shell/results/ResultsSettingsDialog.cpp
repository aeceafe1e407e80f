/*
 * Lets the teacher edit a ResultsSettings value and hands it back; nothing is stored from here.
 * The caller fills the fields with setSettings(), opens the dialog and reads settings() after it
 * is accepted. Paths are shown with the platform's separators and given back with Qt's forward
 * slashes, so each way in or out of the folder field converts them.
 */
#include "shell/results/ResultsSettingsDialog.h"

#include "results/ResultsFolder.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ResultsSettingsDialog::ResultsSettingsDialog(QWidget* parent)
    : QDialog(parent), m_keeping(new QCheckBox(this)), m_folderLabel(new QLabel(this)),
      m_folder(new QLineEdit(this)), m_browse(new QPushButton(this)), m_ids(new QCheckBox(this)),
      m_note(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("resultsSettingsDialog"));
    m_keeping->setObjectName(QStringLiteral("keepResults"));
    m_folder->setObjectName(QStringLiteral("resultsFolder"));
    m_ids->setObjectName(QStringLiteral("askIds"));
    m_folderLabel->setBuddy(m_folder);
    m_note->setWordWrap(true);
    auto* layout = new QGridLayout(this);
    // Three columns: label, path and button share the folder's row, and the other rows span all
    // three.
    layout->addWidget(m_keeping, 0, 0, 1, 3);
    layout->addWidget(m_folderLabel, 1, 0);
    layout->addWidget(m_folder, 1, 1);
    layout->addWidget(m_browse, 1, 2);
    layout->addWidget(m_ids, 2, 0, 1, 3);
    layout->addWidget(m_note, 3, 0, 1, 3);
    layout->addWidget(m_buttons, 4, 0, 1, 3);
    // Only the path column takes up spare width, as a folder's path can be long.
    layout->setColumnStretch(1, 1);
    connect(m_browse, &QPushButton::clicked, this, [this] { browse(); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();
    // Done after retranslate(), because the height hint depends on the texts, above all on the
    // wrapped note.
    resize(520, sizeHint().height());
}

void ResultsSettingsDialog::setSettings(const ResultsSettings& settings) {
    m_keeping->setChecked(settings.keeping);
    // On Windows, C:/vysledky is shown as C:\vysledky; settings() turns it back.
    m_folder->setText(QDir::toNativeSeparators(settings.folder));
    m_ids->setChecked(settings.ids);
}

// An emptied folder field means the default folder.
ResultsSettings ResultsSettingsDialog::settings() const {
    // Trimmed first, so a field with only spaces counts as emptied too. The path is not checked
    // here for being an existing folder.
    const QString folder = m_folder->text().trimmed();
    return {m_keeping->isChecked(),
            folder.isEmpty() ? ResultsFolder::defaultFolder() : QDir::fromNativeSeparators(folder),
            m_ids->isChecked()};
}

void ResultsSettingsDialog::browse() {
    // The chooser opens at the folder now in the field, even one typed but not yet confirmed.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Složka s výsledky"), QDir::fromNativeSeparators(m_folder->text()));
    // An empty result means the chooser was cancelled; the path in the field then stays.
    if (!chosen.isEmpty()) {
        // Only the field changes; the choice takes effect when the dialog is accepted, and Cancel
        // drops it.
        m_folder->setText(QDir::toNativeSeparators(chosen));
    }
}

void ResultsSettingsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Only the texts are set again, so what the teacher has ticked or typed survives a change
        // of language.
        retranslate();
    }
    QDialog::changeEvent(event);
}

void ResultsSettingsDialog::retranslate() {
    setWindowTitle(tr("Nastavení výsledků"));
    m_keeping->setText(tr("&Ukládat výsledky žáků"));
    m_folderLabel->setText(tr("&Složka:"));
    m_browse->setText(tr("&Procházet…"));
    m_ids->setText(tr("Žáci zadávají i &ID (číslo žáka)"));
    m_note->setText(tr("Záznamy jsou čitelné soubory s textem: jména (a ID) v nich stojí, jak "
                       "byla zadána, a ve sdílené složce je žák může změnit."));
}
