/*
 * Drives a sorting run step by step on seeded or chosen numbers and checks its results, counts,
 * arrows, stepping back and restarts. A test sets the number choice, starts the run and advances
 * it to a named step or to the end, reading the state as it goes. The expected counts come from a
 * separate walk of the algorithm, so an error in the run can't hide in the expectation. The count
 * of draws shows whether a restart reused its numbers or took new ones.
 */
#include "model/SortRun.h"
#include "ReferenceRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using namespace RunSteps;

// A run on its own generator, counting the numbers it draws.
struct SeededRun {
    // The source given to the run captures this, so the object must stay where it was built: a
    // copy's run would still draw from the first object's generator and count there.
    explicit SeededRun(unsigned seed)
        : random(seed), run([this] {
              ++drawn;
              return static_cast<int>(random() % 100);
          }) {}

    // The run's array is indexed from 1 like the chart's p, so p[1] becomes element 0 of the
    // result.
    std::vector<int> values(int n) const {
        std::vector<int> result;
        for (int k = 1; k <= n; ++k) {
            result.push_back(run.state().values[k]);
        }
        return result;
    }
    // Takes no step if the run already stands at the one asked for. The guard turns a step that is
    // never reached into a failed assertion instead of an endless loop. The assertion leaves this
    // helper, not the test that called it.
    void advanceTo(int step, int n) {
        for (int guard = 0; guard < 2000 && run.state().runStep != step; ++guard) {
            run.advance(n);
        }
        ASSERT_EQ(run.state().runStep, step);
    }
    // Runs to the end; returns the states after every step.
    std::vector<SortRunState> finish(int n) {
        // The state after the ending step is included, so back() is the finished run and the
        // element at k is the state after k + 1 of these steps.
        std::vector<SortRunState> states;
        for (int guard = 0; guard < 2000; ++guard) {
            const bool ended = run.advance(n).ended;
            states.push_back(run.state());
            if (ended) {
                break;
            }
        }
        return states;
    }

    // Members are built in this order, so the generator and the counter exist before the run that
    // draws through them.
    std::mt19937 random;
    int drawn = 0;
    SortRun run;
};

TEST(SortRun, SortsEveryItemCountDescendingWithThePlainSortsCounts) {
    for (int n = 2; n <= 10; ++n) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "n = " << n << ", seed " << seed);
            // The factor is larger than the greatest n, so no two pairs of n and seed share a
            // generator seed.
            SeededRun subject(seed * 7919 + static_cast<unsigned>(n));
            subject.run.start();
            subject.advanceTo(ReadValues, n);
            // The ten places are copied before sorting starts, since the sort overwrites them; the
            // reference walk gets the first n, the part that is sorted.
            const std::vector<int> drawn = subject.values(10);
            const RunStatistics expected =
                ReferenceRun(std::vector<int>(drawn.begin(), drawn.begin() + n)).counts();

            const std::vector<SortRunState> states = subject.finish(n);
            const SortRunState& last = states.back();
            EXPECT_EQ(last.runStep, Finish);
            const std::vector<int> result = subject.values(10);
            EXPECT_TRUE(std::is_sorted(result.begin(), result.begin() + n, std::greater<>()));
            // Taken over ten places, not n, so a number lost from the unsorted rest would show as
            // well.
            EXPECT_TRUE(std::is_permutation(result.begin(), result.end(), drawn.begin()));
            EXPECT_EQ(last.statistics.pass, expected.pass);
            EXPECT_EQ(last.statistics.comparisons, expected.comparisons);
            EXPECT_EQ(last.statistics.exchanges, expected.exchanges);
            // Two opening steps, per pass its start, three steps per pair and
            // its end, six more per exchange, six closing steps.
            const int steps = 2 + expected.pass * (2 + 3 * (n - 1)) + 6 * expected.exchanges + 6;
            // For n = 3 and the numbers 9, 3, 7 there are two passes and one exchange: 2 + 2 * (2
            // + 3 * 2) + 6 + 6 = 30 steps.
            EXPECT_EQ(subject.run.stepsTaken(), steps);
            EXPECT_LE(steps, mostSteps(n));
            EXPECT_EQ(subject.drawn, 10);
        }
    }
}

