#pragma once

#include "model/Program.h"

#include <utility>
#include <vector>

// What every program must satisfy before a chart is drawn of it or a run
// takes it, as plain checks: each returns the blocks that fail, none when the
// program passes.
namespace ProgramChecks {

// Blocks that no path from the start block reaches.
std::vector<int> unreachableBlocks(const Program& program);

// Blocks without a way on where their kind needs one: a decision's yes and
// no, a loop head's body and exit, a loop end's exit and its way back to a
// loop head, any other block's next; the end block needs none. A way naming
// no block of the program is none.
std::vector<int> blocksMissingAWay(const Program& program);

// Pairs of blocks standing in one cell of the grid, or outside it.
std::vector<std::pair<int, int>> overlappingBlocks(const Program& program);
std::vector<int> blocksOffTheGrid(const Program& program);

} // namespace ProgramChecks
