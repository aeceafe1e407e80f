/*
 * Tests the trace table, the step caption and the frame round the compared pair through a real
 * main window. A test starts a run, pauses it, steps it with Button4 and records a picture after
 * each step; it then moves the run by row, key or landmark and expects the same picture as
 * stepping gave. Table contents are checked against TraceExport and ReferenceRun, which work out
 * the same run apart from the window. Row r of the step table belongs to step r + 1, an offset
 * that runs through nearly all the index arithmetic here.
 */
#include "MainWindowFixture.h"
#include "PictureCapture.h"
#include "model/ReferenceRun.h"
#include "model/SortFaults.h"

#include "export/TraceCsv.h"
#include "export/TraceExport.h"
#include "model/RunSteps.h"
#include "picture/ArrowGeometry.h"
#include "picture/ComparedPairFrame.h"
#include "picture/PictureZoom.h"
#include "shell/trace/StepCaption.h"
#include "shell/trace/TraceDock.h"
#include "shell/trace/TraceTableModel.h"
#include "shell/trace/TraceViews.h"
#include "texts/StepSentence.h"
#include "texts/TraceColumns.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <random>

// The trace table beside the picture: a row per step of the run, and a time
// line that takes the run to any of its rows exactly as stepping there would.

namespace {

using namespace RunSteps;
using RunLandmarks::Landmark;

// What the picture shows of a run and what the status bar says of it; with
// the clock standing still no arrow blinks and the surfaces can be compared
// whole.
struct RunPicture {
    CapturedPicture picture;
    QString status;

    // Compares both the captured picture and the status text, so a jump that restores the picture
    // but leaves stale counts still fails.
    bool operator==(const RunPicture&) const = default;
};

// Time must not pass between two captures that are to be compared, or a blinking arrow could make
// equal states look different.
RunPicture capture(MainWindow& window) {
    return {capturePicture(window.picture(), SurfaceCapture::Whole),
            window.walkthroughStatusText()};
}

// The accessors go through window on each call instead of keeping pointers, so they stay right
// after a test opens the window anew.
class TraceTableTest : public MainWindowFixture {
  protected:
    TraceDock& dock() const { return *window->traceViews().dock(); }
    QTableView& table() const { return *dock().table(); }
    TraceTableModel& model() const { return dock().model(); }

    // Triggering the action toggles the dock, so this is for a hidden table only; a second call
    // would hide it again and fail the assertion.
    void showTable() {
        action("traceTableAction")->trigger();
        ASSERT_FALSE(dock().isHidden());
    }
    // A run of `count` numbers in the order asked for, started and paused.
    void startRun(NumberChoice::Kind kind, int count) {
        // The count and the order are set before Button3 starts the run, which takes its numbers
        // from them. Pausing straight after leaves the stepping to the test, even if it advances
        // the clock.
        form().TrackBar1->setValue(count);
        form().setNumberChoice({kind, {}});
        form().Button3->click();
        form().walkthroughs().setPaused(true);
    }
    // Here the slider is left alone, as the given list brings its own length.
    void startRun(const std::vector<int>& numbers) {
        form().setNumberChoice({NumberChoice::Kind::Given, numbers});
        form().Button3->click();
        form().walkthroughs().setPaused(true);
    }
    // Steps to the end with "Krok dál"; what each step showed, from the start.
    std::vector<RunPicture> stepToTheEnd() {
        // The first entry is the state before any click, so after a fresh start entry k is the
        // picture after k steps and the last index equals the length of the run. Called midway,
        // the indices would count from that point instead. Button4 becomes disabled at the end of
        // the run, which ends the loop.
        std::vector<RunPicture> pictures{capture(*window)};
        while (form().Button4->isEnabled()) {
            form().Button4->click();
            pictures.push_back(capture(*window));
        }
        return pictures;
    }
    // The cells of a row as the table shows them.
    QStringList shownRow(int row) const {
        QStringList cells;
        for (int column = 0; column < model().columnCount(); ++column) {
            cells << model().index(row, column).data().toString();
        }
        return cells;
    }
    // "Uložit tabulku…" into a new file of the folder; what it wrote.
    QByteArray saveTable(const QTemporaryDir& folder, const QString& name) {
        const QString path = folder.filePath(name);
        // The file dialog is modal and holds trigger() until it closes, so the code that answers
        // it has to be queued first; the dialog's own event loop then runs it.
        QTimer::singleShot(0, window.get(), [path] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            files->selectFile(path);
            // QFileDialog makes accept() protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(files)->accept();
        });
        action("saveTableAction")->trigger();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void clickRow(int row) {
        const QRect cell = table().visualRect(model().index(row, 0));
        // visualRect gives viewport coordinates, so the place to click is worked out again after
        // the scrolling; a rectangle taken before it would point to where the row used to be.
        table().scrollTo(model().index(row, 0));
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {},
                          table().visualRect(model().index(row, 0)).center());
        (void)cell;
    }
};

