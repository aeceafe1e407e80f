#pragma once

#include "shell/results/ResultsSettings.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Nastavení výsledků": whether the pupils' results are kept, the folder
// they go to (a shared network folder works) and whether pupils give an ID
// number besides their name.
class ResultsSettingsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ResultsSettingsDialog(QWidget* parent);

    void setSettings(const ResultsSettings& settings);
    ResultsSettings settings() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void browse();

    QCheckBox* m_keeping;
    QLabel* m_folderLabel;
    QLineEdit* m_folder;
    QPushButton* m_browse;
    QCheckBox* m_ids;
    QLabel* m_note;
    QDialogButtonBox* m_buttons;
};
