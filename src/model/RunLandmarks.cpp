/*
 * Moves a sort run to the nearest exchange or pass boundary, recognising each by the step number
 * that marks it. Backward moves search the recorded trace, while forward ones run the program on.
 */
#include "model/RunLandmarks.h"

#include "model/RunSteps.h"
#include "model/SortRun.h"

using namespace RunSteps;

namespace RunLandmarks {

int tableStep(Landmark landmark) {
    switch (landmark) {
    case Landmark::NextExchange:
    case Landmark::PreviousExchange:
        return HoldValue;
    case Landmark::PassEnd:
        return AskSwap;
    case Landmark::PassStart:
        break;
    }
    return ClearSwapFlag;
}

bool isForward(Landmark landmark) {
    return landmark == Landmark::NextExchange || landmark == Landmark::PassEnd;
}

std::optional<int> before(const RunTrace& trace, int current, Landmark landmark) {
    if (current <= 1) {
        return std::nullopt;
    }
    // Step 1 is left out of the search because it is the fallback when no landmark lies earlier.
    for (int step = current - 1; step > 1; --step) {
        if (trace.after(step).lastStep == tableStep(landmark)) {
            return step;
        }
    }
    return 1;
}

void moveTo(SortRun& run, Landmark landmark, int itemCount) {
    if (!isForward(landmark)) {
        if (const std::optional<int> step = before(run.trace(), run.stepsTaken(), landmark)) {
            run.moveTo(*step, itemCount);
        }
        return;
    }
    while (!run.isOver()) {
        // Advancing before testing leaves the landmark the run already stands on; without another
        // one, the run goes to its end.
        run.advance(itemCount);
        if (run.state().lastStep == tableStep(landmark)) {
            return;
        }
    }
}

} // namespace RunLandmarks
