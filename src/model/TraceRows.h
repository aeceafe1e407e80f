#pragma once

#include "model/RunStatistics.h"
#include "model/RunTrace.h"
#include "model/StepDescription.h"

#include <optional>
#include <vector>

// One row of the trace table: the state after one step of the run, what the
// step changed and what it did.
struct TraceRow {
    // Counted from the run's start, as the status bar counts the steps.
    int step = 0;
    // The block highlighted and the listing line marked; none for the steps
    // that leave no mark.
    std::optional<int> block;
    std::optional<int> listingLine;
    // The program's variables after the step, as a pupil traces them on
    // paper: none for a variable this run has not assigned yet, whatever the
    // last run left in it. i is the loop index as its field shows it, set by
    // the loop's head; p[1..n], n being the count the run sorts.
    std::optional<int> loopIndex;
    std::vector<std::optional<int>> values;
    std::optional<int> heldValue;
    std::optional<bool> swapFlag;
    RunStatistics statistics;

    // What differs from the row before, a value written in a blank cell
    // included.
    struct Changed {
        bool loopIndex = false;
        std::vector<bool> values;
        bool heldValue = false;
        bool swapFlag = false;
        bool comparisons = false;
        bool assignments = false;
        bool exchanges = false;
        bool shifts = false;
    } changed;
    StepDescription description;
};

// A row of the table by passes: a pass as a teacher writes it on the board.
struct PassRow {
    int pass = 0;
    int comparisons = 0;
    int exchanges = 0;
    // p[1..n] after the pass.
    std::vector<int> values;
    // The step, counted from the run's start, that ends the pass: the
    // question whether it exchanged anything.
    int endStep = 0;
};

// A row of the worksheet: one comparison p[i] > p[i-1] of the run, and what
// the array and zmena are once the pair is dealt with.
struct ComparisonRow {
    int pass = 0;
    int loopIndex = 0;
    int value = 0;         // p[i]
    int previousValue = 0; // p[i-1]
    bool exchanged = false;
    // p[1..n] and zmena after the pair's exchange, or after the comparison
    // when the pair stays.
    std::vector<int> values;
    bool swapFlag = false;
};

namespace TraceRows {

// The row of step `step`, 1 to the trace's size.
TraceRow row(const RunTrace& trace, int step);
// What the step that left the run in `after` did, n being the run's count.
StepDescription describe(const SortRunState& after, int itemCount);
// The passes whose end the trace holds, in order.
std::vector<PassRow> passes(const RunTrace& trace);
// The comparisons whose pair the trace holds dealt with, in order.
std::vector<ComparisonRow> comparisons(const RunTrace& trace);

} // namespace TraceRows
