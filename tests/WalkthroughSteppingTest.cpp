/*
 * Drives the form's construction, listing and run walkthroughs through their buttons, the stepping
 * interface, the actions and the keyboard, and compares what the window shows before and after.
 * Most of the checks rest on captured pictures: a state reached by stepping back must equal the
 * one captured when it was first reached going forward. Time moves only through the fixture's
 * advance, so a pause, a tick and a blink fall at chosen moments. A start has to come before
 * setPaused, since the run's start button clears a pause.
 */
#include "FormFixture.h"
#include "PictureCapture.h"
#include "app/WalkthroughActions.h"
#include "model/RunSteps.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

// Step back, step on, pause and restart of the active walkthrough: one step
// back gives exactly what stepping forward to the step before gave.

namespace {

// The clock runs in these tests: the arrows blink and the signature ticks.
CapturedPicture capture(TForm1& form) {
    // The arrows are left out because their phase follows the time passed, not the step: two
    // visits to the same step, captured at different times, could differ there and nowhere else.
    return capturePicture(form, SurfaceCapture::OutsideBlinkingArrows);
}

// Base of the parameterized run tests and of the key tests as well as a fixture of its own, so the
// same forward-and-back check serves all three walkthroughs.
class WalkthroughStepping : public FormFixture {
  protected:
    // Steps forward to the end; at every step k it steps back once, expecting
    // exactly the state after step k - 1, and forward again, expecting the
    // state after step k. Time passes after each step so that arrows blink.
    void checkEveryStep(int blinkMs) {
        // Element k is the picture after step k, and element 0 the one before the first step. The
        // caller must therefore hand over a walkthrough with nothing to step back to; the stepBack
        // below must then change nothing.
        std::vector<CapturedPicture> forward{capture(*form)};
        EXPECT_FALSE(form->walkthroughs().canStepBack());
        form->walkthroughs().stepBack();
        EXPECT_EQ(capture(*form), forward.back()) << differences(capture(*form), forward.back());
        // The limit of 2000 only keeps a walkthrough that never ends from hanging the test.
        // Reaching it still fails, because canStepForward is expected to be false after the loop.
        for (int step = 1; form->walkthroughs().canStepForward() && step < 2000; ++step) {
            stepForward(blinkMs);
            forward.push_back(capture(*form));
            form->walkthroughs().stepBack();
            advance(blinkMs);
            const CapturedPicture back = capture(*form);
            // After step k the vector holds k + 1 pictures, so size - 2 is the index k - 1: after
            // step 3 there are 4 pictures and the one compared is number 2. A failed ASSERT leaves
            // only this helper; the calling test goes on with its own checks.
            ASSERT_EQ(back, forward[forward.size() - 2])
                << "back from step " << step << ": " << differences(back, forward.end()[-2]);
            // Stepping back pauses a walkthrough that runs on a timer. One entered by its step
            // button alone has nothing to pause, so the second half lets it through.
            EXPECT_TRUE(form->walkthroughs().isPaused() || !form->walkthroughs().canPause());
            stepForward(blinkMs);
            const CapturedPicture again = capture(*form);
            ASSERT_EQ(again, forward.back())
                << "forward to step " << step << ": " << differences(again, forward.back());
        }
        EXPECT_FALSE(form->walkthroughs().canStepForward());
        // More than two pictures means at least two steps were made; without this a walkthrough
        // that ended at once would pass with hardly anything compared.
        ASSERT_GT(forward.size(), 2u);
        // The helper leaves the walkthrough one step before its end, and callers rely on that for
        // the checks that follow it.
        form->walkthroughs().stepBack();
        EXPECT_TRUE(form->walkthroughs().canStepForward()) << "the last step runs again";
    }

