/*
 * Checks the four structural checks on block programs from two sides: sound programs must give no
 * findings, and small broken ones must give exactly the expected findings. The sound side takes
 * the taught sort with each fault number and also compiles it. The broken side starts from the
 * five-block fork, applies one row's change to a fresh copy, and compares all four results with
 * that row. Block numbers count from 1 while the blocks vector counts from 0, so blocks[2] is
 * block 3.
 */
#include "SmallPrograms.h"

#include "model/ProgramChecks.h"
#include "model/SortProgram.h"
#include "model/TaughtProgram.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SmallPrograms;
using Kind = BlockKind;

TEST(ProgramChecks, TheSortAndEachOfItsFaultsPassEveryCheck) {
    // The count itself is included, because number 0 is the right program and the faults are
    // numbered from 1. Each number in this range must name a fault value, since the result of
    // fromNumber is dereferenced without a test.
    for (int number = 0; number <= ProgramFaults::count(); ++number) {
        SCOPED_TRACE(testing::Message() << "fault " << number);
        const Program& sort = TaughtProgram::compiled(*ProgramFaults::fromNumber(number)).program;
        EXPECT_TRUE(ProgramChecks::unreachableBlocks(sort).empty());
        EXPECT_TRUE(ProgramChecks::blocksMissingAWay(sort).empty());
        EXPECT_TRUE(ProgramChecks::overlappingBlocks(sort).empty());
        EXPECT_TRUE(ProgramChecks::blocksOffTheGrid(sort).empty());
        // The compiler answers with a variant; holding a CompiledProgram means that every text in
        // the blocks could be read.
        EXPECT_TRUE(std::holds_alternative<CompiledProgram>(BlockParser::compile(sort)));
    }
}

// A decision at block 3 whose ways are yes to 4 and no to 5.
Program fork() {
    return program({block(Kind::Start, {}, 2), block(Kind::ReadNumbers, {}, 3),
                    block(Kind::Decision, "p[1] > p[2]", 4, 5), block(Kind::Print, {}, 5),
                    block(Kind::End, {}, 0)});
}

// One row: a change to make to the fork, and what each check must then report. An empty list means
// that the check must stay silent.
struct Broken {
    const char* what;
    // Works in place on the copy that the test hands it.
    std::function<void(Program&)> change;
    std::vector<int> unreachable;
    std::vector<int> missingAWay;
    // Pairs of block numbers that share a cell, the smaller number first.
    std::vector<std::pair<int, int>> overlapping;
    std::vector<int> offTheGrid;
};

// GoogleTest finds this by the argument's namespace and prints the name of the row in place of its
// raw bytes.
void PrintTo(const Broken& row, std::ostream* out) {
    *out << row.what;
}

class BrokenProgram : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenProgram, IsFoundByTheCheckForIt) {
    const Broken& row = GetParam();
    Program broken = fork();
    row.change(broken);
    // All four checks are compared for every row, so a change must not set off a check it has
    // nothing to do with.
    EXPECT_EQ(ProgramChecks::unreachableBlocks(broken), row.unreachable);
    EXPECT_EQ(ProgramChecks::blocksMissingAWay(broken), row.missingAWay);
    EXPECT_EQ(ProgramChecks::overlappingBlocks(broken), row.overlapping);
    EXPECT_EQ(ProgramChecks::blocksOffTheGrid(broken), row.offTheGrid);
}

// The unchanged fork comes first, which shows that findings in later rows come from their change.
// One change can set off two checks: when the yes of block 3 names block 9 of five, block 3 lacks
// a way and block 4 can no longer be reached. When that yes names 5 instead, both ways exist and
// only block 4 is lost.
INSTANTIATE_TEST_SUITE_P(EachCheck, BrokenProgram,
                         ::testing::Values(Broken{"sound", [](Program&) {}, {}, {}, {}, {}},
                                           Broken{"a decision without its no",
                                                  [](Program& p) { p.blocks[2].branch = 0; },
                                                  {},
                                                  {3},
                                                  {},
                                                  {}},
                                           Broken{"a decision whose yes names no block",
                                                  [](Program& p) { p.blocks[2].next = 9; },
                                                  {4},
                                                  {3},
                                                  {},
                                                  {}},
                                           Broken{"a block nothing leads to",
                                                  [](Program& p) { p.blocks[2].next = 5; },
                                                  {4},
                                                  {},
                                                  {},
                                                  {}},
                                           Broken{"a loop end going back to no loop head",
                                                  [](Program& p) {
                                                      // Block 4 becomes a loop end whose way back is block
                                                      // 2, which reads numbers. The way names an existing
                                                      // block but one of the wrong kind, so it counts as
                                                      // missing.
                                                      p.blocks[3].kind = Kind::LoopEnd;
                                                      p.blocks[3].branch = 2;
                                                  },
                                                  {},
                                                  {4},
                                                  {},
                                                  {}},
                                           Broken{"two blocks in one cell",
                                                  [](Program& p) { p.blocks[4].row = 2; },
                                                  {},
                                                  {},
                                                  {{2, 5}},
                                                  {}},
                                           Broken{"a block past the grid's last row",
                                                  [](Program& p) { p.blocks[4].row = 8; },
                                                  {},
                                                  {},
                                                  {},
                                                  {5}}));

} // namespace