// Six steps taken and two taken back leave the run at step 4: row 3 is current and rows 4 and 5
// are ahead, still listed but greyed. Bold marks the cells that a step changed. With three
// numbers, column 3 is i, columns 4 to 6 are p[1] to p[3] and column 8 is zmena.
TEST_F(TraceTableTest, HasARowPerStepTakenAndKeepsTheStepsTakenBackGreyed) {
    showTable();
    startRun({3, 9, 7});
    for (int k = 0; k < 6; ++k) {
        form().Button4->click();
    }
    EXPECT_EQ(model().rowCount(), 6);
    EXPECT_EQ(table().currentIndex().row(), 5);
    form().walkthroughs().stepBack();
    form().walkthroughs().stepBack();
    EXPECT_EQ(model().rowCount(), 6);
    EXPECT_EQ(table().currentIndex().row(), 3);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(model().isAhead(row), row > 3) << row;
        const QVariant foreground = model().index(row, 1).data(Qt::ForegroundRole);
        // A row already taken returns no foreground at all and so keeps the table's normal colour;
        // only the rows ahead carry one of their own.
        EXPECT_EQ(foreground.isValid(), row > 3) << row;
    }
    // Step 2 reads the numbers: p[1], p[2] and p[3] change, i does not.
    const auto bold = [this](int row, int column) {
        return model().index(row, column).data(Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_TRUE(bold(1, 4) && bold(1, 5) && bold(1, 6));
    EXPECT_FALSE(bold(1, 3));
    // Step 3 sets zmena; i stays blank until the loop head sets it at step 4.
    EXPECT_FALSE(bold(2, 3));
    EXPECT_FALSE(bold(2, 4));
    EXPECT_TRUE(bold(2, 8));
    EXPECT_TRUE(bold(3, 3));
    form().Button3->click();
    EXPECT_EQ(model().rowCount(), 0) << "a new run starts an empty table";
}

// A run started after another shows none of the last run's values: what it
// has not assigned yet is blank, and every row is the row the command line
// writes for the same numbers. Saved midway, the table is the whole run's,
// and the run stays where it stood.
TEST_F(TraceTableTest, ANewRunShowsOnlyItsOwnValuesAndSavesTheRowsTheCommandLineWrites) {
    showTable();
    QTemporaryDir folder;
    form().Button3->click();
    form().walkthroughs().setPaused(true);
    // Until the run has read its numbers, no whole run can be saved.
    form().Button4->click();
    EXPECT_FALSE(action("saveTableAction")->isEnabled());
    form().Button4->click();
    EXPECT_TRUE(action("saveTableAction")->isEnabled());
    // Two steps are already taken, so the loop brings the run to step 41, a point midway. The
    // saved file must still hold the whole run, and saving must not move the run or add rows.
    for (int k = 2; k < 41; ++k) {
        form().Button4->click();
    }
    // The window's first run draws its numbers from the fixture's seed, so an export with no
    // numbers and that same seed has to match it.
    const auto firstRun = TraceExport::wholeRun(std::nullopt, seed);
    EXPECT_EQ(saveTable(folder, QStringLiteral("prvni.csv")), TraceCsv::write(firstRun->trace()))
        << "the window's first run";
    EXPECT_EQ(form().sortRun().stepsTaken(), 41);
    EXPECT_EQ(model().rowCount(), 41);
    EXPECT_EQ(table().currentIndex().row(), 40);
    // The first run is played out so that every variable has had a value; any of them left over
    // would show up in the first row of the next run.
    stepToTheEnd();

    const std::vector<int> numbers{5, 1, 8, 3};
    const auto exported = TraceExport::wholeRun(numbers, seed);
    startRun(numbers);
    form().Button4->click();
    const int n = static_cast<int>(numbers.size());
    const QStringList first = shownRow(0);
    for (const int column : {int(TraceColumns::LoopIndex), TraceColumns::heldValueColumn(n),
                             TraceColumns::swapFlagColumn(n)}) {
        EXPECT_EQ(first[column], QString()) << column;
    }
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(first[TraceColumns::FirstValue + k], QString()) << "p[" << k + 1 << "]";
    }
    do {
        const int step = form().sortRun().stepsTaken();
        // The row is compared right after its step is taken, while the later steps are still
        // unknown to the table. The export already knows the whole run, so a value shown too early
        // or too late differs from it.
        EXPECT_EQ(shownRow(step - 1), TraceColumns::cells(TraceRows::row(exported->trace(), step)))
            << "step " << step;
        form().Button4->click();
    } while (form().Button4->isEnabled());
    EXPECT_EQ(saveTable(folder, QStringLiteral("druhy.csv")), TraceCsv::write(exported->trace()))
        << "the second run";
}

