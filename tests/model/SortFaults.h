#pragma once

#include "model/ProgramFault.h"

// The faults of the program's own sort, by what each does.
namespace SortFaults {

// p[i] < p[i-1]: the numbers end ascending.
inline constexpr ProgramFault reversedComparison{1};
// zmena:=true before a pass: the passes never end.
inline constexpr ProgramFault swapFlagNeverCleared{2};
// zmena:=false after an exchange: one pass, often unsorted.
inline constexpr ProgramFault swapFlagNeverSet{3};
// downto 1: the last comparison reads p[0], which the array has not.
inline constexpr ProgramFault loopDownToOne{4};
// i := n-1: the last pair is never compared.
inline constexpr ProgramFault loopStartsBelowN{5};
// p[i-1]:=p[i] instead of p[i-1]:=pp: one value lost, another doubled.
inline constexpr ProgramFault exchangeWithoutHeldValue{6};

} // namespace SortFaults
