#pragma once

#include <optional>

// The faults a teacher can plant in the sorting program, each a small,
// realistic slip in one block of the chart and the matching listing line.
// The run executes the faulty program step by step, so each goes wrong in
// its own way: unsorted numbers, passes that never end, a value lost.
enum class ProgramFault {
    None,
    // p[i] < p[i-1]: the numbers end ascending.
    ReversedComparison,
    // zmena:=true before a pass: the passes never end.
    SwapFlagNeverCleared,
    // zmena:=false after an exchange: one pass, often unsorted.
    SwapFlagNeverSet,
    // downto 1: the last comparison reads p[0], which the array has not.
    LoopDownToOne,
    // i := n-1: the last pair is never compared.
    LoopStartsBelowN,
    // p[i-1]:=p[i] instead of p[i-1]:=pp: one value lost, another doubled.
    ExchangeWithoutHeldValue,
};

namespace ProgramFaults {

// The faults are numbered 1 to 6 for the command line and the teacher's
// choice; 0 is the right program.
inline constexpr int count = 6;
std::optional<ProgramFault> fromNumber(int number);
int number(ProgramFault fault);

// The chart block and the listing line that the fault changes; 0 for none.
int faultyBlock(ProgramFault fault);
int faultyListingLine(ProgramFault fault);

// The last loop index of a pass.
int loopLast(ProgramFault fault);
// Whether the comparison block sends the pair to the exchange.
bool exchangesPair(ProgramFault fault, int value, int previousValue);

} // namespace ProgramFaults
