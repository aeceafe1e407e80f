#pragma once

#include "model/OneBased.h"
#include "model/StepHistory.h"

#include <optional>

// The listing walkthrough's state: the line last marked, and how many value
// cells came in with the declaration of p.
struct ListingWalkState {
    // 0 when no line has been marked yet, 21 once the walkthrough has ended.
    int listingStep = 0;
    // n as it stood when the mark moved to line 3; 0 before.
    int valueCellCount = 0;

    friend bool operator==(const ListingWalkState&, const ListingWalkState&) = default;
};

// What one step of the listing walkthrough changed.
struct ListingStepChange {
    // The mark moved to line 2: the held-value cell and its caption come in.
    bool showHeldCell = false;
    // The mark moved to line 3: cells p[1] to p[n] come in, the others go.
    std::optional<int> valueCells;
    // The line now marked; 21 marks none.
    int markedLine = 0;
    // How long the line stays marked, in ms.
    int dwellMs = 0;
    bool ended = false;
};

// The walk through the listing line by line, apart from any widget: a step
// counter and how long each line stays marked.
class ListingWalk {
  public:
    static constexpr int lastLine = 20;
    // The first line is marked this long after the walkthrough starts.
    static constexpr int firstMarkDelayMs = 500;

    // From the beginning: no line marked, every line's dwell set.
    void start();
    // Marks the next line; itemCount is n as the slider stands now.
    ListingStepChange advance(int itemCount);

    bool canStepBack() const { return !m_history.empty(); }
    void stepBack();

    const ListingWalkState& state() const { return m_state; }
    // The mark has gone past the last line.
    bool isOver() const { return m_state.listingStep > lastLine; }
    // How long line L stays marked, in ms; all 0 until the first start.
    const OneBased<int, 50>& lineDurations() const { return m_lineDurations; }
    // The dwell of the state's line: the first mark's delay before any line.
    int currentDwell() const;

  private:
    ListingWalkState m_state;
    OneBased<int, 50> m_lineDurations;
    StepHistory<ListingWalkState> m_history;
};
