#pragma once

#include "model/ProgramFault.h"
#include "model/RunStatistics.h"
#include "model/SortRunState.h"

#include <vector>

// What one step of the run did, with the numbers that a sentence about it
// needs: which kind of step it was, and the loop index, the values, the pass
// and the counts it concerned.
struct StepDescription {
    enum class Kind {
        Start,
        ReadValues,    // numbers: p[1..n] as read
        ClearSwapFlag, // pass
        LoopStart,     // loopIndex
        CompareSwap,   // loopIndex, value p[i], previousValue p[i-1]; p[i] is greater
        CompareKeep,   // the same; p[i] is not greater
        HoldValue,     // loopIndex, value: pp := p[i]
        LeaveColumn1,
        EnterColumn2,
        MoveDown, // loopIndex, value: p[i] := p[i-1]
        PutBack,  // loopIndex, value: p[i-1] := pp
        MarkSwap, // zmena := true
        NextPair, // loopIndex, greater than 2
        PassOver, // loopIndex 2
        NextPass, // zmena is true
        Sorted,   // zmena is false
        LeaveColumn2,
        EnterColumn3,
        Print, // numbers: p[1..n] as printed
        End,
        ClearMarks,
        Finish, // statistics: the run's totals
    };
    static constexpr int kindCount = static_cast<int>(Kind::Finish) + 1;

    Kind kind = Kind::Start;
    int loopIndex = 0;
    int value = 0;
    int previousValue = 0;
    int pass = 0;
    std::vector<int> numbers;
    RunStatistics statistics;
    // The program the step ran, and whether it stopped the run there.
    ProgramFault fault = ProgramFault::None;
    RunHalt halt = RunHalt::None;
    // A loop start whose range is empty: the loop body never runs.
    bool loopSkipped = false;
};
