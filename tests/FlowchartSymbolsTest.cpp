/*
 * Checks flowchart symbols in two stages: first the arithmetic that turns a grid cell into points,
 * then the pixels that the painter leaves on a canvas. The symbols share one table, in which each
 * entry holds a drawing function, pixels to look at and texts to find. One parameterised test runs
 * the table with several highlight values. Nearly all of it uses the cell in column 2, row 3,
 * whose centre is (180, 208), so the numbers in the tables can be compared with each other.
 */
#include "DrawingProbes.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/SymbolGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace DrawingProbes;
using namespace SymbolGeometry;

// Columns are 10 units apart and rows 7, counted from the centre of cell (1, 1). A block reaches 3
// units to each side of its centre and 2 up and down.
TEST(FlowGridTest, CellCentresAndBlockBoxFollowTheUnit) {
    const FlowGrid grid;
    EXPECT_EQ(grid.cellCentre(1, 1), QPoint(60, 40));
    // With a unit of 12: 60 + 120 = 180 across and 40 + 2 * 84 = 208 down.
    EXPECT_EQ(grid.cellCentre(2, 3), QPoint(180, 208));
    EXPECT_EQ(grid.cellCentre(3, 7), QPoint(300, 544));
    EXPECT_EQ(blockBox(grid, 2, 3), (CornerBox{144, 184, 216, 232}));

    // Unit 24 with the first centre at (10, 20), so cell (2, 3) lies at 10 + 240 = 250 and 20 + 2
    // * 168 = 356. The origin is given separately and does not grow with the unit.
    const FlowGrid doubled{24, 10, 20};
    EXPECT_EQ(doubled.cellCentre(2, 3), QPoint(250, 356));
    EXPECT_EQ(blockBox(doubled, 2, 3), (CornerBox{178, 308, 322, 404}));
}

TEST(FlowGridTest, TextAnchorsAndStubsAtCellTwoThree) {
    const FlowGrid grid;
    using Anchors = std::array<QPoint, 3>;
    // The lines of text are 12 apart and start 4 pixels inside the box's top-left corner (144,
    // 184).
    EXPECT_EQ(textAnchors(grid, 2, 3, TextLayout::Process),
              (Anchors{QPoint(148, 188), QPoint(148, 200), QPoint(148, 212)}));
    // The left edge slants from (156, 184) to (132, 232), 6 to the left for every 12 down, and the
    // anchors follow it: 155, 149, 143.
    EXPECT_EQ(textAnchors(grid, 2, 3, TextLayout::Output),
              (Anchors{QPoint(155, 188), QPoint(149, 200), QPoint(143, 212)}));
    EXPECT_EQ(textAnchors(grid, 2, 3, TextLayout::Loop),
              (Anchors{QPoint(155, 188), QPoint(149, 200), QPoint(155, 212)}));
    // The first and last line start at the same x and the middle one further left, where the
    // symbol is wider.
    EXPECT_EQ(textAnchors(grid, 2, 3, TextLayout::Decision),
              (Anchors{QPoint(169, 189), QPoint(154, 201), QPoint(169, 213)}));
    EXPECT_EQ(terminalTextAnchor(grid, 2, 3), QPoint(149, 200));
    EXPECT_EQ(connectorNumberAnchor(grid, 2, 3), QPoint(177, 200));

    // Stubs end 48 from the centre for both heights, at y 160 and 256. Only the inner end moves,
    // from 24 off the centre for a boxed symbol to 12 for a round one.
    EXPECT_EQ(entryStub(grid, 2, 3, SymbolHeight::Boxed), (Segment{{180, 184}, {180, 160}}));
    EXPECT_EQ(exitStub(grid, 2, 3, SymbolHeight::Boxed), (Segment{{180, 232}, {180, 256}}));
    EXPECT_EQ(entryStub(grid, 2, 3, SymbolHeight::Round), (Segment{{180, 196}, {180, 160}}));
    EXPECT_EQ(exitStub(grid, 2, 3, SymbolHeight::Round), (Segment{{180, 220}, {180, 256}}));
}

// The whole grid stays left of the listing, which starts at x = 360.
TEST(FlowGridTest, TheGridEndsLeftOfTheListing) {
    const FlowGrid grid;
    int right = 0;
    // The parallelogram reaches 48 to the right of its centre where a box reaches 36, so in the
    // last column it comes nearest to the listing: 300 + 48 = 348.
    for (const QPoint& corner : parallelogram(grid, 3, 7)) {
        right = std::max(right, corner.x());
    }
    EXPECT_EQ(right, 348);
    // One unit is half the height of a round symbol, so one in row 7 ends at 544 + 12 = 556.
    EXPECT_EQ(grid.rowY(7) + grid.scale, 556);
}

