#pragma once

#include <vector>

// The run's steps written out plainly from the algorithm, one entry per
// flowchart block executed, with the variables after it: what a pupil's
// trace table holds. It shares no code with the program's run, so the trace
// table can be checked against it.
struct PlainStep {
    int tableStep = 0;
    int i = 0;
    std::vector<int> p;
    int pp = 0;
    bool zmena = false;
    int pass = 0;
    int comparisons = 0;
    int exchanges = 0;
};

// The walk of a fresh run (every variable 0 before it reads its numbers).
inline std::vector<PlainStep> walkPlainly(const std::vector<int>& numbers) {
    const int n = static_cast<int>(numbers.size());
    std::vector<PlainStep> steps;
    PlainStep now;
    now.p.assign(numbers.size(), 0);
    const auto at = [&now](int index) -> int& {
        return now.p[static_cast<std::size_t>(index - 1)];
    };
    const auto note = [&](int tableStep) {
        now.tableStep = tableStep;
        steps.push_back(now);
    };
    note(1);
    now.p = numbers;
    note(2);
    do {
        now.zmena = false;
        now.i = n + 1;
        ++now.pass;
        note(3);
        do {
            --now.i;
            note(4);
            ++now.comparisons;
            note(5);
            if (at(now.i) > at(now.i - 1)) {
                now.pp = at(now.i);
                note(6);
                note(7);
                note(8);
                at(now.i) = at(now.i - 1);
                note(9);
                at(now.i - 1) = now.pp;
                note(10);
                now.zmena = true;
                ++now.exchanges;
                note(11);
            }
            note(12);
        } while (now.i > 2);
        note(13);
    } while (now.zmena);
    for (int tableStep = 14; tableStep <= 19; ++tableStep) {
        note(tableStep);
    }
    return steps;
}

// The arrays after each pass of a plain sort.
inline std::vector<std::vector<int>> arraysAfterPasses(std::vector<int> p) {
    std::vector<std::vector<int>> arrays;
    bool zmena = false;
    do {
        zmena = false;
        for (std::size_t i = p.size() - 1; i >= 1; --i) {
            if (p[i] > p[i - 1]) {
                std::swap(p[i], p[i - 1]);
                zmena = true;
            }
        }
        arrays.push_back(p);
    } while (zmena);
    return arrays;
}

// A comparison of a plain sort, with the array and zmena once its pair is
// dealt with: a row of the worksheet's answer key.
struct PlainComparison {
    int pass = 0;
    int i = 0;
    int value = 0;
    int previousValue = 0;
    bool exchanged = false;
    std::vector<int> values;
    bool zmena = false;
};

// The plain sort's comparisons, each with the array and zmena once its pair
// is dealt with.
inline std::vector<PlainComparison> plainComparisons(std::vector<int> p) {
    std::vector<PlainComparison> rows;
    int pass = 0;
    bool zmena = false;
    do {
        ++pass;
        zmena = false;
        for (int i = static_cast<int>(p.size()); i >= 2; --i) {
            int& upper = p[std::size_t(i - 1)];
            int& lower = p[std::size_t(i - 2)];
            PlainComparison row{pass, i, upper, lower, upper > lower, {}, false};
            if (upper > lower) {
                std::swap(upper, lower);
                zmena = true;
            }
            row.values = p;
            row.zmena = zmena;
            rows.push_back(row);
        }
    } while (zmena);
    return rows;
}
