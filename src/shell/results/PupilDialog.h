#pragma once

#include "results/ResultRecord.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Žák": who is working at the computer, whose results are kept under the
// name given; the class tells two pupils of one name apart, and the ID
// number is asked only where the teacher switched IDs on.
class PupilDialog : public QDialog {
    Q_OBJECT

  public:
    explicit PupilDialog(QWidget* parent);

    void setPupil(const Pupil& pupil);
    // The fields as typed, without spaces around them.
    Pupil pupil() const;
    void setIdsAsked(bool asked);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void updateOkButton();

    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_classLabel;
    QLineEdit* m_class;
    QLabel* m_idLabel;
    QLineEdit* m_id;
    QDialogButtonBox* m_buttons;
};
