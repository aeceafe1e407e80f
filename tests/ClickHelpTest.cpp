/*
 * Tests the help for the flowchart from the bottom up: the catalogue's texts for each cell, the
 * hit test that turns a pixel into a cell, and the form's mouse handlers that join the two and
 * write to the notes panel. The form tests call the handlers directly with coordinates on the
 * image. Help needs Button1 and then Button2 to be clicked first, which openHelp() does. The
 * handlers share the last click and the last selected block through fields of the form, and a
 * later move is measured from that click.
 */
#include "FormFixture.h"
#include "flowchart/BlockCatalogue.h"
#include "flowchart/HitTest.h"
#include "platform/SystemColors.h"

#include <QStringList>

#include <set>

namespace {

// The first two are the panel's colours at rest. The third is the background after a left click
// and the font colour after a right click.
const QColor notesFace{240, 240, 240};
const QColor notesInk{20, 20, 20};
const QColor helpPaper{240, 240, 180};

// Marks the cells the catalogue lists, which gives the hit test the chart as it stands when
// complete. Columns and rows count from 1.
OneBasedGrid<bool, 10, 10> chartBlocks() {
    OneBasedGrid<bool, 10, 10> exists;
    for (const GridCell cell : BlockCatalogue::blockCells()) {
        exists.set(cell.column, cell.row, true);
    }
    return exists;
}

// --- The catalogue ------------------------------------------------------------

TEST(BlockCatalogueTest, EveryBlockOfTheChartHasBothTextsAndNoOtherCellHasAny) {
    const auto& cells = BlockCatalogue::blockCells();
    // Gathered in a set, so a cell listed twice counts once and 17 is the number of different
    // blocks.
    const std::set<std::pair<int, int>> chart = [&] {
        std::set<std::pair<int, int>> set;
        for (const GridCell cell : cells) {
            set.insert({cell.column, cell.row});
        }
        return set;
    }();
    EXPECT_EQ(chart.size(), 17u);
    // Walks all 100 cells of the grid: 17 must have both texts, and the other 83 must have
    // neither, so a text without a block fails as well.
    for (int column = 1; column <= 10; ++column) {
        for (int row = 1; row <= 10; ++row) {
            const GridCell cell{column, row};
            const bool isBlock = chart.count({column, row}) == 1;
            EXPECT_EQ(!BlockCatalogue::description(cell).isEmpty(), isBlock)
                << column << "," << row;
            EXPECT_EQ(!BlockCatalogue::explanation(cell, 7).isEmpty(), isBlock)
                << column << "," << row;
        }
    }
}

// Within a list each description must equal that of the list's first cell. The set then has to
// hold three texts, which fails if two of the symbol types were given the same one.
TEST(BlockCatalogueTest, BlocksOfOneSymbolTypeShareTheirDescription) {
    const std::vector<std::vector<GridCell>> symbolTypes = {
        {{1, 3}, {1, 6}, {2, 2}, {2, 3}, {2, 4}}, // assignments
        {{1, 5}, {2, 6}},                         // decisions
        {{1, 7}, {2, 1}, {2, 7}},                 // connectors
    };
    std::set<QString> distinct;
    for (const auto& cells : symbolTypes) {
        for (const GridCell cell : cells) {
            EXPECT_EQ(BlockCatalogue::description(cell), BlockCatalogue::description(cells[0]))
                << cell.column << "," << cell.row;
        }
        distinct.insert(BlockCatalogue::description(cells[0]));
    }
    EXPECT_EQ(distinct.size(), symbolTypes.size());
    EXPECT_EQ(BlockCatalogue::description({3, 1}), QStringLiteral("spojka"));
}

TEST(BlockCatalogueTest, SubroutineExplanationIsFourLinesJoinedByCarriageReturnLineFeed) {
    // Had the lines been joined by a bare line feed, the split would give one piece, and the
    // assertion would stop the test before lines[1] is read.
    const QStringList lines = BlockCatalogue::explanation({1, 2}, 7).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Program zde vygeneruje náhodná čísla")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Mohl by vypadat například takto:")));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("  for i:=1 to 7 do"));
    EXPECT_EQ(lines[3], QStringLiteral("    p[i]:=random(10);"));
    // The 7 is part of the example, not the item count.
    EXPECT_EQ(BlockCatalogue::explanation({1, 2}, 10), BlockCatalogue::explanation({1, 2}, 7));
}

