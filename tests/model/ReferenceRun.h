#pragma once

#include "SortFaults.h"
#include "model/ProgramFault.h"
#include "model/RunStatistics.h"
#include "model/SortRunState.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

// One step of a walk by hand: the run's step (the flowchart blocks 1 to 17,
// then 18 that clears the marks and 19 that ends the run) with the variables
// after it, as a pupil's trace table holds them.
struct ReferenceStep {
    int step = 0;
    int i = 0;
    std::vector<int> p;
    int pp = 0;
    bool zmena = false;
    int pass = 0;
    int comparisons = 0;
    int exchanges = 0;
    int assignments = 0;
    RunHalt halt = RunHalt::None;

    friend bool operator==(const ReferenceStep&, const ReferenceStep&) = default;
};

// How a test failure shows a step.
inline void PrintTo(const ReferenceStep& step, std::ostream* out) {
    *out << "step " << step.step << " i " << step.i << " pp " << step.pp << " zmena " << step.zmena
         << " pass " << step.pass << " comparisons " << step.comparisons << " exchanges "
         << step.exchanges << " halt " << static_cast<int>(step.halt) << " p";
    for (const int value : step.p) {
        *out << ' ' << value;
    }
}

// A step as a pupil's trace table on paper holds it: a variable the run has
// not assigned since it started is a blank cell, and i is what the loop head
// gave it last, never a value the loop has not yet set.
struct TracedStep {
    std::optional<int> i;
    std::optional<std::vector<int>> p;
    std::optional<int> pp;
    std::optional<bool> zmena;
};

// A comparison of the right program, with the array and zmena once its pair
// is dealt with: a row of the worksheet's answer key.
struct ReferenceComparison {
    int pass = 0;
    int i = 0;
    int value = 0;
    int previousValue = 0;
    bool exchanged = false;
    std::vector<int> values;
    bool zmena = false;
};

// The sorting program walked by hand, block by block, the way a pupil walks
// the chart with a pencil:
//
//   repeat
//     zmena := false;
//     for i := n downto 2 do
//       if p[i] > p[i-1] then begin pp := p[i]; p[i] := p[i-1]; p[i-1] := pp; zmena := true end
//   until not zmena
//
// or that program with one planted fault. It is the tests' own account of a
// run and shares no code with the program's run, so the run, its trace and
// everything drawn from them can be checked against it.
class ReferenceRun {
  public:
    // The walk of a fresh run (every variable 0 before it reads its numbers).
    explicit ReferenceRun(const std::vector<int>& numbers, ProgramFault fault = ProgramFault::None)
        : m_fault(fault), m_n(static_cast<int>(numbers.size())),
          m_first(fault == SortFaults::loopStartsBelowN ? m_n - 1 : m_n),
          m_last(fault == SortFaults::loopDownToOne ? 1 : 2) {
        m_now.p.assign(numbers.size(), 0);
        note(1);
        m_now.p = numbers;
        m_assigned.p = m_now.p;
        note(2);
        if (walkPasses()) {
            for (int step = 14; step <= 19; ++step) {
                note(step);
            }
        }
    }

    const std::vector<ReferenceStep>& steps() const { return m_steps; }
    // The same steps as a pupil's trace table writes them.
    const std::vector<TracedStep>& tracedSteps() const { return m_traced; }

    // The passes, comparisons, exchanges and assignments of the whole run.
    RunStatistics counts() const {
        const ReferenceStep& last = m_steps.back();
        return {last.pass, last.comparisons, last.exchanges, last.assignments, 0};
    }

    // The array after each pass.
    std::vector<std::vector<int>> passArrays() const {
        std::vector<std::vector<int>> arrays;
        for (const ReferenceStep& step : m_steps) {
            if (step.step == 13) {
                arrays.push_back(step.p);
            }
        }
        return arrays;
    }

    // Each comparison: the pair compared (block 5), whether it was exchanged
    // (block 6 follows) and the array and zmena once the pair is done (12).
    std::vector<ReferenceComparison> comparisons() const {
        std::vector<ReferenceComparison> rows;
        ReferenceComparison row;
        for (const ReferenceStep& step : m_steps) {
            const auto p = [&step](int index) { return step.p.at(std::size_t(index - 1)); };
            if (step.step == 5) {
                row = {step.pass, step.i, p(step.i), p(step.i - 1), false, {}, false};
            } else if (step.step == 6) {
                row.exchanged = true;
            } else if (step.step == 12) {
                row.values = step.p;
                row.zmena = step.zmena;
                rows.push_back(row);
            }
        }
        return rows;
    }

  private:
    // The repeat loop; false once the faulty program stopped the run.
    bool walkPasses() {
        do {
            m_now.zmena = m_fault == SortFaults::swapFlagNeverCleared;
            m_assigned.zmena = m_now.zmena;
            m_now.i = m_first + 1;
            ++m_now.pass;
            note(3);
            if (m_first < m_last) {
                note(4); // for i := 1 downto 2: the loop body never runs
            } else if (!walkPairs()) {
                return false;
            }
            // The right program is sorted after n passes at the most; one that
            // asks for a pass after n + 1 of them would never end.
            if (m_now.zmena && m_now.pass == m_n + 1) {
                halt(RunHalt::PassLimit, 13);
                return false;
            }
            note(13);
        } while (m_now.zmena);
        return true;
    }

    // The for loop of one pass; false once it reads p[0], which is not there.
    bool walkPairs() {
        do {
            --m_now.i;
            m_assigned.i = m_now.i;
            note(4);
            if (m_now.i == 1) {
                halt(RunHalt::MissingElement, 5);
                return false;
            }
            const bool exchange = m_fault == SortFaults::reversedComparison
                                      ? at(m_now.i) < at(m_now.i - 1)
                                      : at(m_now.i) > at(m_now.i - 1);
            ++m_now.comparisons;
            note(5);
            if (exchange) {
                walkExchange();
            }
            note(12);
        } while (m_now.i > m_last);
        return true;
    }

    void walkExchange() {
        m_now.pp = at(m_now.i);
        m_assigned.pp = m_now.pp;
        ++m_now.assignments;
        note(6);
        note(7);
        note(8);
        at(m_now.i) = at(m_now.i - 1);
        m_assigned.p = m_now.p;
        ++m_now.assignments;
        note(9);
        at(m_now.i - 1) = m_fault == SortFaults::exchangeWithoutHeldValue ? at(m_now.i) : m_now.pp;
        m_assigned.p = m_now.p;
        ++m_now.assignments;
        note(10);
        m_now.zmena = m_fault != SortFaults::swapFlagNeverSet;
        m_assigned.zmena = m_now.zmena;
        ++m_now.exchanges;
        note(11);
    }

    int& at(int index) { return m_now.p.at(static_cast<std::size_t>(index - 1)); }
    void note(int step) {
        m_now.step = step;
        m_steps.push_back(m_now);
        m_traced.push_back(m_assigned);
    }
    void halt(RunHalt why, int step) {
        m_now.halt = why;
        note(step);
    }

    ProgramFault m_fault;
    int m_n;
    // The loop's first and last i.
    int m_first;
    int m_last;
    ReferenceStep m_now;
    std::vector<ReferenceStep> m_steps;
    // The variables this run has assigned so far, as the pupil writes them.
    TracedStep m_assigned;
    std::vector<TracedStep> m_traced;
};
