#pragma once

#include "model/RunStatistics.h"

class SortRun;

#include <QString>

#include <vector>

// What the status bar says of the animated run: its counts at every step and
// its result at the end, in the language in force, with the right form after
// every count.
namespace RunStatusText {

QString passes(int count);      // "3 průchody"
QString comparisons(int count); // "18 porovnání"
QString exchanges(int count);   // "7 záměn"

// "2. průchod · 9 porovnání · 4 záměny"
QString progress(const RunStatistics& statistics);
// "Seřazeno: 97 73 65 · 3 průchody · 18 porovnání · 7 záměn"
QString finished(const std::vector<int>& sorted, const RunStatistics& statistics);
// What a run has counted after its steps so far; once it has ended, the
// numbers it sorted and its totals.
QString of(const SortRun& run);

} // namespace RunStatusText
