#pragma once

#include "model/Program.h"

// The program the picture teaches, as data: a descending exchange sort that
// repeats its passes over the pairs while the last pass exchanged something,
// and its planted faults, each an edit of one block and its listing line.
namespace SortProgram {

const Program& program();

} // namespace SortProgram
