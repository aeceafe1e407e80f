/*
 * Tests the checks that measure a program's flow chart and listing, each of which returns the
 * blocks or lines at fault, so an empty result means nothing was found. The first tests run them
 * over the taught sort and its faults, and compare the geometry they rely on with the pixels
 * really drawn. Then a small hand-made chart is damaged in one way at a time, and each damage has
 * to be reported by the check for it and by no other. The last test ties the listing's area to the
 * layout of the form.
 */
#include "flowchart/ChartChecks.h"
#include "FormFixture.h"
#include "TestLanguage.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/ChartGeometry.h"
#include "flowchart/ChartView.h"
#include "listing/ListingChecks.h"
#include "listing/ListingPanel.h"
#include "model/SmallPrograms.h"
#include "model/TaughtProgram.h"
#include "picture/ChartImage.h"
#include "platform/Canvas.h"
#include "shell/window/ZoomSteps.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Pairs = std::vector<std::pair<int, int>>;
using Numbers = std::vector<int>;
using Kind = BlockKind;
constexpr FlowGrid grid = ChartView::grid;
using ZoomSteps::percents;

TEST(ChartChecks, TheSortAndEachOfItsFaultsPassEveryCheckInBothLanguages) {
    TestLanguage language;
    for (const auto each : {TestLanguage::Language::Czech, TestLanguage::Language::English}) {
        language.switchTo(each);
        for (int number = 0; number <= ProgramFaults::count(); ++number) {
            SCOPED_TRACE(testing::Message() << "fault " << number << ", language " << int(each));
            const Program& sort =
                TaughtProgram::compiled(*ProgramFaults::fromNumber(number)).program;
            EXPECT_EQ(ChartChecks::linesMissingTheirBlock(sort, grid), Pairs{});
            EXPECT_EQ(ChartChecks::linesCrossingBlocks(sort, grid), Pairs{});
            EXPECT_EQ(ChartChecks::blocksWithTextOutside(sort, grid, percents), Numbers{});
            EXPECT_EQ(ListingChecks::linesTooWide(sort, percents), Numbers{});
            EXPECT_EQ(ListingChecks::linesBelowTheArea(sort, percents), Numbers{});
        }
    }
}

// The points of a horizontal or vertical run, both ends included.
std::vector<QPoint> pointsOf(const SymbolGeometry::Segment& run) {
    // Each coordinate of the step is the sign of the difference, -1, 0 or 1: from (5, 9) to (5, 6)
    // the step is (0, -1) and the points are (5, 9), (5, 8), (5, 7), (5, 6). A slanted run whose
    // sides differ in length would never meet run.to, and the loop would not end; a run of no
    // length gives one point.
    const QPoint step((run.to.x() > run.from.x()) - (run.to.x() < run.from.x()),
                      (run.to.y() > run.from.y()) - (run.to.y() < run.from.y()));
    std::vector<QPoint> points{run.from};
    while (points.back() != run.to) {
        points.push_back(points.back() + step);
    }
    return points;
}

