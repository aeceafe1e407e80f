/*
 * Checks the tables drawn from a run's recorded steps (step rows, pass rows and comparison rows),
 * and the record and the moves along it. Most tests run the sort to its end on given numbers, walk
 * the same numbers with the independent reference and compare the two step by step. Steps are
 * counted from 1, with 0 for the state before the first, while the vectors they are looked up in
 * start at 0, so step - 1 recurs throughout. A run started again must show blanks until it has
 * assigned a variable itself.
 */
#include "model/TraceRows.h"
#include "ReferenceRun.h"
#include "model/RunLandmarks.h"
#include "model/RunSteps.h"
#include "model/SortRun.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

using namespace RunSteps;
using Kind = StepDescription::Kind;
using RunLandmarks::Landmark;

// n numbers from a seed, and the best and the worst case of them.
std::vector<int> numbersFrom(unsigned seed, int n) {
    // The same seed and n give the same numbers each time, so a failing case can be repeated.
    // Repeated values may occur.
    std::mt19937 random(seed);
    std::vector<int> numbers;
    for (int k = 0; k < n; ++k) {
        numbers.push_back(static_cast<int>(random() % 100));
    }
    return numbers;
}

// Nine sizes, four seeds and three orders make 108 cases, and the list of equal numbers is one
// more.
std::vector<std::vector<int>> numberCases() {
    std::vector<std::vector<int>> cases;
    for (int n = 2; n <= 10; ++n) {
        for (const unsigned seed : {1U, 7U, 42U, 4242U}) {
            // Adding n gives a base seed another sequence at each size: 42 becomes 44 for n = 2
            // and 52 for n = 10.
            std::vector<int> numbers = numbersFrom(seed + static_cast<unsigned>(n), n);
            cases.push_back(numbers);
            // The vector is sorted in place after a copy went into the list, so one draw serves
            // for three orders: as drawn, descending (one pass, no exchange) and ascending.
            std::sort(numbers.begin(), numbers.end(), std::greater<>());
            cases.push_back(numbers);
            std::sort(numbers.begin(), numbers.end());
            cases.push_back(numbers);
        }
    }
    // Equal neighbours aren't exchanged, because the comparison is strict, so this case ends after
    // one pass.
    cases.push_back({5, 5, 5});
    return cases;
}

// A fresh run on given numbers; it never draws a random number.
struct GivenRun {
    explicit GivenRun(const std::vector<int>& given)
        : n(static_cast<int>(given.size())), run([] { return 0; }) {
        // Set before the start, because a run takes the choice in force when it starts.
        run.setNumberChoice({NumberChoice::Kind::Given, given});
        run.start();
    }
    // Steps to the end; the states after every step.
    std::vector<SortRunState> finish() {
        std::vector<SortRunState> states;
        // Goes by the last step taken, so calling this on a finished run takes no step and returns
        // an empty list.
        while (run.state().lastStep != Finish) {
            run.advance(n);
            states.push_back(run.state());
        }
        return states;
    }

    int n;
    SortRun run;
};

// The row's variables as a pupil's table holds them: blank where the run
// has not assigned them.
void expectTraced(const TraceRow& row, const TracedStep& expected, int n) {
    EXPECT_EQ(row.loopIndex, expected.i);
    // Begins as n blanks, which is what the row must hold until the run has read its numbers;
    // after that the walk's array replaces them.
    std::vector<std::optional<int>> values(static_cast<std::size_t>(n));
    if (expected.p) {
        values.assign(expected.p->begin(), expected.p->end());
    }
    EXPECT_EQ(row.values, values);
    EXPECT_EQ(row.heldValue, expected.pp);
    EXPECT_EQ(row.swapFlag, expected.zmena);
}

