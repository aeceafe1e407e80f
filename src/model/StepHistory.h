#pragma once

#include <cstddef>
#include <vector>

// The states a walkthrough had before each of its steps, so that a step can be
// taken back exactly: the last one pushed is the state before the last step.
template <typename State> class StepHistory {
  public:
    // Room for a whole walkthrough from the start, so that the history takes
    // its memory once rather than growing with the longest walkthrough yet.
    void reserve(int steps) { m_states.reserve(static_cast<std::size_t>(steps)); }
    void push(const State& state) { m_states.push_back(state); }
    bool empty() const { return m_states.empty(); }
    int size() const { return static_cast<int>(m_states.size()); }
    // The state before the last step; the history forgets it.
    State pop() {
        State state = m_states.back();
        m_states.pop_back();
        return state;
    }
    void clear() { m_states.clear(); }

  private:
    std::vector<State> m_states;
};
