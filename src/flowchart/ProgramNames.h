#pragma once

#include "model/ProgramBlock.h"

#include <QString>

#include <string_view>

// The names in the sorting program that are words of the reader's language:
// the chart, the listing, the trace and the help texts use them alike, so a
// pupil meets the same flag, array and procedure in every view.
namespace ProgramNames {

// The flag that says the current pass exchanged something.
QString swapFlag();
// The procedure that fills the array with random numbers.
QString fillProcedure();
// The array whose items the print statement writes out.
QString printedArray();
// The sorting procedure itself.
QString sortProcedure();

// Words the program brings in both languages (its blocks' help), in the
// reader's.
QString shown(const ProgramWords& words);

// A text of the program (a block's or a listing line's) with each of the
// names above as the reader's language has it; every other word stays.
QString shown(std::string_view programText);

} // namespace ProgramNames