TEST(TraceRows, EveryRowHoldsTheVariablesAfterItsStepAsAPlainWalkOfTheAlgorithmHasThem) {
    for (const std::vector<int>& numbers : numberCases()) {
        SCOPED_TRACE(::testing::PrintToString(numbers));
        GivenRun subject(numbers);
        const std::vector<SortRunState> states = subject.finish();
        const ReferenceRun walk(numbers);
        const std::vector<ReferenceStep>& plain = walk.steps();
        const RunTrace& trace = subject.run.trace();
        // Must stop the test on a difference, since the loop looks up the walk's steps by the
        // trace's step numbers.
        ASSERT_EQ(trace.size(), static_cast<int>(plain.size()));
        for (int step = 1; step <= trace.size(); ++step) {
            SCOPED_TRACE(step);
            const TraceRow row = TraceRows::row(trace, step);
            const auto k = static_cast<std::size_t>(step - 1);
            const ReferenceStep& expected = plain[k];
            EXPECT_EQ(row.step, step);
            // The traced steps are used for the variables because the plain ones hold i before the
            // loop sets it. For n = 4 a pass starts with i = 5 there, while the table still shows
            // a blank, or the 2 left by the pass before.
            expectTraced(row, walk.tracedSteps()[k], subject.n);
            EXPECT_EQ(row.statistics.pass, expected.pass);
            EXPECT_EQ(row.statistics.comparisons, expected.comparisons);
            EXPECT_EQ(row.statistics.exchanges, expected.exchanges);
            // The two steps after End, ClearMarks and Finish, belong to no block of the chart, so
            // their rows have none.
            EXPECT_EQ(row.block.value_or(0), expected.step <= End ? expected.step : 0);
            // And i exactly as its field showed it after that step.
            const SortRunState& state = states[k];
            // A blank i in the table counts as 0 here, the number its field shows until the loop
            // has set it.
            EXPECT_EQ(row.loopIndex.value_or(0), state.shownLoopIndex);
        }
    }
}

// A run started after another, of other numbers or of the same, still holds
// the last run's variables; its table shows none of them, and is the table
// of a run on a fresh program, whatever ran before it.
TEST(TraceRows, ARunStartedAfterAnotherTracesOnlyWhatItAssignedItself) {
    const std::vector<int> numbers{5, 1, 8, 3};
    const struct {
        const char* before;
        std::vector<int> earlier;
        SortRun::Numbers start;
    } cases[] = {{"other numbers", {91, 94, 3, 50}, SortRun::Numbers::Fresh},
                 {"the same numbers", numbers, SortRun::Numbers::Kept}};
    // The table to compare with comes from a run that had no other before it.
    GivenRun fresh(numbers);
    fresh.finish();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        GivenRun subject(c.earlier);
        subject.finish();
        // The fresh start needs this choice; the kept start goes on with the run's own numbers,
        // which are the same ones.
        subject.run.setNumberChoice({NumberChoice::Kind::Given, numbers});
        subject.run.start(c.start);
        subject.finish();
        const RunTrace& trace = subject.run.trace();
        ASSERT_EQ(trace.size(), fresh.run.trace().size());
        const TraceRow first = TraceRows::row(trace, 1);
        // The run's variables still hold the earlier values at this step, so blanks here show that
        // the table goes by what was assigned and not by what is stored.
        EXPECT_FALSE(first.loopIndex || first.heldValue || first.swapFlag);
        EXPECT_EQ(first.values, std::vector<std::optional<int>>(numbers.size()));
        for (int step = 1; step <= trace.size(); ++step) {
            SCOPED_TRACE(step);
            const TraceRow row = TraceRows::row(trace, step);
            const TraceRow expected = TraceRows::row(fresh.run.trace(), step);
            EXPECT_EQ(row.loopIndex, expected.loopIndex);
            EXPECT_EQ(row.values, expected.values);
            EXPECT_EQ(row.heldValue, expected.heldValue);
            EXPECT_EQ(row.swapFlag, expected.swapFlag);
            // The marks must ignore the earlier run too. Its array ends as 94, 91, 50, 3, so
            // reading 5, 1, 8, 3 leaves p[4] at 3, yet that cell was blank in this table and
            // counts as changed.
            EXPECT_EQ(row.changed.values, expected.changed.values);
            EXPECT_EQ(row.changed.heldValue, expected.changed.heldValue);
        }
    }
}

TEST(TraceRows, AStepMarksAsChangedExactlyWhatItChanged) {
    // The repeated 9 gives assignments that change nothing: the second exchange puts 9 into pp,
    // which already holds 9, and that step must not mark the held value.
    const std::vector<int> numbers{3, 9, 7, 9};
    GivenRun subject(numbers);
    subject.finish();
    const ReferenceRun walk(numbers);
    const std::vector<ReferenceStep>& plain = walk.steps();
    const std::vector<TracedStep>& traced = walk.tracedSteps();
    // Starts at the second step, as each one is compared with the step before it.
    for (int step = 2; step <= subject.run.trace().size(); ++step) {
        SCOPED_TRACE(step);
        const TraceRow row = TraceRows::row(subject.run.trace(), step);
        const ReferenceStep& before = plain[static_cast<std::size_t>(step - 2)];
        const ReferenceStep& after = plain[static_cast<std::size_t>(step - 1)];
        const TracedStep& tracedBefore = traced[static_cast<std::size_t>(step - 2)];
        const TracedStep& tracedAfter = traced[static_cast<std::size_t>(step - 1)];
        // A value written where the cell was blank is a change too.
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            // The blank case is asked first, because there is no array to look into before the
            // numbers are read. At the reading step each cell therefore counts as changed.
            EXPECT_EQ(row.changed.values[k],
                      !tracedBefore.p || tracedBefore.p->at(k) != tracedAfter.p->at(k))
                << "p[" << k + 1 << "]";
        }
        // An empty optional differs from any value, so a first assignment counts as a change, even
        // that of false to zmena.
        EXPECT_EQ(row.changed.loopIndex, tracedBefore.i != tracedAfter.i);
        EXPECT_EQ(row.changed.heldValue, tracedBefore.pp != tracedAfter.pp);
        EXPECT_EQ(row.changed.swapFlag, tracedBefore.zmena != tracedAfter.zmena);
        EXPECT_EQ(row.changed.comparisons, before.comparisons != after.comparisons);
        EXPECT_EQ(row.changed.exchanges, before.exchanges != after.exchanges);
    }
}