TEST(SortRun, ExchangeBlinksEachTransferAndHurriesOverTheConnectors) {
    SeededRun subject(5);
    // The first pair compared, p[2] and p[3], is out of order.
    subject.run.setNumberChoice({NumberChoice::Kind::Given, {50, 10, 90}});
    // The choice is read at a start, so it has to be set before this call.
    subject.run.start();
    subject.advanceTo(Compare, 3);
    using Arrow = RunStepChange::Arrow;
    // What one step must leave behind: its number, the arrows blinking after it and how long it is
    // shown.
    struct Expected {
        int step;
        BlinkingArrows blinking;
        RunPace pace;
    };
    // The rows follow the run's own order from the step after Compare, because the loop below
    // advances once for each row.
    const Expected table[] = {
        {HoldValue, {.right = true}, RunPace::Normal},
        {LeaveColumn1, {}, RunPace::Short},
        {EnterColumn2, {}, RunPace::Short},
        {MoveDown, {.down = true}, RunPace::Normal},
        {PutBack, {.left = true}, RunPace::Normal},
        {MarkSwap, {}, RunPace::Normal},
    };
    for (const Expected& row : table) {
        const RunStepChange change = subject.run.advance(3);
        EXPECT_EQ(change.step, row.step);
        EXPECT_EQ(subject.run.state().blinking, row.blinking) << row.step;
        EXPECT_EQ(subject.run.state().pace, row.pace) << row.step;
        // The step before this one left the down arrow blinking, so this change has to stop and
        // erase it as well as start the left one.
        if (row.step == PutBack) {
            EXPECT_EQ(change.stoppedArrow, Arrow::Down);
            EXPECT_TRUE(change.eraseDownArrow);
            EXPECT_EQ(change.startedArrow, Arrow::Left);
        }
    }
    // The first value is taken from the run itself, so this compares places 2 and 3: 10 and 90
    // have changed places.
    EXPECT_EQ(subject.values(3), (std::vector<int>{subject.values(3)[0], 90, 10}));
    EXPECT_EQ(subject.run.state().heldValue, 90);
    EXPECT_TRUE(subject.run.state().swapFlag);
}

// An arrow means "this value moves now": it blinks exactly while the step
// just taken is its transfer, and a run started in the middle of one starts
// with none.
TEST(SortRun, AnArrowBlinksOnlyWhileTheLastStepIsItsTransfer) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SeededRun subject(seed);
        subject.run.start();
        // Stops in the middle of an exchange, with the down arrow blinking, so that the start
        // below has something to clear.
        subject.advanceTo(MoveDown, 10);
        ASSERT_TRUE(subject.run.state().blinking.down);
        subject.run.start();
        EXPECT_EQ(subject.run.state().blinking, BlinkingArrows{}) << "seed " << seed;
        while (subject.run.state().runStep != Finish) {
            subject.run.advance(10);
            const int step = subject.run.state().lastStep;
            // At most one of the three is true, because lastStep is a single step; at any other
            // step no arrow may blink.
            const BlinkingArrows expected{
                .right = step == HoldValue, .down = step == MoveDown, .left = step == PutBack};
            ASSERT_EQ(subject.run.state().blinking, expected)
                << "seed " << seed << " step " << step;
        }
    }
}

TEST(SortRun, SteppingBackGivesExactlyTheStateBeforeEachStep) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SeededRun subject(seed);
        subject.run.start();
        const SortRunState atStart = subject.run.state();
        const std::vector<SortRunState> states = subject.finish(10);
        // The last state is where the run stands now, so the first step back must give the one
        // before it. The loop ends at the state after step 1.
        for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
            subject.run.stepBack();
            ASSERT_EQ(subject.run.state(), *state) << "seed " << seed;
        }
        // The state before step 1 isn't in the list, so it is compared with the copy taken at the
        // start.
        subject.run.stepBack();
        EXPECT_EQ(subject.run.state(), atStart);
        EXPECT_FALSE(subject.run.canStepBack());
        // A further step back at the start changes nothing.
        subject.run.stepBack();
        EXPECT_EQ(subject.run.state(), atStart);
        // Forward again: the same numbers, none drawn anew.
        EXPECT_EQ(subject.finish(10), states);
        EXPECT_EQ(subject.drawn, 10);
    }
}

TEST(SortRun, KeepsItsNumbersWhenStartedAgainWithThem) {
    SeededRun subject(3);
    subject.run.start();
    subject.advanceTo(ReadValues, 7);
    const std::vector<int> first = subject.values(10);
    // Goes on past the reading, so the restart has to bring the numbers back from a run already
    // under way.
    subject.advanceTo(LoopStart, 7);

    subject.run.start(SortRun::Numbers::Kept);
    EXPECT_EQ(subject.run.state().runStep, 0);
    EXPECT_FALSE(subject.run.canStepBack());
    subject.advanceTo(ReadValues, 7);
    EXPECT_EQ(subject.values(10), first);

    // A plain start draws ten more. The total of 20 also shows that the kept start in between drew
    // none.
    subject.run.start();
    subject.advanceTo(ReadValues, 7);
    EXPECT_EQ(subject.drawn, 20);
}