// With the loop started from n - 1 and two numbers, for i := 1 downto 2
// never runs, and the table and the caption say so at the loop's start.
TEST_F(TraceTableTest, TheLoopFromNMinusOneOverTwoNumbersSaysItDoesNotRun) {
    showTable();
    action("stepCaptionAction")->trigger();
    form().setProgramFault(SortFaults::loopStartsBelowN);
    startRun({3, 9});
    // LoopStart serves here as a number of clicks: in the first pass the steps follow one another
    // from 1, so that many clicks end on the loop's start, in row LoopStart - 1.
    for (int k = 0; k < LoopStart; ++k) {
        form().Button4->click();
    }
    const QString notRun = QStringLiteral("Cyklus od i = 1 dolů do 2 neproběhne ani jednou.");
    EXPECT_EQ(window->traceViews().caption()->sentence(), notRun);
    EXPECT_EQ(shownRow(LoopStart - 1).last(), notRun);
    // The loop never runs, so it gives i no value and the cell stays blank, although the sentence
    // mentions i = 1.
    EXPECT_EQ(shownRow(LoopStart - 1)[TraceColumns::LoopIndex], QString());
}

// The dock keeps the width the teacher gave it, and with ten numbers the
// sentence column stands beyond its right edge; every cell of a row, those
// in view included, tells the step's sentence in its tooltip.
TEST_F(TraceTableTest, EveryCellInViewTellsItsStepsSentenceInItsTooltip) {
    // The window has to be shown and laid out first, because the test depends on the real width of
    // the viewport and on where the cells fall in it.
    window->show();
    showTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    startRun(NumberChoice::Kind::WorstCase, 10);
    for (int k = 0; k < 12; ++k) {
        form().Button4->click();
    }
    EXPECT_EQ(dock().sizeHint().width(), TraceDock::preferredWidth);
    const QRect view = table().viewport()->rect();
    const int sentenceColumn = model().columnCount() - 1;
    // A check of the setup: if the last column fitted into view, the tooltips would not be needed
    // and the test would prove little.
    EXPECT_FALSE(view.contains(table().visualRect(model().index(11, sentenceColumn))))
        << "the whole sentence is in view without the tooltip";
    for (int row = 0; row < model().rowCount(); ++row) {
        const QString sentence = model().index(row, sentenceColumn).data().toString();
        for (int column = 0; column < model().columnCount(); ++column) {
            EXPECT_EQ(model().index(row, column).data(Qt::ToolTipRole).toString(), sentence)
                << row << ", " << column;
        }
    }
}