namespace {

// Ink and Paper are fixed colours, while the colour meant by Fill depends on the highlight and is
// settled in expected().
enum class Expect { Ink, Paper, Fill };

struct Probe {
    int x;
    int y;
    Expect expect;
};

// The name also becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct PlainSymbol {
    std::string name;
    std::function<void(BlockPainter&, int highlight)> draw;
    std::vector<Probe> probes;
    // Texts the symbol writes, with the top-left corner of each.
    std::vector<std::pair<QPoint, QString>> texts;
};

// At namespace scope, so the drawing functions in the table can use them without capturing
// anything.
const QString top = QStringLiteral("Top");
const QString middle = QStringLiteral("Mid");
const QString bottom = QStringLiteral("Bot");

// The flow stubs of a boxed symbol in cell (2, 3): up to y 160 and down to
// y 256, the end points left out.
const std::vector<Probe> boxedStubs = {{180, 161, Expect::Ink}, {180, 160, Expect::Paper},
                                       {180, 255, Expect::Ink}, {180, 256, Expect::Paper},
                                       {180, 184, Expect::Ink}, {180, 232, Expect::Ink}};

// Takes its own copy of the probes, so the shared tables stay as they are. The same holds for
// join().
std::vector<Probe> withBoxedStubs(std::vector<Probe> probes) {
    probes.insert(probes.end(), boxedStubs.begin(), boxedStubs.end());
    return probes;
}

// The box from (144, 184) to (216, 232) leaves out its right and bottom edge: the last inked
// column is 215 and the last row 231, and x = 216 is already paper.
const std::vector<Probe> boxCorners = {{144, 184, Expect::Ink},   {215, 184, Expect::Ink},
                                       {144, 231, Expect::Ink},   {215, 231, Expect::Ink},
                                       {150, 186, Expect::Fill},  {212, 228, Expect::Fill},
                                       {216, 208, Expect::Paper}, {216, 231, Expect::Paper}};