// The item count appears twice, as the start of the range and in the values of i: 7 gives "7 do 2"
// and "7,6..2", 10 gives "10 do 2" and "10,9..2".
TEST(BlockCatalogueTest, LoopStartExplanationNamesTheRangeOfTheItemCount) {
    const QString prefix = QStringLiteral(
        "Začátek cyklu s pevným počtem kroků. Zde je použita varianta čítání dolů (od ");
    EXPECT_EQ(BlockCatalogue::explanation({1, 4}, 7),
              prefix + QStringLiteral("7 do 2). Proměnné \"i\" se postupně v tomto cyklu "
                                      "přiřadí hodnoty 7,6..2."));
    EXPECT_EQ(BlockCatalogue::explanation({1, 4}, 10),
              prefix + QStringLiteral("10 do 2). Proměnné \"i\" se postupně v tomto cyklu "
                                      "přiřadí hodnoty 10,9..2."));
}

// --- The hit test -----------------------------------------------------------------

struct HitCase {
    // Becomes part of the test's name, so it may hold just letters and digits and has to differ
    // from case to case.
    const char* name;
    int x;
    int y;
    std::optional<GridCell> expected;
};

class HitTestBounds : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestBounds, FindsTheBlockWhoseBoxHoldsThePoint) {
    const HitCase& c = GetParam();
    EXPECT_EQ(hitTestBlock(FlowGrid{}, chartBlocks(), ConstructionStepButton::Disabled, c.x, c.y),
              c.expected);
}

// The box of block 1,1 runs from 24 to 96 across and from 16 to 64 down, with all four bounds
// inside. Columns follow 120 pixels apart and rows 84, so block 3,3 has its centre at 300,208 and
// its last pixel at 336,232. The box counts, not the drawn shape: the empty corners of a diamond
// or a hexagon are hits too. Between boxes, and in cells of the grid without a block, such as
// column 3, row 4, there is no hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestBounds,
    ::testing::Values(HitCase{"Centre", 60, 40, GridCell{1, 1}},
                      HitCase{"TopLeftBoundIncluded", 24, 16, GridCell{1, 1}},
                      HitCase{"RightAndBottomBoundsIncluded", 96, 64, GridCell{1, 1}},
                      HitCase{"OnePixelLeft", 23, 40, std::nullopt},
                      HitCase{"OnePixelAbove", 60, 15, std::nullopt},
                      HitCase{"OnePixelRight", 97, 40, std::nullopt},
                      HitCase{"OnePixelBelow", 60, 65, std::nullopt},
                      HitCase{"DiamondEmptyCorner", 25, 353, GridCell{1, 5}},
                      HitCase{"HexagonEmptyCorner", 95, 269, GridCell{1, 4}},
                      HitCase{"ConnectorBoxCorner", 24, 568, GridCell{1, 7}},
                      HitCase{"EndTerminalLastPixel", 336, 232, GridCell{3, 3}},
                      HitCase{"BetweenColumns", 120, 124, std::nullopt},
                      HitCase{"BetweenRows", 180, 82, std::nullopt},
                      HitCase{"ColumnThreeRowFour", 300, 292, std::nullopt},
                      HitCase{"ColumnThreeRowSeven", 300, 544, std::nullopt},
                      HitCase{"ColumnFour", 420, 40, std::nullopt},
                      HitCase{"ListingBesideTheChart", 400, 124, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The same point as the case "Centre" above; the enabled step button alone turns the hit into a
// miss.
TEST(HitTest, NoBlockAnswersWhileTheConstructionCanStillAddBlocks) {
    EXPECT_EQ(hitTestBlock(FlowGrid{}, chartBlocks(), ConstructionStepButton::Enabled, 60, 40),
              std::nullopt);
}

// The point lies in the box of cell 1,1, but the empty grid marks no cell as a block, and the
// position alone is not enough.
TEST(HitTest, ACellTheCatalogueDoesNotKnowIsNoHit) {
    EXPECT_EQ(hitTestBlock(FlowGrid{}, {}, ConstructionStepButton::Disabled, 60, 40), std::nullopt);
}

TEST(HitTest, FollowsTheGridValues) {
    // With doubled values the last pixel inside block 1,1 moves from 96,64 to 192,128, so one
    // pixel farther right is a miss. Bounds written as fixed pixels would fail here.
    const FlowGrid doubled{24, 120, 80};
    EXPECT_EQ(hitTestBlock(doubled, chartBlocks(), ConstructionStepButton::Disabled, 192, 128),
              (GridCell{1, 1}));
    EXPECT_EQ(hitTestBlock(doubled, chartBlocks(), ConstructionStepButton::Disabled, 193, 128),
              std::nullopt);
}

// --- Clicks and moves on Image1 ------------------------------------------------------

// The help is seen once "Tvorba algoritmu" has filled the catalogue and
// "Program v Delphi" has shown the panel and disabled the construction's step.
class ClickHelp : public FormFixture {
  protected:
    // The order matters: the first click starts a construction, the second ends the state in which
    // blocks can still be added. Calling it again starts over with the current item count.
    void openHelp() {
        form->Button1->click();
        form->Button2->click();
    }
    NotesPanel& memo() { return *form->Memo1; }
};

// The point 60,124 is the centre of block 1,2, one row of 84 pixels below 60,40. The panel's text
// begins with the block's column and row and two spaces.
TEST_F(ClickHelp, LeftClickShowsTheDescriptionOnPaleYellow) {
    openHelp();
    form->Image1MouseDown(Qt::LeftButton, 60, 124);
    EXPECT_EQ(memo().color(), helpPaper);
    EXPECT_EQ(memo().fontColor(), SystemColors::desktop);
    EXPECT_EQ(memo().toPlainText(),
              QStringLiteral("blok1,2  ") + BlockCatalogue::description({1, 2}));
    EXPECT_EQ(form->SelectedColumn, 1);
    EXPECT_EQ(form->SelectedRow, 2);
    EXPECT_EQ(form->ClickX, 60);
    EXPECT_EQ(form->ClickY, 124);
}

TEST_F(ClickHelp, RightClickShowsTheExplanationOnTheDesktopColourLineByLine) {
    openHelp();
    // The last pixel of block 1,2, 36 right of its centre and 24 below. The number of the block
    // goes in front of the first line and adds no line, so the explanation keeps its four.
    form->Image1MouseDown(Qt::RightButton, 96, 148);
    EXPECT_EQ(memo().color(), SystemColors::desktop);
    EXPECT_EQ(memo().fontColor(), helpPaper);
    const QStringList lines = memo().lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("blok1,2  Program zde vygeneruje")));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("  for i:=1 to 7 do"));
    EXPECT_EQ(lines[3], QStringLiteral("    p[i]:=random(10);"));
}

