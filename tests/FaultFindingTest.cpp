/*
 * Plants each known fault in the sorting program and checks what becomes visible of it, from
 * single pixels up to the whole window. The first tests compare faulty and right drawings and
 * texts without any mode. Next the mode runs on a bare form with a recording view, then inside the
 * full window, where answers arrive by direct call, action, mouse click or key. The last tests
 * cover the command line, the exports and the step sentences. Faults are addressed by number from
 * 1, and entering a fault comes before answering, running or revealing it.
 */
#include "modes/FaultFinding.h"
#include "FormFixture.h"
#include "MainWindowFixture.h"
#include "export/ChartExport.h"
#include "export/TraceExport.h"
#include "flowchart/BlockCatalogue.h"
#include "flowchart/ChartView.h"
#include "flowchart/FlowGrid.h"
#include "flowchart/SortChart.h"
#include "listing/ListingPanel.h"
#include "model/ProgramFault.h"
#include "model/SortFaults.h"
#include "model/TaughtProgram.h"
#include "model/TraceRows.h"
#include "modes/FaultFindingView.h"
#include "modes/PracticeMode.h"
#include "picture/ChartBlockPicker.h"
#include "shell/commandline/CommandLine.h"
#include "shell/modes/FaultFindingControls.h"
#include "texts/FaultTexts.h"
#include "texts/StepSentence.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Faults are numbered from 1 without gaps, so each lookup up to count() yields a value and is
// dereferenced without a check. The result is in number order.
std::vector<ProgramFault> everyPlantedFault() {
    std::vector<ProgramFault> faults;
    for (int number = 1; number <= ProgramFaults::count(); ++number) {
        faults.push_back(*ProgramFaults::fromNumber(number));
    }
    return faults;
}

// The chart beside the listing with no block highlighted and no line marked,
// as the listing walkthrough leaves it.
QImage faultChartPicture(ManualClock& clock, ProgramFault fault, int itemCount, int zoom) {
    // A new form for each picture keeps settings of an earlier fault or zoom out of this one.
    TForm1 form(clock, 1);
    form.setZoomPercent(zoom);
    form.TrackBar1->setValue(itemCount);
    form.setProgramFault(fault);
    // Zoom, item count and fault are all set by now, so both drawings show them. The image is
    // returned by value and outlives the form, which ends with this function.
    form.DrawSortFlowchart(0);
    form.DrawListing(0);
    return form.image1Canvas().image();
}

// Inside the faulty block's box, its outline left out, or in the listing
// line's row: a text that reached the outline would give the block away.
bool insideFaultyPlaces(QPoint device, ProgramFault fault, double scale) {
    // The count stays at 7 although the pictures are drawn with 2, 7 and 10 items. Only the column
    // and row are read from the block, so this relies on a block keeping its cell whatever the
    // count.
    const auto block =
        SortChart::sortBlock(ProgramFaults::faultyBlock(fault), 7, SortChart::Wording::Listing);
    const CornerBox box = blockBox(FlowGrid{}, block->column, block->row);
    // Rounded up, so that the whole outline is left out: 1 pixel at scale 1 and 2 pixels at scale
    // 1.5.
    const int outline = static_cast<int>(std::ceil(scale));
    // The box excludes its right and bottom edge while a QRect built from two points includes its
    // second point, hence the extra 1. A box from x 144 to 216 gives 145 to 214 at scale 1, and
    // 218 to 321 at scale 1.5.
    const QRect blockInside(QPoint(static_cast<int>(box.left * scale) + outline,
                                   static_cast<int>(box.top * scale) + outline),
                            QPoint(static_cast<int>(box.right * scale) - outline - 1,
                                   static_cast<int>(box.bottom * scale) - outline - 1));
    const QPoint line = ListingPanel::lineAnchor(ProgramFaults::faultyListingLine(fault));
    // The row reaches from the line's anchor to x = 792 and is 15 high before scaling. At scale
    // 1.5 the height of 22.5 is cut to 22.
    const QRect lineRow(static_cast<int>(line.x() * scale), static_cast<int>(line.y() * scale),
                        static_cast<int>((792 - line.x()) * scale), static_cast<int>(15 * scale));
    return blockInside.contains(device) || lineRow.contains(device);
}

