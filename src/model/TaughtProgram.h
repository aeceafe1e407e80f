#pragma once

#include "model/BlockCode.h"
#include "model/ProgramError.h"
#include "model/ProgramFault.h"

#include <optional>

// The program the lessons teach, with the faults a teacher can plant in it:
// the program's own sort until another is taught. Every view, walkthrough
// and activity reads it here, so a program given as data runs in all of
// them.
namespace TaughtProgram {

const Program& program();
// Teaches `program` from now on. A program of which a block's text or a
// fault's text does not compile is refused with its error, and the program
// taught stays.
std::optional<ProgramError> teach(const Program& program);

// The planted fault's data; none for the right program or a number past the
// faults.
const PlantedFault* planted(ProgramFault fault);
// The taught program with the fault planted, compiled once.
const CompiledProgram& compiled(ProgramFault fault);

} // namespace TaughtProgram

namespace ProgramFaults {

// How many faults the taught program has, numbered 1 to count.
int count();
// The fault of that number; 0 is the right program, a number past the
// faults none.
std::optional<ProgramFault> fromNumber(int number);
// The chart block and the listing line that the fault changes; 0 for none.
int faultyBlock(ProgramFault fault);
int faultyListingLine(ProgramFault fault);

} // namespace ProgramFaults
