#pragma once

#include "modes/PracticeSettings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;

// "Nastavení procvičování…": a check box per kind of question and the
// teacher's own reveal. At least one kind stays chosen: with none, the
// confirmation is refused with a sentence and the dialog stays open.
class PracticeSettingsDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PracticeSettingsDialog)

  public:
    explicit PracticeSettingsDialog(QWidget* parent = nullptr);

    void setSettings(const PracticeSettings& settings);
    PracticeSettings settings() const;

    QCheckBox* kindBox(PracticeQuestions::Kind kind) const;
    QCheckBox* teacherBox() const { return m_teacher; }
    QString problem() const;

    void accept() override;

  private:
    std::array<QCheckBox*, PracticeQuestions::kindCount> m_kinds{};
    QCheckBox* m_teacher;
    QLabel* m_problem;
};