// The parameters are the item count and the zoom in percent, in that order.
class FaultChartPixels : public ::testing::TestWithParam<std::tuple<int, int>> {
  protected:
    // Shared by all the pictures of one test and outliving each form built on it.
    ManualClock clock;
};

TEST_P(FaultChartPixels, TheFaultyChartDiffersOnlyInsideTheFaultyBlockAndItsListingLine) {
    const auto [itemCount, zoom] = GetParam();
    const double scale = zoom / 100.0;
    const QImage right = faultChartPicture(clock, ProgramFault::None, itemCount, zoom);
    for (const ProgramFault fault : everyPlantedFault()) {
        SCOPED_TRACE(ProgramFaults::number(fault));
        const QImage faulty = faultChartPicture(clock, fault, itemCount, zoom);
        // The loops below read both pictures at the same coordinates, so a difference in size has
        // to stop the test here.
        ASSERT_EQ(faulty.size(), right.size());
        int changed = 0;
        int outside = 0;
        for (int y = 0; y < right.height(); ++y) {
            for (int x = 0; x < right.width(); ++x) {
                if (faulty.pixel(x, y) != right.pixel(x, y)) {
                    ++changed;
                    outside += insideFaultyPlaces({x, y}, fault, scale) ? 0 : 1;
                }
            }
        }
        // Without this a fault that is not drawn at all would pass, since no changed pixel also
        // means none outside.
        EXPECT_GT(changed, 0);
        EXPECT_EQ(outside, 0);
    }
}

// Ten items put a two-digit number into the texts, and 150 percent makes the scaled coordinates
// fall on fractions, where rounding could let a text reach the outline.
INSTANTIATE_TEST_SUITE_P(AtTwoZooms, FaultChartPixels,
                         ::testing::Values(std::tuple{7, 100}, std::tuple{2, 100},
                                           std::tuple{10, 150}));

// Walks through all blocks and all listing lines for each fault, so it finds a missing change as
// well as a change in the wrong place.
TEST(FaultTexts, EachFaultChangesOneBlockAndOneListingLineWrittenAsTheRightOnes) {
    // The block text is one whole text out of a block's three, and the listing line includes its
    // indentation. Both are compared in full, so leading spaces count.
    struct Case {
        ProgramFault fault;
        const char* blockText;
        const char* listingLine;
    };
    // The expected texts are those for 7 items. That is why the loop that starts too low reads i
    // := 6 and the one that runs too far reads 7 downto 1.
    const Case cases[] = {
        {SortFaults::reversedComparison, "p[i] < p[i-1]", "        if p[i] < pp then"},
        {SortFaults::swapFlagNeverCleared, "zmena:=true", "     zmena := true;"},
        {SortFaults::swapFlagNeverSet, "zmena:=false", "              zmena := false;"},
        {SortFaults::loopDownToOne, "downto 1 do", "     for i := 7 downto 1 do"},
        {SortFaults::loopStartsBelowN, " i := 6", "     for i := 6 downto 2 do"},
        {SortFaults::exchangeWithoutHeldValue, "p[i-1]:=p[i];", "              p[i-1] := p[i];"},
    };
    for (const Case& c : cases) {
        const int faulty = ProgramFaults::faultyBlock(c.fault);
        for (int block = 1; block <= SortChart::blockCount; ++block) {
            const auto wrong = SortChart::sortBlock(block, 7, SortChart::Wording::Listing, c.fault);
            const auto right = SortChart::sortBlock(block, 7, SortChart::Wording::Listing);
            const QStringList texts{wrong->topText, wrong->middleText, wrong->bottomText};
            // Both sides are truth values: the faulty block must differ from the right one, and
            // every other block must be equal to it.
            EXPECT_EQ(block == faulty,
                      texts != QStringList({right->topText, right->middleText, right->bottomText}));
            if (block == faulty) {
                // A list's contains() compares whole entries, so a text with anything added before
                // or after it would not match.
                EXPECT_TRUE(texts.contains(QString::fromUtf8(c.blockText)));
                // A different symbol shape would point at the faulty block before anyone had read
                // it.
                EXPECT_EQ(wrong->symbol, right->symbol);
            }
        }
        for (int line = 1; line <= ListingPanel::lineCount; ++line) {
            const QString text = ListingPanel::listingLine(line, 7, c.fault);
            if (line == ProgramFaults::faultyListingLine(c.fault)) {
                EXPECT_EQ(text, QString::fromUtf8(c.listingLine));
            } else {
                EXPECT_EQ(text, ListingPanel::listingLine(line, 7));
            }
        }
    }
}