TEST(SortRun, StartingKeepsTheVariablesAndClearsTheCounts) {
    SeededRun subject(4);
    subject.run.start();
    // By this step the run has set its array, loop index and held value, so there is something for
    // the restart to keep.
    subject.advanceTo(HoldValue, 10);
    const SortRunState before = subject.run.state();
    subject.run.start();
    const SortRunState& after = subject.run.state();
    EXPECT_EQ(after.values, before.values);
    EXPECT_EQ(after.loopIndex, before.loopIndex);
    EXPECT_EQ(after.heldValue, before.heldValue);
    EXPECT_EQ(after.runStep, 0);
    EXPECT_EQ(after.lastStep, 0);
    // The loop index keeps its value while the number shown for it goes back to 0: the variable
    // and its display are separate.
    EXPECT_EQ(after.shownLoopIndex, 0);
    EXPECT_FALSE(after.heldValueShown);
    EXPECT_EQ(after.statistics, RunStatistics{});
}

// A run from its start to its end on the numbers a choice gives.
struct ChosenRun {
    // The numbers are copied at the reading step, before the sort changes their order; afterwards
    // the run goes to its end, so the statistics are those of the whole run.
    ChosenRun(const NumberChoice& choice, int n, unsigned seed) : subject(seed), itemCount(n) {
        subject.run.setNumberChoice(choice);
        subject.run.start();
        subject.advanceTo(ReadValues, n);
        read = subject.values(n);
        subject.finish(n);
    }
    const RunStatistics& statistics() const { return subject.run.state().statistics; }

    SeededRun subject;
    int itemCount;
    std::vector<int> read;
};

TEST(SortRun, GivenNumbersEndAsExactlyThoseNumbersSortedDescending) {
    // The lists cover the ends of the range, equal numbers, a full array in the worst order and
    // repeats among others.
    const std::vector<std::vector<int>> table = {
        {9, 3, 7}, {0, 99}, {5, 5, 5, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {42, 7, 42, 0, 99, 13}};
    for (const std::vector<int>& given : table) {
        const int n = static_cast<int>(given.size());
        ChosenRun chosen({NumberChoice::Kind::Given, given}, n, 1);
        std::vector<int> expected = given;
        std::sort(expected.begin(), expected.end(), std::greater<>());
        EXPECT_EQ(chosen.read, given);
        EXPECT_EQ(chosen.subject.values(n), expected);
        // The numbers read keep their typed order even after the array has been sorted.
        EXPECT_EQ(chosen.subject.run.numbersRead(), given);
        EXPECT_EQ(chosen.subject.drawn, 0) << "given numbers draw nothing";
        EXPECT_EQ(chosen.statistics(), ReferenceRun(given).counts());
    }
}

TEST(SortRun, TheBestCaseEndsAfterOnePassWithoutAnExchange) {
    for (int n = 2; n <= 10; ++n) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            ChosenRun chosen({NumberChoice::Kind::BestCase, {}}, n, seed);
            EXPECT_TRUE(std::is_sorted(chosen.read.begin(), chosen.read.end(), std::greater<>()));
            // One pass compares n - 1 neighbours, so n = 5 gives one pass, 4 comparisons and no
            // exchange; the counts not listed stay at their defaults.
            EXPECT_EQ(chosen.statistics(), (RunStatistics{1, n - 1, 0}))
                << "n = " << n << ", seed " << seed;
            EXPECT_EQ(chosen.subject.values(n), chosen.read);
        }
    }
}

TEST(SortRun, TheWorstCaseExchangesAsOftenAsAPlainCountSays) {
    for (int n = 2; n <= 10; ++n) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            ChosenRun chosen({NumberChoice::Kind::WorstCase, {}}, n, seed);
            EXPECT_TRUE(std::is_sorted(chosen.read.begin(), chosen.read.end()));
            EXPECT_EQ(chosen.statistics(), ReferenceRun(chosen.read).counts());
            // Distinct ascending numbers: every pair is exchanged once.
            EXPECT_EQ(chosen.statistics().exchanges, n * (n - 1) / 2);
            // This order reaches the upper bound exactly. For n = 4 there are 4 passes and 6
            // exchanges: 2 + 4 * 11 + 6 * 6 + 6 = 88 steps.
            EXPECT_EQ(chosen.subject.run.stepsTaken(), mostSteps(n));
            std::vector<int> expected = chosen.read;
            std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(chosen.subject.values(n), expected);
        }
    }
}

