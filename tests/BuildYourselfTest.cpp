#include "MainWindowFixture.h"
#include "flowchart/BlockCatalogue.h"
#include "flowchart/ChartView.h"
#include "listing/ListingPanel.h"
#include "model/ExerciseShuffle.h"
#include "modes/BuildYourselfMode.h"
#include "modes/BuildYourselfPanel.h"
#include "picture/BlockNames.h"
#include "picture/BlockTray.h"
#include "picture/ChartBlockPicker.h"
#include "picture/ListingOrderBoard.h"
#include "picture/PictureZoom.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>

#include <random>

namespace {

using Exercise = BuildYourselfMode::Exercise;
using Language = LanguageSwitcher::Language;

// The main window with the exercises, driven as a pupil drives them: clicks
// on the tray and the chart, drags, and keys.
class BuildYourselfTest : public MainWindowFixture {
  protected:
    BuildYourselfMode& mode() const { return window->buildYourself(); }
    BlockTray& tray() const { return mode().tray(); }
    ChartBlockPicker& picker() const { return mode().picker(); }
    ListingOrderBoard& board() const { return mode().board(); }
    double zoom() const { return form().zoomPercent() / 100.0; }
    QImage image() const { return form().image1Canvas().image(); }

    QPoint zoomed(QPoint logical) const {
        return QPoint(static_cast<int>(logical.x() * zoom()),
                      static_cast<int>(logical.y() * zoom()));
    }
    QPoint trayPoint(int block) const {
        return zoomed(BlockTray::slotCentre(mode().placing().traySlot(block)));
    }
    QPoint placePoint(int place) const { return zoomed(ChartPlaces::blockFrame(place).center()); }

