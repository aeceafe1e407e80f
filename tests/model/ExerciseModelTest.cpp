/*
 * Checks the models behind two exercises: placing blocks on a flowchart and putting the lines of a
 * listing in order. ExerciseShuffle deals a starting order from a seed, while BlockPlacing and
 * ListingOrder take such an order and keep track of the pupil's moves. Blocks, places, lines and
 * positions count from 1, and 0 stands for none. Most tests start from the solved order, where
 * number k belongs on place k, so that the expected mistakes follow from the moves made.
 */
#include "model/BlockPlacing.h"
#include "model/ExerciseShuffle.h"
#include "model/ListingOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

namespace {

using ExerciseShuffle::Exercise;

// Gives 1, 2, ... count, which is both the solved order and a plain deal of the tray.
std::vector<int> inOrder(int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

BlockPlacing completePlacing() {
    BlockPlacing placing(inOrder(BlockPlacing::blockCount));
    for (int block = 1; block <= BlockPlacing::blockCount; ++block) {
        placing.put(block, block);
    }
    return placing;
}

TEST(ExerciseShuffleTest, TheSameSeedDealsTheSameOrderAndEachExerciseItsOwn) {
    const std::vector<int> chart = ExerciseShuffle::shuffled(17, 2024, Exercise::Chart);
    EXPECT_EQ(chart, ExerciseShuffle::shuffled(17, 2024, Exercise::Chart));
    // Sorting the deal shows that it is a permutation: no number is lost or repeated.
    std::vector<int> sorted = chart;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, inOrder(17));
    EXPECT_NE(chart, ExerciseShuffle::shuffled(17, 2025, Exercise::Chart));
    // Both deals have 20 items, so only the exercise can make them differ.
    EXPECT_NE(ExerciseShuffle::shuffled(20, 2024, Exercise::Chart),
              ExerciseShuffle::shuffled(20, 2024, Exercise::Listing));
}

// The order is fixed by the seed on every system, whatever its standard
// library: these are the orders every pupil of a class gets for seed 7.
TEST(ExerciseShuffleTest, SeedSevenDealsTheSameOrderEverywhere) {
    EXPECT_EQ(ExerciseShuffle::shuffled(17, 7, Exercise::Chart),
              (std::vector<int>{6, 9, 11, 2, 8, 4, 15, 1, 3, 10, 7, 13, 5, 17, 12, 14, 16}));
    EXPECT_EQ(
        ExerciseShuffle::shuffled(20, 7, Exercise::Listing),
        (std::vector<int>{17, 16, 18, 13, 19, 6, 5, 2, 8, 15, 10, 3, 4, 1, 14, 12, 9, 11, 7, 20}));
}

TEST(BlockPlacingTest, ABlockPutOnATakenPlaceSendsTheOtherBackToTheTray) {
    BlockPlacing placing({3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    // The two lookups are inverse to each other: slot 1 was dealt block 3, and block 1 lies in
    // slot 2.
    EXPECT_EQ(placing.dealtBlock(1), 3);
    EXPECT_EQ(placing.traySlot(1), 2);
    placing.put(3, 5);
    EXPECT_EQ(placing.blockAt(5), 3);
    EXPECT_FALSE(placing.inTray(3));
    placing.put(4, 5);
    EXPECT_TRUE(placing.inTray(3));
    EXPECT_EQ(placing.blockAt(5), 4);
    // Moving a block that already stands on the chart empties its old place.
    placing.put(4, 6);
    EXPECT_EQ(placing.blockAt(5), 0);
    EXPECT_EQ(placing.placeOf(4), 6);
    placing.takeBack(4);
    EXPECT_TRUE(placing.inTray(4));
    // Block 0 and place 18 lie outside 1 to 17, so both calls change nothing: place 3 stays empty
    // and block 3 stays in the tray.
    placing.put(0, 3);
    placing.put(3, 18);
    EXPECT_EQ(placing.blockAt(3), 0);
    EXPECT_TRUE(placing.inTray(3));
    EXPECT_EQ(placing.firstEmptyPlace(), 1);
}

// From the finished chart, every block moved to any other place: that place
// alone is wrong (the block that stood there goes back to the tray).
TEST(BlockPlacingTest, EverySingleWrongPlacementIsTheOnlyWrongPlace) {
    for (int block = 1; block <= BlockPlacing::blockCount; ++block) {
        for (int place = 1; place <= BlockPlacing::blockCount; ++place) {
            if (place == block) {
                continue;
            }
            // A fresh chart for each pair keeps one misplacement from affecting the next. With
            // block 2 moved to place 5, place 5 is wrong, place 2 is empty and block 5 is in the
            // tray, which leaves 17 - 2 = 15 right.
            BlockPlacing placing = completePlacing();
            placing.put(block, place);
            EXPECT_EQ(placing.wrongPlaces(), std::vector<int>{place}) << block << " on " << place;
            EXPECT_EQ(placing.rightCount(), 15);
            EXPECT_EQ(placing.firstEmptyPlace(), block);
        }
    }
}

// Random placings, built by a table of where each block goes: the counts and
// the wrong places follow that table.
TEST(BlockPlacingTest, CountsFollowRandomPlacings) {
    std::mt19937 engine(11);
    for (int trial = 0; trial < 500; ++trial) {
        std::vector<int> places = inOrder(17);
        // The places are a permutation, so no two blocks compete for one and no block is sent back
        // to the tray. Only then does the table below match the placing. The checks hold for
        // whatever order std::shuffle gives, which may differ between standard libraries.
        std::shuffle(places.begin(), places.end(), engine);
        BlockPlacing placing(inOrder(17));
        std::map<int, int> placeOfBlock;
        for (int block = 1; block <= 17; ++block) {
            // Leaves out about one block in three, so that partly filled charts are covered.
            if (engine() % 3 != 0) {
                placing.put(block, places[block - 1]);
                placeOfBlock[block] = places[block - 1];
            }
        }
        int right = 0;
        std::vector<int> wrong;
        for (const auto& [block, place] : placeOfBlock) {
            right += block == place ? 1 : 0;
            if (block != place) {
                wrong.push_back(place);
            }
        }
        // The map runs in order of blocks, but wrongPlaces lists places in rising order.
        std::sort(wrong.begin(), wrong.end());
        EXPECT_EQ(placing.rightCount(), right);
        EXPECT_EQ(placing.wrongPlaces(), wrong);
        EXPECT_EQ(placing.isComplete(), right == 17);
    }
}

// The right blocks stand on their own places. A wrongBlock other than 0 is put on place 17, so a
// row that uses it must not list 17 among its right blocks.
struct PartsCase {
    std::vector<int> rightBlocks;
    int wrongBlock;
    int block;
    std::uint8_t parts;
};

// A line joins two blocks once both stand right: the stubs along a column,
// a side branch to the block it leads to.
TEST(BlockPlacingTest, LinesShowOnceBothTheirBlocksStandRight) {
    using P = BlockParts;
    const PartsCase cases[] = {
        {{5}, 0, 5, P::Symbol},
        {{4, 5}, 0, 5, P::Symbol | P::EntryStub},
        {{4, 5}, 0, 4, P::Symbol | P::ExitStub},
        {{5, 6, 12}, 0, 5, P::Symbol | P::ExitStub | P::Branch},
        {{4, 12}, 0, 12, P::Symbol | P::Branch},
        {{3, 13}, 0, 13, P::Symbol | P::Branch},
        {{7, 8}, 0, 7, P::Symbol},
        {{1, 2}, 0, 1, P::Symbol | P::ExitStub},
        {{16, 17}, 0, 17, P::Symbol | P::EntryStub},
        {{14, 15}, 0, 15, P::Symbol},
        {{4, 6}, 5, 5, P::Symbol},
        {{4, 6}, 5, 4, P::Symbol},
        {{}, 0, 9, P::None},
    };
    for (const PartsCase& row : cases) {
        BlockPlacing placing(inOrder(17));
        for (int block : row.rightBlocks) {
            placing.put(block, block);
        }
        if (row.wrongBlock != 0) {
            placing.put(row.wrongBlock, 17);
        }
        // A misplaced block shows its symbol alone and draws no line from its neighbours; a block
        // still in the tray shows nothing.
        EXPECT_EQ(placing.shownParts(row.block).parts, row.parts) << row.block;
    }
    EXPECT_EQ(completePlacing().shownParts(13).parts, P::All);
}

TEST(ListingOrderTest, MoveTakesALineOutAndPutsItInElsewhere) {
    ListingOrder order(inOrder(20));
    order.move(2, 5);
    EXPECT_EQ(order.lineAt(5), 2);
    EXPECT_EQ(order.lineAt(2), 3);
    EXPECT_EQ(order.positionOf(2), 5);
    EXPECT_EQ(order.firstWrongPosition(), 2);
    order.move(5, 2);
    EXPECT_TRUE(order.isRight());
    // Positions 0 and 21 are outside the listing, so these moves are ignored.
    order.move(0, 3);
    order.move(20, 21);
    EXPECT_TRUE(order.isRight());
    EXPECT_EQ(order.lineAt(21), 0);
}

// The moves are applied in turn, each counting positions in the order the last one left. A
// firstWrong of 0 means that the whole order is right.
struct OrderCase {
    std::vector<std::pair<int, int>> moves;
    int firstWrong;
    int rightCount;
};

// The declarations under "var" may change places, and "zmena := true;" may
// stand anywhere among the exchange's statements; nothing else may move.
TEST(ListingOrderTest, InterchangeableLinesAreRightInEitherOrder) {
    const OrderCase cases[] = {
        {{}, 0, 20},
        {{{3, 4}}, 0, 20},
        {{{15, 12}}, 0, 20},
        {{{15, 13}}, 0, 20},
        {{{15, 14}}, 0, 20},
        {{{12, 13}}, 12, 18},
        {{{2, 3}}, 2, 18},
        {{{8, 9}}, 8, 18},
        {{{6, 7}}, 6, 18},
        {{{3, 4}, {15, 12}}, 0, 20},
        {{{15, 12}, {13, 14}}, 12, 17},
        {{{1, 20}}, 1, 0},
    };
    for (const OrderCase& row : cases) {
        ListingOrder order(inOrder(20));
        for (const auto& [from, to] : row.moves) {
            order.move(from, to);
        }
        EXPECT_EQ(order.firstWrongPosition(), row.firstWrong);
        EXPECT_EQ(order.rightCount(), row.rightCount);
    }
}

} // namespace