// What the mode tells the window, in order, for a mode on the picture alone.
class ToldView : public FaultFindingView {
  public:
    // Each call only adds a word to the list, so a test can compare both which calls came and in
    // what order.
    void showState() override { told.push_back("state"); }
    void explain() override { told.push_back("explain"); }
    void closeExplanation() override { told.push_back("close"); }
    void retranslate() override { told.push_back("texts"); }
    // Open to the tests, which clear it between steps so that each comparison holds only the calls
    // since then.
    std::vector<std::string> told;
};

class FaultFindingOnThePicture : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        // Needs the form, so the base class has to be set up first.
        mode = std::make_unique<FaultFinding>(form->stage(), form->walkthroughs(), seed);
        mode->setView(&view);
    }
    void TearDown() override {
        // The mode works on the form's stage and walkthroughs, so it goes before the base class
        // takes down the fixture.
        mode.reset();
        FormFixture::TearDown();
    }
    std::unique_ptr<FaultFinding> mode;
    // Members are destroyed in reverse order, which would end the view before the mode that points
    // to it. The reset in TearDown prevents that.
    ToldView view;
};

// The mode needs no window: it plants the fault in the run and asks its view
// to explain only once the fault is found, and to close the explanation
// whenever a fault is replaced or the mode is left.
TEST_F(FaultFindingOnThePicture, PlantsTheFaultInTheRunAndTellsItsViewWhatChanged) {
    using Told = std::vector<std::string>;
    mode->enter(SortFaults::loopStartsBelowN);
    EXPECT_EQ(form->sortRun().fault(), SortFaults::loopStartsBelowN);
    EXPECT_TRUE(mode->picker().isPicking());
    // The explanation is closed even on the first entry, when none has been shown yet.
    EXPECT_EQ(view.told, (Told{"close", "state"}));
    view.told.clear();
    mode->answer(1);
    mode->answer(ProgramFaults::faultyBlock(SortFaults::loopStartsBelowN));
    // The wrong answer gives one "state". The right one gives "state" and then "explain", so the
    // view already shows the solved state when it is asked to explain.
    EXPECT_EQ(view.told, (Told{"state", "state", "explain"}));
    EXPECT_EQ(mode->verdictText(), QStringLiteral("Správně, chyba je v bloku %1.")
                                       .arg(ProgramFaults::faultyBlock(mode->fault())));
    EXPECT_TRUE(mode->explanationText().contains(QStringLiteral("i := 6")));
    view.told.clear();
    // Entered without leaving first: the new fault replaces the old one in the run and the solved
    // state is reset.
    mode->enter(SortFaults::swapFlagNeverSet);
    EXPECT_EQ(form->sortRun().fault(), SortFaults::swapFlagNeverSet);
    EXPECT_FALSE(mode->isSolved());
    mode->leave();
    // Two pairs, the first from replacing the fault and the second from leaving.
    EXPECT_EQ(view.told, (Told{"close", "state", "close", "state"}));
    EXPECT_EQ(form->sortRun().fault(), ProgramFault::None);
    EXPECT_FALSE(mode->picker().isPicking());
}