// The checks measure the chart by the lines and letters its blocks draw: on
// the sort drawn, every point of every line's path is black, and at 300 %
// every letter (written in red) lies in a box the checks take for a text,
// and every such box holds letters.
TEST(ChartChecks, MeasureTheChartAsItIsDrawn) {
    Canvas lines(ChartImage::size);
    Canvas letters(ChartImage::size, Qt::white, 3.0);
    letters.setFontColor(Qt::red);
    BlockPainter linePainter(lines, grid);
    BlockPainter letterPainter(letters, grid);
    // Only the symbols go to this canvas, and the red font keeps their letters apart from whatever
    // is drawn in another colour.
    letterPainter.setParts({BlockParts::Symbol});
    const Program& sort = TaughtProgram::program();
    std::vector<SymbolGeometry::Segment> runs;
    std::vector<QRect> inkBoxes;
    for (int number = 1; number <= sort.blockCount(); ++number) {
        const SortChart::SortBlock block =
            SortChart::chartBlock(sort.block(number), 10, SortChart::Wording::Listing);
        SortChart::drawBlock(linePainter, block, 0);
        SortChart::drawBlock(letterPainter, block, 0);
        for (const ChartGeometry::OutgoingLine& line : ChartGeometry::outgoingLines(block, grid)) {
            // Neighbouring points of a path are joined into runs, so four points give three; a
            // path of one point or none adds nothing.
            for (std::size_t k = 1; k < line.path.size(); ++k) {
                runs.push_back({line.path[k - 1], line.path[k]});
            }
        }
        for (const ChartGeometry::PlacedText& text : ChartGeometry::texts(block, grid)) {
            // A text without ink gets no box: no letter could ever fall into it, and the count of
            // empty boxes at the end would fail.
            if (const QRect ink = letters.deviceTextInk(text.at, text.text); !ink.isEmpty()) {
                inkBoxes.push_back(ink);
            }
        }
    }
    for (const auto& run : runs) {
        for (const QPoint& point : pointsOf(run)) {
            ASSERT_EQ(lines.pixel(point.x(), point.y()), QColor(Qt::black))
                << "line point " << point.x() << "," << point.y();
        }
    }
    const QImage& drawn = letters.image();
    std::vector<int> lettersIn(inkBoxes.size(), 0);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != qRgb(255, 0, 0)) {
                continue;
            }
            // The boxes and x, y are both in device pixels of the canvas drawn at 3.0. Where boxes
            // overlap, the pixel counts for the first one found.
            const auto box = std::ranges::find_if(
                inkBoxes, [&](const QRect& ink) { return ink.contains(x, y); });
            ASSERT_NE(box, inkBoxes.end()) << "a letter at " << x << "," << y;
            ++lettersIn[std::size_t(box - inkBoxes.begin())];
        }
    }
    EXPECT_EQ(std::ranges::count(lettersIn, 0), 0);
}

// A loop in column 1 whose way back goes up its left side to the loop
// head, and a connector on to the end in column 2.
Program smallChart() {
    // The last two arguments are the next block and the branch: the loop head goes on to 3 and
    // leaves to 5, the loop end goes on to 5 and back to 2. Both name blocks counted from 1, while
    // blocks is indexed from 0, so blocks[3] is block 4.
    Program chart = SmallPrograms::program(
        {SmallPrograms::block(Kind::Start, {}, 2),
         SmallPrograms::block(Kind::LoopHead, "i := 1 to n do", 3, 5),
         SmallPrograms::block(Kind::Assignment, "pp:=p[i];", 4),
         SmallPrograms::block(Kind::LoopEnd, "konec cyklu i", 5, 2),
         SmallPrograms::block(Kind::ConnectorOut, {}, 6),
         SmallPrograms::block(Kind::ConnectorIn, {}, 7), SmallPrograms::block(Kind::End, {}, 0)});
    // The third number takes the way back two rows up to the loop head; with -1 it stops a row
    // short, which one of the cases below uses.
    chart.blocks[3].route = {0, 1, -2, 1};
    chart.blocks[4].connector = 1;
    chart.blocks[5].connector = 1;
    chart.blocks[5].column = 2;
    chart.blocks[5].row = 1;
    chart.blocks[6].column = 2;
    chart.blocks[6].row = 2;
    return chart;
}

// One way to damage smallChart() and what each check must then report. Pairs hold the block a line
// leaves and the block it names or crosses; the numbers are blocks for textOutside and listing
// lines for the other two, all counted from 1.
struct Broken {
    const char* what;
    std::function<void(Program&)> change;
    Pairs missingTheirBlock;
    Pairs crossingBlocks;
    Numbers textOutside;
    Numbers tooWide;
    Numbers belowTheArea;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the name of the case
// instead of the struct's raw bytes.
void PrintTo(const Broken& row, std::ostream* out) {
    *out << row.what;
}

class BrokenChart : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenChart, IsFoundByTheCheckForIt) {
    const Broken& row = GetParam();
    Program chart = smallChart();
    row.change(chart);
    EXPECT_EQ(ChartChecks::linesMissingTheirBlock(chart, grid), row.missingTheirBlock);
    EXPECT_EQ(ChartChecks::linesCrossingBlocks(chart, grid), row.crossingBlocks);
    EXPECT_EQ(ChartChecks::blocksWithTextOutside(chart, grid, percents), row.textOutside);
    EXPECT_EQ(ListingChecks::linesTooWide(chart, percents), row.tooWide);
    EXPECT_EQ(ListingChecks::linesBelowTheArea(chart, percents), row.belowTheArea);
}

