/*
 * Runs small block programs through the interpreter and checks the blocks visited, the change each
 * step reports and the state at the end. Most tests put one text, such as a condition, a statement
 * or a loop head, into a fixed frame of blocks, compile it and walk it with a few numbers, so a
 * row needs to give only the text and its effect. The others cover the ways a run can stop and the
 * full sort with up to thirty numbers. Blocks are numbered from 1, but the vectors of blocks and
 * changes start at 0.
 */
#include "SmallPrograms.h"

#include "model/RunSteps.h"
#include "model/SortProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using namespace SmallPrograms;
using Kind = BlockKind;

// Block 4 decides; its yes leads through the print block 5, its no straight
// to the end. i is 2 and k is 9 when it decides.
Program deciding(const std::string& condition) {
    // Block 3 leads to 7 and 7 back to 4, so both variables are set before the decision. The order
    // is 1, 2, 3, 7, 4, then 5 and 6 for yes or 6 alone for no.
    return program({block(Kind::Start, {}, 2), block(Kind::ReadNumbers, {}, 3),
                    block(Kind::Assignment, "i := 2", 7), block(Kind::Decision, condition, 5, 6),
                    block(Kind::Print, {}, 6), block(Kind::End, {}, 0),
                    block(Kind::Assignment, "k := 9", 4)});
}

struct Condition {
    std::string text;
    bool holds;
    // Counts comparisons with one of the sorted values, a cell or pp, on both sides. So p[i] >
    // p[i-1] counts 1, while p[1] >= 4 and i > 1 count 0.
    int comparisons;
};