// Reaches the mode through the real window, so these tests also cover the actions, the score label
// and the explanation box.
class FaultFindingTest : public MainWindowFixture {
  protected:
    FaultFinding& mode() const { return window->faultFinding(); }
    QMessageBox* explanationBox() const { return window->faultFindingControls().explanationBox(); }
    QString scoreShown() const {
        // Read from the label, found by its object name, so the tests see what is on the screen
        // and not only the mode's own count. Renaming the label would break the lookup.
        return window->findChild<QLabel*>(QStringLiteral("faultScoreLabel"))->text();
    }
    // Runs until the run ends or stops itself, on the virtual clock.
    void runToItsEnd() {
        form().TrackBar2->setValue(20);
        form().Button3Click();
        // The step button stays enabled while the run can go on. The guard allows 5000 advances of
        // 50, so a run that never stops ends in a failed expectation and not in a hang.
        for (int guard = 0; guard < 5000 && form().Button4->isEnabled(); ++guard) {
            advance(50);
        }
    }
};

TEST_F(FaultFindingTest, TheChartAndListingShowTheFaultWhileOnAndTheRightProgramAfter) {
    form().Button2Click();
    // Taken before the fault is planted. After leaving, the picture must equal it pixel for pixel,
    // so nothing of the fault may stay behind.
    const QImage before = form().image1Canvas().image();
    const int line = ProgramFaults::faultyListingLine(SortFaults::reversedComparison);
    mode().enter(SortFaults::reversedComparison);
    EXPECT_TRUE(mode().isOn());
    EXPECT_TRUE(action("findFaultAction")->isChecked());
    EXPECT_EQ(form().ListingLines[line], QStringLiteral("        if p[i] < pp then"));
    EXPECT_NE(form().image1Canvas().image(), before);
    mode().leave();
    EXPECT_FALSE(mode().isOn());
    EXPECT_FALSE(action("findFaultAction")->isChecked());
    EXPECT_EQ(form().ListingLines[line], QStringLiteral("        if p[i] > pp then"));
    EXPECT_EQ(form().image1Canvas().image(), before);
    EXPECT_EQ(form().programFault(), ProgramFault::None);
}

// Block 3 is answered twice and block 12 once, which makes three wrong answers: repeating a wrong
// block counts again.
TEST_F(FaultFindingTest, WrongBlocksCountAndTheFaultyBlockIsFoundOnce) {
    mode().enter(SortFaults::swapFlagNeverSet);
    mode().answer(3);
    mode().answer(3);
    mode().answer(12);
    EXPECT_EQ(mode().wrongAnswers(), 3);
    EXPECT_TRUE(scoreShown().startsWith(QStringLiteral("Tento blok je v pořádku")));
    EXPECT_TRUE(scoreShown().endsWith(QStringLiteral("3")));
    // Block 11 is the one that holds the faulty text of this fault.
    mode().answer(11);
    EXPECT_TRUE(mode().isSolved());
    ASSERT_NE(explanationBox(), nullptr);
    const QString told = explanationBox()->informativeText();
    // The line break right after the text shows that the faulty wording ends its line, while the
    // right wording is quoted with its semicolon.
    EXPECT_TRUE(told.contains(QStringLiteral("zmena:=false\n")));
    EXPECT_TRUE(told.contains(QStringLiteral("zmena:=true;")));
    EXPECT_FALSE(action("revealFaultAction")->isEnabled());
    // Answers after the find change nothing.
    mode().answer(2);
    EXPECT_EQ(mode().wrongAnswers(), 3);
}

// Goes through the window's action. The fault counts as solved while the number of wrong answers
// stays at zero.
TEST_F(FaultFindingTest, ShowingTheFaultSolvesItWithoutAnAnswer) {
    mode().enter(SortFaults::exchangeWithoutHeldValue);
    action("revealFaultAction")->trigger();
    EXPECT_TRUE(mode().isSolved());
    EXPECT_EQ(mode().wrongAnswers(), 0);
    EXPECT_TRUE(explanationBox()->text().contains(QStringLiteral("10")));
}

