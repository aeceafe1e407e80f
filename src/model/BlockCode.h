#pragma once

#include "model/OpCode.h"
#include "model/Program.h"

#include <cstdint>
#include <vector>

// The compiled form of the blocks' text that the run evaluates: each
// expression is a short list of operations (OpCode) in postfix order, worked
// on a small fixed stack, so that a step takes no memory.
struct BlockOp {
    OpCode code = OpCode::Constant;
    int operand = 0;
    // A comparison of two values of p or pp: the run counts it.
    bool countsComparison = false;

    friend bool operator==(const BlockOp&, const BlockOp&) = default;
};

struct BlockExpression {
    // The deepest the stack gets evaluating any expression.
    static constexpr int stackDepth = 8;

    std::vector<BlockOp> ops;

    friend bool operator==(const BlockExpression&, const BlockExpression&) = default;
};

// One block's text, compiled. An assignment writes `value` into `variable`
// (into p[index] for the array); a decision tests `value`; a loop head runs
// `variable` from `value` to `last`.
struct CompiledBlock {
    int variable = -1;
    BlockExpression index;
    BlockExpression value;
    BlockExpression last;
    bool downward = true;
    // The value read is one cell (p[...] or the held value): the assignment
    // moves it from cell to cell.
    bool movesCell = false;

    friend bool operator==(const CompiledBlock&, const CompiledBlock&) = default;
};

// A program with every block's text compiled, block k at blocks[k - 1].
struct CompiledProgram {
    static constexpr int mostVariables = 16;

    Program program;
    std::vector<CompiledBlock> blocks;
    // The variables the picture shows in its own places: the array, the held
    // value, the count of numbers; -1 where the program has none.
    int array = -1;
    int held = -1;
    int itemCount = -1;
    // The block where a round of the outermost loop begins; 0 for none.
    int passStart = 0;
};