    void stepForward(int blinkMs) {
        // The time passes after the step, so a capture that follows shows the step with its arrows
        // already blinking for blinkMs.
        form->walkthroughs().stepForward();
        advance(blinkMs);
    }
};

// The name becomes the last part of the test's name, so it must be unique among the cases and made
// of letters, digits or underscores.
struct RunCase {
    const char* name;
    int itemCount;
    int blinkMs;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class RunStepping : public WalkthroughStepping, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunStepping, EveryStepBackGivesThePreviousStepExactly) {
    form->TrackBar1->setValue(GetParam().itemCount);
    form->Button3->click();
    // Without the pause the run's own timer could add steps while checkEveryStep lets time pass
    // for the arrows, and the pictures would no longer match their step numbers.
    form->walkthroughs().setPaused(true);
    checkEveryStep(GetParam().blinkMs);
    // The check ends one step back from Finish, so the last step carried out is the one before it,
    // ClearMarks.
    EXPECT_EQ(form->sortRun().state().lastStep, RunSteps::ClearMarks);
}

INSTANTIATE_TEST_SUITE_P(ItemCounts, RunStepping,
                         ::testing::Values(RunCase{"TwoAtOnce", 2, 0}, RunCase{"SevenAtOnce", 7, 0},
                                           RunCase{"SevenWithBlinking", 7, 120},
                                           RunCase{"TenWithBlinking", 10, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkthroughStepping, TheListingStepsBackLineByLine) {
    form->TrackBar1->setValue(4);
    form->Button3->click();
    form->Button2->click();
    form->walkthroughs().setPaused(true);
    checkEveryStep(0);
}

TEST_F(WalkthroughStepping, TheConstructionStepsBackBlockByBlock) {
    form->Button1->click();
    form->walkthroughs().setPaused(true);
    checkEveryStep(0);
    // Going all the way back must restore the timer's interval too, which is checked here directly
    // and not through a picture.
    while (form->walkthroughs().canStepBack()) {
        form->walkthroughs().stepBack();
    }
    EXPECT_EQ(form->Timer2.interval(), 1000);
}

TEST_F(WalkthroughStepping, AWalkthroughSteppedBeforeAnyStartStepsBackToTheFreshWindow) {
    // The step button alone makes the listing active, with no start button pressed. One step back
    // then gives the clean beginning that checkEveryStep requires, and canPause stays false to the
    // end.
    form->Button5->click();
    EXPECT_EQ(form->walkthroughs().active(), Walkthrough::Listing);
    form->walkthroughs().stepBack();
    checkEveryStep(0);
    EXPECT_FALSE(form->walkthroughs().canPause());
}

TEST_F(WalkthroughStepping, BackToTheStartOfTheRunShowsTheWindowAsTheStartButtonLeftIt) {
    form->Button1->click();
    for (int k = 0; k < 5; ++k) {
        form->Button6->click();
    }
    form->Button3->click();
    // Taken after the start and before the first step. The five construction steps made earlier
    // must not be reachable from the run: two steps back end here, and canStepBack is false.
    const CapturedPicture atStart = capture(*form);
    form->Button4->click();
    form->Button4->click();
    form->walkthroughs().stepBack();
    form->walkthroughs().stepBack();
    EXPECT_EQ(capture(*form), atStart) << differences(capture(*form), atStart);
    EXPECT_FALSE(form->walkthroughs().canStepBack());
}

TEST_F(WalkthroughStepping, SteppingBackPausesAndResumingGoesOnFromThere) {
    form->TrackBar2->setValue(20);
    form->Button3->click();
    // At slider value 20 the run makes a step every 50 ms, so 200 ms give four steps.
    advance(4 * 50);
    ASSERT_EQ(form->RunStep, 4);
    form->walkthroughs().stepBack();
    EXPECT_TRUE(form->walkthroughs().isPaused());
    EXPECT_EQ(form->walkthroughActions()->statusText(), QStringLiteral("pozastaveno"));
    // Unpaused, this would be time for 200 ticks; the counter must stay at 3.
    advance(10000);
    EXPECT_EQ(form->RunStep, 3);
    form->walkthroughs().stepForward();
    EXPECT_EQ(form->RunStep, 4);
    EXPECT_TRUE(form->walkthroughs().isPaused()) << "a step while paused stays paused";
    form->walkthroughs().setPaused(false);
    EXPECT_EQ(form->walkthroughActions()->statusText(), QString());
    // One interval after resuming, a single tick carries out the next step, a Compare.
    advance(50);
    EXPECT_EQ(form->sortRun().state().lastStep, RunSteps::Compare);
}

TEST_F(WalkthroughStepping, PauseHoldsEachWalkthroughOnTheClockAndResumeContinues) {
    struct Row {
        QPushButton* start;
        // A reference, so the row reads the form's live counter. A copied value would stay at 0
        // and the last expectation could not be met.
        const int& counter;
        int firstTickMs;
    };
    const Row rows[] = {{form->Button2, form->ListingStep, 500},
                        {form->Button1, form->BuildStep, 15000},
                        {form->Button3, form->RunStep, 22050}};
    for (const Row& row : rows) {
        row.start->click();
        form->walkthroughs().setPaused(true);
        EXPECT_TRUE(form->walkthroughs().isPaused());
        // Longer than the longest first delay, 22050 ms, so a timer that went on under the pause
        // would have stepped by now.
        advance(60000);
        EXPECT_EQ(row.counter, 0);
        form->walkthroughs().setPaused(false);
        // The first delay counts in full from the resume: for the listing nothing happens after
        // 499 ms and the first step comes at 500.
        advance(row.firstTickMs - 1);
        EXPECT_EQ(row.counter, 0);
        advance(1);
        EXPECT_EQ(row.counter, 1);
    }
}

TEST_F(WalkthroughStepping, BackFromTheEndReturnsToTheLastStepPaused) {
    form->TrackBar1->setValue(3);
    form->TrackBar2->setValue(20);
    form->Button3->click();
    advance(60000);
    ASSERT_EQ(form->RunStep, RunSteps::Finish);
    EXPECT_FALSE(form->walkthroughs().canPause());
    form->walkthroughs().stepBack();
    EXPECT_EQ(form->RunStep, RunSteps::ClearMarks);
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_TRUE(form->walkthroughs().isPaused());
    // Resuming lets the timer run the last step again. Reaching the end also drops the pause and
    // disables the step button.
    form->walkthroughs().setPaused(false);
    advance(50);
    EXPECT_EQ(form->RunStep, RunSteps::Finish);
    EXPECT_FALSE(form->Button4->isEnabled());
    EXPECT_FALSE(form->walkthroughs().isPaused());
}

TEST_F(WalkthroughStepping, RestartKeepsTheRunsNumbersAndAPause) {
    form->Button3->click();
    for (int k = 0; k < 40; ++k) {
        form->Button4->click();
    }
    std::vector<int> drawn;
    form->walkthroughs().setPaused(true);
    form->walkthroughs().restart();
    EXPECT_EQ(form->RunStep, 0);
    EXPECT_TRUE(form->walkthroughs().isPaused());
    // The numbers are read two steps after a restart both times, so the same point of the run is
    // compared. Values counts from 1 and drawn from 0, hence k - 1.
    form->Button4->click();
    form->Button4->click();
    for (int k = 1; k <= 10; ++k) {
        drawn.push_back(form->Values[k]);
    }
    form->walkthroughs().restart();
    form->walkthroughs().stepForward();
    form->walkthroughs().stepForward();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(form->Values[k], drawn[std::size_t(k - 1)]);
    }
    form->Button3->click();
    EXPECT_FALSE(form->walkthroughs().isPaused()) << "the start button runs a fresh run";
}

// A start, by the start button or again from the beginning, leaves nothing
// of an abandoned walk to step back into: "Krok zpět" stays where the start
// left the picture.
TEST_F(WalkthroughStepping, AfterAStartOrARestartThereIsNothingToStepBackTo) {
    struct Row {
        const char* walkthrough;
        QPushButton* start;
        QPushButton* step;
    };
    const Row rows[] = {{"construction", form->Button1, form->Button6},
                        {"listing", form->Button2, form->Button5},
                        {"run", form->Button3, form->Button4}};
    const struct {
        const char* name;
        // The restart acts on whichever walkthrough is active and needs no row; the start button
        // has to be the row's own.
        std::function<void(const Row&)> start;
    } starts[] = {{"start button", [](const Row& row) { row.start->click(); }},
                  {"restart", [this](const Row&) { form->walkthroughs().restart(); }}};
    for (const Row& row : rows) {
        for (const auto& again : starts) {
            SCOPED_TRACE(std::string(row.walkthrough) + " by " + again.name);
            row.start->click();
            for (int k = 0; k < 5; ++k) {
                row.step->click();
            }
            // Makes sure there is something to step back to, or the check after the second start
            // would prove nothing.
            ASSERT_TRUE(form->walkthroughs().canStepBack());
            again.start(row);
            const CapturedPicture atStart = capture(*form);
            EXPECT_FALSE(form->walkthroughs().canStepBack());
            form->walkthroughs().stepBack();
            EXPECT_EQ(capture(*form), atStart) << differences(capture(*form), atStart);
        }
    }
}

// The keys reach the window's actions while a button has the focus; a
// slider with the focus keeps its own keys.
class SteppingKeys : public WalkthroughStepping {
  protected:
    // Window shortcuts work only in the active window, so it is shown and activated, and the
    // events are processed before a key is sent.
    void SetUp() override {
        WalkthroughStepping::SetUp();
        form->show();
        QApplication::setActiveWindow(form.get());
        form->Button3->setFocus();
        QApplication::processEvents();
    }
    void key(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }
};

TEST_F(SteppingKeys, StepBackAndOnPauseAndRestartByKey) {
    form->Button3->click();
    QWidget* focus = form->Button3;
    // PageDown and Right both step on, giving 3; Left and PageUp step back to 2 and 1. P and Pause
    // both toggle the pause, which the step back has already set.
    key(focus, Qt::Key_PageDown);
    key(focus, Qt::Key_Right);
    key(focus, Qt::Key_Right);
    EXPECT_EQ(form->RunStep, 3);
    key(focus, Qt::Key_Left);
    EXPECT_EQ(form->RunStep, 2);
    EXPECT_TRUE(form->walkthroughs().isPaused());
    key(focus, Qt::Key_PageUp);
    EXPECT_EQ(form->RunStep, 1);
    key(focus, Qt::Key_P);
    EXPECT_FALSE(form->walkthroughs().isPaused());
    key(focus, Qt::Key_Pause);
    EXPECT_TRUE(form->walkthroughs().isPaused());
    key(focus, Qt::Key_Home);
    EXPECT_EQ(form->RunStep, 0);
}

TEST_F(SteppingKeys, ASliderOrTheNotesWithTheFocusKeepTheirKeys) {
    form->Button3->click();
    form->Button4->click();
    form->TrackBar2->setFocus();
    // Had these keys reached the actions, Right, PageUp and Left would have taken the counter from
    // 1 to 2, 1 and 0. P is no slider key, so it still pauses the run.
    key(form->TrackBar2, Qt::Key_Right);
    key(form->TrackBar2, Qt::Key_PageUp);
    key(form->TrackBar2, Qt::Key_Left);
    EXPECT_EQ(form->TrackBar2->value(), 2);
    EXPECT_EQ(form->RunStep, 1);
    key(form->TrackBar2, Qt::Key_P);
    EXPECT_TRUE(form->walkthroughs().isPaused());
    form->Memo1->setFocus();
    key(form->Memo1, Qt::Key_PageUp);
    key(form->Memo1, Qt::Key_Left);
    EXPECT_EQ(form->RunStep, 1);
}

TEST_F(WalkthroughStepping, TheActionsFollowWhatTheActiveWalkthroughAllows) {
    WalkthroughActions& actions = *form->walkthroughActions();
    EXPECT_FALSE(actions.stepBackAction()->isEnabled());
    EXPECT_FALSE(actions.stepForwardAction()->isEnabled());
    EXPECT_FALSE(actions.restartAction()->isEnabled());
    form->Button1->click();
    EXPECT_TRUE(actions.stepForwardAction()->isEnabled());
    EXPECT_TRUE(actions.pauseAction()->isEnabled());
    EXPECT_FALSE(actions.stepBackAction()->isEnabled());
    actions.pauseAction()->trigger();
    EXPECT_EQ(actions.pauseAction()->text(), QStringLiteral("P&okračovat"));
    actions.stepForwardAction()->trigger();
    EXPECT_EQ(form->BuildStep, 1);
    EXPECT_TRUE(actions.stepBackAction()->isEnabled());
    actions.stepBackAction()->trigger();
    EXPECT_EQ(form->BuildStep, 0);
    actions.pauseAction()->trigger();
    EXPECT_EQ(actions.pauseAction()->text(), QStringLiteral("P&ozastavit"));
    form->close();
    EXPECT_FALSE(actions.restartAction()->isEnabled());
    // Called directly, past the disabled actions: in a closed window both must simply return.
    form->walkthroughs().stepBack();
    form->walkthroughs().restart();
}

} // namespace
