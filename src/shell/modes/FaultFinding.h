#pragma once

#include "model/ProgramFault.h"
#include "modes/Mode.h"
#include "platform/RandomGenerator.h"
#include "shell/modes/FaultDialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class ChartBlockPicker;
class WindowParts;
class ModeSwitch;
class QAction;
class QLabel;
class TForm1;

// "Najdi chybu": the program runs with one planted fault, chosen at random
// from the seed or by the teacher, and the pupil points at the block that
// causes it. The chart and the listing show the faulty program, and every
// walkthrough runs it, for as long as the mode is on; a wrong block counts,
// the right one shows what the fault does. Leaving puts the right program
// back, and the picture as it stood.
class FaultFinding : public Mode {
    Q_DECLARE_TR_FUNCTIONS(FaultFinding)

  public:
    FaultFinding(WindowParts& window, ModeSwitch& modes, std::uint32_t seed);
    ~FaultFinding() override;

    bool isOn() const override { return m_fault != ProgramFault::None; }
    ProgramFault fault() const { return m_fault; }
    // On with a fault drawn from the seed, or with the one given; a fault
    // chosen while on replaces the one in force and its score.
    void enterWithRandomFault();
    void enter(ProgramFault fault);
    void leave() override;

    // The pupil's answer: the block place pointed at, 1 to 17.
    void answer(int block);
    // Shows the faulty block and what it does.
    void reveal();
    // Whether the faulty block has been found or shown, and how many wrong
    // blocks were pointed at.
    bool isSolved() const { return m_solved; }
    int wrongAnswers() const { return m_wrongAnswers; }
    // What the status bar says of the mode; empty while it is off.
    QString scoreText() const;
    // The window that says what the fault is, once it is found or shown.
    QMessageBox* explanationBox() const { return m_explanationBox; }
    // Where the pupil points at a block, by a click or by the keys.
    ChartBlockPicker& picker() const { return *m_picker; }

    void retranslate() override;
    // The teacher's choice of the fault, in a dialog.
    void chooseFault();

  private:
    void addActions(ModeSwitch& modes);
    void plant(ProgramFault fault);
    void showScore();
    enum class LastAnswer { None, Wrong, Found, Shown };
    void solve(LastAnswer how);
    QString blockTexts() const;
    void updateActions();
    void showMarks();

    WindowParts& m_window;
    TForm1& m_picture;
    RandomGenerator m_random;
    ProgramFault m_fault = ProgramFault::None;
    int m_wrongAnswers = 0;
    std::vector<int> m_wrongBlocks;
    bool m_solved = false;
    LastAnswer m_lastAnswer = LastAnswer::None;
    QAction* m_findAction = nullptr;
    QAction* m_chooseAction = nullptr;
    QAction* m_revealAction = nullptr;
    QLabel* m_scoreLabel = nullptr;
    ChartBlockPicker* m_picker;
    QPointer<FaultDialog> m_dialog;
    QPointer<QMessageBox> m_explanationBox;
};
