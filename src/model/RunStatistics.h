#pragma once

// What a run has done so far: the pass it is in and how many pairs it has
// compared and exchanged.
struct RunStatistics {
    int pass = 0;
    int comparisons = 0;
    int exchanges = 0;
    // Values written into p[] or pp after the numbers were read, and shifts
    // of a value, by one rule for every program.
    int assignments = 0;
    int shifts = 0;

    friend bool operator==(const RunStatistics&, const RunStatistics&) = default;
};
