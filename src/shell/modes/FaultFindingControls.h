#pragma once

#include "modes/FaultFindingView.h"
#include "shell/modes/FaultDialog.h"

#include <QMessageBox>
#include <QPointer>

class FaultFinding;
class ModeSwitch;
class QAction;
class QLabel;
class WindowParts;

// "Najdi chybu" in the window around the picture: its three entries in the
// program menu (find, the teacher's choice of the fault, show the fault), its
// score in the status bar, the teacher's dialog and the window that explains
// the fault once it is found or shown.
class FaultFindingControls : public FaultFindingView {
  public:
    FaultFindingControls(WindowParts& window, ModeSwitch& modes, FaultFinding& mode);

    void showState() override;
    void explain() override;
    void closeExplanation() override;
    void retranslate() override;

    // The window that says what the fault is, once it is found or shown.
    QMessageBox* explanationBox() const { return m_explanationBox; }
    // The teacher's choice of the fault, in a dialog.
    void chooseFault();

  private:
    void addActions(ModeSwitch& modes);

    WindowParts& m_window;
    FaultFinding& m_mode;
    QAction* m_findAction = nullptr;
    QAction* m_chooseAction = nullptr;
    QAction* m_revealAction = nullptr;
    QLabel* m_scoreLabel;
    QPointer<FaultDialog> m_dialog;
    QPointer<QMessageBox> m_explanationBox;
};