// Checked in both directions, because each mode has to switch off the other. Being left this way
// must also take the fault out of the program.
TEST_F(FaultFindingTest, EnteringOneModeLeavesTheOther) {
    window->practiceMode().enter();
    mode().enter(SortFaults::loopDownToOne);
    EXPECT_FALSE(window->practiceMode().isOn());
    window->practiceMode().enter();
    EXPECT_TRUE(window->practiceMode().isOn());
    EXPECT_FALSE(mode().isOn());
    EXPECT_EQ(form().programFault(), ProgramFault::None);
}

// The action is a switch: the first trigger enters with a drawn fault and the second leaves. A
// newly opened window must then draw the same fault first.
TEST_F(FaultFindingTest, TheRandomFaultComesFromTheSeed) {
    action("findFaultAction")->trigger();
    const ProgramFault first = mode().fault();
    // Otherwise two windows that both drew nothing would count as equal at the end.
    EXPECT_NE(first, ProgramFault::None);
    action("findFaultAction")->trigger();
    EXPECT_FALSE(mode().isOn());
    openWindow();
    action("findFaultAction")->trigger();
    EXPECT_EQ(mode().fault(), first);
}

// Chosen at random, the mode always comes on with one of the six faults, and
// over a few windows' seeds every one of them comes.
TEST_F(FaultFindingTest, TheRandomFaultIsAlwaysOneOfTheSixAndEachComes) {
    std::set<int> drawn;
    for (const std::uint32_t windowSeed : {1u, 2u, 3u, 2026u, seed}) {
        // The old window is destroyed before the new one is built. Assigning alone would build the
        // new one first, and for a moment both would exist on the same clock and settings.
        window.reset();
        window = std::make_unique<MainWindow>(clock, windowSeed, settings, languages);
        // Twelve draws for each of the five seeds, with one trigger to enter and one to leave, so
        // the switch is off again at the start of each draw.
        for (int draw = 0; draw < 12; ++draw) {
            SCOPED_TRACE(testing::Message() << "seed " << windowSeed << ", draw " << draw);
            action("findFaultAction")->trigger();
            ASSERT_TRUE(mode().isOn());
            const int number = ProgramFaults::number(mode().fault());
            EXPECT_GE(number, 1);
            EXPECT_LE(number, ProgramFaults::count());
            drawn.insert(number);
            action("findFaultAction")->trigger();
            ASSERT_FALSE(mode().isOn());
        }
    }
    // The numbers are written out, so this set has to grow together with the list of faults.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// With this fault the flag is set to true where a pass should begin with false, so the loop never
// sees a pass without an exchange. For three numbers the run is halted at pass 4.
TEST_F(FaultFindingTest, ARunThatCannotEndStopsAtItsLimitAndStepsBack) {
    mode().enter(SortFaults::swapFlagNeverCleared);
    form().setNumberChoice({NumberChoice::Kind::Given, {5, 9, 1}});
    runToItsEnd();
    // Also shows that the helper stopped because the run did, and not because its guard ran out.
    EXPECT_FALSE(form().Button4->isEnabled());
    EXPECT_FALSE(form().Timer3.enabled());
    EXPECT_EQ(form().sortRun().state().halt, RunHalt::PassLimit);
    EXPECT_EQ(form().sortRun().state().statistics.pass, 4);
    EXPECT_TRUE(window->walkthroughStatusText().contains(QStringLiteral("zastaven")));
    ASSERT_TRUE(form().walkthroughs().canStepBack());
    // One step back undoes the halt itself: the step button is enabled again and the run may go
    // on.
    form().walkthroughs().stepBack();
    EXPECT_TRUE(form().Button4->isEnabled());
    EXPECT_EQ(form().sortRun().state().halt, RunHalt::None);
}

// With three numbers i goes 3, 2, 1, and at 1 the comparison would need p[0]. The run halts before
// reading it.
TEST_F(FaultFindingTest, TheLoopDownToOneStopsWhereItWouldReadPZero) {
    mode().enter(SortFaults::loopDownToOne);
    form().setNumberChoice({NumberChoice::Kind::Given, {5, 9, 1}});
    runToItsEnd();
    EXPECT_EQ(form().sortRun().state().halt, RunHalt::MissingElement);
    EXPECT_EQ(form().LoopIndex, 1);
    // Block 5 holds the comparison, so the highlight stays on the place where the run could not go
    // on.
    EXPECT_EQ(form().BlockHighlight[5], 1);
    EXPECT_TRUE(window->walkthroughStatusText().contains(QStringLiteral("p[0]")));
}

// A click on a block's place, where the picture shows it at its zoom.
void clickFaultPlace(ChartBlockPicker& picker, double zoom, int block) {
    // Blocks are numbered from 1 and the cells are indexed from 0, so block 5 is at index 4. A
    // number outside the chart makes at() throw.
    const GridCell cell = BlockCatalogue::blockCells().at(static_cast<std::size_t>(block - 1));
    const QPoint centre = ChartView::grid.cellCentre(cell.column, cell.row);
    // The centre is in unscaled chart units, while the click needs widget pixels: at zoom 1.5 the
    // centre (60, 40) is clicked at (90, 60).
    QTest::mouseClick(
        &picker, Qt::LeftButton, {},
        QPoint(static_cast<int>(centre.x() * zoom), static_cast<int>(centre.y() * zoom)));
}

// Adds the zoom in percent as a parameter to the window fixture.
class FaultFindingClicks : public FaultFindingTest, public ::testing::WithParamInterface<int> {};

TEST_P(FaultFindingClicks, AClickOnTheFaultyBlockIsRightAndOnAnyOtherWrong) {
    window->setZoomPercent(GetParam());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const ProgramFault fault : everyPlantedFault()) {
        SCOPED_TRACE(ProgramFaults::number(fault));
        const int faulty = ProgramFaults::faultyBlock(fault);
        mode().enter(fault);
        // Starts at zero for each fault, so the first expectation below also proves that entering
        // a fault clears the count of the one before.
        int wrong = 0;
        for (int block = 1; block <= SortChart::blockCount; ++block) {
            if (block != faulty) {
                clickFaultPlace(mode().picker(), form().Image1->zoom(), block);
                // The macro evaluates its arguments once, so the expected count grows by exactly
                // one for each click.
                EXPECT_EQ(mode().wrongAnswers(), ++wrong) << block;
            }
        }
        EXPECT_FALSE(mode().isSolved());
        clickFaultPlace(mode().picker(), form().Image1->zoom(), faulty);
        EXPECT_TRUE(mode().isSolved());
        // By now each block has been answered once, the faulty one last, and each has its mark.
        EXPECT_EQ(mode().picker().marks().size(), std::size_t(SortChart::blockCount));
        explanationBox()->close();
    }
    mode().leave();
    EXPECT_FALSE(mode().picker().isPicking());
    EXPECT_TRUE(mode().picker().marks().empty());
}

