#pragma once

#include "model/OpCode.h"

// What a step did with the values, as the interpreter saw it, for the
// sentence that tells it and the questions that ask about it. A cell is
// p[k] as k and the held value as 0; -1 is none.
struct StepAction {
    static constexpr int heldCell = 0;
    static constexpr int noCell = -1;

    // The step's first comparison of two values: the cells compared, their
    // values and the operator.
    bool compared = false;
    int leftCell = noCell;
    int rightCell = noCell;
    int left = 0;
    int right = 0;
    OpCode comparison = OpCode::Greater;
    // A decision's answer, or whether a loop goes round (again), and the
    // loop's last index.
    bool holds = false;
    int loopLast = 0;
    // The cell the step wrote, the value it wrote and the cell the value
    // came from.
    int writtenCell = noCell;
    int written = 0;
    int fromCell = noCell;
    // An index that lay outside the array and stopped the step, and the
    // cell with its value read before it.
    int outsideIndex = 0;

    friend bool operator==(const StepAction&, const StepAction&) = default;
};
