#pragma once

#include "model/SortRunState.h"

#include <vector>

// The run's steps as a trace table keeps them: the state the run started
// from and the state after each step, with the n it sorted then. A step taken
// back stays, as the step that will come again; a step taken anew that comes
// out otherwise forgets the ones after it.
class RunTrace {
  public:
    struct Entry {
        SortRunState state;
        int itemCount = 0;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Room for the longest run at once, so that recording never takes memory.
    void reserve(int steps) { m_entries.reserve(static_cast<std::size_t>(steps)); }
    // A new run from this state: nothing recorded yet.
    void begin(const SortRunState& start);
    // The state after step `step`, counted from 1, which the run has just taken.
    void record(int step, const SortRunState& after, int itemCount);

    // How many steps are known: taken, or taken and taken back.
    int size() const { return static_cast<int>(m_entries.size()); }
    // The state before the first step.
    const SortRunState& start() const { return m_start; }
    // The state after step `step`, 1 to size(); the start for 0.
    const SortRunState& after(int step) const;
    // The n the run sorts, as its last known step had it; 0 with no step.
    int itemCount() const;

  private:
    SortRunState m_start;
    std::vector<Entry> m_entries;
};
