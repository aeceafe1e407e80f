#pragma once

#include "model/OneBased.h"
#include "model/ProgramFault.h"
#include "model/RunStatistics.h"
#include "model/StepAction.h"

// The arrows that show a transfer of a value while it blinks.
struct BlinkingArrows {
    bool right = false; // pp := p[i]
    bool down = false;  // p[i] := p[i-1]
    bool left = false;  // p[i-1] := pp

    friend bool operator==(const BlinkingArrows&, const BlinkingArrows&) = default;
};

// The pace of the run's clock: the connector steps between the columns pass
// quickly.
enum class RunPace { Normal, Short };

// Why a faulty program's run stopped before its end: it asked for more passes
// than any right run needs, or it compared p[1] with p[0], which the array
// has not.
enum class RunHalt { None, PassLimit, MissingElement };

// Everything a run knows after a step: the algorithm's variables, the step
// counter, and what the views show of the run so far.
struct SortRunState {
    // The number of the step last executed, or the step before the one that
    // comes next after a jump.
    int runStep = 0;
    OneBased<int, 10> values;
    int heldValue = 0;
    int loopIndex = 0;
    bool swapFlag = false;
    RunStatistics statistics;

    // The step last executed, before any jump: its block and listing line are
    // the ones shown. 0 before the run's first step.
    int lastStep = 0;
    // The loop index shown in its field and by the held-value cell's place,
    // set by each loop start; 0 before the run's first loop start.
    int shownLoopIndex = 0;
    // Whether pp has been written on the held-value cell in this run.
    bool heldValueShown = false;
    BlinkingArrows blinking;
    RunPace pace = RunPace::Normal;
    // The program the last step ran, and whether it stopped the run.
    ProgramFault fault = ProgramFault::None;
    RunHalt halt = RunHalt::None;
    // What the last step did with the values.
    StepAction action;

    friend bool operator==(const SortRunState&, const SortRunState&) = default;
};