    void clickBlockOntoPlace(int block, int place) {
        QTest::mouseClick(&tray(), Qt::LeftButton, {}, trayPoint(block));
        QTest::mouseClick(&picker(), Qt::LeftButton, {}, placePoint(place));
    }
    // Presses on a block in the tray, moves the mouse over the chart and lets
    // go over a place.
    void dragBlockOntoPlace(int block, int place) {
        const QPoint from = trayPoint(block);
        const QPoint to = tray().mapFrom(&form(), picker().mapTo(&form(), placePoint(place)));
        QTest::mousePress(&tray(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&tray(), (from + to) / 2);
        QTest::mouseMove(&tray(), to);
        QTest::mouseRelease(&tray(), Qt::LeftButton, {}, to);
    }
    // Tab into the tray, the arrows to the block, Enter; the arrows to the
    // place, Enter.
    void keyBlockOntoPlace(int block, int place) {
        tray().setFocus();
        for (int k = 0; k < BlockPlacing::blockCount; ++k) {
            QTest::keyClick(&tray(), Qt::Key_Left);
        }
        for (int k = 0; k < BlockPlacing::blockCount && tray().cursorBlock() != block; ++k) {
            QTest::keyClick(&tray(), Qt::Key_Right);
        }
        ASSERT_EQ(tray().cursorBlock(), block);
        QTest::keyClick(&tray(), Qt::Key_Return);
        ASSERT_EQ(mode().chosenBlock(), block);
        const GridCell target = BlockCatalogue::blockCells()[static_cast<std::size_t>(place - 1)];
        for (int k = 0; k < 20 && picker().selectedBlock() != place; ++k) {
            const GridCell at = BlockCatalogue::blockCells()[static_cast<std::size_t>(
                picker().selectedBlock() - 1)];
            const Qt::Key key = at.column < target.column   ? Qt::Key_Right
                                : at.column > target.column ? Qt::Key_Left
                                : at.row < target.row       ? Qt::Key_Down
                                                            : Qt::Key_Up;
            QTest::keyClick(&picker(), key);
        }
        ASSERT_EQ(picker().selectedBlock(), place);
        QTest::keyClick(&picker(), Qt::Key_Return);
    }

    void advanceToNextRunStep() {
        const auto due = clock.nextTick(form().Timer3);
        ASSERT_TRUE(due.has_value());
        advance(*due - clock.now());
    }

    QImage finishedConstruction() {
        form().Button1Click();
        for (int step = 1; step <= 18; ++step) {
            form().Button6Click();
        }
        return image();
    }
};

class BuildYourselfZoomTest : public BuildYourselfTest,
                              public ::testing::WithParamInterface<int> {};

// The chart built by clicks, drags and keys, each a third of the blocks, is
// the construction's finished chart pixel for pixel, at every zoom.
TEST_P(BuildYourselfZoomTest, ARightPlacingIsTheFinishedConstruction) {
    window->setZoomPercent(GetParam());
    const QImage finished = finishedConstruction();
    openWindow();
    window->setZoomPercent(GetParam());
    window->show();
    mode().enter(Exercise::Chart);
    EXPECT_NE(image(), finished);
    for (int block = 1; block <= BlockPlacing::blockCount; ++block) {
        switch (block % 3) {
        case 0:
            clickBlockOntoPlace(block, block);
            break;
        case 1:
            dragBlockOntoPlace(block, block);
            break;
        default:
            keyBlockOntoPlace(block, block);
            break;
        }
        ASSERT_EQ(mode().placing().placeOf(block), block);
    }
    EXPECT_TRUE(mode().placing().isComplete());
    EXPECT_TRUE(image() == finished);
    EXPECT_FALSE(tray().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Zooms, BuildYourselfZoomTest, ::testing::Values(100, 150, 250));

// The line between two blocks stands once both are right, and not before.
// The bottom row's empty places, the connectors' among them, are outlined
// whole above the picture's lower edge.
TEST_F(BuildYourselfTest, TheBottomPlacesAreOutlinedAboveThePicturesLowerEdge) {
    mode().enter(Exercise::Chart);
    const QColor emptyGrey(200, 200, 200);
    int bottomPlaces = 0;
    for (int place = 1; place <= 17; ++place) {
        const GridCell cell = BlockCatalogue::blockCells().at(place - 1);
        const CornerBox box = blockBox(ChartView::grid, cell.column, cell.row);
        if (box.bottom <= ChartView::shownBottom) {
            continue;
        }
        ++bottomPlaces;
        const int centreX = ChartView::grid.columnX(cell.column);
        EXPECT_EQ(QColor(image().pixel(centreX, ChartView::shownBottom)), emptyGrey) << place;
    }
    EXPECT_EQ(bottomPlaces, 2);
}

TEST_F(BuildYourselfTest, TheLineBetweenTwoBlocksAppearsOnceBothStandRight) {
    mode().enter(Exercise::Chart);
    const QColor white(Qt::white);
    // The stub between the loop start (1, 4) and the comparison (1, 5).
    const QPoint onStub(60, 334);
    mode().chooseBlock(5);
    mode().pickPlace(5);
    EXPECT_EQ(form().image1Canvas().pixel(onStub.x(), onStub.y()), white);
    mode().chooseBlock(4);
    mode().pickPlace(3);
    EXPECT_EQ(form().image1Canvas().pixel(onStub.x(), onStub.y()), white);
    mode().chooseBlock(4);
    mode().pickPlace(4);
    EXPECT_EQ(form().image1Canvas().pixel(onStub.x(), onStub.y()), QColor(Qt::black));
    mode().takeBack(4);
    EXPECT_EQ(form().image1Canvas().pixel(onStub.x(), onStub.y()), white);
}

// From the finished chart, any one block moved onto another place: the check
// marks that place alone, and says 15 of 17.
TEST_F(BuildYourselfTest, EverySingleWrongPlacementIsMarkedAndOnlyIt) {
    mode().enter(Exercise::Chart);
    for (int block = 1; block <= BlockPlacing::blockCount; ++block) {
        for (int place = 1; place <= BlockPlacing::blockCount; ++place) {
            if (place == block) {
                continue;
            }
            for (int b = 1; b <= BlockPlacing::blockCount; ++b) {
                mode().chooseBlock(b);
                mode().pickPlace(b);
            }
            picker().selectBlock(block);
            QTest::keyClick(&picker(), Qt::Key_Delete);
            ASSERT_TRUE(mode().placing().inTray(block));
            mode().chooseBlock(block);
            mode().pickPlace(place);
            mode().check();
            const ChartBlockPicker::Marks expected{{place, ChartBlockPicker::Mark::Wrong}};
            ASSERT_EQ(picker().marks(), expected) << block << " on " << place;
            EXPECT_TRUE(mode().message().startsWith(QStringLiteral("Správně 15 ze 17.")));
        }
    }
}

// Random drags, drops beside the chart and takings back: the check counts
// the blocks that stand where the drags left them right.
TEST_F(BuildYourselfTest, TheCheckCountsRandomPlacings) {
    window->show();
    mode().enter(Exercise::Chart);
    std::mt19937 engine(5);
    std::map<int, int> placeOf;
    for (int move = 0; move < 60; ++move) {
        const int block = static_cast<int>(engine() % 17) + 1;
        const int place = static_cast<int>(engine() % 17) + 1;
        if (!mode().placing().inTray(block)) {
            mode().takeBack(block);
            placeOf.erase(block);
            continue;
        }
        dragBlockOntoPlace(block, place);
        std::erase_if(placeOf, [place](const auto& entry) { return entry.second == place; });
        placeOf[block] = place;
        mode().check();
        int right = 0;
        ChartBlockPicker::Marks wrong;
        for (int p = 1; p <= 17; ++p) {
            const auto standing =
                std::find_if(placeOf.begin(), placeOf.end(),
                             [p](const auto& entry) { return entry.second == p; });
            if (standing != placeOf.end()) {
                right += standing->first == p ? 1 : 0;
                if (standing->first != p) {
                    wrong.emplace_back(p, ChartBlockPicker::Mark::Wrong);
                }
            }
        }
        ASSERT_TRUE(mode().message().startsWith(QStringLiteral("Správně %1 ze 17.").arg(right)))
            << mode().message().toStdString();
        ASSERT_EQ(picker().marks(), wrong);
    }
}

TEST_F(BuildYourselfTest, TheHintNamesTheFirstEmptyPlacesBlock) {
    mode().enter(Exercise::Chart);
    mode().chooseBlock(1);
    mode().pickPlace(1);
    QTest::keyClick(&tray(), Qt::Key_H);
    EXPECT_EQ(mode().message(), QStringLiteral("Na místo ve sloupci 1, řádku 2 patří podprogram "
                                               "„Načti hodnoty pole_cisel“."));
    EXPECT_EQ(picker().selectedBlock(), 2);
}

// Ordering by Alt and the arrows: each line is brought up to its place in
// turn; the picture is then the listing walkthrough's.
TEST_F(BuildYourselfTest, ARightOrderIsTheListingWalkthroughsPicture) {
    form().Button2Click();
    const QImage listing = image();
    openWindow();
    window->show();
    mode().enter(Exercise::Listing);
    EXPECT_NE(image(), listing);
    board().setFocus();
    for (int line = 1; line <= ListingOrder::lineCount; ++line) {
        while (board().currentPosition() < mode().listingOrder().positionOf(line)) {
            QTest::keyClick(&board(), Qt::Key_Down);
        }
        while (board().currentPosition() > mode().listingOrder().positionOf(line)) {
            QTest::keyClick(&board(), Qt::Key_Up);
        }
        while (board().currentPosition() > line) {
            QTest::keyClick(&board(), Qt::Key_Up, Qt::AltModifier);
        }
        ASSERT_EQ(mode().listingOrder().lineAt(line), line);
    }
    EXPECT_TRUE(image() == listing);
}

// A line dragged by the mouse follows it; after random drags the check
// marks the first line that stands wrong.
TEST_F(BuildYourselfTest, TheCheckMarksTheFirstWrongLineOfRandomOrders) {
    window->show();
    mode().enter(Exercise::Listing);
    std::mt19937 engine(3);
    const auto rowPoint = [this](int position) {
        const QPoint anchor = ListingPanel::lineAnchor(position);
        return zoomed(QPoint(anchor.x() + 20, anchor.y() + 6) - ListingOrderBoard::area.topLeft());
    };
    for (int trial = 0; trial < 40; ++trial) {
        const int from = static_cast<int>(engine() % 20) + 1;
        const int to = static_cast<int>(engine() % 20) + 1;
        const int line = mode().listingOrder().lineAt(from);
        QTest::mousePress(&board(), Qt::LeftButton, {}, rowPoint(from));
        QTest::mouseMove(&board(), rowPoint(to));
        QTest::mouseRelease(&board(), Qt::LeftButton, {}, rowPoint(to));
        ASSERT_EQ(mode().listingOrder().lineAt(to), line);
        QTest::keyClick(&board(), Qt::Key_Return);
        const int first = mode().listingOrder().firstWrongPosition();
        ASSERT_EQ(board().markedPosition(), first);
        for (int position = 1; position < first; ++position) {
            EXPECT_EQ(mode().listingOrder().lineAt(position) == position ||
                          (position >= 3 && position <= 4) || (position >= 12 && position <= 15),
                      true);
        }
    }
}

TEST_F(BuildYourselfTest, TheSameSeedDealsTheSameExercise) {
    mode().enter(Exercise::Chart);
    std::vector<int> dealt;
    for (int slot = 1; slot <= 17; ++slot) {
        dealt.push_back(mode().placing().dealtBlock(slot));
    }
    mode().enter(Exercise::Listing);
    std::vector<int> lines;
    for (int position = 1; position <= 20; ++position) {
        lines.push_back(mode().listingOrder().lineAt(position));
    }
    openWindow();
    mode().enter(Exercise::Chart);
    for (int slot = 1; slot <= 17; ++slot) {
        EXPECT_EQ(mode().placing().dealtBlock(slot), dealt[static_cast<std::size_t>(slot - 1)]);
    }
    mode().enter(Exercise::Listing);
    for (int position = 1; position <= 20; ++position) {
        EXPECT_EQ(mode().listingOrder().lineAt(position),
                  lines[static_cast<std::size_t>(position - 1)]);
    }
    EXPECT_EQ(dealt, ExerciseShuffle::shuffled(17, seed, ExerciseShuffle::Exercise::Chart));
}

// Esc, or a walkthrough's button, gives the picture back as it was; a run
// in progress waits meanwhile and goes on afterwards.
TEST_F(BuildYourselfTest, LeavingGivesThePictureBackAndTheRunGoesOn) {
    window->show();
    form().Button3Click();
    for (int step = 0; step < 12; ++step) {
        advanceToNextRunStep();
    }
    const QImage before = image();
    const int runStep = form().RunStep;
    mode().enter(Exercise::Chart);
    EXPECT_TRUE(form().walkthroughs().isPaused());
    clickBlockOntoPlace(mode().placing().dealtBlock(1), 3);
    EXPECT_FALSE(clock.nextTick(form().Timer3).has_value());
    advance(60000);
    EXPECT_EQ(form().RunStep, runStep);
    QTest::keyClick(&tray(), Qt::Key_Escape);
    EXPECT_FALSE(mode().isOn());
    EXPECT_TRUE(image() == before);
    EXPECT_FALSE(form().walkthroughs().isPaused());
    advanceToNextRunStep();
    EXPECT_NE(form().RunStep, runStep);

    mode().enter(Exercise::Listing);
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    EXPECT_FALSE(mode().isOn());
    EXPECT_FALSE(board().isVisible());
    EXPECT_EQ(form().BuildStep, 0);
    EXPECT_EQ(form().image1Canvas().pixel(300, 300), QColor(Qt::white));
}

// The zoom and the language change the look, never the pupil's placing.
TEST_F(BuildYourselfTest, ZoomAndLanguageKeepThePlacing) {
    window->show();
    mode().enter(Exercise::Chart);
    for (int block : {1, 2, 9}) {
        mode().chooseBlock(block);
        mode().pickPlace(block == 9 ? 10 : block);
    }
    mode().check();
    window->setZoomPercent(150);
    EXPECT_EQ(tray().geometry(), PictureZoom::zoomed(BlockTray::area, 1.5));
    languages.chooseLanguage(LanguageSwitcher::Language::English);
    EXPECT_EQ(mode().placing().placeOf(9), 10);
    EXPECT_EQ(mode().placing().rightCount(), 2);
    EXPECT_EQ(picker().marks().size(), 1U);
    EXPECT_EQ(mode().panel().checkButton().text(), QStringLiteral("Check"));
    EXPECT_EQ(action("buildChartAction")->text(), QStringLiteral("&Flowchart"));
}

// The tray's slots and the listing's rows, where a click or a drop finds them.
TEST(BuildYourselfGeometryTest, SlotsAndRowsAreFoundWhereTheyStand) {
    const struct {
        QPoint trayPoint;
        int slot;
    } traySlots[] = {{{48, 34}, 1},   {{144, 34}, 2},  {{0, 4}, 1},  {{191, 63}, 2}, {{95, 64}, 3},
                     {{48, 514}, 17}, {{144, 514}, 0}, {{48, 2}, 0}, {{192, 34}, 0}, {{-1, 34}, 0}};
    for (const auto& row : traySlots) {
        EXPECT_EQ(BlockTray::slotAt(row.trayPoint), row.slot)
            << row.trayPoint.x() << ',' << row.trayPoint.y();
        if (row.slot != 0) {
            EXPECT_EQ(BlockTray::slotAt(BlockTray::slotCentre(row.slot)), row.slot);
        }
    }
    const struct {
        QPoint imagePoint;
        int position;
    } listingRows[] = {{{380, 64}, 1},   {{380, 78}, 1},  {{380, 79}, 2}, {{380, 350}, 20},
                       {{380, 363}, 20}, {{380, 364}, 0}, {{380, 63}, 0}, {{355, 70}, 0}};
    for (const auto& row : listingRows) {
        EXPECT_EQ(ListingOrderBoard::positionAt(row.imagePoint), row.position)
            << row.imagePoint.y();
    }
}

// The finished chart answers clicks with the blocks' help, as the chart
// beside the listing does: the left button the symbol, the right the block's
// job here.
TEST_F(BuildYourselfTest, TheFinishedChartAnswersClicksWithItsHelp) {
    window->show();
    mode().enter(Exercise::Chart);
    for (int block = 1; block <= BlockPlacing::blockCount; ++block) {
        mode().chooseBlock(block);
        mode().pickPlace(block);
    }
    EXPECT_EQ(mode().message(), QStringLiteral("Výborně! Všech 17 bloků stojí na svém místě. "
                                               "Kliknutím na blok se zobrazí jeho popis."));
    QTest::mouseClick(&picker(), Qt::LeftButton, {}, placePoint(4));
    EXPECT_EQ(mode().message(), QStringLiteral("blok1,4  ") + BlockCatalogue::description({1, 4}));
    QTest::mouseClick(&picker(), Qt::RightButton, {}, placePoint(4));
    EXPECT_EQ(mode().message(),
              QStringLiteral("blok1,4  ") + BlockCatalogue::explanation({1, 4}, 7));
    EXPECT_TRUE(mode().placing().isComplete());
}

// Keys alone: Delete takes the block on the chosen place back, Esc first
// drops a choice and then leaves; a screen reader hears each block's name and
// the check's words.
TEST_F(BuildYourselfTest, KeysTakeBackDropTheChoiceAndLeave) {
    window->show();
    mode().enter(Exercise::Chart);
    const int first = tray().cursorBlock();
    EXPECT_EQ(tray().accessibleName(),
              QStringLiteral("Blok v zásobníku: ") + BlockNames::name(first, 7));
    mode().chooseBlock(3);
    mode().pickPlace(3);
    picker().selectBlock(3);
    EXPECT_EQ(picker().accessibleName(),
              QStringLiteral("místo ve sloupci 1, řádku 3: přiřazení „zmena:=false“"));
    QTest::keyClick(&picker(), Qt::Key_Delete);
    EXPECT_TRUE(mode().placing().inTray(3));
    QTest::keyClick(&tray(), Qt::Key_Return);
    EXPECT_EQ(mode().chosenBlock(), tray().cursorBlock());
    QTest::keyClick(&picker(), Qt::Key_Escape);
    EXPECT_EQ(mode().chosenBlock(), 0);
    EXPECT_TRUE(mode().isOn());
    QTest::keyClick(&picker(), Qt::Key_Return);
    EXPECT_EQ(mode().message(), QStringLiteral("Správně 0 ze 17."));
    EXPECT_EQ(mode().panel().findChild<QLabel*>()->accessibleName(), mode().message());
    QTest::keyClick(&picker(), Qt::Key_Escape);
    EXPECT_FALSE(mode().isOn());
}

// From the exercise's own buttons Tab goes on to the tray at once, and the
// arrows on the way keep the keys within the exercise, where Enter cannot
// start a walkthrough and so end it.
TEST_F(BuildYourselfTest, TheTrayFollowsTheExercisesButtonsInTheKeysOrder) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const Exercise exercise : {Exercise::Chart, Exercise::Listing}) {
        mode().enter(exercise);
        QWidget* const afterButtons =
            exercise == Exercise::Chart ? static_cast<QWidget*>(&tray()) : &board();
        const auto buttons = mode().panel().findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 3);
        buttons.front()->setFocus();
        for (int k = 0; k < buttons.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), afterButtons);
        for (QPushButton* button : buttons) {
            for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
                button->setFocus();
                for (int k = 0; k < 4; ++k) {
                    QTest::keyClick(QApplication::focusWidget(), arrow);
                    QWidget* focused = QApplication::focusWidget();
                    EXPECT_TRUE(focused == afterButtons || focused == &picker() ||
                                mode().panel().isAncestorOf(focused))
                        << button->objectName().toStdString() << " " << arrow << " "
                        << focused->objectName().toStdString();
                }
            }
        }
        EXPECT_TRUE(mode().isOn());
    }
}