INSTANTIATE_TEST_SUITE_P(AtTwoZooms, FaultFindingClicks, ::testing::Values(100, 150));

TEST_F(FaultFindingTest, TheKeysPointAtABlockAndEnterAnswers) {
    window->show();
    window->activateWindow();
    // Key events and focus depend on the window being active, so nothing below would mean much
    // without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    mode().enter(SortFaults::reversedComparison);
    // A run in progress, whose own keys step it.
    form().Button3Click();
    form().Button4Click();
    ChartBlockPicker& picker = mode().picker();
    // Clicked, a place takes the keys, as the run's step button had them.
    form().Button4->setFocus();
    // The centre of the cell in column 1, row 2 at full size, which does not hold the faulty
    // block.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(60, 124));
    EXPECT_EQ(QApplication::focusWidget(), &picker);
    EXPECT_EQ(mode().wrongAnswers(), 1);
    // Sets a known start, wherever the click left the selection. One Down leads to block 2, which
    // is wrong, and three more lead to block 5.
    picker.selectBlock(1);
    QTest::keyClick(&picker, Qt::Key_Down);
    QTest::keyClick(&picker, Qt::Key_Return);
    EXPECT_EQ(mode().wrongAnswers(), 2);
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(&picker, Qt::Key_Down);
    }
    EXPECT_EQ(picker.accessibleName(), QStringLiteral("Blok 5: p[i] < p[i-1]"));
    // Space answers just as Return did above.
    QTest::keyClick(&picker, Qt::Key_Space);
    EXPECT_TRUE(mode().isSolved());
    // Left and right move between the columns, not the run's steps.
    const int stepsBefore = form().sortRun().stepsTaken();
    QTest::keyClick(&picker, Qt::Key_Right);
    EXPECT_EQ(picker.selectedBlock(), 12);
    // The run is still in progress, so an arrow key that slipped through the picker would change
    // this count.
    EXPECT_EQ(form().sortRun().stepsTaken(), stepsBefore);
}

