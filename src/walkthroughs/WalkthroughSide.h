#pragma once

#include "model/SortRun.h"
#include "model/Walkthrough.h"
#include "platform/Timer.h"

class QPushButton;
struct Stage;
struct WalkthroughStart;

// One walkthrough as the picture shows it: it owns its model and its timer,
// and shows each step on the stage. The list of walkthroughs decides which
// one is active and does what all of them share (see WalkthroughList).
class WalkthroughSide {
  public:
    WalkthroughSide(Walkthrough kind, Stage& stage, Clock& clock, int intervalMs,
                    QPushButton& stepButton);
    virtual ~WalkthroughSide() = default;
    WalkthroughSide(const WalkthroughSide&) = delete;
    WalkthroughSide& operator=(const WalkthroughSide&) = delete;

    Walkthrough kind() const { return m_kind; }
    Timer& timer() { return m_timer; }
    const Timer& timer() const { return m_timer; }
    QPushButton& stepButton() const { return m_stepButton; }

    // What its start button does beyond what every start does; the run reads
    // the numbers asked for, the others have none.
    virtual void start(SortRun::Numbers numbers) = 0;
    // Before a "Krok dál" that comes before any start or step.
    virtual void prepareFirstButtonStep() {}
    // One step, by the timer or by "Krok dál".
    virtual void step() = 0;
    virtual bool canStepBack() const = 0;
    // Its last step has been taken, as its model says.
    virtual bool hasEnded() const = 0;
    // Back to the state after the previous step; `start` is how the picture
    // stood before the first.
    virtual void stepBack(const WalkthroughStart& start) = 0;
    // Told whenever what can be done with the walkthroughs may have changed;
    // begun: started or stepped since the window opened.
    virtual void steppingChanged(bool begun) { (void)begun; }

  protected:
    // n as the slider shows it.
    int itemCount() const;

    Stage& m_stage;

  private:
    Walkthrough m_kind;
    Timer m_timer;
    QPushButton& m_stepButton;
};
