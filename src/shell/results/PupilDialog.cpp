/*
 * Asks who is working and hands the answer back as a Pupil. The caller switches the ID row on or
 * off and fills the fields through setPupil(), then reads pupil() once the dialog is accepted. The
 * OK button follows the name field through its textChanged signal, so a blank name cannot be
 * confirmed there.
 */
#include "shell/results/PupilDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Long enough for any name, short enough for a file's and a table's room.
constexpr int longestField = 80;

QLineEdit* newField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(longestField);
    return field;
}

} // namespace

PupilDialog::PupilDialog(QWidget* parent)
    : QDialog(parent), m_nameLabel(new QLabel(this)), m_name(newField(this, "pupilName")),
      m_classLabel(new QLabel(this)), m_class(newField(this, "pupilClass")),
      m_idLabel(new QLabel(this)), m_id(newField(this, "pupilId")),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("pupilDialog"));
    m_nameLabel->setBuddy(m_name);
    m_classLabel->setBuddy(m_class);
    m_idLabel->setBuddy(m_id);
    auto* layout = new QFormLayout(this);
    layout->addRow(m_nameLabel, m_name);
    layout->addRow(m_classLabel, m_class);
    layout->addRow(m_idLabel, m_id);
    layout->addRow(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this, [this] { updateOkButton(); });
    // The ID row starts hidden, so pupil() gives an empty ID until a caller asks for IDs.
    setIdsAsked(false);
    retranslate();
    // No text has changed yet, so the signal has not run; this call disables OK for the empty
    // name.
    updateOkButton();
}

void PupilDialog::setPupil(const Pupil& pupil) {
    // A changed name fires textChanged, which brings the OK button up to date without a call here.
    m_name->setText(pupil.name);
    m_class->setText(pupil.className);
    m_id->setText(pupil.id);
    m_name->setFocus();
}

Pupil PupilDialog::pupil() const {
    // isVisibleTo() tells whether the ID field itself is hidden, even when the dialog is closed.
    // isVisible() would be false in a handler of accepted, which QDialog emits after hiding, and
    // the ID would be lost.
    return {m_name->text().trimmed(), m_class->text().trimmed(),
            m_id->isVisibleTo(this) ? m_id->text().trimmed() : QString()};
}

void PupilDialog::setIdsAsked(bool asked) {
    m_idLabel->setVisible(asked);
    m_id->setVisible(asked);
}

// Results are kept under a name: without one there is nothing to confirm.
void PupilDialog::updateOkButton() {
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_name->text().trimmed().isEmpty());
}

void PupilDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void PupilDialog::retranslate() {
    setWindowTitle(tr("Žák"));
    m_nameLabel->setText(tr("&Jméno a příjmení:"));
    m_classLabel->setText(tr("&Třída (nepovinné):"));
    m_idLabel->setText(tr("&ID (číslo žáka):"));
}