std::vector<Probe> join(std::vector<Probe> first, const std::vector<Probe>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The circle of a connector in cell (2, 3): box (168, 196) to (192, 220).
const std::vector<Probe> connectorCircle = {{168, 208, Expect::Ink},   {191, 208, Expect::Ink},
                                            {167, 208, Expect::Paper}, {192, 208, Expect::Paper},
                                            {172, 214, Expect::Fill},  {187, 214, Expect::Fill}};

// The stadium of a terminal in cell (2, 3): caps from x 144 to 215, straight
// edges at y 196 and 219, fill without seams between caps and middle.
const std::vector<Probe> stadium = {
    {144, 208, Expect::Ink},   {215, 208, Expect::Ink},  {143, 208, Expect::Paper},
    {216, 208, Expect::Paper}, {170, 196, Expect::Ink},  {170, 219, Expect::Ink},
    {190, 196, Expect::Ink},   {190, 219, Expect::Ink},  {170, 220, Expect::Paper},
    {146, 208, Expect::Fill},  {213, 208, Expect::Fill}, {156, 216, Expect::Fill},
    {203, 216, Expect::Fill},  {156, 198, Expect::Fill}, {203, 198, Expect::Fill},
    {180, 216, Expect::Fill}};

// The symbols differ in their stubs: boxed ones have both, ConnectorIn and StartTerminal only the
// one below, ConnectorOut and EndTerminal only the one above. For the single-stub symbols a paper
// probe on the other side shows that no second stub was drawn.
std::vector<PlainSymbol> plainSymbols() {
    const std::vector<std::pair<QPoint, QString>> processTexts = {
        {{148, 188}, top}, {{148, 200}, middle}, {{148, 212}, bottom}};
    // A subroutine has the process box and texts plus two inner bars at x 146 and 213, with one
    // column of fill between each bar and the outline. The output symbol's lower edge lies on y
    // 232 and not on 231 as in a box. The leading spaces in the terminal texts belong to the text
    // that is measured.
    return {
        {"Process",
         [](BlockPainter& p, int h) { p.DrawProcessBlock(2, 3, h, top, middle, bottom); },
         withBoxedStubs(boxCorners), processTexts},
        {"Subroutine",
         [](BlockPainter& p, int h) { p.DrawSubroutineBlock(2, 3, h, top, middle, bottom); },
         withBoxedStubs(join(boxCorners, {{146, 220, Expect::Ink},
                                          {213, 220, Expect::Ink},
                                          {145, 220, Expect::Fill},
                                          {214, 220, Expect::Fill},
                                          {147, 220, Expect::Fill}})),
         processTexts},
        {"Output",
         [](BlockPainter& p, int h) { p.DrawOutputBlock(2, 3, h, top, middle, bottom); },
         withBoxedStubs({{132, 232, Expect::Ink},
                         {203, 232, Expect::Ink},
                         {228, 184, Expect::Ink},
                         {156, 184, Expect::Ink},
                         {170, 232, Expect::Ink},
                         {190, 184, Expect::Ink},
                         {131, 232, Expect::Paper},
                         {229, 184, Expect::Paper},
                         {200, 228, Expect::Fill},
                         {210, 190, Expect::Fill}}),
         {{{155, 188}, top}, {{149, 200}, middle}, {{143, 212}, bottom}}},
        {"ConnectorIn",
         [](BlockPainter& p, int h) { p.DrawConnectorIn(2, 3, h, 7); },
         join(connectorCircle, {{180, 221, Expect::Ink},
                                {180, 255, Expect::Ink},
                                {180, 256, Expect::Paper},
                                {180, 194, Expect::Paper}}),
         {{{177, 200}, QStringLiteral("7")}}},
        {"ConnectorOut",
         [](BlockPainter& p, int h) { p.DrawConnectorOut(2, 3, h, 7); },
         join(connectorCircle, {{180, 161, Expect::Ink},
                                {180, 195, Expect::Ink},
                                {180, 160, Expect::Paper},
                                {180, 222, Expect::Paper}}),
         {{{177, 200}, QStringLiteral("7")}}},
        {"StartTerminal",
         [](BlockPainter& p, int h) { p.DrawStartTerminal(2, 3, h); },
         join(stadium, {{180, 221, Expect::Ink},
                        {180, 255, Expect::Ink},
                        {180, 256, Expect::Paper},
                        {180, 194, Expect::Paper}}),
         {{{149, 200}, QStringLiteral("    začátek")}}},
        {"EndTerminal",
         [](BlockPainter& p, int h) { p.DrawEndTerminal(2, 3, h); },
         join(stadium, {{180, 161, Expect::Ink},
                        {180, 195, Expect::Ink},
                        {180, 160, Expect::Paper},
                        {180, 222, Expect::Paper}}),
         {{{149, 200}, QStringLiteral("     konec")}}},
    };
}

// The test library finds this by the argument's type, so it has to stay in the same namespace as
// the struct. It makes a failure name the symbol.
void PrintTo(const PlainSymbol& symbol, std::ostream* out) {
    *out << symbol.name;
}

Colour expected(Expect expect, int highlight) {
    switch (expect) {
    case Expect::Ink:
        return black;
    case Expect::Paper:
        return white;
    case Expect::Fill:
        // Only values above zero highlight, so -1 looks like 0 and 2 looks like 1.
        return highlight > 0 ? yellow : white;
    }
    // The switch covers all three values, so this is there only to give every path a result.
    return {};
}

} // namespace

class PlainSymbolTest : public ::testing::TestWithParam<std::tuple<PlainSymbol, int>> {};

// Each symbol is first drawn highlighted and then again with the flag under
// test, so a plain drawing also shows that it covers an earlier highlight.
TEST_P(PlainSymbolTest, DrawsItsShapeTextsAndStubsAtCellTwoThree) {
    const auto& [symbol, highlight] = GetParam();
    // Leaves room around the symbol, since the probes go as far as x 229 and y 256.
    Canvas canvas(QSize(400, 300));
    BlockPainter painter(canvas, FlowGrid{});
    symbol.draw(painter, 1);
    expectRestingState(canvas);
    symbol.draw(painter, highlight);
    expectRestingState(canvas);

    for (const Probe& probe : symbol.probes) {
        EXPECT_EQ(colourAt(canvas, probe.x, probe.y), expected(probe.expect, highlight))
            << "at " << probe.x << "," << probe.y;
    }
    for (const auto& [at, text] : symbol.texts) {
        // The top-left pixel of a text cell must have the symbol's fill, so a text that brought a
        // white patch into a highlighted symbol would fail.
        EXPECT_EQ(colourAt(canvas, at.x(), at.y()), expected(Expect::Fill, highlight))
            << "background of " << text.toStdString();
        // Checks only that something was written in the cell, not which letters.
        EXPECT_TRUE(hasInk(canvas, textCell(canvas, at, text))) << text.toStdString();
    }
}

