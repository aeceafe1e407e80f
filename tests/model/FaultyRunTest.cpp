/*
 * Runs the sort with each fault set and compares it, step by step, with ReferenceRun, a separate
 * account of the same faulty program. SortRun draws its numbers from a seeded generator, and the
 * reference is given the numbers that the run reports having read, so both work on the same input.
 * Further tests step back through a run, replay it, and check where runs that cannot end normally
 * are stopped.
 */
#include "ReferenceRun.h"
#include "SortFaults.h"
#include "model/ProgramFault.h"
#include "model/RunSteps.h"
#include "model/SortRun.h"
#include "model/TaughtProgram.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The run's steps, taken until it is over.
std::vector<ReferenceStep> runFaultyProgram(ProgramFault fault, int n, unsigned seed,
                                            std::vector<int>& numbersRead) {
    // The run's callback holds this generator by reference, so the generator is declared first and
    // outlives the run.
    std::mt19937 random(seed);
    SortRun run([&random] { return static_cast<int>(random() % 100); });
    run.setFault(fault);
    run.start();
    std::vector<ReferenceStep> steps;
    // The guard keeps the test from hanging should a run fail to stop; the steps collected so far
    // are then still compared with the reference.
    for (int guard = 0; guard < 5000 && !run.isOver(); ++guard) {
        run.advance(n);
        const SortRunState& s = run.state();
        ReferenceStep step{s.lastStep,
                           s.loopIndex,
                           {},
                           s.heldValue,
                           s.swapFlag,
                           s.statistics.pass,
                           s.statistics.comparisons,
                           s.statistics.exchanges,
                           s.statistics.assignments,
                           s.halt};
        // The values count from 1, and only the first n belong to this run.
        for (int k = 1; k <= n; ++k) {
            step.p.push_back(s.values[k]);
        }
        steps.push_back(step);
    }
    numbersRead = *run.numbersRead();
    return steps;
}

class FaultyRunTest : public ::testing::TestWithParam<int> {};

TEST_P(FaultyRunTest, EachStepIsTheFaultyProgramsStepForAnyNumbers) {
    const int number = GetParam();
    const ProgramFault fault = *ProgramFaults::fromNumber(number);
    for (int n = 2; n <= 10; ++n) {
        for (unsigned seed : {1U, 7U, 42U, 2026U, 31337U}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " seed " << seed);
            std::vector<int> numbers;
            const auto run = runFaultyProgram(fault, n, seed, numbers);
            // Every pass of a run that could not end is walked by hand too.
            EXPECT_EQ(run, ReferenceRun(numbers, fault).steps());
        }
    }
}

TEST_P(FaultyRunTest, TheSameNumbersGiveTheSameRunAndSteppingBackRestoresEachState) {
    const ProgramFault fault = *ProgramFaults::fromNumber(GetParam());
    std::mt19937 random(5);
    SortRun run([&random] { return static_cast<int>(random() % 100); });
    run.setFault(fault);
    run.start();
    // Holds the state after the start and after each step, so its last entry is the run's current
    // state.
    std::vector<SortRunState> states{run.state()};
    while (!run.isOver()) {
        run.advance(6);
        states.push_back(run.state());
    }
    const SortRunState end = run.state();
    while (run.canStepBack()) {
        run.stepBack();
        // Drops the state just left, so that back() is the one the run should have returned to.
        states.pop_back();
        ASSERT_EQ(run.state().lastStep, states.back().lastStep);
        ASSERT_EQ(run.state().values, states.back().values);
        ASSERT_EQ(run.state().halt, states.back().halt);
    }
    // The target lies far beyond the end, so the run plays until it is over. The generator has
    // moved on since the first reading, so reaching the same end shows that the replay used the
    // numbers kept from before.
    run.moveTo(100000, 6);
    EXPECT_EQ(run.state(), end);
}

// Range leaves out its upper end; the + 1 brings in the last fault number.
INSTANTIATE_TEST_SUITE_P(EachFault, FaultyRunTest, ::testing::Range(0, ProgramFaults::count() + 1));

TEST(FaultyRunStops, ThePassLimitAndTheMissingElementEndEveryRunOfTheirFault) {
    struct Case {
        ProgramFault fault;
        RunHalt halt;
        int block;
    };
    // The pass limit is met at the repeat test, after a pass. The missing element is met at the
    // comparison: with i = 1 it would need p[0], which is none of the numbers.
    for (const Case& c : {Case{SortFaults::swapFlagNeverCleared, RunHalt::PassLimit, 13},
                          Case{SortFaults::loopDownToOne, RunHalt::MissingElement, 5}}) {
        for (int n = 2; n <= 10; ++n) {
            std::mt19937 random(n);
            SortRun run([&random] { return static_cast<int>(random() % 100); });
            run.setFault(c.fault);
            run.start();
            run.moveTo(100000, n);
            EXPECT_EQ(run.state().halt, c.halt);
            EXPECT_EQ(run.state().lastStep, c.block);
            // A stopped run stays where it stopped.
            const SortRunState stopped = run.state();
            // Advancing a halted run reports the end again and must leave the state as it was,
            // step counters included.
            EXPECT_TRUE(run.advance(n).ended);
            EXPECT_EQ(run.state(), stopped);
            if (c.halt == RunHalt::PassLimit) {
                // Round n + 2 would begin: the run stops after n + 1 passes.
                EXPECT_EQ(run.state().statistics.pass, n + 1);
            }
        }
    }
}

TEST(FaultyRunStops, TheRightProgramSetAgainRunsOnFromWhereTheFaultyOneStood) {
    SortRun run([] { return 50; });
    run.setFault(SortFaults::reversedComparison);
    run.start();
    run.moveTo(40, 5);
    run.setFault(ProgramFault::None);
    run.moveTo(100000, 5);
    EXPECT_EQ(run.state().lastStep, RunSteps::Finish);
    EXPECT_EQ(run.state().halt, RunHalt::None);
}

} // namespace
