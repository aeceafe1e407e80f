/*
 * Carries out the commands on the walkthroughs and keeps the state they share: which one is
 * active, whether it is paused or the list closed, and for each one a started flag and the picture
 * at its start. A command checks that state and the gate before it touches a side or its timer, so
 * a refused command changes nothing. Starts end in startWith and single steps in takeStep. Both
 * call steppingChanged before they announce, so the observer hears of a step only after the sides
 * and the listener have caught up.
 */
#include "walkthroughs/WalkthroughList.h"

#include "picture/Stage.h"
#include "picture/TransferArrows.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughSide.h"

#include <QPushButton>

// Neither the stage nor the sides are owned, so they must outlive the list. The sides must stand
// in the order of their Walkthrough values, because side() finds them by index and not by kind().
WalkthroughList::WalkthroughList(Stage& stage, std::array<WalkthroughSide*, 3> sides)
    : m_stage(stage), m_sides(sides) {}

// The enum value is the index into all the per-walkthrough arrays; at() throws for a value above
// 2.
std::size_t WalkthroughList::slot(Walkthrough walkthrough) {
    return static_cast<std::size_t>(walkthrough);
}

WalkthroughSide& WalkthroughList::side(Walkthrough walkthrough) const {
    return *m_sides.at(slot(walkthrough));
}

// The kept start picture doubles as the sign of having begun. Nothing here empties it, so the
// answer stays true after the walkthrough ends or another one starts.
bool WalkthroughList::hasBegun(Walkthrough walkthrough) const {
    return m_starts.at(slot(walkthrough)).has_value();
}

const WalkthroughStart& WalkthroughList::startOf(Walkthrough walkthrough) const {
    // Every step first keeps the picture as it stood at the start.
    return *m_starts.at(slot(walkthrough));
}

// The gate is not owned, and null removes it. What the can... methods answer depends on it, so the
// sides and the listener are told at once.
void WalkthroughList::setGate(WalkthroughGate* gate) {
    m_gate = gate;
    steppingChanged();
}

bool WalkthroughList::offers(WalkthroughCommand command, Walkthrough walkthrough) const {
    return m_gate == nullptr || m_gate->offers({command, walkthrough});
}

bool WalkthroughList::admits(const WalkthroughRequest& request) {
    return m_gate == nullptr || m_gate->admits(request);
}

void WalkthroughList::announce(Walkthrough walkthrough, WalkthroughEvent event) {
    if (m_observer) {
        m_observer(walkthrough, event);
    }
}

bool WalkthroughList::hasEnded(Walkthrough walkthrough) const {
    return side(walkthrough).hasEnded();
}

void WalkthroughList::start(Walkthrough walkthrough) {
    if (!m_closed && admits({WalkthroughCommand::Start, walkthrough})) {
        startWith(walkthrough, SortRun::Numbers::Fresh);
    }
}

// What a start button does: the others stop, only its own "Krok dál" is
// enabled, and no value is moving any more.
void WalkthroughList::startWith(Walkthrough walkthrough, SortRun::Numbers numbers) {
    m_stage.arrows.clearStrip();
    m_stage.arrows.stopAll();
    for (WalkthroughSide* other : m_sides) {
        // The started walkthrough's own timer is left alone here: a run started again at an
        // unchanged interval goes on with the countdown it already had.
        if (other->kind() != walkthrough) {
            other->timer().stop();
        }
        other->stepButton().setEnabled(other->kind() == walkthrough);
    }
    // The side starts first because begin() captures the picture. The other way round, stepping
    // back over the first step would bring back what stood before the start.
    side(walkthrough).start(numbers);
    begin(walkthrough);
    announce(walkthrough, WalkthroughEvent::Started);
}

void WalkthroughList::begin(Walkthrough walkthrough) {
    m_active = walkthrough;
    m_paused = false;
    m_started.at(slot(walkthrough)) = true;
    m_starts.at(slot(walkthrough)) = WalkthroughStart::capture(m_stage);
    steppingChanged();
}

void WalkthroughList::step(Walkthrough walkthrough) {
    if (admits({WalkthroughCommand::TimerStep, walkthrough, stepsAfterStep(walkthrough)})) {
        takeStep(walkthrough);
    }
}

// Only the run counts its steps: with 4 taken the gate is told 5, and for the others it is told
// nothing.
std::optional<int> WalkthroughList::stepsAfterStep(Walkthrough walkthrough) const {
    if (walkthrough != Walkthrough::Run) {
        return std::nullopt;
    }
    return run().model().stepsTaken() + 1;
}

void WalkthroughList::takeStep(Walkthrough walkthrough) {
    // A walkthrough stepped without its start button keeps the picture as it
    // stood before its first step.
    std::optional<WalkthroughStart>& start = m_starts.at(slot(walkthrough));
    // A picture already kept is not replaced, or stepping back to the beginning would end at a
    // later state.
    if (!start) {
        start = WalkthroughStart::capture(m_stage);
    }
    side(walkthrough).step();
    steppingChanged();
    announce(walkthrough, WalkthroughEvent::Stepped);
}

bool WalkthroughList::canStepByButton(Walkthrough walkthrough) const {
    return !m_closed && side(walkthrough).stepButton().isEnabled() &&
           offers(WalkthroughCommand::ButtonStep, walkthrough);
}

