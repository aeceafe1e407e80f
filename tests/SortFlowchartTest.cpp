/*
 * Checks the sort's flowchart on two levels: the block descriptions that SortChart::sortBlock
 * returns as data, and the pixels that DrawSortFlowchart leaves on the form's picture. A table
 * written out by hand pins the data. The pixel tests then take a block's column, row and symbol
 * from sortBlock and work out from them where to probe, so when the table test fails, look there
 * first. Blocks count from 1 to 17; 0 and 18 have no description. Several tests draw more than
 * once on the same form, so that a highlight left by the draw before would show.
 */
#include "DrawingProbes.h"
#include "FormFixture.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/SortChart.h"
#include "flowchart/SymbolGeometry.h"
#include "listing/ListingPanel.h"

#include <gtest/gtest.h>

#include <string>

using namespace DrawingProbes;
using SortChart::Symbol;
using SortChart::Wording;

namespace {

struct ExpectedBlock {
    Symbol symbol;
    int column, row;
    // Agrees with the paths probed in PictureOfTheWholeChart: block 13 stands in column 2, row 6,
    // and its first and third numbers, -1 and -3, lead to column 1, row 3, whose flow line the
    // branch joins from the side.
    std::array<int, 4> branch;
    // The same number on both connectors of a pair ties two columns together: blocks 7 and 8 carry
    // 1, blocks 14 and 15 carry 2, the rest 0.
    int number;
    // The leading spaces in these texts are part of what is compared; they place the words within
    // the symbol.
    const char* top;
    const char* middle;
    const char* bottom;
};

// The chart beside the listing, as the user finally sees it, with n = 7.
const ExpectedBlock listingChart[SortChart::blockCount] = {
    {Symbol::StartTerminal, 1, 1, {}, 0, "", "", ""},
    {Symbol::Subroutine, 1, 2, {}, 0, "Načti", "hodnoty", "pole_cisel"},
    {Symbol::Process, 1, 3, {}, 0, "", "zmena:=false", ""},
    {Symbol::LoopStart, 1, 4, {0, 0, 2, 1}, 0, " i := 7", "downto 2 do", ""},
    {Symbol::Decision, 1, 5, {1, 0, 0, 2}, 0, "", "p[i] > p[i-1]", ""},
    {Symbol::Process, 1, 6, {}, 0, "", "pp:=p[i];", ""},
    {Symbol::ConnectorOut, 1, 7, {}, 1, "", "", ""},
    {Symbol::ConnectorIn, 2, 1, {}, 1, "", "", ""},
    {Symbol::Process, 2, 2, {}, 0, "", "p[i]:=p[i-1];", ""},
    {Symbol::Process, 2, 3, {}, 0, "", "p[i-1]:=pp;", ""},
    {Symbol::Process, 2, 4, {}, 0, "", "zmena:=true;", ""},
    {Symbol::LoopEnd, 2, 5, {-1, 1, -1, 1}, 0, "    konec", "      cyklu", "        i"},
    {Symbol::Decision, 2, 6, {-1, -1, -3, 1}, 0, "", " je zmena?", ""},
    {Symbol::ConnectorOut, 2, 7, {}, 2, "", "", ""},
    {Symbol::ConnectorIn, 3, 1, {}, 2, "", "", ""},
    {Symbol::Output, 3, 2, {}, 0, "", "       tisk", ""},
    {Symbol::EndTerminal, 3, 3, {}, 0, "", "", ""},
};

// Works only for blocks 1 to 17, since the optional is dereferenced unchecked. toStdString gives
// UTF-8, so the result compares directly with the accented literals below.
std::string middleText(int block, Wording wording) {
    return SortChart::sortBlock(block, 7, wording)->middleText.toStdString();
}

} // namespace

// Block numbers start at 1 and the array at 0, hence the shifted index. The ASSERT comes before
// the first dereference, so a block without a description ends the test instead of reading an
// empty optional. The last two checks pin both ends of the range.
TEST(SortChartTest, TheBlockTableBesideTheListing) {
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        SCOPED_TRACE("block " + std::to_string(block));
        const ExpectedBlock& want = listingChart[block - 1];
        const auto got = SortChart::sortBlock(block, 7, Wording::Listing);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->symbol, want.symbol);
        EXPECT_EQ(got->column, want.column);
        EXPECT_EQ(got->row, want.row);
        EXPECT_EQ(got->branch, want.branch);
        EXPECT_EQ(got->number, want.number);
        EXPECT_EQ(got->topText.toStdString(), want.top);
        EXPECT_EQ(got->middleText.toStdString(), want.middle);
        EXPECT_EQ(got->bottomText.toStdString(), want.bottom);
    }
    EXPECT_FALSE(SortChart::sortBlock(0, 7, Wording::Listing).has_value());
    EXPECT_FALSE(SortChart::sortBlock(18, 7, Wording::Listing).has_value());
}

