/*
 * Checks the arithmetic that sizes and places windows on plain sizes and rectangles, without
 * opening a window. The tests walk tables of cases whose description is printed when a row fails.
 */
#include "shell/window/WindowFitting.h"

#include <gtest/gtest.h>

namespace {

constexpr int bar = 15;

TEST(WindowFittingTest, WindowHoldsThePictureAndItsBarsUpToTheRoomOnTheScreen) {
    struct Row {
        const char* what;
        QSize picture;
        int bars;
        QSize room;
        QSize window;
    };
    // A bar takes 15 from the other direction, which may then overflow in turn. Height 1132 + 44
    // exceeds 1050, so the width becomes 1584 + 15 = 1599. Width 1270 with a vertical bar would be
    // 1285, over 1280, so it is cut to 1280.
    const Row rows[] = {
        {"fits", {792, 566}, 44, {1920, 1050}, {792, 610}},
        {"fits exactly", {792, 566}, 44, {792, 610}, {792, 610}},
        {"too high: a vertical bar beside it", {1584, 1132}, 44, {1920, 1050}, {1599, 1050}},
        {"too wide: a horizontal bar below it", {1386, 990}, 0, {1280, 1024}, {1280, 1005}},
        {"too wide, and its bar makes it too high", {1386, 990}, 0, {1280, 1000}, {1280, 1000}},
        {"too high, and its bar makes it too wide", {1270, 1100}, 0, {1280, 1024}, {1280, 1024}},
        {"too large both ways", {2376, 1698}, 44, {1920, 1050}, {1920, 1050}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WindowFitting::windowSize(row.picture, row.bars, row.room, bar), row.window)
            << row.what;
    }
}

TEST(WindowFittingTest, WindowMovesOnlyAsFarAsItTakesToStayOnTheScreen) {
    // The area starts at y = 30 and ends at 1080, so the top limit is not zero. A frame 600 high
    // moves up to 1080 - 600 = 480; one larger than the area keeps its size and goes to the top
    // left corner.
    const QRect area(0, 30, 1920, 1050);
    struct Row {
        const char* what;
        QRect frame;
        QPoint kept;
    };
    const Row rows[] = {
        {"within", {100, 100, 800, 600}, {100, 100}},
        {"past the right edge", {1500, 100, 800, 600}, {1120, 100}},
        {"past the bottom", {100, 700, 800, 600}, {100, 480}},
        {"above the area", {100, 0, 800, 600}, {100, 30}},
        {"larger than the area", {300, 300, 2000, 1200}, {0, 30}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WindowFitting::keptOnScreen(row.frame, area), QRect(row.kept, row.frame.size()))
            << row.what;
    }
}

// The help window's frame, margins and all, stands beside the main window
// as far as the screen allows and never past its edge.
TEST(WindowFittingTest, AWindowBesideTheOwnerStaysWhollyOnTheScreen) {
    const QRect area(0, 0, 1920, 1080);
    const QMargins frame(1, 20, 1, 1);
    struct Row {
        const char* what;
        QRect ownerFrame;
        QRect area;
        QRect placed;
    };
    const Row rows[] = {
        {"room on the right", {100, 100, 808, 626}, area, {908, 100, 662, 621}},
        {"owner in the middle: at the screen's right edge",
         {560, 227, 802, 627},
         area,
         {1258, 227, 662, 621}},
        {"owner at the right edge", {1100, 50, 820, 627}, area, {1258, 50, 662, 621}},
        {"small screen: the window shrinks",
         {0, 0, 800, 600},
         {0, 0, 800, 600},
         {138, 0, 662, 600}},
    };
    for (const Row& row : rows) {
        // The margins make 660 x 600 a frame of 662 x 621. It goes at the owner's right edge, 100
        // + 808 = 908, or, where that would overflow, at 1920 - 662 = 1258, overlapping the owner.
        // On the small screen only the height shrinks, to 600.
        const QRect placed =
            WindowFitting::frameBeside(row.ownerFrame, QSize(660, 600), frame, row.area);
        EXPECT_EQ(placed, row.placed) << row.what;
        EXPECT_TRUE(row.area.contains(placed)) << row.what;
    }
}

} // namespace
