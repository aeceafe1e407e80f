/*
 * Sends the shared commands for stepping, pausing and restarting to the active walkthrough.
 * m_active chooses the timer, button and model, while m_starts and m_started hold one slot for
 * each walkthrough. The start snapshot comes from beginWalkthrough, or from prepareStep when there
 * is none yet. The commands check their own can-query first, so calling one at the wrong time does
 * nothing.
 */
#include "app/TForm1.h"

// Step back, step on, pause and restart for whichever walkthrough is active.
// Each walkthrough's model steps back; the window then shows the state it
// returned to (the handlers that do it live with their walkthroughs).

namespace {

std::size_t slot(Walkthrough walkthrough) {
    return static_cast<std::size_t>(walkthrough);
}

} // namespace

Timer& TForm1::walkthroughTimer(Walkthrough walkthrough) {
    switch (walkthrough) {
    case Walkthrough::Construction:
        return Timer2;
    case Walkthrough::Listing:
        return Timer6;
    case Walkthrough::Run:
        break;
    }
    return Timer3;
}

const WalkthroughStart& TForm1::startOf(Walkthrough walkthrough) const {
    // Every step first keeps the window as it stood at the start.
    return *m_starts.at(slot(walkthrough));
}

bool TForm1::hasBegun(Walkthrough walkthrough) const {
    return m_starts.at(slot(walkthrough)).has_value();
}

void TForm1::beginWalkthrough(Walkthrough walkthrough) {
    m_active = walkthrough;
    m_paused = false;
    m_started.at(slot(walkthrough)) = true;
    // Replaces any earlier snapshot. Button1Click calls this after emptying the image, so stepping
    // back to the start returns to the emptied image.
    m_starts.at(slot(walkthrough)) = WalkthroughStart::capture(*this);
    steppingChanged();
}

void TForm1::prepareStep(Walkthrough walkthrough) {
    std::optional<WalkthroughStart>& start = m_starts.at(slot(walkthrough));
    // Only the first step captures; a later capture would hold what the steps themselves had
    // changed.
    if (!start) {
        start = WalkthroughStart::capture(*this);
    }
}

void TForm1::steppingChanged() {
    updateRunInProgress();
    if (m_steppingChanged) {
        m_steppingChanged();
    }
}

bool TForm1::canStepBack() const {
    if (m_closed || !m_active) {
        return false;
    }
    switch (*m_active) {
    case Walkthrough::Construction:
        return m_construction.canStepBack();
    case Walkthrough::Listing:
        return m_listingWalk.canStepBack();
    case Walkthrough::Run:
        break;
    }
    return m_sortRun.canStepBack();
}

void TForm1::stepBack() {
    if (!canStepBack()) {
        return;
    }
    // The timer stops first, or its next tick would step forward again over the step just taken
    // back.
    walkthroughTimer(*m_active).stop();
    // After a start the walkthrough counts as paused and can be resumed; one only stepped by hand
    // does not.
    m_paused = m_started.at(slot(*m_active));
    switch (*m_active) {
    case Walkthrough::Construction:
        stepConstructionBack();
        break;
    case Walkthrough::Listing:
        stepListingBack();
        break;
    case Walkthrough::Run:
        stepRunBack();
        break;
    }
    notifyWalkthrough(*m_active, WalkthroughEvent::SteppedBack);
    steppingChanged();
}

bool TForm1::canStepForward() const {
    // The step button's enabled state tells whether a step is left: Timer2Timer disables Button6
    // at the finish and stepConstructionBack enables it again.
    return !m_closed && m_active && stepButton(*m_active)->isEnabled();
}

void TForm1::stepForward() {
    if (canStepForward()) {
        stepButton(*m_active)->click();
    }
}

bool TForm1::canPause() const {
    return canStepForward() && m_started.at(slot(*m_active));
}

void TForm1::setPaused(bool paused) {
    if (!canPause() || paused == isPaused()) {
        return;
    }
    m_paused = paused;
    walkthroughTimer(*m_active).setEnabled(!paused);
    steppingChanged();
}

void TForm1::restart() {
    if (!canRestart()) {
        return;
    }
    // Read before the restart, because beginWalkthrough clears m_paused; the last line then pauses
    // the new start again if needed.
    const bool paused = isPaused();
    if (*m_active == Walkthrough::Run) {
        startRun(SortRun::Numbers::Kept);
        notifyWalkthrough(Walkthrough::Run, WalkthroughEvent::Started);
    } else {
        startButton(*m_active)->click();
    }
    setPaused(paused);
}
