/*
 * Tests the transfer arrows at three levels: the bare outlines and anchors, the painting and
 * blinking on a canvas owned by the test, and the whole form driven through its run controls. The
 * canvas tests draw or let timers tick, then read single pixels or count colours in a rectangle.
 * Blinking depends on shared state: the loop index the fixture hands over through a lambda, one
 * phase for the timers of an arrows object, and the brush colour left by the last paint. Timers
 * must be started before the test clock is advanced, since a tick comes only from advance().
 */
#include "ArrowProbes.h"
#include "FormFixture.h"
#include "PlainColours.h"

#include "model/RunSteps.h"
#include "picture/ArrowGeometry.h"
#include "picture/SignatureTicker.h"
#include "picture/TransferArrows.h"
#include "platform/SystemColors.h"

#include <QPolygon>

#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

using namespace PlainColours;

const QColor green{0, 160, 0};

// Smallest rectangle around an outline, with its far corner on the outline's last pixel rather
// than one past it. The right arrow at (100, 200) gives QPoint(100, 197) to QPoint(129, 215), so
// 30 by 19 pixels.
QRect bounds(const ArrowGeometry::Outline& outline) {
    return QPolygon(QList<QPoint>(outline.begin(), outline.end())).boundingRect();
}

// The expected points fix each arrow's reach from its anchor. The right arrow runs from x + 0 to x
// + 29 and y - 3 to y + 15, the left one is its mirror image through the anchor, and the down
// arrow has its anchor in the middle of its top edge, so its first point lies at x + 3.
TEST(ArrowGeometryTest, OutlinesRunThroughTheirEightPointsFromTheAnchor) {
    using ArrowGeometry::Outline;
    struct Row {
        const char* name;
        Outline outline;
        Outline expected;
    };
    const Row rows[] = {
        {"right",
         ArrowGeometry::rightArrow(100, 200),
         {{{100, 200},
           {120, 200},
           {120, 197},
           {129, 206},
           {120, 215},
           {120, 212},
           {100, 212},
           {100, 200}}}},
        {"left",
         ArrowGeometry::leftArrow(100, 200),
         {{{100, 200},
           {80, 200},
           {80, 203},
           {71, 194},
           {80, 185},
           {80, 188},
           {100, 188},
           {100, 200}}}},
        {"down",
         ArrowGeometry::downArrow(100, 200),
         {{{103, 200},
           {97, 200},
           {97, 207},
           {95, 207},
           {100, 212},
           {105, 207},
           {103, 207},
           {103, 200}}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.outline, row.expected) << row.name;
        // The eighth point repeats the first, so an arrow has seven distinct corners.
        EXPECT_EQ(row.outline.front(), row.outline.back()) << row.name << " is closed";
    }
}

// Where each arrow lies for a loop index, with the tip that points at its
// target cell.
struct Placement {
    // The rectangles and tips below are absolute pixels for this index, so a change of any anchor
    // formula or outline shows up here.
    int loopIndex;
    QRect right;
    QPoint rightTip;
    QRect left;
    QPoint leftTip;
    QRect down;
    QPoint downTip;
};

class ArrowPlacementTest : public ::testing::TestWithParam<Placement> {};

// Builds each arrow from its anchor in two steps, as anchor and then outline, and compares the
// result with the pixels in the table. The order of the points matters: the tip is point 3 of a
// side arrow but point 4 of the down arrow, whose outline starts on the right of the shaft.
TEST_P(ArrowPlacementTest, ArrowsSitBetweenThePairAndTheHeldValueCell) {
    const Placement& p = GetParam();
    const QPoint rightAnchor = ArrowGeometry::rightArrowAnchor(p.loopIndex);
    const QPoint leftAnchor = ArrowGeometry::leftArrowAnchor(p.loopIndex);
    const QPoint downAnchor = ArrowGeometry::downArrowAnchor(p.loopIndex);
    const auto right = ArrowGeometry::rightArrow(rightAnchor.x(), rightAnchor.y());
    const auto left = ArrowGeometry::leftArrow(leftAnchor.x(), leftAnchor.y());
    const auto down = ArrowGeometry::downArrow(downAnchor.x(), downAnchor.y());
    EXPECT_EQ(bounds(right), p.right);
    EXPECT_EQ(right[3], p.rightTip);
    EXPECT_EQ(bounds(left), p.left);
    EXPECT_EQ(left[3], p.leftTip);
    EXPECT_EQ(bounds(down), p.down);
    EXPECT_EQ(down[4], p.downTip);
}

// Both ends of the index range 2 to 10 and one value between them. Each index moves the arrows
// down 40 pixels: the right arrow's top is 65 at index 2, 65 + 5 * 40 = 265 at 7 and 65 + 8 * 40 =
// 385 at 10.
INSTANTIATE_TEST_SUITE_P(LoopIndexes, ArrowPlacementTest,
                         ::testing::Values(Placement{2,
                                                     QRect(QPoint(635, 65), QPoint(664, 83)),
                                                     {664, 74},
                                                     QRect(QPoint(632, 39), QPoint(661, 57)),
                                                     {632, 48},
                                                     QRect(QPoint(612, 54), QPoint(622, 66)),
                                                     {617, 66}},
                                           Placement{7,
                                                     QRect(QPoint(635, 265), QPoint(664, 283)),
                                                     {664, 274},
                                                     QRect(QPoint(632, 239), QPoint(661, 257)),
                                                     {632, 248},
                                                     QRect(QPoint(612, 254), QPoint(622, 266)),
                                                     {617, 266}},
                                           Placement{10,
                                                     QRect(QPoint(635, 385), QPoint(664, 403)),
                                                     {664, 394},
                                                     QRect(QPoint(632, 359), QPoint(661, 377)),
                                                     {632, 368},
                                                     QRect(QPoint(612, 374), QPoint(622, 386)),
                                                     {617, 386}}),
                         [](const auto& info) {
                             // Yields names such as i7. GoogleTest needs these suffixes to be
                             // unique and made of letters, digits and underscores.
                             return "i" + std::to_string(info.param.loopIndex);
                         });

// Clearing the strip may wipe any side arrow but has to spare the down arrow. The tightest cases
// are the left arrow at index 2, whose top is 39 against the strip's 30, and the right arrow at
// index 10, whose bottom is 403 against 409. Down arrows end at x = 622, left of the strip's 632.
TEST(ArrowGeometryTest, TheStripHoldsEverySideArrowButNoDownArrow) {
    const QRect strip = ArrowGeometry::arrowStrip();
    EXPECT_EQ(strip, QRect(QPoint(632, 30), QPoint(664, 409)));
    for (int i = 2; i <= 10; ++i) {
        const QPoint right = ArrowGeometry::rightArrowAnchor(i);
        const QPoint left = ArrowGeometry::leftArrowAnchor(i);
        const QPoint down = ArrowGeometry::downArrowAnchor(i);
        EXPECT_TRUE(strip.contains(bounds(ArrowGeometry::rightArrow(right.x(), right.y()))))
            << "i = " << i;
        EXPECT_TRUE(strip.contains(bounds(ArrowGeometry::leftArrow(left.x(), left.y()))))
            << "i = " << i;
        EXPECT_FALSE(strip.intersects(bounds(ArrowGeometry::downArrow(down.x(), down.y()))))
            << "i = " << i;
    }
}

// The arrows on a surface of the window's size, as the window has them, with
// the loop index they follow in the test's hands.
class TransferArrowsTest : public FormFixture {
  protected:
    Canvas& canvas() { return surface; }

    // Declared before the arrows because members are initialised in order of declaration and the
    // arrows are constructed with this surface.
    Canvas surface{TForm1::pictureSize, SystemColors::face};
    int loopIndex = 0;
    // The lambda reads loopIndex when it is called, so a test can change the index between two
    // ticks and the next tick uses the new value.
    TransferArrows arrows{clock, surface, [this] { return loopIndex; }};

    // Covers the area around the arrows with a colour no routine uses, so
    // that every pixel a routine paints shows.
    void paintBackdrop() {
        // Pen and brush are both green so that the rectangle has no border of another colour. The
        // pen goes back to black afterwards because the tests expect black outlines and a black
        // pen after drawing.
        canvas().setBrushColor(green);
        canvas().setPenColor(green);
        canvas().rectangle(590, 20, 700, 420);
        canvas().setPenColor(black);
    }

    // Counts inclusively, since QRect's right() and bottom() name the last pixel inside. The strip
    // from (632, 30) to (664, 409) therefore has 33 * 380 = 12540 pixels, which agrees with
    // width() * height().
    int countPixels(QRect area, QColor colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += canvas().pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }
};

// A routine that draws one arrow, with a pixel inside its shaft and one on
// its outline, relative to the anchor.
struct ArrowRoutine {
    const char* name;
    // The three drawing methods share the signature x, y, phase, so one loop can run them all
    // through this pointer.
    void (TransferArrows::*draw)(int, int, bool);
    QPoint inside;
    // The entries use the arrow's tip, the point farthest from the anchor, so a wrong length or
    // direction is noticed.
    QPoint onOutline;
};

const ArrowRoutine arrowRoutines[] = {
    {"right", &TransferArrows::drawRight, {10, 6}, {29, 6}},
    {"left", &TransferArrows::drawLeft, {-10, -6}, {-29, -6}},
    {"down", &TransferArrows::drawDown, {0, 3}, {0, 12}},
};

// Each round starts from a fresh backdrop, so a pixel left by the previous arrow cannot satisfy
// the check. The anchor itself is black because it lies on the outline of all three shapes. The
// brush has to keep the fill colour after drawing, as the signature ticker's background depends on
// it.
TEST_F(TransferArrowsTest, ArrowsFillRedOrWhiteInsideABlackOutlineAndKeepTheirBrush) {
    const QPoint anchor{640, 200};
    for (const ArrowRoutine& routine : arrowRoutines) {
        for (const bool phase : {true, false}) {
            paintBackdrop();
            (arrows.*routine.draw)(anchor.x(), anchor.y(), phase);
            const QColor fill = phase ? red : white;
            const QPoint inside = anchor + routine.inside;
            const QPoint outline = anchor + routine.onOutline;
            EXPECT_EQ(canvas().pixel(inside.x(), inside.y()), fill) << routine.name;
            EXPECT_EQ(canvas().pixel(outline.x(), outline.y()), black) << routine.name;
            EXPECT_EQ(canvas().pixel(anchor.x(), anchor.y()), black) << routine.name;
            EXPECT_EQ(canvas().brushColor(), fill) << routine.name;
            EXPECT_EQ(canvas().penColor(), black) << routine.name;
        }
    }
}

TEST_F(TransferArrowsTest, ClearingTheStripPaintsExactlyItsRectangleInTheFaceColour) {
    paintBackdrop();
    arrows.clearStrip();
    const QRect strip(QPoint(632, 30), QPoint(664, 409));
    // Every pixel inside must have the face colour, while the points below lie one pixel beyond
    // the edges, so a rectangle too small or too large by one pixel fails.
    EXPECT_EQ(countPixels(strip, SystemColors::face), strip.width() * strip.height());
    for (const QPoint outside : {QPoint(631, 30), QPoint(665, 30), QPoint(632, 29),
                                 QPoint(632, 410), QPoint(665, 409), QPoint(664, 410)}) {
        EXPECT_EQ(canvas().pixel(outside.x(), outside.y()), green)
            << outside.x() << "," << outside.y();
    }
    EXPECT_EQ(canvas().brushColor(), SystemColors::face);
    EXPECT_EQ(canvas().penColor(), black);
}

TEST_F(TransferArrowsTest, ClearingTheStripRemovesSideArrowsAndLeavesTheDownArrow) {
    // Ends at x = 631, one column before the strip, so it holds the down arrows and nothing of the
    // side arrows.
    const QRect downArea(QPoint(600, 20), QPoint(631, 420));
    for (int i = 2; i <= 10; ++i) {
        const QPoint right = ArrowGeometry::rightArrowAnchor(i);
        const QPoint left = ArrowGeometry::leftArrowAnchor(i);
        const QPoint down = ArrowGeometry::downArrowAnchor(i);
        // The phases tell the arrows apart afterwards: right arrows are red and left ones white,
        // while all down arrows are red. White pixels left over would thus come from a left arrow,
        // and red ones beyond the earlier count from a right arrow.
        arrows.drawRight(right.x(), right.y(), true);
        arrows.drawLeft(left.x(), left.y(), false);
        arrows.drawDown(down.x(), down.y(), true);
    }
    const int downRed = countPixels(downArea, red);
    const int downBlack = countPixels(downArea, black);
    // Without a down arrow on the surface the comparisons below would hold as 0 == 0 and prove
    // nothing.
    ASSERT_GT(downRed, 0);

    arrows.clearStrip();

    const QRect around(QPoint(600, 0), QPoint(700, 430));
    EXPECT_EQ(countPixels(downArea, red), downRed);
    EXPECT_EQ(countPixels(downArea, black), downBlack);
    EXPECT_EQ(countPixels(around, red), downRed) << "no side arrow survives";
    EXPECT_EQ(countPixels(around, white), 0) << "no side arrow survives";
}

TEST_F(TransferArrowsTest, ErasingTheDownArrowLeavesNoTraceWhateverThePhase) {
    const QPoint anchor = ArrowGeometry::downArrowAnchor(7);
    // Leaves a margin of 3 pixels on each side of the arrow, which spans x - 5 to x + 5 and y to y
    // + 12. The area is 17 * 19 = 323 pixels, and all of them must be back in the face colour,
    // outline included.
    const QRect area(anchor - QPoint(8, 3), anchor + QPoint(8, 15));
    for (const bool drawnPhase : {true, false}) {
        for (const bool erasePhase : {true, false}) {
            arrows.clearStrip();
            arrows.drawDown(anchor.x(), anchor.y(), drawnPhase);
            arrows.eraseDown(anchor.x(), anchor.y());
            EXPECT_EQ(countPixels(area, SystemColors::face), area.width() * area.height())
                << "drawn " << drawnPhase << ", erased with " << erasePhase;
            EXPECT_EQ(canvas().brushColor(), SystemColors::face);
            EXPECT_EQ(canvas().penColor(), black);
        }
    }
}

// Works on the green backdrop instead of the face colour, because there an erase that reached too
// far would be visible.
TEST_F(TransferArrowsTest, ErasingTheDownArrowTouchesOnlyItsOwnPixels) {
    paintBackdrop();
    const QPoint anchor = ArrowGeometry::downArrowAnchor(4);
    arrows.eraseDown(anchor.x(), anchor.y());
    const QRect area(anchor - QPoint(8, 3), anchor + QPoint(8, 15));
    const int erased = countPixels(area, SystemColors::face);
    // Shaft 7 x 7 plus the head's rows of 11, 9, 7, 5, 3 and 1 pixels.
    EXPECT_EQ(erased, 7 * 7 + 11 + 9 + 7 + 5 + 3 + 1);
    // The nearest pixels outside: the shaft ends at x - 3 and the tip at y + 12.
    EXPECT_EQ(canvas().pixel(anchor.x() - 4, anchor.y() + 3), green);
    EXPECT_EQ(canvas().pixel(anchor.x(), anchor.y() + 13), green);
}

// Whatever the arrows left on the surface, stopping them takes it all off
// and leaves no timer running.
TEST_F(TransferArrowsTest, StoppingAllTakesEveryArrowLeftOffTheSurface) {
    struct Row {
        const char* name;
        std::vector<int> downArrowsAt;
        bool sideArrow;
    };
    const Row rows[] = {
        {"one down arrow", {4}, false},
        {"two down arrows", {3, 8}, false},
        {"three down arrows and a side arrow", {2, 6, 10}, true},
        {"a side arrow alone", {}, true},
    };
    // Lies within the green backdrop, so red, white or black found here can only come from an
    // arrow. Green and the face colour both count as empty.
    const QRect around(QPoint(595, 25), QPoint(695, 415));
    const auto arrowPixels = [&] {
        return countPixels(around, red) + countPixels(around, white) + countPixels(around, black);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        paintBackdrop();
        for (const int i : row.downArrowsAt) {
            const QPoint down = ArrowGeometry::downArrowAnchor(i);
            // Even indexes are drawn red and odd ones white, so the pair 3 and 8 leaves one arrow
            // of each colour to be taken off.
            arrows.drawDown(down.x(), down.y(), i % 2 == 0);
        }
        if (row.sideArrow) {
            const QPoint right = ArrowGeometry::rightArrowAnchor(5);
            arrows.drawRight(right.x(), right.y(), true);
        }
        for (const TransferArrows::Arrow arrow :
             {TransferArrows::Arrow::Right, TransferArrows::Arrow::Down,
              TransferArrows::Arrow::Left}) {
            // The clock is not advanced, so no tick paints anything. The timers run only to show
            // that stopAll() switches them off.
            arrows.timer(arrow).start();
        }
        ASSERT_GT(arrowPixels(), 0);

        arrows.stopAll();

        EXPECT_EQ(arrowPixels(), 0);
        for (const TransferArrows::Arrow arrow :
             {TransferArrows::Arrow::Right, TransferArrows::Arrow::Down,
              TransferArrows::Arrow::Left}) {
            EXPECT_FALSE(arrows.timer(arrow).enabled());
        }
    }
}

// A blink timer with its handler's arrow: a pixel inside the arrow relative
// to the anchor for the loop index.
struct BlinkTimer {
    const char* name;
    TransferArrows::Arrow arrow;
    // Turns the loop index into the anchor, to which the offset below is added. For the right
    // arrow at index 7 that is (635, 268) + (10, 6) = (645, 274).
    QPoint (*anchor)(int);
    QPoint inside;
};

const BlinkTimer blinkTimers[] = {
    {"Timer4 (right)", TransferArrows::Arrow::Right, &ArrowGeometry::rightArrowAnchor, {10, 6}},
    {"Timer7 (left)", TransferArrows::Arrow::Left, &ArrowGeometry::leftArrowAnchor, {-10, -6}},
    {"Timer8 (down)", TransferArrows::Arrow::Down, &ArrowGeometry::downArrowAnchor, {0, 3}},
};

TEST_F(TransferArrowsTest, EachBlinkTimerStartsRedAfterStartUpThenAlternatesEvery50Ms) {
    for (const BlinkTimer& blink : blinkTimers) {
        // A new object for each timer, hiding the fixture's own, so that each starts with an
        // untouched phase and its first tick paints red. The three pictures do not overlap at
        // index 7, so each sampled pixel still has the face colour before its own timer ticks.
        TransferArrows arrows{clock, surface, [this] { return loopIndex; }};
        loopIndex = 7;
        const QPoint at = blink.anchor(7) + blink.inside;
        Timer& timer = arrows.timer(blink.arrow);
        EXPECT_FALSE(timer.enabled()) << blink.name;
        EXPECT_EQ(timer.interval(), 50) << blink.name;
        timer.start();
        // One millisecond short of the interval nothing may be painted yet: starting a timer does
        // not draw at once.
        advance(49);
        EXPECT_EQ(canvas().pixel(at.x(), at.y()), SystemColors::face) << blink.name;
        advance(1);
        EXPECT_TRUE(arrows.phase()) << blink.name;
        EXPECT_EQ(canvas().pixel(at.x(), at.y()), red) << blink.name;
        advance(50);
        EXPECT_EQ(canvas().pixel(at.x(), at.y()), white) << blink.name;
        advance(50);
        EXPECT_EQ(canvas().pixel(at.x(), at.y()), red) << blink.name;
        timer.stop();
    }
}

// Both timers fall due at the same moment and tick in the order they were started. Two flips per
// round bring the phase back to where it was, so each arrow keeps one colour instead of
// alternating.
TEST_F(TransferArrowsTest, BlinkTimersShareOnePhase) {
    loopIndex = 5;
    const QPoint left = ArrowGeometry::leftArrowAnchor(5) + QPoint(-10, -6);
    const QPoint down = ArrowGeometry::downArrowAnchor(5) + QPoint(0, 3);
    arrows.timer(TransferArrows::Arrow::Left).start();
    arrows.timer(TransferArrows::Arrow::Down).start();
    // Each round the left arrow's tick turns the phase on and the down
    // arrow's tick turns it off again.
    for (int round = 0; round < 4; ++round) {
        advance(50);
        EXPECT_EQ(canvas().pixel(left.x(), left.y()), red) << "round " << round;
        EXPECT_EQ(canvas().pixel(down.x(), down.y()), white) << "round " << round;
    }
}

TEST_F(TransferArrowsTest, ABlinkingArrowFollowsTheLoopIndexAndLeavesItsLastPictureBehind) {
    loopIndex = 6;
    arrows.timer(TransferArrows::Arrow::Down).start();
    advance(50);
    // The first tick paints red at index 6, the second paints white at index 3. Nothing erases the
    // picture at 6, which is why whoever moves the index has to remove the old arrow.
    loopIndex = 3;
    advance(50);
    const QPoint old = ArrowGeometry::downArrowAnchor(6) + QPoint(0, 3);
    const QPoint now = ArrowGeometry::downArrowAnchor(3) + QPoint(0, 3);
    EXPECT_EQ(canvas().pixel(old.x(), old.y()), red);
    EXPECT_EQ(canvas().pixel(now.x(), now.y()), white);
}

TEST_F(TransferArrowsTest, TheSignatureTickerWritesOnTheBrushTheArrowsLeave) {
    // The point (635, 268) is the right arrow's anchor for loop index 7, and phase true leaves a
    // red brush. After 100 ms the ticker has written its character 1, whose cell background must
    // show that red.
    form->DrawRightArrow(635, 268, true);
    advance(100);
    ASSERT_EQ(form->SignaturePos, 1);
    const QPoint origin = SignatureTicker::characterOrigin(form->outerSize(), 1);
    EXPECT_EQ(form->windowCanvas().pixel(origin.x(), origin.y()), red);
}

// An arrow stands beside the cells only while the run in progress is making
// its transfer: after every action and a few blinks, none may stand anywhere
// else.
class ArrowLifetimeTest : public FormFixture {
  protected:
    // Advances one blink interval after the action, so a timer wrongly left running gets a tick
    // and paints its arrow before the surface is searched. The message names the action and the
    // run step reached.
    void act(const char* what, const std::function<void()>& action) {
        action();
        advance(50);
        EXPECT_EQ(strayArrows(*form), "") << "after " << what << " at run step " << form->RunStep;
    }
};

// Down arrow blinking, then "Znovu od začátku" and on to the end of the
// first pass: the arrow used to blink on beside every later pair and leave
// its pictures behind.
TEST_F(ArrowLifetimeTest, ARestartDuringATransferLeavesNoArrowBehind) {
    // With 3, 8, 5 the first pair needs no exchange and the second, 8 and 5, does. Twelve presses
    // reach that transfer, while six after the restart only finish the first round.
    form->setNumberChoice({NumberChoice::Kind::Given, {3, 8, 5}});
    form->Button3Click();
    form->walkthroughs().setPaused(true); // only the presses step
    for (int press = 0; press < 12; ++press) {
        act("Krok dál", [this] { form->walkthroughs().stepForward(); });
    }
    // These two stop the test early if no down arrow is blinking, since the restart would then
    // have nothing to clean up.
    ASSERT_TRUE(form->Timer8.enabled());
    ASSERT_TRUE(arrowsOnSurface(*form).down);
    act("Znovu od začátku", [this] { form->walkthroughs().restart(); });
    for (int press = 0; press < 6; ++press) {
        act("Krok dál", [this] { form->walkthroughs().stepForward(); });
    }
    // No exchange has been made since the restart, so any arrow seen now would have to come from
    // the abandoned run.
    EXPECT_EQ(form->sortRun().state().lastStep, RunSteps::LoopEnd);
    EXPECT_EQ(form->sortRun().state().statistics.exchanges, 0);
    EXPECT_EQ(arrowsOnSurface(*form), BlinkingArrows{});
    act("Tvorba algoritmu", [this] { form->Button1Click(); });
    EXPECT_EQ(arrowsOnSurface(*form), BlinkingArrows{});
}

// Everything that moves a run along or away from it, in a seeded random
// order, on numbers that are exchanged at every comparison of the first
// pass.
TEST_F(ArrowLifetimeTest, NoActionLeavesAnArrowWithoutItsTransfer) {
    form->setNumberChoice({NumberChoice::Kind::WorstCase, {}});
    form->TrackBar1->setValue(5);
    // Steps come in bursts, as a presenter presses the keys, so that runs
    // reach their exchanges between the starts.
    struct Action {
        const char* name;
        std::function<void()> perform;
        // Upper limit of the burst length. It has to be at least 1, because the length is drawn
        // with a remainder by this number.
        int longestBurst;
    };
    // Stepping forward is listed twice to double its chance, to 2 in 10.
    const Action actions[] = {
        {"Krok dál", [this] { form->walkthroughs().stepForward(); }, 20},
        {"Krok dál", [this] { form->walkthroughs().stepForward(); }, 20},
        {"Krok zpět", [this] { form->walkthroughs().stepBack(); }, 6},
        {"Znovu od začátku", [this] { form->walkthroughs().restart(); }, 1},
        {"Opakovat", [this] { form->walkthroughs().repeatRun(); }, 1},
        {"Tvorba algoritmu", [this] { form->Button1Click(); }, 1},
        {"Program v Delphi", [this] { form->Button2Click(); }, 1},
        {"Animovaný výpočet", [this] { form->Button3Click(); }, 1},
        {"Pozastavit", [this] { form->walkthroughs().setPaused(!form->walkthroughs().isPaused()); },
         1},
        {"time", [this] { advance(700); }, 5},
    };
    // The standard fixes the output of mt19937 for a given seed, and plain remainders are used
    // instead of a library distribution, whose results may differ between implementations. A
    // failing sequence can thus be repeated anywhere.
    std::mt19937 random(7);
    for (int burst = 0; burst < 400 && !HasFailure(); ++burst) {
        const Action& action = actions[random() % std::size(actions)];
        // Gives 1 to longestBurst repetitions: a limit of 20 means 1 to 20, a limit of 1 means one
        // each time.
        const int length = 1 + static_cast<int>(random() % action.longestBurst);
        // Both loops stop at the first failure, so the report names the action that left the arrow
        // and is not buried under later ones.
        for (int k = 0; k < length && !HasFailure(); ++k) {
            act(action.name, action.perform);
        }
    }
}

} // namespace