void WalkthroughList::stepByButton(Walkthrough walkthrough) {
    if (m_closed ||
        !admits({WalkthroughCommand::ButtonStep, walkthrough, stepsAfterStep(walkthrough)})) {
        return;
    }
    // Set only after the gate has agreed, so a refused click does not change the active
    // walkthrough.
    m_active = walkthrough;
    // Preparation comes before takeStep, which captures the picture and so makes hasBegun true.
    if (!hasBegun(walkthrough)) {
        side(walkthrough).prepareFirstButtonStep();
    }
    takeStep(walkthrough);
}

void WalkthroughList::steppingChanged() {
    for (WalkthroughSide* side : m_sides) {
        side->steppingChanged(hasBegun(side->kind()));
    }
    if (m_steppingListener) {
        m_steppingListener();
    }
}

bool WalkthroughList::canStepBack() const {
    // m_active is tested before it is dereferenced; the methods that call this rely on it for
    // their own *m_active.
    return !m_closed && m_active && side(*m_active).canStepBack() &&
           offers(WalkthroughCommand::StepBack, *m_active);
}

void WalkthroughList::stepBack() {
    if (!canStepBack() || !admits({WalkthroughCommand::StepBack, *m_active})) {
        return;
    }
    WalkthroughSide& active = side(*m_active);
    active.timer().stop();
    // A walkthrough only ever stepped by its button has no automatic steps to resume, so it is not
    // marked as paused.
    m_paused = m_started.at(slot(*m_active));
    active.stepBack(startOf(*m_active));
    steppingChanged();
    announce(*m_active, WalkthroughEvent::SteppedBack);
}

bool WalkthroughList::canStepForward() const {
    return m_active && canStepByButton(*m_active);
}

bool WalkthroughList::activeStartedAndGoing() const {
    return !m_closed && m_active && side(*m_active).stepButton().isEnabled() &&
           m_started.at(slot(*m_active));
}

void WalkthroughList::stepForward() {
    if (canStepForward()) {
        // Goes through the button itself, so whatever is connected to its click runs as for a
        // user's click.
        side(*m_active).stepButton().click();
    }
}

bool WalkthroughList::canPause() const {
    return activeStartedAndGoing() && offers(WalkthroughCommand::Pause, *m_active);
}

void WalkthroughList::setPaused(bool paused) {
    // Asking for the state it already has returns before the gate is asked. A pause tells the
    // listener but announces no event.
    if (!canPause() || paused == isPaused() || !admits({WalkthroughCommand::Pause, *m_active})) {
        return;
    }
    m_paused = paused;
    side(*m_active).timer().setEnabled(!paused);
    steppingChanged();
}

bool WalkthroughList::canRestart() const {
    return !m_closed && m_active && offers(WalkthroughCommand::Restart, *m_active);
}

// A paused walkthrough stays paused.
void WalkthroughList::restart() {
    if (!canRestart() || !admits({WalkthroughCommand::Restart, *m_active})) {
        return;
    }
    // Read before startWith, whose begin() clears m_paused. With true kept here, setPaused(true)
    // then stops the timer again, passing the gate as a Pause of its own.
    const bool paused = isPaused();
    startWith(*m_active, SortRun::Numbers::Kept);
    setPaused(paused);
}

bool WalkthroughList::canRepeatRun() const {
    return !m_closed && run().model().numbersRead().has_value() &&
           offers(WalkthroughCommand::RepeatRun, Walkthrough::Run);
}

void WalkthroughList::repeatRun() {
    if (canRepeatRun() && admits({WalkthroughCommand::RepeatRun, Walkthrough::Run})) {
        startWith(Walkthrough::Run, SortRun::Numbers::Last);
    }
}

bool WalkthroughList::canMoveRun() const {
    // An empty m_active compares unequal to Run. hasBegun guarantees the picture that moveRunTo
    // passes on.
    return !m_closed && m_active == Walkthrough::Run && hasBegun(Walkthrough::Run) &&
           offers(WalkthroughCommand::MoveRun, Walkthrough::Run);
}

void WalkthroughList::moveRunTo(int steps) {
    if (!canMoveRun() || !admits({WalkthroughCommand::MoveRun, Walkthrough::Run, steps})) {
        return;
    }
    holdForMove();
    run().moveTo(steps, startOf(Walkthrough::Run));
    afterMove();
}

void WalkthroughList::moveRunTo(RunLandmarks::Landmark landmark) {
    if (!canMoveRun() ||
        !admits({WalkthroughCommand::MoveRun, Walkthrough::Run, landmarkSteps(landmark)})) {
        return;
    }
    holdForMove();
    run().moveTo(landmark, startOf(Walkthrough::Run));
    afterMove();
}

std::optional<int> WalkthroughList::landmarkSteps(RunLandmarks::Landmark landmark) const {
    // Steps still ahead are not in the trace, so a forward landmark has no known number before the
    // move.
    if (RunLandmarks::isForward(landmark)) {
        return std::nullopt;
    }
    const SortRun& model = run().model();
    const int current = model.stepsTaken();
    // With no such landmark behind, the run stays put: at step 12 the gate is told 12.
    return RunLandmarks::before(model.trace(), current, landmark).value_or(current);
}

// The list is made with the run's side in the run's place.
RunSide& WalkthroughList::run() const {
    return static_cast<RunSide&>(side(Walkthrough::Run));
}

void WalkthroughList::holdForMove() {
    side(Walkthrough::Run).timer().stop();
    m_paused = m_started.at(slot(Walkthrough::Run));
}

void WalkthroughList::afterMove() {
    steppingChanged();
    // One Moved event stands for the whole move, however many steps it covers.
    announce(Walkthrough::Run, WalkthroughEvent::Moved);
}

void WalkthroughList::close() {
    // Never reset, so every can... method answers false from here on.
    m_closed = true;
    steppingChanged();
}