// Stepping through the whole run gives the expected picture for each step count. The rows are then
// clicked in an order that goes forwards and backwards, so a result that depended on where the run
// stood before would show as a difference.
TEST_F(TraceTableTest, ChoosingARowShowsTheRunAsSteppingThereFromTheStartDoes) {
    showTable();
    startRun(NumberChoice::Kind::WorstCase, 10);
    const std::vector<RunPicture> stepped = stepToTheEnd();
    const int last = static_cast<int>(stepped.size()) - 1;
    ASSERT_EQ(model().rowCount(), last);
    // The last and the first row, the steps after each kind of jump, and
    // rows at random, back and forth.
    std::vector<int> targets{last, 1, last, 2, 3};
    for (int step = 2; step <= last; ++step) {
        const int before = form().sortRun().trace().after(step - 1).lastStep;
        // Steps that do not follow the one before by number are those reached by a branch or a
        // loop going back; each of them is added as a target.
        if (form().sortRun().trace().after(step).lastStep != before + 1) {
            targets.push_back(step);
        }
    }
    std::mt19937 random(3);
    for (int k = 0; k < 25; ++k) {
        // The remainder lies between 0 and last - 1, so the added 1 gives a step from 1 to last.
        // Step 0 has no row to click.
        targets.push_back(1 + static_cast<int>(random() % static_cast<unsigned>(last)));
    }
    for (const int step : targets) {
        SCOPED_TRACE(step);
        clickRow(step - 1);
        EXPECT_EQ(table().currentIndex().row(), step - 1);
        // The row is step - 1, but the picture is at index step, since entry 0 shows the run
        // before its first step.
        ASSERT_EQ(capture(*window), stepped[static_cast<std::size_t>(step)]);
    }
}

TEST_F(TraceTableTest, TheRowKeysMoveTheRunAndLeaveTheWalkthroughKeysAlone) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    showTable();
    startRun({3, 9, 7, 1});
    const std::vector<RunPicture> stepped = stepToTheEnd();
    const int last = static_cast<int>(stepped.size()) - 1;
    table().setFocus();
    // The keys act one after another, each from where the last one left the run: Home goes to step
    // 1, two Downs to 3, Right and Left change nothing, Up goes back to 2. PageUp moves by a page
    // whose size depends on the table's height, so -1 stands for no exact number, only somewhere
    // before the end.
    const struct {
        Qt::Key key;
        int steps;
    } keys[] = {{Qt::Key_Home, 1},   {Qt::Key_Down, 2},    {Qt::Key_Down, 3},
                {Qt::Key_Right, 3},  {Qt::Key_Left, 3},    {Qt::Key_Up, 2},
                {Qt::Key_End, last}, {Qt::Key_PageUp, -1}, {Qt::Key_PageDown, last}};
    for (const auto& [key, steps] : keys) {
        QTest::keyClick(&table(), key);
        const int taken = form().sortRun().stepsTaken();
        if (steps > 0) {
            EXPECT_EQ(taken, steps) << QKeySequence(key).toString().toStdString();
        } else {
            EXPECT_LT(taken, last);
        }
        // Checked for PageUp as well: wherever it lands, the picture has to be the one for that
        // step.
        EXPECT_EQ(capture(*window), stepped[static_cast<std::size_t>(taken)]);
    }
}

