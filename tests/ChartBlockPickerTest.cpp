/*
 * Checks the translation between points of the chart picture and block numbers 1 to 17, and the
 * picker widget that lies over the picture. The ChartPlaces tests are pure geometry: a point gives
 * a block or 0, a block gives its frame, and a block with an arrow key gives the next block. The
 * picker tests open a real form, send mouse and key events to the picker and read what its handler
 * appended to picked. The picker has to be switched on with setPicking(true) before it is sent
 * those events.
 */
#include "picture/ChartBlockPicker.h"
#include "FormFixture.h"
#include "flowchart/BlockCatalogue.h"
#include "flowchart/ChartView.h"

#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

QPoint placeCentre(int block) {
    const GridCell cell = BlockCatalogue::blockCells().at(block - 1);
    return ChartView::grid.cellCentre(cell.column, cell.row);
}

} // namespace

TEST(ChartPlacesTest, EveryPlaceHoldsItsBoxWithBothBoundsAndNothingAround) {
    for (int block = 1; block <= 17; ++block) {
        SCOPED_TRACE(block);
        const GridCell cell = BlockCatalogue::blockCells().at(block - 1);
        const CornerBox box = blockBox(ChartView::grid, cell.column, cell.row);
        for (const QPoint inside :
             {QPoint(box.left, box.top), QPoint(box.right, box.bottom), placeCentre(block)}) {
            EXPECT_EQ(ChartPlaces::blockAt(inside), block);
        }
        // Each of these points lies one pixel beyond one side, so 0 here together with the corners
        // above fixes the box exactly: right and bottom still belong to it, right + 1 and bottom +
        // 1 do not.
        for (const QPoint outside :
             {QPoint(box.left - 1, box.top), QPoint(box.right + 1, box.bottom),
              QPoint(box.left, box.top - 1), QPoint(box.right, box.bottom + 1)}) {
            EXPECT_EQ(ChartPlaces::blockAt(outside), 0);
        }
        // Around the box as far as the picture shows it, and whole above its
        // lower edge, the dashed selection a pixel further out and its pen
        // included.
        const QRect frame = ChartPlaces::blockFrame(block);
        EXPECT_TRUE(frame.contains(QRect(QPoint(box.left, box.top),
                                         QPoint(box.right, std::min(box.bottom, frame.bottom())))));
        EXPECT_LE(frame.bottom() + 4, ChartView::shownBottom);
        // Frames of neighbouring places never meet.
        for (int other = block + 1; other <= 17; ++other) {
            EXPECT_FALSE(frame.intersects(ChartPlaces::blockFrame(other))) << other;
        }
    }
    EXPECT_TRUE(ChartPlaces::blockFrame(0).isEmpty());
    EXPECT_TRUE(ChartPlaces::blockFrame(18).isEmpty());
}

TEST(ChartPlacesTest, ArrowsMoveAlongColumnsAndAcrossToTheNearestRow) {
    struct Move {
        int from;
        Qt::Key arrow;
        int to;
    };
    // Column 1 holds blocks 1-7, column 2 blocks 8-14, column 3 blocks 15-17.
    const Move moves[] = {
        {1, Qt::Key_Up, 1},      {1, Qt::Key_Down, 2},    {7, Qt::Key_Down, 7},
        {1, Qt::Key_Left, 1},    {3, Qt::Key_Right, 10},  {10, Qt::Key_Left, 3},
        {10, Qt::Key_Right, 17}, {13, Qt::Key_Right, 17}, {17, Qt::Key_Right, 17},
        {17, Qt::Key_Down, 17},  {15, Qt::Key_Up, 15},    {14, Qt::Key_Up, 13},
        {5, Qt::Key_Tab, 5},     {0, Qt::Key_Down, 0},
    };
    // A move with nowhere to go returns the block it started from: 7 down, 1 left and 17 right
    // stay put, as do 0 and a key that is no arrow. Sideways, 3 goes to 10, the third block of
    // each column, while 10 and 13 both land on 17, the last block of the shorter column 3.
    for (const Move& move : moves) {
        EXPECT_EQ(ChartPlaces::neighbour(move.from, move.arrow), move.to)
            << move.from << " key " << move.arrow;
    }
}

class ChartBlockPickerTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->show();
        picker = new ChartBlockPicker(*form, *form->Image1);
        picker->setPickedHandler([this](int block) { picked.push_back(block); });
    }

    // The cast cuts off the fraction: at a zoom of 1.5 a logical 25 becomes 37, not 38.
    QPoint onScreen(QPoint logical) const {
        const double zoom = form->Image1->zoom();
        return QPoint(static_cast<int>(logical.x() * zoom), static_cast<int>(logical.y() * zoom));
    }

    ChartBlockPicker* picker = nullptr;
    std::vector<int> picked;
};

TEST_F(ChartBlockPickerTest, AClickOnAPlacePicksItsBlockAtEveryZoom) {
    picker->setPicking(true);
    for (const int percent : {100, 150, 200}) {
        SCOPED_TRACE(percent);
        form->setZoomPercent(percent);
        picked.clear();
        EXPECT_EQ(picker->geometry(), form->Image1->geometry());
        for (int block = 1; block <= 17; ++block) {
            QTest::mouseClick(picker, Qt::LeftButton, {}, onScreen(placeCentre(block)));
        }
        // Between two places nothing is picked.
        QTest::mouseClick(picker, Qt::LeftButton, {}, onScreen(placeCentre(1) + QPoint(0, 42)));
        // The expected list is exactly 1 to 17 in order, so a right click that picked block 2
        // would show up as an eighteenth entry.
        QTest::mouseClick(picker, Qt::RightButton, {}, onScreen(placeCentre(2)));
        std::vector<int> everyBlock(17);
        std::iota(everyBlock.begin(), everyBlock.end(), 1);
        EXPECT_EQ(picked, everyBlock);
    }
}

TEST_F(ChartBlockPickerTest, ArrowsSelectAndEnterOrSpacePicks) {
    picker->setPicking(true);
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_TRUE(picked.empty()) << "nothing is selected yet";
    // ChartPlaces::neighbour() leaves 0 at 0, so the first arrow with nothing selected follows a
    // rule of the picker's own and selects block 1. The next keys go to 2, to 3 and then across to
    // 10; Up later gives 9.
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(picker->selectedBlock(), 1);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) {
        QTest::keyClick(picker, key);
    }
    EXPECT_EQ(picker->selectedBlock(), 10);
    QTest::keyClick(picker, Qt::Key_Return);
    QTest::keyClick(picker, Qt::Key_Up);
    QTest::keyClick(picker, Qt::Key_Space);
    EXPECT_EQ(picked, (std::vector<int>{10, 9}));
}

TEST_F(ChartBlockPickerTest, ItNeverDrawsOnTheSurfacesAndOffItLetsTheClickHelpAnswer) {
    form->Button1->click();
    form->Button2->click();
    const QImage chart = form->image1Canvas().image();
    picker->setPicking(true);
    picker->selectBlock(5);
    picker->setMarks({{5, ChartBlockPicker::Mark::Wrong}, {6, ChartBlockPicker::Mark::Right}});
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(form->image1Canvas().image(), chart);

    // The frames are there on the screen, and gone with the picker.
    const QImage shown = form->grab().toImage();
    picker->setPicking(false);
    picker->setMarks({});
    EXPECT_FALSE(picker->isVisible());
    EXPECT_NE(form->grab().toImage(), shown);
    EXPECT_EQ(form->image1Canvas().image(), chart);

    // The click goes to Image1 with the picker hidden, so the handler must stay silent and the
    // memo's text must change; the old text is kept here for that comparison.
    const QString heading = form->Memo1->toPlainText();
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, onScreen(placeCentre(2)));
    EXPECT_TRUE(picked.empty());
    EXPECT_NE(form->Memo1->toPlainText(), heading);
}