void PrintTo(const Condition& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class ConditionTest : public ::testing::TestWithParam<Condition> {};

// p = 4, 9, 7 and n = 3.
TEST_P(ConditionTest, HoldsAsPascalSaysAndCountsOnlyComparisonsOfValues) {
    const Condition& row = GetParam();
    const Program tested = deciding(row.text);
    const Walk run = walk(compiled(tested), {4, 9, 7}, 3);
    // Block 5 is reached only by the yes, so a visit to it tells how the condition came out.
    const bool printed = std::find(run.blocks.begin(), run.blocks.end(), 5) != run.blocks.end();
    EXPECT_EQ(printed, row.holds);
    EXPECT_EQ(run.end.counts.comparisons, row.comparisons);
    EXPECT_EQ(run.end.stop, RunStop::Finished);
}

// With i = 2, k = 9 and n = 3, k - i - 7 = 0 holds only when read from the left: 9 - 2 is 7, less
// 7 is 0. The index in p[1+1] is worked out first, giving 9 > 7 and 9 > 4, two comparisons. The
// rows with zmena rely on a flag that was never set being false, and pp < p[1] on pp still being
// below 4.
INSTANTIATE_TEST_SUITE_P(
    EveryOperator, ConditionTest,
    ::testing::Values(Condition{"p[i] > p[i-1]", true, 1}, Condition{"p[1] > p[2]", false, 1},
                      Condition{"p[3] < p[2]", true, 1}, Condition{"p[2] < p[3]", false, 1},
                      Condition{"p[1] >= 4", true, 0}, Condition{"p[1] >= 5", false, 0},
                      Condition{"p[1] <= 3", false, 0}, Condition{"p[3] <= p[2]", true, 1},
                      Condition{"p[3] = 7", true, 0}, Condition{"p[3] = p[1]", false, 1},
                      Condition{"p[3] <> 7", false, 0}, Condition{"p[3] <> p[1]", true, 1},
                      Condition{"pp < p[1]", true, 1}, Condition{"i > 1", true, 0},
                      Condition{"k = i + 7", true, 0}, Condition{"k - i - 7 = 0", true, 0},
                      Condition{"p[n] = 7", true, 0}, Condition{"p[n-1] + 1 = 10", true, 0},
                      Condition{"p[1+1] > p[n] and p[2] > p[1]", true, 2},
                      Condition{"p[2] > p[1] and p[1] > p[2]", false, 2},
                      Condition{"not (p[1] > p[2])", true, 1}, Condition{"not(zmena)", true, 0},
                      Condition{"je zmena?", false, 0}, Condition{"zmena", false, 0},
                      Condition{"not zmena and true", true, 0}, Condition{"false", false, 0}));

struct Statement {
    std::string text;
    // The three cells after the statement, from cell 1 on.
    std::vector<int> p;
    int pp;
    // What the tested statement adds to the count: 1 if it writes a cell or pp, 0 for an index or
    // a flag.
    int assignments;
    std::optional<RunStepChange::Arrow> arrow;
    // Set when a single value is copied between cells or to or from pp; a copy can have a transfer
    // and yet no arrow.
    std::optional<RunStepChange::Transfer> transfer;
};

void PrintTo(const Statement& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class StatementTest : public ::testing::TestWithParam<Statement> {};

// p = 4, 9, 7, n = 3, i = 2 and pp = 5 before the statement, block 5.
TEST_P(StatementTest, WritesItsTargetAndShowsTheTransferOfACellsValue) {
    const Statement& row = GetParam();
    const Program tested =
        program({block(Kind::Start, {}, 2), block(Kind::ReadNumbers, {}, 3),
                 block(Kind::Assignment, "i := 2", 4), block(Kind::Assignment, "pp := 5", 5),
                 block(Kind::Assignment, row.text, 6), block(Kind::End, {}, 0)});
    const Walk run = walk(compiled(tested), {4, 9, 7}, 3);
    // Skips element 0, since the cells count from 1, and takes cells 1 to 3.
    EXPECT_EQ(std::vector<int>(run.end.p.begin() + 1, run.end.p.begin() + 4), row.p);
    EXPECT_EQ(valueOf(run, tested, "pp"), row.pp);
    // pp := 5 is an assignment too.
    EXPECT_EQ(run.end.counts.assignments, 1 + row.assignments);
    // Blocks 1 to 5 run in order, one step each, so the fifth change belongs to the tested
    // statement.
    const RunStepChange& change = run.changes[4];
    EXPECT_EQ(change.startedArrow, row.arrow);
    EXPECT_EQ(change.transfer, row.transfer);
}

using Arrow = RunStepChange::Arrow;
using Transfer = RunStepChange::Transfer;
// Marks pp as one end of a transfer: with i = 2, pp:=p[i] is {2, held} and p[i-1]:=pp is {held,
// 1}.
constexpr int held = Transfer::heldCell;

// The arrow depends on the direction as well as the cells. With i = 2, p[i]:=p[i-1] copies 4 from
// cell 1 to cell 2 and starts the down arrow, while p[i-1]:=p[i] copies 9 the other way and starts
// none. The sum for p[n] is 4 + 9 = 13, which comes from no single cell and so has no transfer.
INSTANTIATE_TEST_SUITE_P(
    EachTarget, StatementTest,
    ::testing::Values(
        Statement{"pp:=p[i];", {4, 9, 7}, 9, 1, Arrow::Right, Transfer{2, held}},
        Statement{"p[i-1]:=pp;", {5, 9, 7}, 5, 1, Arrow::Left, Transfer{held, 1}},
        Statement{"p[i]:=p[i-1];", {4, 4, 7}, 5, 1, Arrow::Down, Transfer{1, 2}},
        // A transfer the picture has no arrow for, whatever the distance.
        Statement{"p[i-1]:=p[i];", {9, 9, 7}, 5, 1, std::nullopt, Transfer{2, 1}},
        Statement{"p[1] := p[n]", {7, 9, 7}, 5, 1, std::nullopt, Transfer{3, 1}},
        // Numbers and sums are written without a transfer.
        Statement{"p[n] := p[1] + p[2]", {4, 9, 13}, 5, 1, std::nullopt, std::nullopt},
        Statement{"pp := 0", {4, 9, 7}, 0, 1, std::nullopt, std::nullopt},
        // An index or a flag is not one of the values.
        Statement{"k := k + 1", {4, 9, 7}, 5, 0, std::nullopt, std::nullopt},
        Statement{"zmena:=true;", {4, 9, 7}, 5, 0, std::nullopt, std::nullopt},
        Statement{"zmena := p[1] < p[2]", {4, 9, 7}, 5, 0, std::nullopt, std::nullopt}));

// Block 4 prepares the loop head 5 whose body 6 adds to k; 7 ends the loop.
Program summing(const std::string& head, const std::string& body) {
    // The head goes to the body 6 or, when there is nothing to run, to the end 8. The loop end 7
    // has two ways as well: on to 8, or back to the head 5.
    Program result =
        program({block(Kind::Start, {}, 2), block(Kind::ReadNumbers, {}, 3),
                 block(Kind::Assignment, "k := 0", 4), block(Kind::ConnectorOut, {}, 5),
                 block(Kind::LoopHead, head, 6, 8), block(Kind::Assignment, body, 7),
                 block(Kind::LoopEnd, {}, 8, 5), block(Kind::End, {}, 0)});
    // The index counts from 0 and the value from 1: this is block 4, pointing to the loop head 5.
    result.blocks[3].facts.preparesLoop = 5;
    // Set on the head, block 5; the loop test gathers the index values from the changes that show
    // one.
    result.blocks[4].facts.showsLoopIndex = true;
    return result;
}

struct Loop {
    std::string head;
    std::string body;
    // The sum left in k at the end, which depends on how often the body ran and with which index.
    int k;
    // The index values shown, in order; empty when the body never runs.
    std::vector<int> indices;
};

void PrintTo(const Loop& row, std::ostream* out) {
    *out << '"' << row.head << "\" \"" << row.body << '"';
}

class LoopTest : public ::testing::TestWithParam<Loop> {};

// p = 4, 9, 7, 1 and n = 4.
TEST_P(LoopTest, RunsItsIndexFromTheFirstToTheLastValueAsPascalsForDoes) {
    const Loop& row = GetParam();
    const Program tested = summing(row.head, row.body);
    const Walk run = walk(compiled(tested), {4, 9, 7, 1}, 4);
    EXPECT_EQ(valueOf(run, tested, "k"), row.k);
    std::vector<int> shown;
    // Most steps show no index, so only the changes that carry one are gathered.
    for (const RunStepChange& change : run.changes) {
        if (change.loopIndex) {
            shown.push_back(*change.loopIndex);
        }
    }
    EXPECT_EQ(shown, row.indices);
    EXPECT_EQ(run.end.stop, RunStop::Finished);
}

// With p = 4, 9, 7, 1 the first row adds 1 + 2 + 3 + 4 = 10, the second 1 + 7 + 9 + 4 = 21 and the
// third p[3] + p[2] = 7 + 9 = 16. Equal bounds run the body once, as 2 to 2 shows.
INSTANTIATE_TEST_SUITE_P(
    ToAndDownto, LoopTest,
    ::testing::Values(Loop{"i := 1 to n do", "k := k + i", 10, {1, 2, 3, 4}},
                      Loop{"i := n downto 1 do", "k := k + p[i]", 21, {4, 3, 2, 1}},
                      Loop{"i := n - 1 downto 2 do", "k := k + p[i]", 16, {3, 2}},
                      Loop{"i := 2 to 2 do", "k := k + i", 2, {2}},
                      // An empty range runs no body.
                      Loop{"i := 3 to 2 do", "k := k + i", 0, {}},
                      Loop{"i := 1 downto 2 do", "k := k + i", 0, {}}));

TEST(ProgramRun, EveryKindOfBlockRunsAndTheClosingStepsClearTheMarksAndEndTheRun) {
    const Program tested = summing("i := 1 to 2 do", "pp := p[i]");
    const Walk run = walk(compiled(tested), {4, 9}, 2);
    // The loop end leaves the loop at its last index without the head.
    EXPECT_EQ(run.blocks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 5, 6, 7, 8}));
    const std::size_t steps = run.changes.size();
    // Eleven blocks give thirteen changes: one for each block, then the closing step and the last
    // step. The indexes below count back from that end.
    ASSERT_EQ(steps, run.blocks.size() + 2);
    // Each block's step marks its line; the closing step marks the line past
    // the listing, the last step marks nothing and ends the run.
    EXPECT_EQ(run.changes[4].view->listingLine, 5);
    EXPECT_EQ(run.changes[steps - 2].view->listingLine, 9);
    EXPECT_FALSE(run.changes[steps - 2].ended);
    EXPECT_FALSE(run.changes[steps - 1].view.has_value());
    EXPECT_TRUE(run.changes[steps - 1].ended);
    // The body only copies cells into pp, so the numbers must come out as they went in.
    EXPECT_EQ(run.end.p[1], 4);
    EXPECT_EQ(run.end.p[2], 9);
}