// The teacher's list does not tell a class watching the projector what the
// faults are until the teacher asks, and then it is as wide as its longest
// description, within the screen, in both languages.
TEST_F(FaultFindingTest, TheFaultListNamesNoFaultUntilAskedAndFitsItsDescriptions) {
    for (const Language language : {Language::Czech, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        openWindow();
        testLanguage.switchTo(language);
        window->show();
        // Has to return with the dialog still open, since the test goes on to work with it.
        window->faultFindingControls().chooseFault();
        auto* dialog = window->findChild<FaultDialog*>(QStringLiteral("faultDialog"));
        ASSERT_NE(dialog, nullptr);
        QListWidget& list = *dialog->list();
        // The rows are matched to fault numbers below, row 0 to fault 1, so the counts must agree
        // first.
        ASSERT_EQ(list.count(), ProgramFaults::count());
        for (int row = 0; row < list.count(); ++row) {
            const QString name = FaultTexts::name(*ProgramFaults::fromNumber(row + 1));
            EXPECT_FALSE(list.item(row)->text().contains(name)) << row;
        }
        auto* describe = dialog->findChild<QCheckBox*>(QStringLiteral("faultDescriptionSwitch"));
        ASSERT_NE(describe, nullptr);
        const QSize before = dialog->size();
        describe->click();
        // Showing the descriptions must not resize the dialog, so its width has to allow for them
        // from the start.
        EXPECT_EQ(dialog->size(), before);
        for (int row = 0; row < list.count(); ++row) {
            const QString text = list.item(row)->text();
            EXPECT_TRUE(text.contains(FaultTexts::name(*ProgramFaults::fromNumber(row + 1))))
                << row;
            // The text is measured in the list's own font against the width of its row, so a
            // description that would be cut off fails here.
            EXPECT_LE(list.fontMetrics().horizontalAdvance(text),
                      list.visualItemRect(list.item(row)).width())
                << row;
        }
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        EXPECT_LE(dialog->frameGeometry().width(), dialog->screen()->availableGeometry().width());
        dialog->reject();
    }
}

TEST(FaultCommandLine, AFaultNumberOutsideTheListIsRefused) {
    const auto parse = [](std::initializer_list<const char*> args) {
        // The first argument stands for the program's name, as in a real command line, and the
        // options follow it.
        QStringList arguments{QStringLiteral("trideni")};
        for (const char* arg : args) {
            arguments.append(QString::fromUtf8(arg));
        }
        return CommandLine::parse(arguments);
    };
    // With six faults, 0 and 7 are the nearest numbers outside the list. The others are negative
    // or not whole numbers.
    for (const char* wrong : {"0", "7", "-1", "x", "2.5", ""}) {
        SCOPED_TRACE(wrong);
        const auto outcome = parse({"--fault", wrong});
        EXPECT_EQ(outcome.exitCode, CommandLine::usageError);
        EXPECT_FALSE(outcome.standardError.isEmpty());
    }
    // Fixes the numbers users type: 4 and, below, 2 must keep their faults even if the list is
    // rearranged.
    EXPECT_EQ(parse({"--fault", "4"}).fault, SortFaults::loopDownToOne);
    const auto exporting = parse({"--fault", "2", "--export-trace", "t.csv"});
    EXPECT_EQ(exporting.action, CommandLine::Action::ExportTrace);
    EXPECT_EQ(exporting.fault, SortFaults::swapFlagNeverCleared);
    EXPECT_TRUE(parse({"--help"}).standardOutput.contains(QStringLiteral("--fault")));
}

TEST(FaultTraceExport, TheExportedChartShowsTheFault) {
    // Only shows that the fault reaches the exported picture. Where the pixels may differ is
    // checked on the form by FaultChartPixels.
    EXPECT_NE(ChartExport::render(1, ChartExport::startItemCount, SortFaults::loopStartsBelowN),
              ChartExport::render(1));
}

// Holds even for the fault whose loop has no natural end, so a halted run counts as over too. The
// state after the last step must still carry the fault.
TEST(FaultTraceExport, TheExportedRunIsTheFaultyProgramsAndEnds) {
    for (const ProgramFault fault : everyPlantedFault()) {
        const auto run = TraceExport::wholeRun(std::vector<int>{3, 8, 1, 9}, 1, fault);
        EXPECT_TRUE(run->isOver());
        EXPECT_EQ(run->trace().after(run->stepsTaken()).fault, fault);
    }
}

} // namespace