// What each step of the table says it did, from the plain walk's step and
// the variables it left.
Kind expectedKind(const ReferenceStep& step) {
    const auto p = [&step](int index) { return step.p[static_cast<std::size_t>(index - 1)]; };
    switch (step.step) {
    case Compare:
        // The walk notes this step before the exchange, so p still holds the pair that was
        // compared.
        return p(step.i) > p(step.i - 1) ? Kind::CompareSwap : Kind::CompareKeep;
    case LoopEnd:
        // The loop goes down to 2. With n = 3 the pair at i = 3 is followed by another, and the
        // pair at i = 2 ends the pass.
        return step.i > 2 ? Kind::NextPair : Kind::PassOver;
    case AskSwap:
        return step.zmena ? Kind::NextPass : Kind::Sorted;
    default:
        break;
    }
    // The steps whose kind doesn't depend on the variables. A step missing here makes at() throw,
    // so it fails the test instead of passing under a wrong kind.
    static const std::map<int, Kind> plainKinds{{Start, Kind::Start},
                                                {ReadValues, Kind::ReadValues},
                                                {ClearSwapFlag, Kind::ClearSwapFlag},
                                                {LoopStart, Kind::LoopStart},
                                                {HoldValue, Kind::HoldValue},
                                                {LeaveColumn1, Kind::LeaveColumn1},
                                                {EnterColumn2, Kind::EnterColumn2},
                                                {MoveDown, Kind::MoveDown},
                                                {PutBack, Kind::PutBack},
                                                {MarkSwap, Kind::MarkSwap},
                                                {LeaveColumn2, Kind::LeaveColumn2},
                                                {EnterColumn3, Kind::EnterColumn3},
                                                {Print, Kind::Print},
                                                {End, Kind::End},
                                                {ClearMarks, Kind::ClearMarks},
                                                {Finish, Kind::Finish}};
    return plainKinds.at(step.step);
}

TEST(TraceRows, EachStepIsDescribedWithItsOwnNumbers) {
    // In the first pass 7 against 9 stays and 9 against 2 is exchanged, giving 9, 2, 7. The second
    // pass exchanges 7 and 2, and the third finds nothing to do, so each answer to each question
    // occurs.
    const std::vector<int> numbers{2, 9, 7};
    GivenRun subject(numbers);
    subject.finish();
    const std::vector<ReferenceStep> plain = ReferenceRun(numbers).steps();
    std::set<Kind> seen;
    for (int step = 1; step <= subject.run.trace().size(); ++step) {
        SCOPED_TRACE(step);
        const ReferenceStep& expected = plain[static_cast<std::size_t>(step - 1)];
        const StepDescription d = TraceRows::row(subject.run.trace(), step).description;
        EXPECT_EQ(d.kind, expectedKind(expected));
        seen.insert(d.kind);
        const auto p = [&expected](int index) {
            return expected.p[static_cast<std::size_t>(index - 1)];
        };
        switch (d.kind) {
        case Kind::CompareSwap:
        case Kind::CompareKeep:
            EXPECT_EQ(d.value, p(expected.i));
            EXPECT_EQ(d.previousValue, p(expected.i - 1));
            break;
        case Kind::HoldValue:
        case Kind::PutBack:
            // Both steps speak of the held value: one has just stored it, the other has just
            // written it back from pp.
            EXPECT_EQ(d.value, expected.pp);
            break;
        case Kind::MoveDown:
            // After the move p[i] holds the value that came down from p[i-1]: 2 in the first
            // exchange.
            EXPECT_EQ(d.value, p(expected.i));
            break;
        case Kind::ReadValues:
        case Kind::Print:
            EXPECT_EQ(d.numbers, expected.p);
            break;
        case Kind::ClearSwapFlag:
            EXPECT_EQ(d.pass, expected.pass);
            break;
        case Kind::LoopStart:
            EXPECT_EQ(d.loopIndex, expected.i);
            break;
        case Kind::Finish:
            EXPECT_EQ(d.statistics.exchanges, expected.exchanges);
            break;
        // The remaining kinds are checked by their kind alone.
        default:
            break;
        }
    }
    // 2, 9, 7 exchanges, compares in order and out, and passes again.
    EXPECT_EQ(static_cast<int>(seen.size()), StepDescription::kindCount);
}

