#include "listing/ListingPanel.h"
#include "DrawingProbes.h"
#include "FormFixture.h"

#include <gtest/gtest.h>

using namespace DrawingProbes;

namespace {

const char* const listingWithSeven[] = {
    "Procedure trideni;",
    "var i, n, pp : integer;",
    "      zmena : boolean;",
    "      p : array [1..10] of integer;",
    "begin",
    "  pole_cisel;",
    "  repeat",
    "     zmena := false;",
    "     for i := 7 downto 2 do",
    "        if p[i] > pp then",
    "           begin",
    "              pp := p[i];",
    "              p[i] := p[i-1];",
    "              p[i-1] := pp;",
    "              zmena := true;",
    "           end;",
    "  until not(zmena);",
    "  for i:=1 to n do",
    "     memo1.Lines.Add(IntToStr(pole[i]));",
    "end;",
};

} // namespace

TEST(ListingTextTest, TwentyLinesWithTheirIndentation) {
    const auto lines = ListingPanel::listingLines(7);
    for (int k = 1; k <= ListingPanel::lineCount; ++k) {
        EXPECT_EQ(lines[k - 1].toStdString(), listingWithSeven[k - 1]) << "line " << k;
        EXPECT_EQ(ListingPanel::listingLine(k, 7), lines[k - 1]);
    }
    // 0 and 21 lie just outside the range 1 to 20 and give an empty string.
    EXPECT_TRUE(ListingPanel::listingLine(0, 7).isEmpty());
    EXPECT_TRUE(ListingPanel::listingLine(21, 7).isEmpty());
}

TEST(ListingTextTest, TheLoopHeaderNamesTheItemCount) {
    EXPECT_EQ(ListingPanel::listingLine(9, 2).toStdString(), "     for i := 2 downto 2 do");
    EXPECT_EQ(ListingPanel::listingLine(9, 10).toStdString(), "     for i := 10 downto 2 do");
}

TEST(ListingTextTest, LinesStandFifteenPixelsApart) {
    EXPECT_EQ(ListingPanel::lineAnchor(1), QPoint(360, 65));
    EXPECT_EQ(ListingPanel::lineAnchor(2), QPoint(360, 80));
    EXPECT_EQ(ListingPanel::lineAnchor(20), QPoint(360, 350));
}

class ListingPanelTest : public FormFixture {
  protected:
    const Canvas& image() { return form->image1Canvas(); }

    // Measures the text as last drawn, so DrawListing has to run first.
    QRect lineCell(int k) {
        return textCell(image(), ListingPanel::lineAnchor(k), form->ListingLines[k]);
    }

    // Every yellow pixel right of the flowchart lies in the cell of the
    // marked line, whose background is yellow; no line for markedLine 0.
    void expectOnlyMarked(int markedLine) {
        // A null rectangle contains no point, so with markedLine 0 a single yellow pixel fails the
        // check.
        const QRect marked = markedLine > 0 ? lineCell(markedLine) : QRect();
        const QRect panel(360, 0, image().size().width() - 360, image().size().height());
        const std::vector<QPoint> yellowPixels = pixelsOf(image(), panel, yellow);
        for (const QPoint& p : yellowPixels) {
            ASSERT_TRUE(marked.contains(p)) << "yellow at " << p.x() << "," << p.y();
        }
        EXPECT_EQ(yellowPixels.empty(), markedLine == 0);
        for (int k = 1; k <= ListingPanel::lineCount; ++k) {
            SCOPED_TRACE("line " + std::to_string(k));
            expectTextOn(image(), lineCell(k), k == markedLine ? yellow : white);
        }
    }
};

TEST_F(ListingPanelTest, DrawsAllLinesUnmarked) {
    form->DrawListing(0);
    for (int k = 1; k <= ListingPanel::lineCount; ++k) {
        EXPECT_EQ(form->ListingLines[k].toStdString(), listingWithSeven[k - 1]);
    }
    for (int k = 21; k <= 50; ++k) {
        EXPECT_TRUE(form->ListingLines[k].isEmpty());
    }
    expectOnlyMarked(0);
    expectRestingState(image());
}

TEST_F(ListingPanelTest, LineTwentyOneMarksNothing) {
    form->DrawListing(0);
    // copy() detaches the pixels, so the second drawing cannot change the picture kept for
    // comparison.
    const QImage unmarked = image().image().copy();
    form->DrawListing(21);
    EXPECT_TRUE(image().image() == unmarked);
    expectRestingState(image());
}

TEST_F(ListingPanelTest, TheMarkMovesWithEachCall) {
    form->DrawListing(5);
    expectOnlyMarked(5);
    form->DrawListing(12);
    expectOnlyMarked(12);
    EXPECT_EQ(colourAt(image(), 360, 230), yellow);
    EXPECT_EQ(colourAt(image(), 359, 230), white);
    EXPECT_EQ(colourAt(image(), 360, 229), white);
    form->DrawListing(20);
    expectOnlyMarked(20);
    EXPECT_EQ(colourAt(image(), 360, 350), yellow);
    expectRestingState(image());
}

TEST_F(ListingPanelTest, TheLoopHeaderFollowsTheSlider) {
    form->TrackBar1->setValue(10);
    form->DrawListing(9);
    EXPECT_EQ(form->ListingLines[9].toStdString(), "     for i := 10 downto 2 do");
    form->TrackBar1->setValue(4);
    form->DrawListing(0);
    EXPECT_EQ(form->ListingLines[9].toStdString(), "     for i := 4 downto 2 do");
}

// A header one digit shorter than the one drawn before leaves no stale
// character to its right: the picture is that of a listing drawn only once.
TEST_F(ListingPanelTest, AShorterLoopHeaderLeavesNothingBehind) {
    form->TrackBar1->setValue(10);
    form->DrawListing(9);
    form->TrackBar1->setValue(4);
    form->DrawListing(0);

    // Has the clock, seed and slider value of the first form, so the whole pictures can be
    // compared; the earlier drawing with 10 is what sets them apart.
    TForm1 fresh(clock, seed);
    fresh.TrackBar1->setValue(4);
    fresh.DrawListing(0);
    EXPECT_TRUE(image().image() == fresh.image1Canvas().image());
    const QRect header = lineCell(9);
    // right() is the last column inside the cell, so the strip begins one pixel further.
    EXPECT_FALSE(hasInk(image(), QRect(header.right() + 1, header.top(), 40, header.height())));
    expectRestingState(image());
}
