/*
 * Walks a chart construction forward through its 18 steps to the finish, then back to the empty
 * chart. The finish sets the build step to 0 yet can itself be undone.
 */
#include "model/ChartConstruction.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartConstruction, AddsABlockPerStepAndEndsBackAtZero) {
    ChartConstruction construction;
    construction.start();
    for (int step = 1; step <= 18; ++step) {
        EXPECT_EQ(construction.advance(), constructionStep(step));
        EXPECT_EQ(construction.buildStep(), step);
    }
    EXPECT_EQ(construction.advance().action, ConstructionStep::Action::Finish);
    EXPECT_EQ(construction.buildStep(), 0);

    // Undoing the finish returns to 18, so 19 advances take 19 steps back.
    construction.stepBack();
    EXPECT_EQ(construction.buildStep(), 18);
    for (int step = 17; step >= 0; --step) {
        construction.stepBack();
        EXPECT_EQ(construction.buildStep(), step);
    }
    EXPECT_FALSE(construction.canStepBack());
    construction.start();
    EXPECT_FALSE(construction.canStepBack());
}

} // namespace
