/*
 * Checks the flowchart's decision and loop symbols twice over: first the geometry functions'
 * numbers, then the pixels BlockPainter leaves on a Canvas. Each case table feeds both a geometry
 * test and a drawing test, so the expected path and arrow head are written once and must hold for
 * both. Single tests then cover fills, labels, the shared hexagon and a grid of another size. The
 * expected numbers are absolute pixels for a default FlowGrid, where cell (2, 3) is centred on
 * (180, 208), columns lie 120 apart and rows 84, so a change to those defaults shifts nearly every
 * row of the tables.
 */
#include "DrawingProbes.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/SymbolGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DrawingProbes;
using namespace SymbolGeometry;

namespace {

// Turns the points into text so that a failed comparison prints both whole paths, not just the
// fact that they differ.
std::string describe(const std::vector<QPoint>& path) {
    std::string text;
    for (const QPoint& point : path) {
        text += "(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ") ";
    }
    return text;
}

// The tip stands between the wings, giving the two strokes of the head as one path; swapped wings
// therefore count as a difference.
std::string describe(const ArrowHead& head) {
    return describe({head.tip, head.firstWing, head.tip, head.secondWing});
}

struct DecisionCase {
    std::string name;
    // A yesBelow of 1 puts "ano" at the bottom and "ne" at the side; 0 and -1 swap them. Only a
    // branchLeft of 1 leaves by the left corner, so -1 goes right like 0. branchRows is relative
    // to the block's row, while branchColumn is a column number. The branch levels out 36 above
    // the centre of the row it reaches: Repeat goes from row 6 by -3 to row 3, centred on 208,
    // hence y 172.
    int column, row, yesBelow, branchLeft, branchRows, branchColumn;
    Label bottom;
    Label side;
    std::vector<QPoint> path;
    ArrowHead head;
};

// These two must stay above decisionCases: variables of one source file are initialised in order
// of definition, and the table reads both while it is built.
const QString ano = QStringLiteral("ano");
const QString ne = QStringLiteral("ne");

// The decisions of the sorting chart, a left branch in cell (2, 3), and the
// cases where a comparison or a flag's "any other value" decides.
const std::vector<DecisionCase> decisionCases = {
    {"PairInOrder",
     1,
     5,
     1,
     0,
     0,
     2,
     {ano, {64, 398}},
     {ne, {99, 362}},
     {{96, 376}, {120, 376}, {120, 340}, {180, 340}},
     {{180, 340}, {170, 343}, {170, 337}}},
    {"Repeat",
     2,
     6,
     -1,
     -1,
     -3,
     1,
     {ne, {184, 482}},
     {ano, {219, 446}},
     {{216, 460}, {240, 460}, {240, 172}, {60, 172}},
     {{60, 172}, {70, 175}, {70, 169}}},
    {"LeftBranch",
     2,
     3,
     1,
     1,
     0,
     1,
     {ano, {184, 230}},
     {ne, {123, 194}},
     {{144, 208}, {120, 208}, {120, 172}, {60, 172}},
     {{60, 172}, {70, 175}, {70, 169}}},
    {"YesBelowZero",
     2,
     3,
     0,
     0,
     1,
     3,
     {ne, {184, 230}},
     {ano, {219, 194}},
     {{216, 208}, {240, 208}, {240, 256}, {300, 256}},
     {{300, 256}, {290, 259}, {290, 253}}},
    {"BranchLeftMinusOne",
     2,
     3,
     1,
     -1,
     1,
     1,
     {ano, {184, 230}},
     {ne, {219, 194}},
     {{216, 208}, {240, 208}, {240, 256}, {60, 256}},
     {{60, 256}, {70, 259}, {70, 253}}},
    {"LeftBranchToTheRight",
     1,
     3,
     1,
     1,
     1,
     3,
     {ano, {64, 230}},
     {ne, {3, 194}},
     {{24, 208}, {0, 208}, {0, 256}, {300, 256}},
     {{300, 256}, {290, 259}, {290, 253}}},
    {"OwnColumnFromLeft",
     2,
     3,
     1,
     1,
     0,
     2,
     {ano, {184, 230}},
     {ne, {123, 194}},
     {{144, 208}, {120, 208}, {120, 172}, {180, 172}},
     {{180, 172}, {170, 175}, {170, 169}}},
    {"OwnColumnFromRight",
     2,
     3,
     1,
     0,
     0,
     2,
     {ano, {184, 230}},
     {ne, {219, 194}},
     {{216, 208}, {240, 208}, {240, 172}, {180, 172}},
     {{180, 172}, {190, 175}, {190, 169}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecisionCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const DecisionCase& row, std::ostream* out) {
    *out << row.name;
}

} // namespace

// Its instantiated suite carries the prefix WorkedAndEdgeCases/, so the plain TEST cases named
// DecisionTest form a separate suite and do not clash with this fixture.
class DecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecisionTest, LabelsBranchAndHead) {
    const DecisionCase& c = GetParam();
    const FlowGrid grid;
    const DecisionLabels labels = decisionLabels(grid, c.column, c.row, c.yesBelow, c.branchLeft);
    EXPECT_EQ(labels.bottom.text.toStdString(), c.bottom.text.toStdString());
    EXPECT_EQ(labels.bottom.at, c.bottom.at);
    EXPECT_EQ(labels.side.text.toStdString(), c.side.text.toStdString());
    EXPECT_EQ(labels.side.at, c.side.at);
    const Branch branch =
        decisionBranch(grid, c.column, c.row, c.branchLeft, c.branchRows, c.branchColumn);
    EXPECT_EQ(describe(branch.path), describe(c.path));
    EXPECT_EQ(describe(branch.head), describe(c.head));
}