// The listing's wording serves as the yardstick for the other two: position, branch, top and
// bottom text must agree for every block, which leaves the middle text as the place where wordings
// may part.
TEST(SortChartTest, TheWordingsDifferOnlyInTheStatementsAndTheRepeatQuestion) {
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        const auto listing = SortChart::sortBlock(block, 7, Wording::Listing);
        for (const Wording other : {Wording::ListingFirstPass, Wording::Construction}) {
            const auto row = SortChart::sortBlock(block, 7, other);
            EXPECT_EQ(row->column, listing->column);
            EXPECT_EQ(row->row, listing->row);
            EXPECT_EQ(row->branch, listing->branch);
            EXPECT_EQ(row->topText, listing->topText);
            EXPECT_EQ(row->bottomText, listing->bottomText);
        }
        // Block 13 asks the repeat question, the one middle text in which the first pass differs
        // from the later one.
        if (block != 13) {
            EXPECT_EQ(middleText(block, Wording::ListingFirstPass),
                      middleText(block, Wording::Listing));
        }
    }
    EXPECT_EQ(middleText(13, Wording::ListingFirstPass), "není zmena");
    EXPECT_EQ(middleText(13, Wording::Construction), " je zmena?");
    // The construction wording drops the semicolon that the listing puts after the statements of
    // blocks 6, 9, 10 and 11; blocks 3 and 13 read the same in both.
    EXPECT_EQ(middleText(3, Wording::Construction), "zmena:=false");
    EXPECT_EQ(middleText(6, Wording::Construction), "pp:=p[i]");
    EXPECT_EQ(middleText(9, Wording::Construction), "p[i]:=p[i-1]");
    EXPECT_EQ(middleText(10, Wording::Construction), "p[i-1]:=pp");
    EXPECT_EQ(middleText(11, Wording::Construction), "zmena:=true");
    EXPECT_EQ(SortChart::sortBlock(4, 10, Wording::Construction)->topText.toStdString(),
              " i := 10");
}

TEST(SortChartTest, ABlockNumberOutsideTheChartDrawsNothing) {
    Canvas canvas(QSize(560, 572));
    BlockPainter painter(canvas, FlowGrid{});
    // A deep copy, so that what is painted on the canvas afterwards cannot alter the picture it is
    // compared with.
    const QImage blank = canvas.image().copy();
    SortChart::drawSortBlock(painter, 0, 1, 7, Wording::Listing);
    SortChart::drawSortBlock(painter, 18, 1, 7, Wording::Listing);
    EXPECT_TRUE(canvas.image() == blank);
}

// Everything left of the listing.
const QRect chartArea(0, 0, 360, 572);

// Turns block numbers into probe points and areas by way of the default FlowGrid, the same grid
// the picture must have been drawn on for the probes to hit.
class SortFlowchartTest : public FormFixture {
  protected:
    const Canvas& image() { return form->image1Canvas(); }

    // Only for numbers 1 to 17: the optional is dereferenced without a check, so callers must rule
    // out 0 and 18 themselves.
    static SortChart::SortBlock block(int number) {
        return *SortChart::sortBlock(number, 7, Wording::Listing);
    }

    // A point of the block's fill that no text covers.
    static QPoint fillProbe(int number) {
        // The offsets depend on the symbol because the shapes differ in height and outline.
        // Terminals and connectors reach only 12 pixels below their centre, so the default's 18
        // would fall outside them. A decision narrows downwards: with half-width 36 and
        // half-height 24, the point (5, 14) gives 5/36 + 14/24, about 0.72, which is below 1 and
        // so inside the diamond.
        const SortChart::SortBlock b = block(number);
        const QPoint centre = FlowGrid{}.cellCentre(b.column, b.row);
        switch (b.symbol) {
        case Symbol::StartTerminal:
        case Symbol::EndTerminal:
            return centre + QPoint(10, 8);
        case Symbol::ConnectorIn:
        case Symbol::ConnectorOut:
            return centre + QPoint(6, 6);
        case Symbol::Decision:
            return centre + QPoint(5, 14);
        default:
            return centre + QPoint(20, 18);
        }
    }

    // Where a block may paint: its block box, widened by a unit for the
    // output's slant.
    static QRect blockArea(int number) {
        const SortChart::SortBlock b = block(number);
        const CornerBox box = blockBox(FlowGrid{}, b.column, b.row);
        // QRect built from two points includes both of them, while the box's bottom edge is
        // exclusive; hence the 1 taken off.
        return QRect(QPoint(box.left - 12, box.top), QPoint(box.right + 12, box.bottom - 1));
    }

