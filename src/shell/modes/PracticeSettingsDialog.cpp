/*
 * Lets the teacher tick which kinds of question are asked and whether the teacher reveals the
 * answers. The caller fills the boxes with setSettings(), opens the dialog and reads settings()
 * once it is accepted; nothing is stored here. An accepted dialog has at least one kind ticked.
 */
#include "shell/modes/PracticeSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

PracticeSettingsDialog::PracticeSettingsDialog(QWidget* parent)
    : QDialog(parent), m_teacher(new QCheckBox(tr("Odpověď ukáže &učitel"))),
      m_problem(new QLabel) {
    setObjectName(QStringLiteral("practiceSettingsDialog"));
    setWindowTitle(tr("Nastavení procvičování"));
    // The order has to follow the values of PracticeQuestions::Kind, because kindBox() and the
    // settings use the same index. The texts are only marked for translation here, and tr() looks
    // them up in the loop.
    const char* const kindTexts[PracticeQuestions::kindCount] = {
        QT_TR_NOOP("&Který blok přijde na řadu?"), QT_TR_NOOP("&Vymění se porovnávaná dvojice?"),
        QT_TR_NOOP("&Co bude v poli po průchodu?"),
        QT_TR_NOOP("&Bude třídění pokračovat dalším průchodem?")};
    auto* group = new QGroupBox(tr("Ptát se"));
    auto* groupLayout = new QVBoxLayout(group);
    for (std::size_t k = 0; k < m_kinds.size(); ++k) {
        m_kinds[k] = new QCheckBox(tr(kindTexts[k]));
        m_kinds[k]->setObjectName(QStringLiteral("practiceKind%1").arg(k));
        groupLayout->addWidget(m_kinds[k]);
    }
    m_teacher->setObjectName(QStringLiteral("practiceTeacherReveals"));
    m_teacher->setToolTip(tr("Otázka se jen ukáže, třída odpoví nahlas a Enter nebo Page Down "
                             "ukáže další krok; nic se nepočítá"));
    m_problem->setObjectName(QStringLiteral("practiceSettingsProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &PracticeSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PracticeSettingsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_teacher);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

void PracticeSettingsDialog::setSettings(const PracticeSettings& settings) {
    for (std::size_t k = 0; k < m_kinds.size(); ++k) {
        m_kinds[k]->setChecked(settings.kinds[k]);
    }
    m_teacher->setChecked(settings.teacherReveals);
    // The dialog can be opened again, so a refusal left from an earlier try is removed.
    m_problem->clear();
    m_problem->hide();
}

PracticeSettings PracticeSettingsDialog::settings() const {
    PracticeSettings chosen;
    for (std::size_t k = 0; k < m_kinds.size(); ++k) {
        chosen.kinds[k] = m_kinds[k]->isChecked();
    }
    chosen.teacherReveals = m_teacher->isChecked();
    return chosen;
}

QCheckBox* PracticeSettingsDialog::kindBox(PracticeQuestions::Kind kind) const {
    return m_kinds[static_cast<std::size_t>(kind)];
}

QString PracticeSettingsDialog::problem() const {
    return m_problem->text();
}

// Refuses a choice without any kind: four clear boxes show the sentence and return before
// QDialog::accept(), so the dialog stays open and accepted is not emitted. The teacher's box does
// not count as a kind.
void PracticeSettingsDialog::accept() {
    const auto kinds = settings().kinds;
    if (std::none_of(kinds.begin(), kinds.end(), [](bool asked) { return asked; })) {
        m_problem->setText(tr("Zvolte alespoň jeden druh otázek."));
        m_problem->show();
        return;
    }
    QDialog::accept();
}