// The sound chart comes first with nothing to report, so whatever a later case finds comes from
// its change. Naming 5 as the block after 3, for example, gives {3, 5}, since the line drawn still
// ends at 4.
INSTANTIATE_TEST_SUITE_P(
    EachCheck, BrokenChart,
    ::testing::Values(Broken{"sound", [](Program&) {}, {}, {}, {}, {}, {}},
                      Broken{"a flow line that ends above the block it names",
                             [](Program& p) { p.blocks[2].next = 5; },
                             {{3, 5}},
                             {},
                             {},
                             {},
                             {}},
                      Broken{"a way back that arrives a row below its loop head",
                             [](Program& p) { p.blocks[3].route[2] = -1; },
                             {{4, 2}},
                             {},
                             {},
                             {},
                             {}},
                      Broken{"a loop head whose exit is not its loop end's",
                             [](Program& p) { p.blocks[1].branch = 7; },
                             {{2, 7}},
                             {},
                             {},
                             {},
                             {}},
                      Broken{"a connector that leads to another number",
                             [](Program& p) { p.blocks[5].connector = 2; },
                             {{5, 6}},
                             {},
                             {},
                             {},
                             {}},
                      Broken{"a way back run through the loop's body",
                             [](Program& p) { p.blocks[3].route[0] = -5; },
                             {},
                             {{4, 4}, {4, 2}, {4, 3}},
                             {},
                             {},
                             {}},
                      Broken{"a statement too long for its box",
                             [](Program& p) { p.blocks[2].text = "pp:=p[i]+p[i-1]+p[i+1];"; },
                             {},
                             {},
                             {3},
                             {},
                             {}},
                      Broken{"a listing line too long for the panel",
                             [](Program& p) {
                                 p.listing[2].text =
                                     "writeln(p[1], p[2], p[3], p[4], p[5], p[6], p[7]);";
                             },
                             {},
                             {},
                             {},
                             {3},
                             {}},
                      Broken{"more listing lines than the panel holds",
                             [](Program& p) {
                                 p.listing.resize(24, {0, "end;"});
                             },
                             {},
                             {},
                             {},
                             {},
                             {24}}));

TEST(ChartChecks, AStatementThatFitsItsBoxAtNormalSizeRunsOutOfItAt300Percent) {
    Program chart = smallChart();
    chart.blocks[2].text = "p[i]:=p[i]+p[i]";
    // Each array holds a single size, which keeps the two answers apart: a text that passes at 100
    // % can still fail at 300 %, so one size cannot stand for the others.
    const int normal[] = {100};
    const int largest[] = {300};
    EXPECT_EQ(ChartChecks::blocksWithTextOutside(chart, grid, normal), Numbers{});
    EXPECT_EQ(ChartChecks::blocksWithTextOutside(chart, grid, largest), Numbers{3});
}

// The listing's area is the image's right part: inside the frame the
// emptied image gets, and above the notes panel standing over the image.
class ListingAreaTest : public FormFixture {};

TEST_F(ListingAreaTest, IsThePartOfTheImageRightOfTheChartAboveTheNotes) {
    const QRect& area = ListingPanel::area;
    EXPECT_EQ(area.left(), ListingPanel::lineAnchor(1).x());
    // QRect::right() and bottom() are the last column and row inside. In an image 560 wide the
    // frame takes column 559, so the area ends at 558. Likewise bottom() + 1 is the first row of
    // the notes, and subtracting the image's y turns the memo's position into one within the
    // image.
    EXPECT_EQ(area.right(), ChartImage::size.width() - 2);
    EXPECT_EQ(area.bottom() + 1, form->Memo1->y() - form->Image1->y());
}

} // namespace