    // Looks from both sides: the probes show that the active block is filled and the others are
    // white, and the scan of the whole chart shows that no yellow has spilled outside the active
    // block. Pass 0 for no active block.
    void expectHighlightOnly(int activeBlock) {
        for (int number = 1; number <= SortChart::blockCount; ++number) {
            const QPoint probe = fillProbe(number);
            EXPECT_EQ(colourAt(image(), probe.x(), probe.y()),
                      number == activeBlock ? yellow : white)
                << "block " << number;
        }
        // With no active block the rectangle is empty and contains no point, so a single yellow
        // pixel fails. The range check also keeps block() from being asked for a number it has no
        // answer to.
        const QRect active =
            activeBlock >= 1 && activeBlock <= 17 ? blockArea(activeBlock) : QRect();
        for (const QPoint& p : pixelsOf(image(), chartArea, yellow)) {
            ASSERT_TRUE(active.contains(p)) << "yellow at " << p.x() << "," << p.y();
        }
        // The word begin in the listing is yellow whichever block is active. It lies right of
        // chartArea, so the scan above does not count it.
        const QPoint beginLine = ListingPanel::lineAnchor(5);
        expectTextOn(image(), textCell(image(), beginLine, QStringLiteral("begin")), yellow);
        expectRestingState(image());
    }

    // The pixels of a text cell as the text alone draws them on white.
    void expectText(QPoint at, const QString& text) {
        // The reference has the picture's own size, so the text can be drawn at the same
        // coordinates and compared pixel by pixel.
        Canvas reference(image().size());
        reference.textOut(at.x(), at.y(), text);
        const QRect cell = textCell(reference, at, text);
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                ASSERT_EQ(colourAt(image(), x, y), colourAt(reference, x, y))
                    << text.toStdString() << " at " << x << "," << y;
            }
        }
    }
};

TEST_F(SortFlowchartTest, NoActiveBlockHighlightsOnlyTheListingsBegin) {
    form->DrawSortFlowchart(0);
    expectHighlightOnly(0);
    for (int slot = 1; slot <= 50; ++slot) {
        EXPECT_EQ(form->BlockHighlight[slot], 0);
    }
    EXPECT_EQ(form->ListingLines[5].toStdString(), "begin");
}

// One form goes through all the blocks in turn, so each draw must also take back the fill and the
// flag of the block before.
TEST_F(SortFlowchartTest, EachBlockHighlightsAlone) {
    for (int active = 1; active <= SortChart::blockCount; ++active) {
        SCOPED_TRACE("active block " + std::to_string(active));
        form->DrawSortFlowchart(active);
        expectHighlightOnly(active);
        for (int slot = 1; slot <= SortChart::blockCount; ++slot) {
            EXPECT_EQ(form->BlockHighlight[slot], slot == active ? 1 : 0);
        }
    }
}

TEST_F(SortFlowchartTest, TheStepAfterTheEndShowsNoBlock) {
    form->DrawSortFlowchart(0);
    const QImage plain = image().image().copy();
    // Block 12 is lit first, so the next draw has a highlight to wipe; otherwise an unchanged
    // picture would prove little.
    form->DrawSortFlowchart(12);
    form->DrawSortFlowchart(18);
    EXPECT_TRUE(image().image() == plain);
    EXPECT_EQ(form->BlockHighlight[18], 1);
    form->DrawSortFlowchart(50);
    EXPECT_EQ(form->BlockHighlight[50], 1);
    // Flags beyond the chart's blocks are not reset by the next draw: slot 18 stays set after slot
    // 50 is, unlike slots 1 to 17 in the test above.
    EXPECT_EQ(form->BlockHighlight[18], 1);
    EXPECT_TRUE(image().image() == plain);
}

// The pass that stays visible asks " je zmena?"; the loop start shows the
// slider's item count as it stands at the call.
TEST_F(SortFlowchartTest, ShowsTheRepeatQuestionAndTheCurrentItemCount) {
    const FlowGrid grid;
    using SymbolGeometry::TextLayout;
    form->DrawSortFlowchart(0);
    // The anchors run from top to bottom line: index 1 is the middle text, where the table has the
    // question, and index 0 the top text with the loop's start value.
    expectText(SymbolGeometry::textAnchors(grid, 2, 6, TextLayout::Decision)[1],
               QStringLiteral(" je zmena?"));
    expectText(SymbolGeometry::textAnchors(grid, 1, 4, TextLayout::Loop)[0],
               QStringLiteral(" i := 7"));
    form->TrackBar1->setValue(10);
    form->DrawSortFlowchart(0);
    expectText(SymbolGeometry::textAnchors(grid, 1, 4, TextLayout::Loop)[0],
               QStringLiteral(" i := 10"));
    EXPECT_EQ(form->ListingLines[9].toStdString(), "     for i := 10 downto 2 do");
}