// The selection's dashed frame on the chart shows only while the chart has
// the keys, so that one dashed frame shows where they are.
TEST_F(BuildYourselfTest, OneDashedFrameShowsWhereTheKeysAre) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    mode().enter(Exercise::Chart);
    keyBlockOntoPlace(3, 3);
    ASSERT_TRUE(tray().hasFocus());
    ASSERT_NE(picker().selectedBlock(), 0);
    const auto dashedFramePixels = [](QWidget& widget) {
        const QImage shown = widget.grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                count += shown.pixelColor(x, y) == QColor(0, 0, 128) ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(dashedFramePixels(picker()), 0);
    QTest::keyClick(&tray(), Qt::Key_Return);
    ASSERT_TRUE(picker().hasFocus());
    EXPECT_GT(dashedFramePixels(picker()), 0);
}

// A click on a block standing on the chart chooses it, as the keys do, so
// that Delete takes it back.
TEST_F(BuildYourselfTest, AClickOnAPlacedBlockChoosesItForDelete) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    mode().enter(Exercise::Chart);
    clickBlockOntoPlace(5, 7);
    clickBlockOntoPlace(6, 6);
    ASSERT_EQ(mode().placing().placeOf(5), 7);
    QTest::mouseClick(&picker(), Qt::LeftButton, {}, placePoint(7));
    EXPECT_EQ(mode().chosenBlock(), 5);
    EXPECT_EQ(picker().selectedBlock(), 7);
    ASSERT_EQ(QApplication::focusWidget(), &picker());
    QTest::keyClick(&picker(), Qt::Key_Delete);
    EXPECT_TRUE(mode().placing().inTray(5));
    EXPECT_EQ(mode().placing().placeOf(6), 6);
}

// The tray's frame stays on the block chosen from it whatever redraws the
// tray (the language, the n slider), and never frames the empty slot of a
// block chosen on the chart.
TEST_F(BuildYourselfTest, TheTraysFrameIsOnlyOnAChosenBlockStillInIt) {
    window->show();
    mode().enter(Exercise::Chart);
    const std::function<void()> redraws[] = {
        [this] { testLanguage.switchTo(Language::English); },
        [this] { testLanguage.switchTo(Language::Czech); },
        [this] { form().TrackBar1->setValue(form().TrackBar1->value() == 7 ? 8 : 7); },
    };
    for (const auto& redraw : redraws) {
        mode().chooseBlock(4);
        ASSERT_EQ(tray().chosenBlock(), 4);
        redraw();
        EXPECT_EQ(tray().chosenBlock(), 4);
        mode().pickPlace(4);
        mode().pickPlace(4);
        ASSERT_EQ(mode().chosenBlock(), 4);
        EXPECT_EQ(tray().chosenBlock(), 0);
        redraw();
        EXPECT_EQ(tray().chosenBlock(), 0);
        mode().takeBack(4);
    }
}

} // namespace
