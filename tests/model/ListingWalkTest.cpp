/*
 * Follows the marker through the 21 lines of the listing, checking how long each line stays
 * marked, when the variables' cells appear, and how stepping back undoes both.
 */
#include "model/ListingWalk.h"
#include "model/ListingDwell.h"

#include <gtest/gtest.h>

namespace {

TEST(ListingWalk, MarksEachLineForItsDwellBringingInTheCellsAsTheyAreDeclared) {
    ListingWalk walk;
    walk.start();
    EXPECT_EQ(walk.currentDwell(), ListingWalk::firstMarkDelayMs);
    for (int line = 1; line <= 21; ++line) {
        const ListingStepChange change = walk.advance(6);
        EXPECT_EQ(change.markedLine, line);
        EXPECT_EQ(change.dwellMs, listingLineDwell(line));
        EXPECT_EQ(change.showHeldCell, line == 2);
        EXPECT_EQ(change.valueCells.has_value(), line == 3);
        EXPECT_EQ(change.ended, line == 21);
        EXPECT_EQ(walk.state().listingStep, line);
    }
    EXPECT_EQ(walk.state().valueCellCount, 6);
}

TEST(ListingWalk, StepsBackToTheLineBeforeAndFromTheEndToTheLastLine) {
    ListingWalk walk;
    walk.start();
    for (int line = 1; line <= 21; ++line) {
        walk.advance(line <= 3 ? 4 : 9);
    }
    walk.stepBack();
    EXPECT_EQ(walk.state(), (ListingWalkState{20, 4}));
    EXPECT_EQ(walk.currentDwell(), 1000);
    for (int line = 19; line >= 2; --line) {
        walk.stepBack();
    }
    EXPECT_EQ(walk.state(), (ListingWalkState{2, 0}));
    walk.stepBack();
    walk.stepBack();
    EXPECT_EQ(walk.state(), ListingWalkState{});
    EXPECT_FALSE(walk.canStepBack());
}

TEST(ListingWalk, BeforeItsFirstStartEveryDwellIsZero) {
    ListingWalk walk;
    EXPECT_EQ(walk.advance(7).dwellMs, 0);
    EXPECT_EQ(walk.currentDwell(), 0);
}

} // namespace
