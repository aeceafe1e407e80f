#pragma once

#include "model/RunTrace.h"

#include <optional>

class SortRun;

// The bigger steps along a run: to the first step of the next or the
// previous exchange, to the last step of the pass or to its first. Steps are
// counted from the run's start, as the status bar counts them.
namespace RunLandmarks {

enum class Landmark { NextExchange, PreviousExchange, PassEnd, PassStart };

// The step of the run's table where the landmark stands: the exchange's
// "pp := p[i]", the pass's question whether it exchanged anything, or its
// "zmena := false".
int tableStep(Landmark landmark);
bool isForward(Landmark landmark);

// Where a backward landmark takes a run that has taken `current` steps: the
// latest step before it at the landmark, or the run's first step when there
// is none; none when the run is at its first step or before it.
std::optional<int> before(const RunTrace& trace, int current, Landmark landmark);

// Takes the run to the landmark, as stepping there one step at a time would.
// A forward landmark steps on until the run reaches it, or to the run's last
// step when the run never does.
void moveTo(SortRun& run, Landmark landmark, int itemCount);

} // namespace RunLandmarks