// The run plays by its timer until it is past step 20, then row 9 takes it back to step 10. The
// time advanced after that must not move it, and one click goes to step 11 with the state the
// trace holds for it. The rows beyond stay, so the row count does not drop.
TEST_F(TraceTableTest, ChoosingARowPausesTheRunAndKrokDalGoesOnFromThere) {
    showTable();
    form().TrackBar2->setValue(20);
    form().setNumberChoice({NumberChoice::Kind::Given, {4, 8, 1, 6}});
    form().Button3->click();
    advance(30 * 50);
    const int taken = form().sortRun().stepsTaken();
    ASSERT_GT(taken, 20);
    ASSERT_EQ(model().rowCount(), taken);
    clickRow(9);
    EXPECT_TRUE(form().walkthroughs().isPaused());
    EXPECT_FALSE(form().Timer3.enabled());
    advance(10 * 50);
    EXPECT_EQ(form().sortRun().stepsTaken(), 10);
    form().Button4->click();
    EXPECT_EQ(form().sortRun().stepsTaken(), 11);
    EXPECT_EQ(form().sortRun().state(), form().sortRun().trace().after(11));
    EXPECT_EQ(model().rowCount(), taken) << "the steps after it stay, to come again";
}

// Button1 puts the construction walkthrough in hand while the sort run stands at step 1. The table
// keeps its row but is disabled, and even a direct moveRunTo must not take over from the other
// walkthrough.
TEST_F(TraceTableTest, WaitsWhileAnotherWalkthroughIsInHand) {
    showTable();
    startRun({3, 9, 7});
    form().Button4->click();
    EXPECT_TRUE(table().isEnabled());
    form().Button1->click();
    EXPECT_FALSE(table().isEnabled());
    EXPECT_EQ(model().rowCount(), 1);
    form().walkthroughs().moveRunTo(1);
    EXPECT_EQ(form().walkthroughs().active(), Walkthrough::Construction);
}

// In this mode a row stands for a pass and shows the array as the pass left it, in the columns
// after the first three. Clicking row 1 takes the run to the end of pass 2, at AskSwap, and the
// numbers in the picture must equal that row.
TEST_F(TraceTableTest, ByPassesHasARowPerPassWithTheArrayAfterItAndGoesToItsEnd) {
    showTable();
    const std::vector<int> numbers{2, 8, 5, 9, 1};
    startRun(numbers);
    stepToTheEnd();
    dock().passSwitch()->click();
    const std::vector<std::vector<int>> arrays = ReferenceRun(numbers).passArrays();
    ASSERT_EQ(model().rowCount(), static_cast<int>(arrays.size()));
    ASSERT_EQ(model().columnCount(), 3 + 5);
    for (int row = 0; row < model().rowCount(); ++row) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(model().index(row, 3 + k).data().toString().toInt(),
                      arrays[std::size_t(row)][std::size_t(k)]);
        }
    }
    clickRow(1);
    EXPECT_EQ(form().sortRun().state().lastStep, AskSwap);
    EXPECT_EQ(form().sortRun().state().statistics.pass, 2);
    std::vector<int> shown;
    for (int k = 1; k <= 5; ++k) {
        // Values counts from 1, as p does in the algorithm, while the expected arrays count from
        // 0.
        shown.push_back(form().Values[k]);
    }
    EXPECT_EQ(shown, arrays[1]);
}