namespace {

// The sentences of every step of a faulty program's run on 3, 8, 1, 9.
QStringList faultyRunSentences(ProgramFault fault) {
    const auto run = TraceExport::wholeRun(std::vector<int>{3, 8, 1, 9}, 1, fault);
    QStringList sentences;
    // Steps are numbered from 1, and the last one is included.
    for (int step = 1; step <= run->stepsTaken(); ++step) {
        sentences << StepSentence::of(TraceRows::row(run->trace(), step).description);
    }
    return sentences;
}

TEST(FaultSentences, EachSentenceSaysWhatTheFaultyProgramDid) {
    struct Case {
        ProgramFault fault;
        const char* said;
        const char* neverSaid;
    };
    // The first comparison is of p[4] = 9 and p[3] = 1. The right program would exchange them, the
    // reversed test does not. Without the held value, p[4] has already become 1 when it is copied
    // to p[3], so the 9 is lost. With four numbers, a loop starting one too low begins at 3 and
    // never pairs p[4] with p[3].
    const Case cases[] = {
        {SortFaults::reversedComparison, "Porovnám p[4] = 9 a p[3] = 1: 9 není menší než 1", " > "},
        {SortFaults::swapFlagNeverCleared, "program by průchody opakoval bez konce",
         "zmena := false"},
        {SortFaults::swapFlagNeverSet, "Zapíšu zmena := false", "zmena := true"},
        {SortFaults::loopDownToOne, "prvek p[0] v poli p[1..10] není", "i = 2, průchod"},
        {SortFaults::loopStartsBelowN, "i := 3: na řadě je dvojice p[3] a p[2]", "p[4] a p[3]"},
        {SortFaults::exchangeWithoutHeldValue, "p[3] := p[4] = 1", "p[i-1] := pp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramFaults::number(c.fault));
        // Joined with line breaks, so a searched text cannot match across the end of one sentence
        // and the start of the next.
        const QString all = faultyRunSentences(c.fault).join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.said))) << all.toStdString();
        EXPECT_FALSE(all.contains(QString::fromUtf8(c.neverSaid))) << all.toStdString();
    }
}

} // namespace
