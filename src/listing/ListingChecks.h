#pragma once

#include "model/Program.h"

#include <span>
#include <vector>

// What a program's listing must satisfy beside the chart, as plain checks:
// each returns the lines that fail, none when the listing passes. A line is
// measured by the cell it fills (a marked line's yellow) at each zoom (in
// per cent), as drawn for ten numbers, where its numbers are widest, in the
// language the program speaks now.
namespace ListingChecks {

// Lines that run past the right edge of the listing's area.
std::vector<int> linesTooWide(const Program& program, std::span<const int> percents);
// Lines that reach below the area's bottom: more lines than the area holds.
std::vector<int> linesBelowTheArea(const Program& program, std::span<const int> percents);

} // namespace ListingChecks