TEST(TraceRows, EachPassRowHoldsTheArrayAPlainSortHasAfterThatPass) {
    for (const std::vector<int>& numbers : numberCases()) {
        SCOPED_TRACE(::testing::PrintToString(numbers));
        GivenRun subject(numbers);
        subject.finish();
        const std::vector<PassRow> passes = TraceRows::passes(subject.run.trace());
        const std::vector<std::vector<int>> arrays = ReferenceRun(numbers).passArrays();
        ASSERT_EQ(passes.size(), arrays.size());
        int comparisons = 0;
        for (std::size_t k = 0; k < passes.size(); ++k) {
            EXPECT_EQ(passes[k].pass, static_cast<int>(k) + 1);
            EXPECT_EQ(passes[k].values, arrays[k]);
            // Counted for this pass alone, not as a running total; the sum below ties the rows to
            // the run's own count.
            EXPECT_EQ(passes[k].comparisons, subject.n - 1);
            // The row's end step must be the question that closes the pass, as the reference takes
            // its arrays at that same step.
            EXPECT_EQ(subject.run.trace().after(passes[k].endStep).lastStep, AskSwap);
            comparisons += passes[k].comparisons;
        }
        EXPECT_EQ(comparisons, subject.run.state().statistics.comparisons);
    }
}

TEST(TraceRows, TheWorksheetsRowsAreExactlyThePlainSortsComparisons) {
    for (const std::vector<int>& numbers : numberCases()) {
        SCOPED_TRACE(::testing::PrintToString(numbers));
        GivenRun subject(numbers);
        subject.finish();
        const std::vector<ComparisonRow> rows = TraceRows::comparisons(subject.run.trace());
        const std::vector<ReferenceComparison> expected = ReferenceRun(numbers).comparisons();
        ASSERT_EQ(rows.size(), expected.size());
        EXPECT_EQ(static_cast<int>(rows.size()), subject.run.state().statistics.comparisons);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(rows[k].pass, expected[k].pass);
            EXPECT_EQ(rows[k].loopIndex, expected[k].i);
            // The two values are those compared, before any exchange, while the array and the flag
            // are those after it. For 9, 3, 7 the first row has 7 against 3, exchanged, and the
            // array 9, 7, 3.
            EXPECT_EQ(rows[k].value, expected[k].value);
            EXPECT_EQ(rows[k].previousValue, expected[k].previousValue);
            EXPECT_EQ(rows[k].exchanged, expected[k].exchanged);
            EXPECT_EQ(rows[k].values, expected[k].values);
            EXPECT_EQ(rows[k].swapFlag, expected[k].zmena);
        }
    }
}

TEST(RunTrace, KeepsTheStepsTakenBackAndForgetsThemAtANewStart) {
    GivenRun subject({4, 8, 1, 6});
    subject.finish();
    const int steps = subject.run.trace().size();
    // The run on these numbers takes 59 steps, so this goes back to step 39 and leaves 20 recorded
    // steps ahead.
    for (int k = 0; k < 20; ++k) {
        subject.run.stepBack();
    }
    EXPECT_EQ(subject.run.trace().size(), steps);
    // Taken again with the same n, the step comes out as recorded, so the steps after it stay.
    subject.run.advance(subject.n);
    EXPECT_EQ(subject.run.trace().size(), steps);
    subject.run.start(SortRun::Numbers::Kept);
    EXPECT_EQ(subject.run.trace().size(), 0);
}

TEST(RunTrace, AStepTakenAnewThatComesOutOtherwiseForgetsTheStepsAfterIt) {
    GivenRun subject({4, 8, 1, 6});
    subject.finish();
    // Step 2 has read the numbers, and the next step is the first that depends on n.
    subject.run.moveTo(2, subject.n);
    // Taken with another n, the pass's first step sets another loop index.
    subject.run.advance(3);
    EXPECT_EQ(subject.run.trace().size(), 3);
    // The step sets the index to n + 1, which is 4 for n = 3 where the recorded step had 5. The
    // later steps no longer follow from it, so the record ends at step 3.
    EXPECT_EQ(subject.run.trace().after(3).loopIndex, 4);
}