TEST(SortRun, AChoiceAppliesFromTheNextFreshStartAndKeptNumbersStayTheOldOnes) {
    SeededRun subject(6);
    subject.run.start();
    subject.advanceTo(ReadValues, 4);
    const auto first = subject.run.numbersRead();
    ASSERT_TRUE(first);
    // The numbers read are the n that are sorted, not the ten that were drawn.
    EXPECT_EQ(first->size(), 4u);

    subject.run.setNumberChoice({NumberChoice::Kind::Given, {8, 1, 6}});
    subject.advanceTo(ClearSwapFlag, 4);
    EXPECT_EQ(subject.run.numbersRead(), first) << "the run under way keeps its numbers";
    // A kept start passes over the choice made meanwhile; the fresh start further down takes it
    // up.
    subject.run.start(SortRun::Numbers::Kept);
    subject.advanceTo(ReadValues, 4);
    EXPECT_EQ(subject.run.numbersRead(), first);

    subject.run.start();
    subject.advanceTo(ReadValues, 3);
    EXPECT_EQ(subject.run.numbersRead(), (std::vector<int>{8, 1, 6}));
    // The places after the third become 0. Although a start keeps the old variables, reading typed
    // numbers overwrites the whole array.
    EXPECT_EQ(subject.values(10), (std::vector<int>{8, 1, 6, 0, 0, 0, 0, 0, 0, 0}));
}

// A choice made after a run started, even before it read its numbers, waits
// for the next fresh start; n is the typed count for as long as the run's
// numbers are typed ones.
TEST(SortRun, ARunReadsTheNumbersOfTheChoiceInForceAtItsStart) {
    SeededRun subject(7);
    subject.run.setNumberChoice({NumberChoice::Kind::Given, {8, 1, 6}});
    subject.run.start();
    // Falls between the start and the reading, where a run that looked at the choice too late
    // would take the preset.
    subject.run.setNumberChoice({NumberChoice::Kind::BestCase, {}});
    EXPECT_EQ(subject.run.itemCount(), 3);
    subject.advanceTo(ReadValues, 3);
    EXPECT_EQ(subject.run.numbersRead(), (std::vector<int>{8, 1, 6}));
    EXPECT_EQ(subject.run.numbersReadChoice().kind, NumberChoice::Kind::Given);
    // A kept start also keeps the typed count, although the choice now in force is a preset
    // without one.
    subject.run.start(SortRun::Numbers::Kept);
    EXPECT_EQ(subject.run.itemCount(), 3);

    subject.run.start();
    EXPECT_EQ(subject.run.itemCount(), std::nullopt) << "the slider decides a preset's n";
    subject.advanceTo(ReadValues, 4);
    const auto best = subject.run.numbersRead();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->size(), 4u);
    EXPECT_TRUE(std::is_sorted(best->begin(), best->end(), std::greater<>()));
    EXPECT_EQ(subject.run.numbersReadChoice().kind, NumberChoice::Kind::BestCase);
}

// A run started afresh has no numbers of its own until its second step:
// started again with its own numbers it draws new ones, while the last
// numbers read stay those of the run before.
TEST(SortRun, KeptNumbersAreTheRunsOwnAndLastNumbersWhicheverRunReadThem) {
    SeededRun subject(8);
    subject.run.start();
    subject.advanceTo(ReadValues, 5);
    const auto first = subject.run.numbersRead();
    // This run is started but has read nothing, so it has no numbers to keep, while those of the
    // run before are still remembered.
    subject.run.start();
    EXPECT_EQ(subject.run.numbersToRead(), std::nullopt);
    subject.run.start(SortRun::Numbers::Last);
    EXPECT_EQ(subject.run.numbersToRead(), first);
    subject.advanceTo(ReadValues, 5);
    EXPECT_EQ(subject.run.numbersRead(), first);
    // Still ten: the second run was started again before it drew, and the third took over the
    // first one's numbers.
    EXPECT_EQ(subject.drawn, 10);

    subject.run.start();
    // Kept finds nothing here, since the run just started hasn't read yet, so ten new numbers are
    // drawn and the total becomes 20.
    subject.run.start(SortRun::Numbers::Kept);
    EXPECT_EQ(subject.run.numbersToRead(), std::nullopt);
    subject.advanceTo(ReadValues, 5);
    EXPECT_EQ(subject.drawn, 20);
    EXPECT_NE(subject.run.numbersRead(), first);
}

} // namespace
