#pragma once

#include "model/ConstructionSteps.h"
#include "model/StepHistory.h"

// The construction of the chart block by block, apart from any widget: a
// step counter over the construction's step table.
class ChartConstruction {
  public:
    // From the first step on, one block a second.
    static constexpr int oneSecondPaceMs = 1000;

    void start();
    // Runs the next step and tells what it draws and does; the last step
    // sets the counter back to 0.
    ConstructionStep advance();

    bool canStepBack() const { return !m_history.empty(); }
    void stepBack();

    // The number of the last step run; 0 when started and after the end.
    const int& buildStep() const { return m_buildStep; }
    // The finishing step has been run, and not taken back.
    bool isOver() const { return m_over; }

  private:
    int m_buildStep = 0;
    bool m_over = false;
    StepHistory<int> m_history;
};