TEST(ProgramRun, AnEndlessProgramStopsWhenItsStepBudgetIsSpent) {
    // k counts up for ever between two blocks.
    const Program endless =
        program({block(Kind::Start, {}, 2), block(Kind::ReadNumbers, {}, 3),
                 block(Kind::Assignment, "k := k + 1", 4), block(Kind::Decision, "k > 0", 3, 5),
                 block(Kind::End, {}, 0)});
    // k is at least 1 whenever the decision is reached, so the no is never taken. The blocks read
    // no cell, so the numbers themselves have no influence.
    for (const int n : {2, 10, 30}) {
        const Walk run = walk(compiled(endless), {1, 2}, n);
        EXPECT_EQ(run.end.stop, RunStop::StepBudget);
        // The budget grows with n, and the run must use exactly all of it, not one step more or
        // less.
        EXPECT_EQ(run.end.stepsTaken, 10 * RunSteps::mostSteps(n));
        EXPECT_TRUE(run.changes.back().ended);
    }
}

TEST(ProgramRun, AnOutermostLoopThatWouldBeginRoundNPlusTwoStops) {
    Program repeating =
        program({block(Kind::Start, {}, 2), block(Kind::ReadNumbers, {}, 3),
                 block(Kind::Assignment, "zmena := true", 4),
                 block(Kind::Decision, "je zmena?", 3, 5), block(Kind::End, {}, 0)});
    // Block 3 begins a pass and block 4 ends it. The flag is set again in every round, so the
    // decision always says yes and only the limit on passes can stop the run.
    repeating.blocks[2].facts.beginsPass = true;
    repeating.blocks[3].facts.endsPass = true;
    const Walk run = walk(compiled(repeating), {1, 2, 3}, 3);
    EXPECT_EQ(run.end.stop, RunStop::PassLimit);
    // With n = 3 the limit lets n + 1 = 4 rounds begin, and the refused fifth is not counted.
    EXPECT_EQ(run.end.counts.passes, 4);
    // It stops at the decision that would begin round 5.
    EXPECT_EQ(run.end.lastStep, 4);
}

