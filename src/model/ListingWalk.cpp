#include "model/ListingWalk.h"

#include "model/ListingDwell.h"

void ListingWalk::start() {
    m_history.clear();
    m_state = {};
    for (int line = 1; line <= lastLine; ++line) {
        m_lineDurations.set(line, listingLineDwell(line));
    }
}

ListingStepChange ListingWalk::advance(int itemCount) {
    m_history.push(m_state);
    ListingStepChange change;
    // The cells come in as their variables are declared: pp with the mark on
    // line 2, p[1] to p[n] with the mark on line 3.
    change.showHeldCell = m_state.listingStep == 1;
    if (m_state.listingStep == 2) {
        change.valueCells = itemCount;
        m_state.valueCellCount = itemCount;
    }
    ++m_state.listingStep;
    change.markedLine = m_state.listingStep;
    change.dwellMs = m_lineDurations[m_state.listingStep];
    change.ended = isOver();
    return change;
}

void ListingWalk::stepBack() {
    if (canStepBack()) {
        m_state = m_history.pop();
    }
}

int ListingWalk::currentDwell() const {
    return m_state.listingStep == 0 ? firstMarkDelayMs : m_lineDurations[m_state.listingStep];
}
