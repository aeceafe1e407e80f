#pragma once

#include "model/NumberChoice.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Čísla…": where the numbers of the next runs come from. Typed numbers that
// break the rules are refused in the dialog, with a sentence that names the
// first item at fault, and the dialog stays open; only a confirmed choice
// leaves it. Works by keyboard alone: letters choose (Alt+Z on into the
// field for the numbers), Enter confirms, Esc cancels.
class NumbersDialog : public QDialog {
  public:
    explicit NumbersDialog(QWidget* parent = nullptr);

    // Shows a choice as the one in force.
    void setChoice(const NumberChoice& choice);
    // The choice confirmed by the last accept; the one set before otherwise.
    const NumberChoice& choice() const { return m_choice; }

    // Why the typed numbers were refused; empty while nothing is refused.
    QString problem() const;

    QRadioButton* kindButton(NumberChoice::Kind kind) const;
    QLineEdit* numbersField() const { return m_numbersField; }

    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showProblem(const QString& problem);
    NumberChoice::Kind checkedKind() const;

    NumberChoice m_choice;
    QButtonGroup* m_kinds;
    QLineEdit* m_numbersField;
    QLabel* m_problemLabel;
};
