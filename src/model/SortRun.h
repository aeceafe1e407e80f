#pragma once

#include "model/RunStepChange.h"
#include "model/SortRunState.h"
#include "model/StepHistory.h"

#include <array>
#include <functional>
#include <optional>

// The animated run's algorithm and its step table, apart from any widget: a
// descending exchange sort that repeats its passes while the last pass
// exchanged something, executed one flowchart block per step.
class SortRun {
  public:
    // Draws one number from 0 to 99 for the step that reads the values.
    using NumberSource = std::function<int()>;

    explicit SortRun(NumberSource drawNumber);

    // A new run from its first step. The variables keep their values until
    // the steps change them; `blinking` are the arrows still blinking when the
    // run starts. With Numbers::Kept the run sorts the numbers it had again.
    enum class Numbers { Fresh, Kept };
    void start(BlinkingArrows blinking, Numbers numbers = Numbers::Fresh);

    // Executes the next step; itemCount is n as the slider stands now.
    RunStepChange advance(int itemCount);

    // Whether a step of this run can be taken back, and taking it back: the
    // state becomes exactly the one before the last step.
    bool canStepBack() const { return !m_history.empty(); }
    void stepBack();
    // How many steps the run has taken since its start.
    int stepsTaken() const { return m_history.size(); }

    const SortRunState& state() const { return m_state; }
    // The window's shared state refers to the run's variables.
    SortRunState& state() { return m_state; }

  private:
    void setBlinking(RunStepChange::Arrow arrow, bool blinking);
    void readValues();
    void performStep(int step, int itemCount, RunStepChange& change);
    void performExchangeStep(int step, RunStepChange& change);

    NumberSource m_drawNumber;
    SortRunState m_state;
    StepHistory<SortRunState> m_history;
    // The numbers this run read, so that reading them again gives the same.
    std::optional<std::array<int, 10>> m_numbers;
};