struct Outside {
    std::string text;
    // Tells whether the text is a condition or a statement, since both go into the same place in
    // the program.
    Kind kind;
};

class IndexOutside : public ::testing::TestWithParam<Outside> {};

TEST_P(IndexOutside, StopsTheRunAtTheBlockThatUsesIt) {
    const Outside& row = GetParam();
    // Both ways of block 4 lead to 5, so the same frame serves a decision and an assignment. With
    // i = 1 and n = 3, p[i-1] is cell 0 and p[n+1] and p[n+i] are cell 4, each just outside cells
    // 1 to 3.
    const Program tested = program({block(Kind::Start, {}, 2), block(Kind::ReadNumbers, {}, 3),
                                    block(Kind::Assignment, "i := 1", 4),
                                    block(row.kind, row.text, 5, 5), block(Kind::End, {}, 0)});
    const Walk run = walk(compiled(tested), {1, 2, 3}, 3);
    EXPECT_EQ(run.end.stop, RunStop::IndexOutside);
    EXPECT_EQ(run.end.lastStep, 4);
    EXPECT_TRUE(run.changes.back().ended);
    // The comparison or assignment that reached outside is not counted, and i := 1 sets an index,
    // which is not counted either.
    EXPECT_EQ(run.end.counts.comparisons, 0);
    EXPECT_EQ(run.end.counts.assignments, 0);
}

INSTANTIATE_TEST_SUITE_P(ReadOrWritten, IndexOutside,
                         ::testing::Values(Outside{"p[i] > p[i-1]", Kind::Decision},
                                           Outside{"p[n+1] > 0", Kind::Decision},
                                           Outside{"pp := p[i-1]", Kind::Assignment},
                                           Outside{"p[0] := 1", Kind::Assignment},
                                           Outside{"p[4] := p[1]", Kind::Assignment},
                                           Outside{"p[i] := p[n+i]", Kind::Assignment}));

TEST(ProgramRun, TheSortSortsThirtyNumbersWithTheRightCounts) {
    const CompiledProgram sort = compiled(SortProgram::program());
    std::mt19937 random(30);
    // The smallest size, one in between and thirty, each with numbers from 0 to 99, so equal
    // values can occur.
    for (int n : {2, 17, 30}) {
        std::vector<int> numbers;
        for (int k = 0; k < n; ++k) {
            numbers.push_back(static_cast<int>(random() % 100));
        }
        const Walk run = walk(sort, numbers, n);
        EXPECT_EQ(run.end.stop, RunStop::Finished);
        std::vector<int> sorted = numbers;
        // The sort puts the largest number first, so the expected order is descending.
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        EXPECT_EQ(std::vector<int>(run.end.p.begin() + 1, run.end.p.begin() + 1 + n), sorted);
        int inversions = 0;
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                // Counts the pairs in which the earlier number is smaller, the wrong way round for
                // a descending order. For 1, 3, 2 these are 1 with 3 and 1 with 2, so 2; equal
                // numbers add nothing.
                inversions += numbers[std::size_t(a)] < numbers[std::size_t(b)] ? 1 : 0;
            }
        }
        // An exchange moves three values and undoes one inversion.
        EXPECT_EQ(run.end.counts.exchanges, inversions);
        EXPECT_EQ(run.end.counts.assignments, 3 * inversions);
        // Every pass compares all n - 1 neighbouring pairs, 16 for n = 17; later passes are not
        // shortened.
        EXPECT_EQ(run.end.counts.comparisons, run.end.counts.passes * (n - 1));
        EXPECT_EQ(run.end.counts.shifts, 0);
    }
}

} // namespace
