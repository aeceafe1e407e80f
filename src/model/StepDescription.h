#pragma once

#include "model/OpCode.h"
#include "model/RunStatistics.h"
#include "model/SortRunState.h"

#include <vector>

// What one step of the run did, with the numbers that a sentence about it
// needs: which kind of step it was, by its block's kind and what its text
// did, and the loop index, the cells, the values, the pass and the counts it
// concerned.
struct StepDescription {
    enum class Kind {
        Start,
        ReadValues,    // numbers: p[1..n] as read
        ClearSwapFlag, // pass, flag: the flag set as a round of the outer loop begins
        LoopStart,     // loopIndex, loopLast; loopSkipped
        CompareSwap,   // a comparison of cell and otherCell that holds: value, previousValue
        CompareKeep,   // the same, not holding
        HoldValue,     // value taken from p[otherCell] into the held value
        LeaveColumn1,
        EnterColumn2,
        MoveDown, // value moved from p[otherCell] to p[cell]
        PutBack,  // value put from the held value into p[cell]
        MarkSwap, // flag: the flag set inside a round
        NextPair, // loopIndex, loopLast: the loop goes round again
        PassOver, // loopIndex: the loop is over
        NextPass, // the round's test holds: another round
        Sorted,   // it does not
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
    int loopLast = 0;
    // The cells the step concerned, p[k] as k: a comparison's left and right
    // cell, a move's target and source.
    int cell = 0;
    int otherCell = 0;
    int value = 0;
    int previousValue = 0;
    OpCode comparison = OpCode::Greater;
    // The comparison decides whether the pair is exchanged.
    bool decidesExchange = false;
    bool flag = false;
    int pass = 0;
    std::vector<int> numbers;
    RunStatistics statistics;
    // Whether the step stopped the run, and the index outside the array
    // that stopped it.
    RunHalt halt = RunHalt::None;
    int outsideIndex = 0;
    // A loop start whose range is empty: the loop body never runs.
    bool loopSkipped = false;
};