// The drawn branch follows its path to the tip, and the head's wings stand on
// the side it came from.
TEST_P(DecisionTest, DrawsTheBranchEndingInItsHead) {
    const DecisionCase& c = GetParam();
    // Tall enough for the lowest label, at y 482 in Repeat, and wide enough for the tips at x 300.
    Canvas canvas(QSize(400, 560));
    BlockPainter painter(canvas, FlowGrid{});
    painter.DrawDecisionBlock(c.column, c.row, 0, c.yesBelow, c.branchLeft, c.branchRows,
                              c.branchColumn, {}, QStringLiteral("x"), {});
    expectRestingState(canvas);
    expectPath(canvas, c.path);
    // A first wing left of the tip means that the branch arrived from the left. The head is 10
    // long and spreads 3 to either side, as in {180, 340} with wings at x 170 and y 343 and 337.
    expectHead(canvas, c.head.tip, c.head.firstWing.x() < c.head.tip.x(), 10, 3);
    for (const Label& label : {c.bottom, c.side}) {
        EXPECT_TRUE(hasInk(canvas, textCell(canvas, label.at, label.text)))
            << label.text.toStdString();
    }
}

// The case name becomes part of the test name, so names must be unique within the table and hold
// only letters and digits here.
INSTANTIATE_TEST_SUITE_P(WorkedAndEdgeCases, DecisionTest, ::testing::ValuesIn(decisionCases),
                         [](const auto& info) { return info.param.name; });

// With no rows to travel the branch turns at one unit above its own block
// box, and to its own column it ends on the block's own entry stub.
TEST(DecisionTest, BranchWithNoRowsTurnsAboveItsOwnCorner) {
    const FlowGrid grid;
    const Branch branch = decisionBranch(grid, 2, 3, 0, 0, 2);
    // Point 2 is the corner where the vertical leg ends and the last horizontal leg begins.
    EXPECT_EQ(branch.path[2].y(), 208 - 36);
    EXPECT_EQ(branch.path.back(), QPoint(180, 172));
    // The stub spans y 184 up to 160, so the branch's end at 172 meets it exactly halfway.
    EXPECT_EQ(entryStub(grid, 2, 3, SymbolHeight::Boxed).to.y(), 160);
    EXPECT_EQ(entryStub(grid, 2, 3, SymbolHeight::Boxed).from.y(), 184);
}

// The labels come after the brush went back to white: a highlighted diamond
// keeps its "ano" and "ne" on white.
TEST(DecisionTest, HighlightedDiamondKeepsItsLabelsOnWhite) {
    Canvas canvas(QSize(400, 300));
    BlockPainter painter(canvas, FlowGrid{});
    const QString top = QStringLiteral("a");
    const QString middle = QStringLiteral("x");
    const QString bottom = QStringLiteral("c");
    painter.DrawDecisionBlock(2, 3, 1, 1, 0, 0, 2, top, middle, bottom);
    expectRestingState(canvas);
    // The diamond reaches 36 to each side and 24 up and down, so these three points lie just
    // inside its left, top and bottom corners.
    EXPECT_EQ(colourAt(canvas, 150, 208), yellow);
    EXPECT_EQ(colourAt(canvas, 180, 187), yellow);
    EXPECT_EQ(colourAt(canvas, 180, 229), yellow);
    EXPECT_EQ(colourAt(canvas, 144, 208), black);
    EXPECT_EQ(colourAt(canvas, 216, 208), black);
    EXPECT_EQ(colourAt(canvas, 180, 184), black);
    // Tells a diamond from a filled box: 4 above the centre line the left edge is at 180 - 36 * 20
    // / 24 = 150, so x 146 is already outside.
    EXPECT_EQ(colourAt(canvas, 146, 204), white);
    // The first point lies outside the diamond, whose left edge at y 189 is about 172, so yellow
    // there comes from the text's own background and shows that the block's texts are written
    // while the brush is still yellow.
    for (const QPoint at : {QPoint(169, 189), QPoint(154, 201), QPoint(169, 213)}) {
        EXPECT_EQ(colourAt(canvas, at.x(), at.y()), yellow) << at.x() << "," << at.y();
    }
    // Both label origins are outside the diamond, so a label written with the yellow brush would
    // show up here.
    for (const QPoint at : {QPoint(184, 230), QPoint(219, 194)}) {
        EXPECT_EQ(colourAt(canvas, at.x(), at.y()), white) << at.x() << "," << at.y();
    }
    // Rules out the white above being due to labels that were never written.
    EXPECT_TRUE(hasInk(canvas, textCell(canvas, {184, 230}, ano)));
    EXPECT_TRUE(hasInk(canvas, textCell(canvas, {219, 194}, ne)));
}