// Makes up to 40 random moves from step 1, skipping a move whose action is disabled at that point.
// Each move must land on its kind of landmark, or on the first or last step when there is none
// further that way, and the picture must match the one reached by single steps. The fixed
// generator seed keeps the sequence of draws the same.
TEST_F(TraceTableTest, BiggerStepsLandOnTheLandmarkAsSteppingThereDoes) {
    const std::vector<int> numbers{2, 8, 5, 9, 1, 7};
    startRun(numbers);
    const std::vector<RunPicture> stepped = stepToTheEnd();
    const std::vector<ReferenceStep> walk = ReferenceRun(numbers).steps();
    form().walkthroughs().moveRunTo(1);
    const struct {
        const char* action;
        QKeySequence key;
    } moves[] = {{"nextExchangeAction", QKeySequence(Qt::CTRL | Qt::Key_Right)},
                 {"previousExchangeAction", QKeySequence(Qt::CTRL | Qt::Key_Left)},
                 {"passEndAction", QKeySequence(Qt::CTRL | Qt::Key_Down)},
                 {"passStartAction", QKeySequence(Qt::CTRL | Qt::Key_Up)}};
    for (const auto& move : moves) {
        EXPECT_EQ(action(move.action)->shortcut(), move.key);
    }
    std::mt19937 random(8);
    for (int k = 0; k < 40; ++k) {
        const auto& move = moves[random() % 4];
        const int from = form().sortRun().stepsTaken();
        QAction* chosen = action(move.action);
        if (!chosen->isEnabled()) {
            continue;
        }
        chosen->trigger();
        const int to = form().sortRun().stepsTaken();
        SCOPED_TRACE(::testing::Message() << move.action << " from " << from << " to " << to);
        const int tableStep = walk[std::size_t(to - 1)].step;
        if (std::string(move.action).find("Exchange") != std::string::npos) {
            // A move by exchange lands on HoldValue, the step in which an exchange begins. The
            // index to - 1 is right because the walk holds step 1 at index 0.
            EXPECT_TRUE(tableStep == HoldValue || to == 1 || to == int(walk.size()));
        } else if (std::string(move.action) == "passEndAction") {
            EXPECT_TRUE(tableStep == AskSwap || to == int(walk.size()));
        } else {
            EXPECT_TRUE(tableStep == ClearSwapFlag || to == 1);
        }
        EXPECT_EQ(capture(*window), stepped[std::size_t(to)]);
        EXPECT_TRUE(form().walkthroughs().isPaused());
    }
}

// Five steps lead to the first comparison, of p[3] and p[2]. The pair index is the higher of the
// two, so index 3 frames the cells 2 and 3 and must leave cell 4 outside.
TEST_F(TraceTableTest, TheComparedPairIsFramedOnlyWhileItIsCompared) {
    const ComparedPairFrame& frame = *form().findChild<ComparedPairFrame*>();
    startRun({3, 9, 7});
    for (int k = 0; k < 5; ++k) {
        form().Button4->click();
    }
    ASSERT_EQ(form().sortRun().state().lastStep, Compare);
    EXPECT_FALSE(frame.isVisibleTo(&form())) << "off by default";
    action("comparedPairAction")->trigger();
    EXPECT_TRUE(frame.isVisibleTo(&form()));
    EXPECT_EQ(frame.pairIndex(), 3);
    EXPECT_EQ(frame.geometry(), ComparedPairFrame::logicalFrame(3));
    // It stands clear of the cells, the n slider and the arrows' strip.
    EXPECT_TRUE(frame.geometry().contains(form().ValueBalls[2]->geometry()));
    EXPECT_TRUE(frame.geometry().contains(form().ValueBalls[3]->geometry()));
    EXPECT_FALSE(frame.geometry().intersects(form().TrackBar1->geometry()));
    EXPECT_LT(frame.geometry().right(), ArrowGeometry::arrowStrip().left());
    EXPECT_FALSE(frame.geometry().intersects(form().ValueBalls[4]->geometry()));
    // The frame stays for the steps that follow the comparison and goes when LoopEnd is reached,
    // so its visibility is checked after each click.
    while (form().sortRun().state().lastStep != LoopEnd) {
        form().Button4->click();
        EXPECT_EQ(frame.isVisibleTo(&form()), form().sortRun().state().lastStep != LoopEnd);
    }
    // Two more steps reach the next comparison, of p[2] and p[1], and the frame must have moved
    // down to index 2.
    form().Button4->click();
    form().Button4->click();
    ASSERT_EQ(form().sortRun().state().lastStep, Compare);
    EXPECT_EQ(frame.pairIndex(), 2);
    // The frame has to follow the zoom from its logical place: at 150 percent the rectangle is the
    // logical one scaled by 1.5.
    for (const int percent : {150, 250}) {
        window->setZoomPercent(percent);
        EXPECT_EQ(frame.geometry(),
                  PictureZoom::zoomed(ComparedPairFrame::logicalFrame(2), percent / 100.0));
    }
    action("comparedPairAction")->trigger();
    EXPECT_FALSE(frame.isVisibleTo(&form()));
}

