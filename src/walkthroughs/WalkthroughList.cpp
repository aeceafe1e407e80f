#include "walkthroughs/WalkthroughList.h"

#include "picture/Stage.h"
#include "picture/TransferArrows.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughSide.h"

#include <QPushButton>

#include <utility>

WalkthroughList::WalkthroughList(Stage& stage, std::array<WalkthroughSide*, 3> sides)
    : m_stage(stage), m_sides(sides) {}

std::size_t WalkthroughList::slot(Walkthrough walkthrough) {
    return static_cast<std::size_t>(walkthrough);
}

WalkthroughSide& WalkthroughList::side(Walkthrough walkthrough) const {
    return *m_sides.at(slot(walkthrough));
}

bool WalkthroughList::hasBegun(Walkthrough walkthrough) const {
    return m_starts.at(slot(walkthrough)).has_value();
}

const WalkthroughStart& WalkthroughList::startOf(Walkthrough walkthrough) const {
    // Every step first keeps the picture as it stood at the start.
    return *m_starts.at(slot(walkthrough));
}

void WalkthroughList::start(Walkthrough walkthrough, SortRun::Numbers numbers) {
    // Whichever walkthrough starts, no value is moving any more.
    m_stage.arrows.clearStrip();
    m_stage.arrows.stopAll();
    for (WalkthroughSide* other : m_sides) {
        if (other->kind() != walkthrough) {
            other->timer().stop();
        }
        other->stepButton().setEnabled(other->kind() == walkthrough);
    }
    side(walkthrough).start(numbers);
    begin(walkthrough);
}

void WalkthroughList::begin(Walkthrough walkthrough) {
    m_active = walkthrough;
    m_paused = false;
    m_started.at(slot(walkthrough)) = true;
    m_starts.at(slot(walkthrough)) = WalkthroughStart::capture(m_stage);
    steppingChanged();
}

void WalkthroughList::step(Walkthrough walkthrough) {
    if (!refusesStep(walkthrough, RunAdvance::Timer)) {
        takeStep(walkthrough);
    }
}

bool WalkthroughList::refusesStep(Walkthrough walkthrough, RunAdvance advance) {
    if (walkthrough != Walkthrough::Run || !m_runGate) {
        return false;
    }
    m_stepRefused = !m_runGate(advance, runSide().model().stepsTaken() + 1);
    return m_stepRefused;
}

bool WalkthroughList::refusesMove(std::optional<int> steps) const {
    return m_runGate && !m_runGate(RunAdvance::Move, steps);
}

void WalkthroughList::takeStep(Walkthrough walkthrough) {
    // A walkthrough stepped without its start button keeps the picture as it
    // stood before its first step.
    std::optional<WalkthroughStart>& start = m_starts.at(slot(walkthrough));
    if (!start) {
        start = WalkthroughStart::capture(m_stage);
    }
    side(walkthrough).step();
    steppingChanged();
}

void WalkthroughList::stepByButton(Walkthrough walkthrough) {
    if (refusesStep(walkthrough, RunAdvance::Button)) {
        return;
    }
    m_active = walkthrough;
    if (!hasBegun(walkthrough)) {
        side(walkthrough).prepareFirstButtonStep();
    }
    takeStep(walkthrough);
}

void WalkthroughList::notify(Walkthrough walkthrough, WalkthroughEvent event) {
    if (std::exchange(m_stepRefused, false) && event == WalkthroughEvent::Stepped) {
        return;
    }
    if (m_observer) {
        m_observer(walkthrough, event);
    }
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
    return !m_closed && m_active && side(*m_active).canStepBack();
}

void WalkthroughList::stepBack() {
    if (!canStepBack()) {
        return;
    }
    WalkthroughSide& active = side(*m_active);
    active.timer().stop();
    m_paused = m_started.at(slot(*m_active));
    active.stepBack(startOf(*m_active));
    notify(*m_active, WalkthroughEvent::SteppedBack);
    steppingChanged();
}

bool WalkthroughList::canStepForward() const {
    return !m_closed && m_active && side(*m_active).stepButton().isEnabled();
}

void WalkthroughList::stepForward() {
    if (canStepForward()) {
        side(*m_active).stepButton().click();
    }
}

bool WalkthroughList::canPause() const {
    return canStepForward() && m_started.at(slot(*m_active));
}

void WalkthroughList::setPaused(bool paused) {
    if (!canPause() || paused == isPaused()) {
        return;
    }
    m_paused = paused;
    side(*m_active).timer().setEnabled(!paused);
    steppingChanged();
}

void WalkthroughList::restart() {
    if (!canRestart()) {
        return;
    }
    const bool paused = isPaused();
    start(*m_active, SortRun::Numbers::Kept);
    notify(*m_active, WalkthroughEvent::Started);
    setPaused(paused);
}

bool WalkthroughList::canMoveRun() const {
    return !m_closed && m_active == Walkthrough::Run && hasBegun(Walkthrough::Run);
}

void WalkthroughList::moveRunTo(int steps) {
    if (!canMoveRun() || refusesMove(steps)) {
        return;
    }
    holdForMove();
    runSide().moveTo(steps, startOf(Walkthrough::Run));
    afterMove();
}

void WalkthroughList::moveRunTo(RunLandmarks::Landmark landmark) {
    if (!canMoveRun()) {
        return;
    }
    if (refusesMove(landmarkSteps(landmark))) {
        return;
    }
    holdForMove();
    runSide().moveTo(landmark, startOf(Walkthrough::Run));
    afterMove();
}

std::optional<int> WalkthroughList::landmarkSteps(RunLandmarks::Landmark landmark) const {
    if (RunLandmarks::isForward(landmark)) {
        return std::nullopt;
    }
    const SortRun& run = runSide().model();
    const int current = run.stepsTaken();
    return RunLandmarks::before(run.trace(), current, landmark).value_or(current);
}

// The list is made with the run's side in the run's place.
RunSide& WalkthroughList::runSide() const {
    return static_cast<RunSide&>(side(Walkthrough::Run));
}

void WalkthroughList::holdForMove() {
    side(Walkthrough::Run).timer().stop();
    m_paused = m_started.at(slot(Walkthrough::Run));
}

void WalkthroughList::afterMove() {
    notify(Walkthrough::Run, WalkthroughEvent::Moved);
    steppingChanged();
}

void WalkthroughList::close() {
    m_closed = true;
    steppingChanged();
}