namespace {

struct LoopEndCase {
    std::string name;
    // branchOffset lengthens the first run by 5 per step from a base of 24: in the left-hand cases
    // -1 gives 19, 0 gives 24 and 1 gives 29. Unlike a decision's branch, the return ends level
    // with the centre of the row it reaches, so row 5 with branchRows -1 ends at y 292.
    int column, row, branchOffset, branchLeft, branchRows, branchColumn;
    std::vector<QPoint> path;
    ArrowHead head;
};

// The corner reached depends on where the first run ends. From column 1 it ends at x 120, short of
// column 3's left corner at 264, and arrives there; in RightCornerUpTwoRows it ends at 240, beyond
// the left corner at 144, and turns back to the right corner at 216.
const std::vector<LoopEndCase> loopEndCases = {
    {"BackToLoopStart",
     2,
     5,
     -1,
     1,
     -1,
     1,
     {{144, 376}, {125, 376}, {125, 292}, {96, 292}},
     {{96, 292}, {103, 294}, {103, 290}}},
    {"RightCornerUpTwoRows",
     2,
     3,
     0,
     0,
     -2,
     2,
     {{216, 208}, {240, 208}, {240, 40}, {216, 40}},
     {{216, 40}, {223, 42}, {223, 38}}},
    {"LeftCornerUpTwoRows",
     2,
     3,
     1,
     1,
     -2,
     2,
     {{144, 208}, {115, 208}, {115, 40}, {144, 40}},
     {{144, 40}, {137, 42}, {137, 38}}},
    {"OffsetZeroRunsTwentyFour",
     2,
     5,
     0,
     1,
     -1,
     1,
     {{144, 376}, {120, 376}, {120, 292}, {96, 292}},
     {{96, 292}, {103, 294}, {103, 290}}},
    {"OffsetOneRunsTwentyNine",
     2,
     5,
     1,
     1,
     -1,
     1,
     {{144, 376}, {115, 376}, {115, 292}, {96, 292}},
     {{96, 292}, {103, 294}, {103, 290}}},
    {"RightCornerToTheRight",
     1,
     5,
     0,
     0,
     -1,
     3,
     {{96, 376}, {120, 376}, {120, 292}, {264, 292}},
     {{264, 292}, {257, 294}, {257, 290}}},
    {"BranchLeftMinusOneIsRight",
     2,
     3,
     0,
     -1,
     -2,
     2,
     {{216, 208}, {240, 208}, {240, 40}, {216, 40}},
     {{216, 40}, {223, 42}, {223, 38}}},
};

void PrintTo(const LoopEndCase& row, std::ostream* out) {
    *out << row.name;
}

} // namespace

class LoopEndTest : public ::testing::TestWithParam<LoopEndCase> {};

TEST_P(LoopEndTest, ReturnsToTheNearCornerOfTheLoopStart) {
    const LoopEndCase& c = GetParam();
    const Branch branch = loopReturnBranch(FlowGrid{}, c.column, c.row, c.branchOffset,
                                           c.branchLeft, c.branchRows, c.branchColumn);
    EXPECT_EQ(describe(branch.path), describe(c.path));
    EXPECT_EQ(describe(branch.head), describe(c.head));
}

TEST_P(LoopEndTest, DrawsTheReturnEndingInItsHead) {
    const LoopEndCase& c = GetParam();
    Canvas canvas(QSize(400, 560));
    BlockPainter painter(canvas, FlowGrid{});
    painter.DrawLoopEndBlock(c.column, c.row, 1, c.branchOffset, c.branchLeft, c.branchRows,
                             c.branchColumn, {}, QStringLiteral("x"), {});
    expectRestingState(canvas);
    expectPath(canvas, c.path);
    // A return's head is smaller than a decision's: 7 long and 2 to either side.
    expectHead(canvas, c.head.tip, c.head.firstWing.x() < c.head.tip.x(), 7, 2);
}

INSTANTIATE_TEST_SUITE_P(WorkedAndEdgeCases, LoopEndTest, ::testing::ValuesIn(loopEndCases),
                         [](const auto& info) { return info.param.name; });