// After five steps on {3, 9, 7} the run compares p[3] = 7 with p[2] = 9, and the caption must say
// so and repeat the counts of the status bar. The rest follows its size: a zoom of 200 doubles the
// sentence's font and makes the caption taller, and in full screen it stays visible.
TEST_F(TraceTableTest, TheCaptionSaysTheStepsSentenceAndTheCountsAtEveryZoom) {
    action("stepCaptionAction")->trigger();
    const StepCaption& caption = *window->traceViews().caption();
    startRun({3, 9, 7});
    for (int k = 0; k < 5; ++k) {
        form().Button4->click();
    }
    EXPECT_EQ(caption.sentence(),
              QStringLiteral("Porovnám p[3] = 7 a p[2] = 9: 7 není větší než 9, proto je nechám."));
    EXPECT_EQ(caption.counts(), window->walkthroughStatusText());
    // The label may carry the full sentence as its text or, when its text differs, as its
    // accessible name; whichever is in use has to be the whole sentence.
    EXPECT_EQ(caption.sentenceLabel()->accessibleName().isEmpty()
                  ? caption.sentenceLabel()->text()
                  : caption.sentenceLabel()->accessibleName(),
              caption.sentence());
    const int height = caption.height();
    window->setZoomPercent(200);
    EXPECT_EQ(caption.sentenceLabel()->font().pixelSize(), 2 * StepCaption::sentencePixels);
    EXPECT_GT(caption.height(), height);
    window->setPictureFullScreen(true);
    EXPECT_TRUE(caption.isVisibleTo(window.get()));
    // The zoom leaves the caption room under the whole picture.
    const QSize screen = window->screen()->size();
    // The picture and the caption share the height of the screen, so the zoom chosen for full
    // screen must count the caption's height at that same zoom, not the picture alone.
    EXPECT_LE(form().height() + StepCaption::heightAt(window->zoomPercent()), screen.height());
    EXPECT_EQ(window->zoomPercent(), window->traceViews().largestFittingZoom(screen));
    window->setPictureFullScreen(false);
    action("stepCaptionAction")->trigger();
    EXPECT_FALSE(caption.isVisibleTo(window.get()));
}

} // namespace

namespace {

// The table, the caption and the frame are as the last start left them.
TEST_F(TraceTableTest, TheViewsAreRememberedFromOneStartToTheNext) {
    // The views are checked to be off first, so that finding them on after the second start can
    // only come from what was remembered.
    EXPECT_TRUE(dock().isHidden());
    EXPECT_FALSE(action("stepCaptionAction")->isChecked());
    showTable();
    action("stepCaptionAction")->trigger();
    action("comparedPairAction")->trigger();
    window->setZoomPercent(200);
    // Opens the window again in the same test. Everything below is looked up anew through window
    // and form(), and the caption's height must already suit the remembered zoom of 200.
    openWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(dock().isVisible());
    EXPECT_TRUE(action("traceTableAction")->isChecked());
    EXPECT_TRUE(window->traceViews().caption()->isVisible());
    EXPECT_EQ(window->traceViews().caption()->height(), StepCaption::heightAt(200));
    EXPECT_TRUE(action("stepCaptionAction")->isChecked());
    EXPECT_TRUE(form().comparedPairMarked());
    EXPECT_TRUE(action("comparedPairAction")->isChecked());
}

} // namespace