TEST_F(ClickHelp, MiddleClickOnABlockEmptiesThePanelLikeAClickBesideTheBlocks) {
    openHelp();
    // Fills the panel first, so that the emptying by the middle button can be seen, and leaves the
    // desktop font colour that is checked below.
    form->Image1MouseDown(Qt::LeftButton, 180, 208);
    form->Image1MouseDown(Qt::MiddleButton, 180, 208);
    EXPECT_EQ(memo().color(), notesFace);
    EXPECT_EQ(memo().toPlainText(), QString());
    EXPECT_EQ(memo().fontColor(), SystemColors::desktop);
    EXPECT_EQ(form->SelectedColumn, 2); // the middle click still hit the block
    EXPECT_EQ(form->SelectedRow, 3);
}

TEST_F(ClickHelp, ClickBesideTheBlocksKeepsTheFontColourOfTheLastHelp) {
    openHelp();
    // A right click sets the pale font colour. The miss that follows clears the text and the
    // background but not this colour, and it moves the click position while the selected block
    // stays.
    form->Image1MouseDown(Qt::RightButton, 300, 124);
    ASSERT_TRUE(memo().toPlainText().startsWith(QStringLiteral("blok3,2  ")));
    form->Image1MouseDown(Qt::LeftButton, 300, 292); // column 3, row 4: no block
    EXPECT_EQ(memo().color(), notesFace);
    EXPECT_EQ(memo().fontColor(), helpPaper);
    EXPECT_EQ(memo().toPlainText(), QString());
    EXPECT_EQ(form->SelectedColumn, 3); // a miss keeps the last block
    EXPECT_EQ(form->SelectedRow, 2);
    EXPECT_EQ(form->ClickX, 300);
    EXPECT_EQ(form->ClickY, 292);
}