TEST(SortRun, MovingToAStepGivesTheStateSteppingThereGives) {
    // Ascending numbers give the longest run for ten items, 568 steps with 45 exchanges.
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    GivenRun stepped(numbers);
    const std::vector<SortRunState> states = stepped.finish();
    GivenRun moved(numbers);
    const int last = static_cast<int>(states.size());
    std::mt19937 random(5);
    // Going to the end first records the whole run; then come both ends, a move to where the run
    // already stands after a detour, and neighbouring steps in either direction.
    std::vector<int> targets{last, 1, last, 0, 17, 16, 18, last - 1, 2};
    for (int k = 0; k < 40; ++k) {
        targets.push_back(static_cast<int>(random() % static_cast<unsigned>(last + 1)));
    }
    for (const int target : targets) {
        SCOPED_TRACE(target);
        // One run serves for all the targets, so each move starts where the last one ended and
        // goes forward or back.
        moved.run.moveTo(target, moved.n);
        ASSERT_EQ(moved.run.stepsTaken(), target);
        // Step 0 has no entry among the states, so it is compared with the start kept in the
        // trace.
        EXPECT_EQ(moved.run.state(), target == 0 ? moved.run.trace().start()
                                                 : states[static_cast<std::size_t>(target - 1)]);
        // Moving back must not shorten the record, which has had its full length since the first
        // target.
        EXPECT_EQ(moved.run.trace().size(), last);
    }
}

// Where a landmark is, from a plain walk: the first step of an exchange
// (pp := p[i]), the last step of a pass (the question after it) and its
// first (zmena := false), counted from 1.
int plainTarget(const std::vector<ReferenceStep>& walk, int current, Landmark landmark) {
    const int last = static_cast<int>(walk.size());
    const int tableStep = landmark == Landmark::PassEnd     ? 13
                          : landmark == Landmark::PassStart ? 3
                                                            : 6;
    const auto at = [&](int step) { return walk[static_cast<std::size_t>(step - 1)].step; };
    if (RunLandmarks::isForward(landmark)) {
        // The search starts beyond the current step, so a move from one landmark goes on to the
        // next. With no further one it goes to the end: for the numbers 1, 2 the only exchange
        // begins at step 6, and from there the target is step 24, the last.
        for (int step = current + 1; step <= last; ++step) {
            if (at(step) == tableStep) {
                return step;
            }
        }
        return last;
    }
    // Backwards the current step is left out as well. If none is found the target is step 1; from
    // step 1 or from the start the run stays where it is.
    for (int step = current - 1; step >= 2; --step) {
        if (at(step) == tableStep) {
            return step;
        }
    }
    return current <= 1 ? current : 1;
}

TEST(RunLandmarks, BiggerStepsLandWhereAPlainWalkSaysAndAsSteppingThereDoes) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 12; ++trial) {
        // Runs through the sizes 2 to 10 and then 2, 3 and 4 again.
        const int n = 2 + trial % 9;
        const std::vector<int> numbers = numbersFrom(100 + static_cast<unsigned>(trial), n);
        SCOPED_TRACE(::testing::PrintToString(numbers));
        const std::vector<ReferenceStep> walk = ReferenceRun(numbers).steps();
        GivenRun stepped(numbers);
        const std::vector<SortRunState> states = stepped.finish();
        const int last = static_cast<int>(walk.size());
        for (int move = 0; move < 30; ++move) {
            // The remainder is taken by last + 1, so both the start, 0, and the last step can come
            // up.
            const int from = static_cast<int>(random() % static_cast<unsigned>(last + 1));
            const auto landmark = static_cast<Landmark>(random() % 4);
            SCOPED_TRACE(::testing::Message() << "from " << from << " by " << int(landmark));
            // A new run for each move, because one that had been further would already have the
            // later steps in its record.
            GivenRun moved(numbers);
            // Only as far as `from`: a forward move steps into the unknown.
            moved.run.moveTo(from, n);
            RunLandmarks::moveTo(moved.run, landmark, n);
            const int target = plainTarget(walk, from, landmark);
            ASSERT_EQ(moved.run.stepsTaken(), target);
            // Target 0 is the start, which has no entry among the states; there the count of steps
            // alone is checked.
            if (target > 0) {
                EXPECT_EQ(moved.run.state(), states[static_cast<std::size_t>(target - 1)]);
            }
        }
    }
}

} // namespace
