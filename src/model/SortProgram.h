#pragma once

#include "model/BlockCode.h"
#include "model/Program.h"
#include "model/ProgramFault.h"

// The program the picture teaches, as data: a descending exchange sort that
// repeats its passes over the pairs while the last pass exchanged something,
// and its planted faults, each an edit of one block and its listing line.
namespace SortProgram {

const Program& program();

// The edit that plants the fault; one that changes nothing for None.
ProgramEdit faultEdit(ProgramFault fault);
Program withFault(ProgramFault fault);
// The program with the fault, compiled once for every run.
const CompiledProgram& compiled(ProgramFault fault);

} // namespace SortProgram