TEST_F(ClickHelp, NoHelpBeforeTheCatalogueIsFilled) {
    // Disabling the button opens the hit test's other condition, so the catalogue that is still
    // empty is what prevents the help.
    form->Button6->setEnabled(false);
    form->Image1MouseDown(Qt::LeftButton, 60, 40);
    EXPECT_EQ(memo().toPlainText(), QString());
    EXPECT_EQ(form->SelectedColumn, 0);
}

TEST_F(ClickHelp, NoHelpWhileTheConstructionRuns) {
    // Button1 alone fills the catalogue but leaves the construction's step enabled, the opposite
    // of the test above.
    form->Button1->click();
    form->Image1MouseDown(Qt::LeftButton, 60, 40);
    EXPECT_EQ(memo().toPlainText(), QString());
    EXPECT_EQ(form->SelectedColumn, 0);
}

TEST_F(ClickHelp, LoopStartExplanationKeepsTheItemCountOfTheLastConstruction) {
    form->TrackBar1->setValue(10);
    openHelp();
    // Moving the slider does not start a construction, so the explanation of block 1,4 still
    // counts from 10. After the second openHelp() it counts from 4.
    form->TrackBar1->setValue(4);
    form->Image1MouseDown(Qt::RightButton, 60, 292);
    EXPECT_TRUE(memo().toPlainText().endsWith(QStringLiteral("hodnoty 10,9..2.")));
    openHelp();
    form->Image1MouseDown(Qt::RightButton, 60, 292);
    EXPECT_TRUE(memo().toPlainText().endsWith(QStringLiteral("hodnoty 4,3..2.")));
}

struct MoveCase {
    const char* name;
    int dx;
    int dy;
    bool restoresHeading;
};

// Takes the parameter through WithParamInterface because ClickHelp already brings the test base
// class; TestWithParam would add a second one.
class HelpAfterMove : public ClickHelp, public ::testing::WithParamInterface<MoveCase> {};

// The distance is the sum of the steps across and down, not the straight line. 10 and 5 make 15
// and keep the help, 10 and 6 make 16 and end it. 8 and 8 also make 16 and end it, though the
// straight line is only about 11 pixels.
TEST_P(HelpAfterMove, StaysWithinFifteenPixelsOfTheClick) {
    const MoveCase& c = GetParam();
    openHelp();
    form->Image1MouseDown(Qt::LeftButton, 60, 124);
    const QString help = memo().toPlainText();
    form->Image1MouseMove(60 + c.dx, 124 + c.dy);
    if (c.restoresHeading) {
        EXPECT_EQ(memo().toPlainText(), QStringLiteral("POZNÁMKY:"));
        EXPECT_EQ(memo().color(), notesFace);
        EXPECT_EQ(memo().fontColor(), notesInk);
    } else {
        EXPECT_EQ(memo().toPlainText(), help);
        EXPECT_EQ(memo().color(), helpPaper);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpAfterMove,
                         ::testing::Values(MoveCase{"RightTenDownFive", 10, 5, false},
                                           MoveCase{"RightTenDownSix", 10, 6, true},
                                           MoveCase{"LeftFifteen", -15, 0, false},
                                           MoveCase{"UpSixteen", 0, -16, true},
                                           MoveCase{"LeftEightUpEight", -8, -8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click position starts at 0,0, so a move to 10,5 counts as 15 and writes nothing, while 10,6
// counts as 16. The panel is emptied first so that the written heading can be told from one
// already there.
TEST_F(ClickHelp, BeforeAnyPressTheDistanceCountsFromTheTopLeftCorner) {
    form->Memo1->clear();
    form->Image1MouseMove(10, 5);
    EXPECT_EQ(memo().toPlainText(), QString());
    form->Image1MouseMove(10, 6);
    EXPECT_EQ(memo().toPlainText(), QStringLiteral("POZNÁMKY:"));
}

// The handler does not remember that it has restored the heading: each move beyond the limit
// replaces whatever the panel holds, here a line put there between two moves.
TEST_F(ClickHelp, EveryFartherMoveWritesTheHeadingAgain) {
    form->Image1MouseMove(100, 100);
    form->Memo1->setPlainText(QStringLiteral("i3 = 4"));
    form->Image1MouseMove(101, 100);
    EXPECT_EQ(memo().toPlainText(), QStringLiteral("POZNÁMKY:"));
}

} // namespace
