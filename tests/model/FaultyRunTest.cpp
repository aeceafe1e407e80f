#include "model/ProgramFault.h"
#include "model/RunSteps.h"
#include "model/SortRun.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// One flowchart block executed by a faulty program, with the variables after
// it, as a pupil would write it down walking the faulty chart by hand.
struct FaultyProgramStep {
    int block = 0;
    int i = 0;
    std::vector<int> p;
    int pp = 0;
    bool zmena = false;
    RunHalt halt = RunHalt::None;

    friend bool operator==(const FaultyProgramStep&, const FaultyProgramStep&) = default;
};

void PrintTo(const FaultyProgramStep& step, std::ostream* out) {
    *out << "block " << step.block << " i " << step.i << " pp " << step.pp << " zmena "
         << step.zmena << " halt " << static_cast<int>(step.halt) << " p";
    for (const int value : step.p) {
        *out << ' ' << value;
    }
}

// The faulty programs written out plainly, by their numbers 1 to 6 (0 the
// right one), sharing nothing with the run but the chart they are read from.
std::vector<FaultyProgramStep> walkFaultyProgram(int fault, const std::vector<int>& numbers) {
    const int n = static_cast<int>(numbers.size());
    std::vector<FaultyProgramStep> steps;
    FaultyProgramStep now;
    now.p.assign(numbers.size(), 0);
    const auto at = [&now](int index) -> int& {
        return now.p.at(static_cast<std::size_t>(index - 1));
    };
    const auto note = [&](int block) {
        now.block = block;
        steps.push_back(now);
    };
    note(1);
    now.p = numbers;
    note(2);
    const int first = fault == 5 ? n - 1 : n;
    const int last = fault == 4 ? 1 : 2;
    for (int pass = 1;; ++pass) {
        now.zmena = fault == 2;
        now.i = first + 1;
        note(3);
        if (first < last) {
            note(4); // for i := 1 downto 2: the loop body never runs
        } else {
            do {
                --now.i;
                note(4);
                if (now.i == 1) {
                    now.halt = RunHalt::MissingElement;
                    note(5);
                    return steps;
                }
                const bool exchange =
                    fault == 1 ? at(now.i) < at(now.i - 1) : at(now.i) > at(now.i - 1);
                note(5);
                if (exchange) {
                    now.pp = at(now.i);
                    note(6);
                    note(7);
                    note(8);
                    at(now.i) = at(now.i - 1);
                    note(9);
                    at(now.i - 1) = fault == 6 ? at(now.i) : now.pp;
                    note(10);
                    now.zmena = fault != 3;
                    note(11);
                }
                note(12);
            } while (now.i > last);
        }
        if (fault != 0 && now.zmena && pass == n + 1) {
            now.halt = RunHalt::PassLimit;
            note(13);
            return steps;
        }
        note(13);
        if (!now.zmena) {
            break;
        }
    }
    for (int block = 14; block <= 17; ++block) {
        note(block);
    }
    return steps;
}

// The run's steps for the blocks 1 to 17, taken until it is over.
std::vector<FaultyProgramStep> runFaultyProgram(ProgramFault fault, int n, unsigned seed,
                                                std::vector<int>& numbersRead) {
    std::mt19937 random(seed);
    SortRun run([&random] { return static_cast<int>(random() % 100); });
    run.setFault(fault);
    run.start();
    std::vector<FaultyProgramStep> steps;
    for (int guard = 0; guard < 5000 && !run.isOver(); ++guard) {
        run.advance(n);
        const SortRunState& s = run.state();
        if (s.lastStep > RunSteps::End) {
            continue;
        }
        FaultyProgramStep step{s.lastStep, s.loopIndex, {}, s.heldValue, s.swapFlag, s.halt};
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
            EXPECT_EQ(run, walkFaultyProgram(number, numbers));
        }
    }
}

TEST_P(FaultyRunTest, TheSameNumbersGiveTheSameRunAndSteppingBackRestoresEachState) {
    const ProgramFault fault = *ProgramFaults::fromNumber(GetParam());
    std::mt19937 random(5);
    SortRun run([&random] { return static_cast<int>(random() % 100); });
    run.setFault(fault);
    run.start();
    std::vector<SortRunState> states{run.state()};
    while (!run.isOver()) {
        run.advance(6);
        states.push_back(run.state());
    }
    const SortRunState end = run.state();
    while (run.canStepBack()) {
        run.stepBack();
        states.pop_back();
        ASSERT_EQ(run.state().lastStep, states.back().lastStep);
        ASSERT_EQ(run.state().values, states.back().values);
        ASSERT_EQ(run.state().halt, states.back().halt);
    }
    run.moveTo(100000, 6);
    EXPECT_EQ(run.state(), end);
}

INSTANTIATE_TEST_SUITE_P(EachFault, FaultyRunTest, ::testing::Range(0, ProgramFaults::count + 1));

TEST(FaultyRunStops, ThePassLimitAndTheMissingElementEndEveryRunOfTheirFault) {
    struct Case {
        ProgramFault fault;
        RunHalt halt;
        int block;
    };
    for (const Case& c : {Case{ProgramFault::SwapFlagNeverCleared, RunHalt::PassLimit, 13},
                          Case{ProgramFault::LoopDownToOne, RunHalt::MissingElement, 5}}) {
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
            EXPECT_TRUE(run.advance(n).ended);
            EXPECT_EQ(run.state(), stopped);
            if (c.halt == RunHalt::PassLimit) {
                EXPECT_EQ(run.state().statistics.pass, ProgramFaults::passLimit(n));
            }
        }
    }
}

TEST(FaultyRunStops, TheRightProgramSetAgainRunsOnFromWhereTheFaultyOneStood) {
    SortRun run([] { return 50; });
    run.setFault(ProgramFault::ReversedComparison);
    run.start();
    run.moveTo(40, 5);
    run.setFault(ProgramFault::None);
    run.moveTo(100000, 5);
    EXPECT_EQ(run.state().lastStep, RunSteps::Finish);
    EXPECT_EQ(run.state().halt, RunHalt::None);
}

} // namespace