namespace {

// Distance from a block's centre to its top or bottom edge, where the flow lines begin and end.
int halfHeight(Symbol symbol) {
    switch (symbol) {
    case Symbol::StartTerminal:
    case Symbol::EndTerminal:
    case Symbol::ConnectorIn:
    case Symbol::ConnectorOut:
        return 12;
    default:
        return 24;
    }
}

} // namespace

// The finished picture on a fresh image: outlines, one flow line per column,
// the three branches with their heads, and yellow only on the active block.
TEST_F(SortFlowchartTest, PictureOfTheWholeChart) {
    for (const int active : {0, 5}) {
        SCOPED_TRACE("active block " + std::to_string(active));
        // A new form for each case, so no pixel of the previous drawing can stand in for one that
        // is missing.
        TForm1 fresh(clock, seed);
        const Canvas& picture = fresh.image1Canvas();
        ASSERT_EQ(picture.size(), QSize(560, 572));
        fresh.DrawSortFlowchart(active);

        // Stops one short of the last block because it looks at the block's successor. Where the
        // successor stands in another column, after blocks 7 and 14, no line is expected: the
        // numbered connectors carry the flow across.
        for (int number = 1; number < SortChart::blockCount; ++number) {
            const SortChart::SortBlock upper = block(number);
            const SortChart::SortBlock lower = block(number + 1);
            const QPoint centre = FlowGrid{}.cellCentre(upper.column, upper.row);
            EXPECT_EQ(colourAt(picture, centre.x(), centre.y() - halfHeight(upper.symbol)), black)
                << "top of block " << number;
            if (lower.column == upper.column) {
                const int from = centre.y() + halfHeight(upper.symbol);
                const int to = FlowGrid{}.rowY(lower.row) - halfHeight(lower.symbol);
                expectPath(picture, {{centre.x(), from}, {centre.x(), to}});
            }
        }
        // The rectangular blocks. Right and bottom of the box are exclusive, so the last painted
        // pixel lies one before them.
        for (const int number : {2, 3, 6, 9, 10, 11}) {
            const CornerBox box = blockBox(FlowGrid{}, block(number).column, block(number).row);
            for (const QPoint corner :
                 {QPoint(box.left, box.top), QPoint(box.right - 1, box.top),
                  QPoint(box.left, box.bottom - 1), QPoint(box.right - 1, box.bottom - 1)}) {
                EXPECT_EQ(colourAt(picture, corner.x(), corner.y()), black) << "block " << number;
            }
        }
        // Side points of the loop start, both decisions and the loop end, then two slanted corners
        // of the output. The output is centred on (300, 124), and its slant adds 12 to the
        // half-width of 36: 300 + 48 = 348 and 300 - 48 = 252.
        for (const QPoint corner :
             {QPoint(24, 292), QPoint(96, 292), QPoint(24, 376), QPoint(96, 376), QPoint(144, 376),
              QPoint(216, 376), QPoint(144, 460), QPoint(216, 460), QPoint(348, 100),
              QPoint(252, 148)}) {
            EXPECT_EQ(colourAt(picture, corner.x(), corner.y()), black)
                << corner.x() << "," << corner.y();
        }

        // Block 5's branch past the exchange, into the flow line above the loop end; then the loop
        // end back to the loop start; then block 13 back to the line above block 3. The first two
        // climb at x 120 and 125, so their upright parts stay apart.
        expectPath(picture, {{96, 376}, {120, 376}, {120, 340}, {180, 340}});
        expectHead(picture, {180, 340}, true, 10, 3, Surroundings::Busy);
        expectPath(picture, {{144, 376}, {125, 376}, {125, 292}, {96, 292}});
        expectHead(picture, {96, 292}, false, 7, 2, Surroundings::Busy);
        expectPath(picture, {{216, 460}, {240, 460}, {240, 172}, {60, 172}});
        expectHead(picture, {60, 172}, false, 10, 3, Surroundings::Busy);

        const std::vector<QPoint> yellowInChart = pixelsOf(picture, chartArea, yellow);
        for (const QPoint& p : yellowInChart) {
            ASSERT_TRUE(active == 5 && blockArea(5).contains(p)) << p.x() << "," << p.y();
        }
        // The loop above also passes when there is no yellow at all; this makes sure that block 5
        // really is lit.
        EXPECT_EQ(yellowInChart.empty(), active == 0);
    }
}
