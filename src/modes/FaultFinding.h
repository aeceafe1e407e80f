#pragma once

#include "model/ProgramFault.h"
#include "modes/Mode.h"
#include "platform/RandomGenerator.h"

#include <QCoreApplication>

#include <cstdint>
#include <vector>

class ActivityObserver;
class ChartBlockPicker;
class FaultFindingView;
class WalkthroughList;
struct Stage;

// "Najdi chybu": the program runs with one planted fault, chosen at random
// from the seed or by the teacher, and the pupil points at the block that
// causes it. The chart and the listing show the faulty program, and every
// walkthrough runs it, for as long as the mode is on; a wrong block counts,
// the right one shows what the fault does. Leaving puts the right program
// back, and the picture as it stood.
class FaultFinding : public Mode {
    Q_DECLARE_TR_FUNCTIONS(FaultFinding)

  public:
    FaultFinding(Stage& stage, WalkthroughList& walkthroughs, std::uint32_t seed);
    ~FaultFinding() override;

    // What shows the mode around the picture; none until the window gives
    // one.
    void setView(FaultFindingView* view) { m_view = view; }
    // Told as a fault is planted and as it is found or shown.
    void setActivityObserver(ActivityObserver* observer) { m_observer = observer; }

    bool isOn() const override { return m_fault != ProgramFault::None; }
    QString announcement() const override;
    // Whether the block pointed at is right, or where the fault is.
    QString answerFeedback() const override;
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
    // Once the fault is found or shown: where it is, and what the faulty
    // block and listing line say beside the right ones and what that does.
    QString verdictText() const;
    QString explanationText() const;
    // Where the pupil points at a block, by a click or by the keys.
    ChartBlockPicker& picker() const { return *m_picker; }

    void retranslate() override;

  private:
    void plant(ProgramFault fault);
    enum class LastAnswer { None, Wrong, Found, Shown };
    void solve(LastAnswer how);
    QString blockTexts() const;
    void showMarks();
    void tellView(void (FaultFindingView::*what)());

    Stage& m_stage;
    WalkthroughList& m_walkthroughs;
    RandomGenerator m_random;
    ProgramFault m_fault = ProgramFault::None;
    int m_wrongAnswers = 0;
    std::vector<int> m_wrongBlocks;
    int m_lastWrongBlock = 0;
    bool m_solved = false;
    LastAnswer m_lastAnswer = LastAnswer::None;
    ChartBlockPicker* m_picker;
    FaultFindingView* m_view = nullptr;
    ActivityObserver* m_observer = nullptr;
};