namespace {

// The hexagon of the loop symbols in cell (2, 3), plain or highlighted.
void expectHexagon(const Canvas& canvas, const Colour& fill) {
    // The lower right corner is probed at x 203, one pixel left of the upper right one at 204.
    for (const QPoint corner : {QPoint(144, 208), QPoint(156, 232), QPoint(203, 232),
                                QPoint(216, 208), QPoint(204, 184), QPoint(156, 184)}) {
        EXPECT_EQ(colourAt(canvas, corner.x(), corner.y()), black)
            << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(colourAt(canvas, 143, 208), white);
    EXPECT_EQ(colourAt(canvas, 150, 208), fill);
    EXPECT_EQ(colourAt(canvas, 210, 208), fill);
    // The first two points lie one pixel inside the slanting left edge, which is at x 154 for y
    // 188 and at x 148 for y 200, so here the texts begin within the outline.
    for (const QPoint at : {QPoint(155, 188), QPoint(149, 200), QPoint(155, 212)}) {
        EXPECT_EQ(colourAt(canvas, at.x(), at.y()), fill) << at.x() << "," << at.y();
    }
    // Each stub is 24 long with its far end left unpainted: the upper one inks 184 up to 161 and
    // the lower one 232 down to 255, which is why 160 and 256 are expected white below.
    expectPath(canvas, {{180, 161}, {180, 184}});
    expectPath(canvas, {{180, 232}, {180, 255}});
    EXPECT_EQ(colourAt(canvas, 180, 160), white);
    EXPECT_EQ(colourAt(canvas, 180, 256), white);
}

} // namespace

TEST(LoopStartTest, DrawsTheHexagonWithItsTextsAndStubs) {
    // Each pass needs a fresh canvas, or the yellow or white of one pass would be judged over the
    // drawing of the other.
    for (const int highlight : {0, 1}) {
        Canvas canvas(QSize(400, 300));
        BlockPainter painter(canvas, FlowGrid{});
        painter.DrawLoopStartBlock(2, 3, highlight, 0, 0, 2, 1, QStringLiteral("T"),
                                   QStringLiteral("M"), QStringLiteral("B"));
        expectRestingState(canvas);
        expectHexagon(canvas, highlight > 0 ? yellow : white);
    }
}

// Cell, highlight and texts are the same in both drawings and only the four integers differ, so
// comparing the whole images shows whether they leave any trace.
TEST(LoopStartTest, IgnoresItsFourIntegers) {
    Canvas usual(QSize(400, 300));
    BlockPainter(usual, FlowGrid{})
        .DrawLoopStartBlock(2, 3, 1, 0, 0, 2, 1, QStringLiteral(" i := 7"),
                            QStringLiteral("downto 2 do"), {});
    Canvas other(QSize(400, 300));
    BlockPainter(other, FlowGrid{})
        .DrawLoopStartBlock(2, 3, 1, 9, 9, 9, 9, QStringLiteral(" i := 7"),
                            QStringLiteral("downto 2 do"), {});
    EXPECT_TRUE(usual.image() == other.image());
}

TEST(LoopEndTest, DrawsTheSameHexagonAsTheLoopStart) {
    Canvas canvas(QSize(400, 300));
    BlockPainter painter(canvas, FlowGrid{});
    // With no rows to travel and column 3 as its goal, the return leaves the right corner at x 216
    // and runs away from the hexagon, clear of the pixels that are probed.
    painter.DrawLoopEndBlock(2, 3, 1, 0, 0, 0, 3, QStringLiteral("T"), QStringLiteral("M"),
                             QStringLiteral("B"));
    expectHexagon(canvas, yellow);
}

// At a unit of 6 the plain outward run of a right-hand return ends exactly at
// the left corner of the next column's loop start; only a run strictly beyond
// it turns back to the right corner.
TEST(LoopEndTest, AReturnEndingLevelWithTheLeftCornerArrivesThere) {
    // A unit of 6 halves the symbols and the spacing, with column 1 centred on x 60 and row 1 on y
    // 40, but the outward run stays 24 long.
    const FlowGrid grid{6, 60, 40};
    const Branch branch = loopReturnBranch(grid, 1, 3, 0, 0, -1, 2);
    // The right corner is at 60 + 18 = 78 and the run ends at 78 + 24 = 102; column 2's left
    // corner is at 120 - 18 = 102 as well. The last leg therefore has no length and its point
    // appears twice, while the head still needs a direction and takes its wings on the left, at x
    // 95.
    EXPECT_EQ(describe(branch.path), describe({{78, 124}, {102, 124}, {102, 82}, {102, 82}}));
    EXPECT_EQ(describe(branch.head), describe(ArrowHead{{102, 82}, {95, 84}, {95, 80}}));
}
