#pragma once

#include "model/RunLandmarks.h"
#include "model/SortRun.h"
#include "model/Walkthrough.h"
#include "walkthroughs/WalkthroughGate.h"
#include "walkthroughs/WalkthroughStart.h"

#include <array>
#include <functional>
#include <optional>

class RunSide;
class WalkthroughSide;
struct Stage;

// The three walkthroughs in one list: which is active, starting one (which
// stops the others), stepping, stepping back, pausing and restarting the
// active one. The active walkthrough is the one started last, or stepped
// last with its "Krok dál" before any was started. Every command asks the
// gate first, and every one done is announced to the observer.
class WalkthroughList {
  public:
    WalkthroughList(Stage& stage, std::array<WalkthroughSide*, 3> sides);

    WalkthroughSide& side(Walkthrough walkthrough) const;
    RunSide& run() const;
    std::optional<Walkthrough> active() const { return m_active; }
    // Started with its button or stepped with its "Krok dál" since the window
    // opened.
    bool hasBegun(Walkthrough walkthrough) const;
    // Its last step has been taken, as its model says.
    bool hasEnded(Walkthrough walkthrough) const;

    // What a start button does: the others stop, only its own "Krok dál" is
    // enabled, the right arrow stops and the arrows' strip is wiped, and
    // stepping back over its first step returns to the picture as it stands
    // after the start.
    void start(Walkthrough walkthrough);
    // One step by its timer.
    void step(Walkthrough walkthrough);
    // One step by its "Krok dál", which makes it the active one; possible
    // while that button is enabled.
    bool canStepByButton(Walkthrough walkthrough) const;
    void stepByButton(Walkthrough walkthrough);

    // Back to exactly the state after the previous step; the automatic steps
    // pause.
    bool canStepBack() const;
    void stepBack();
    // What the active walkthrough's "Krok dál" does.
    bool canStepForward() const;
    void stepForward();
    // Only a walkthrough started with its button and not yet ended pauses.
    bool canPause() const;
    bool isPaused() const { return m_paused && activeStartedAndGoing(); }
    void setPaused(bool paused);
    // The active walkthrough again from its beginning; the run keeps its
    // numbers, and a paused walkthrough stays paused.
    bool canRestart() const;
    void restart();
    // The run again from its start, on the numbers the last run read and
    // with their count; possible once a run has read its numbers.
    bool canRepeatRun() const;
    void repeatRun();

    // Told of every start and every step of a walkthrough, by whichever
    // command, once it has been shown.
    using Observer = std::function<void(Walkthrough, WalkthroughEvent)>;
    void setObserver(Observer observer) { m_observer = std::move(observer); }
    // Called whenever what the calls above allow may have changed.
    void setSteppingListener(std::function<void()> listener) {
        m_steppingListener = std::move(listener);
    }

    // The animated run moved along its steps, as stepping there would leave
    // it: to a step counted from its start, or to a landmark. The automatic
    // steps pause, as with a step back. Possible while the run is the active
    // walkthrough.
    bool canMoveRun() const;
    void moveRunTo(int steps);
    void moveRunTo(RunLandmarks::Landmark landmark);

    // Asked before every command; none lets everything through.
    void setGate(WalkthroughGate* gate);
    // What the gate offers has changed.
    void commandsChanged() { steppingChanged(); }

    // The window is closing: nothing can be stepped any more.
    void close();

  private:
    static std::size_t slot(Walkthrough walkthrough);
    // The active walkthrough's "Krok dál" is enabled, and it was started with
    // its button: whatever the gate says.
    bool activeStartedAndGoing() const;
    const WalkthroughStart& startOf(Walkthrough walkthrough) const;
    void startWith(Walkthrough walkthrough, SortRun::Numbers numbers);
    void begin(Walkthrough walkthrough);
    void steppingChanged();
    void takeStep(Walkthrough walkthrough);
    bool offers(WalkthroughCommand command, Walkthrough walkthrough) const;
    bool admits(const WalkthroughRequest& request);
    // Where the run would stand after one more step of `walkthrough`.
    std::optional<int> stepsAfterStep(Walkthrough walkthrough) const;
    void announce(Walkthrough walkthrough, WalkthroughEvent event);
    // Where a landmark takes the run, when that is known before the move.
    std::optional<int> landmarkSteps(RunLandmarks::Landmark landmark) const;
    // Stops the run's timer for a move, and pauses it if it was started.
    void holdForMove();
    void afterMove();

    Stage& m_stage;
    std::array<WalkthroughSide*, 3> m_sides;
    std::optional<Walkthrough> m_active;
    bool m_paused = false;
    bool m_closed = false;
    // Per walkthrough: started with its button, and the picture at its start.
    std::array<bool, 3> m_started{};
    std::array<std::optional<WalkthroughStart>, 3> m_starts;
    Observer m_observer;
    std::function<void()> m_steppingListener;
    WalkthroughGate* m_gate = nullptr;
};