// Seven symbols with four highlight values give 28 tests.
INSTANTIATE_TEST_SUITE_P(AllPlainSymbols, PlainSymbolTest,
                         ::testing::Combine(::testing::ValuesIn(plainSymbols()),
                                            ::testing::Values(-1, 0, 1, 2)),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so -1 is spelled out, as
                             // in Process_highlight_minus1.
                             const int highlight = std::get<1>(info.param);
                             return std::get<0>(info.param).name + "_highlight_" +
                                    (highlight < 0 ? "minus" + std::to_string(-highlight)
                                                   : std::to_string(highlight));
                         });

TEST(PlainSymbolTest, EmptyTextsLeaveNoPatch) {
    Canvas canvas(QSize(400, 300));
    BlockPainter painter(canvas, FlowGrid{});
    painter.DrawProcessBlock(2, 3, 0, {}, {}, {});
    Canvas reference(QSize(400, 300));
    // The same block with only a middle text, to show how far writing one text reaches.
    BlockPainter(reference, FlowGrid{}).DrawProcessBlock(2, 3, 0, {}, QStringLiteral("x"), {});
    // Only the middle text's cell differs: the empty ones filled nothing.
    const QRect middleCell = textCell(canvas, {148, 200}, QStringLiteral("x"));
    // The bounds keep just inside the outline, x 145 to 214 and y 185 to 230.
    for (int y = 185; y < 231; ++y) {
        for (int x = 145; x < 215; ++x) {
            if (!middleCell.contains(x, y)) {
                ASSERT_EQ(colourAt(canvas, x, y), colourAt(reference, x, y)) << x << "," << y;
            }
        }
    }
    // Covers the same area with the middle cell included, which the loop had to skip.
    EXPECT_FALSE(hasInk(canvas, QRect(145, 185, 70, 46)));
}

// Blocks in neighbouring rows join: the exit stub of one and the entry stub of
// the next overlap and run from the first block's bottom edge to the second's
// top edge.
TEST(PlainSymbolTest, StubsOfNeighbouringRowsFormOneLine) {
    Canvas canvas(QSize(200, 400));
    BlockPainter painter(canvas, FlowGrid{});
    painter.DrawProcessBlock(1, 3, 0, {}, QStringLiteral("a"), {});
    painter.DrawProcessBlock(1, 4, 0, {}, QStringLiteral("b"), {});
    // Row 3 has its box down to y 231 and its stub on to 256. Row 4 starts its stub at 244 and its
    // box at 268. The stubs share 244 to 256, so the line has no gap.
    expectPath(canvas, {{60, 231}, {60, 268}});
}

// The start is fixed at 3 left of the centre whatever the number's length, so a two-digit number
// extends further to the right.
TEST(PlainSymbolTest, AConnectorNumberStartsLeftOfTheCentre) {
    Canvas canvas(QSize(400, 300));
    BlockPainter painter(canvas, FlowGrid{});
    painter.DrawConnectorIn(2, 3, 0, 10);
    const QRect cell = textCell(canvas, {177, 200}, QStringLiteral("10"));
    EXPECT_EQ(colourAt(canvas, 177, 200), white);
    EXPECT_GT(cell.right(), 183);
    EXPECT_TRUE(hasInk(canvas, QRect(177, 200, 4, cell.height())));
    // The two areas lie on either side of the centre, x 177 to 180 and 183 to the cell's end, so a
    // number cut off after its first digit would fail. The width is right() - 182 because right()
    // is itself the last column.
    EXPECT_TRUE(hasInk(canvas, QRect(183, 200, cell.right() - 182, cell.height())));
}

// Repeats the box and stub checks with another unit and origin, which shows that the painter takes
// its sizes from the grid and has none fixed for unit 12.
TEST(PlainSymbolTest, GeometryFollowsTheGridUnit) {
    Canvas canvas(QSize(500, 500));
    BlockPainter painter(canvas, FlowGrid{24, 10, 20});
    painter.DrawProcessBlock(2, 3, 1, {}, {}, {});
    // Centre (250, 356), box (178, 308) to (322, 404), stubs to y 260 and 452.
    EXPECT_EQ(colourAt(canvas, 178, 308), black);
    // The right and bottom edge are left out at this size too, so the last inked corner is one
    // less than (322, 404).
    EXPECT_EQ(colourAt(canvas, 321, 403), black);
    EXPECT_EQ(colourAt(canvas, 200, 380), yellow);
    EXPECT_EQ(colourAt(canvas, 250, 261), black);
    // The stub's end point is left out here as well: ink at 261 and paper at 260, and below it ink
    // at 451 and paper at 452.
    EXPECT_EQ(colourAt(canvas, 250, 260), white);
    EXPECT_EQ(colourAt(canvas, 250, 451), black);
    EXPECT_EQ(colourAt(canvas, 250, 452), white);
}
