#include "ArrowProbes.h"
#include "FormFixture.h"
#include "model/RunSteps.h"
#include "picture/ArrowGeometry.h"
#include "platform/SystemColors.h"

#include <vector>

namespace {

using TimerMember = const Timer& (*)(const TForm1&);
using ButtonMember = QPushButton* const TForm1::*;
// A walkthrough's step counter, which refers to its model's state.
using CounterMember = const int& (*)(const TForm1&);
const int& buildStep(const TForm1& form) {
    return form.BuildStep;
}
const int& listingStep(const TForm1& form) {
    return form.ListingStep;
}
const int& runStep(const TForm1& form) {
    return form.RunStep;
}

const Timer& constructionTimer(const TForm1& form) {
    return form.Timer2;
}
const Timer& runTimer(const TForm1& form) {
    return form.Timer3;
}
const Timer& rightArrowTimer(const TForm1& form) {
    return form.Timer4;
}
const Timer& listingTimer(const TForm1& form) {
    return form.Timer6;
}

constexpr TimerMember walkthroughTimers[] = {&constructionTimer, &runTimer, &rightArrowTimer,
                                             &listingTimer};

// The walkthrough running when a start button is clicked: its start button,
// its timer, and for the run the step at which its right arrow blinks.
struct RunningBefore {
    const char* name;
    ButtonMember startButton;
    TimerMember timer;
};
const RunningBefore runningBefore[] = {{"construction", &TForm1::Button1, &constructionTimer},
                                       {"listing", &TForm1::Button2, &listingTimer},
                                       {"run", &TForm1::Button3, &runTimer}};

// What each of the three start buttons stops and starts, and which step
// button it leaves enabled.
struct StartButtonRow {
    const char* name;
    ButtonMember startButton;
    TimerMember started;
    bool runStepEnabled;     // Button4
    bool listingStepEnabled; // Button5
    bool buildStepEnabled;   // Button6
};

class StartButtons : public FormFixture, public ::testing::WithParamInterface<StartButtonRow> {
  protected:
    // The walkthrough started by its button; a run is stepped on until its
    // right arrow has blinked once beside the cells.
    void startBefore(const RunningBefore& before) {
        (form.get()->*before.startButton)->click();
        if (before.timer == &runTimer) {
            for (int click = 0; click < 100 && form->RunStep != RunSteps::HoldValue; ++click) {
                form->Button4->click();
            }
            advance(50);
            ASSERT_TRUE(form->Timer4.enabled());
        }
    }
    void setStepButtonsAgainst(const StartButtonRow& row) {
        form->Button4->setEnabled(!row.runStepEnabled);
        form->Button5->setEnabled(!row.listingStepEnabled);
        form->Button6->setEnabled(!row.buildStepEnabled);
    }
    QColor rightArrowShaft() {
        const QPoint shaft = ArrowGeometry::rightArrowAnchor(form->LoopIndex) + QPoint(10, 6);
        return form->windowCanvas().pixel(shaft.x(), shaft.y());
    }
};

TEST_P(StartButtons, StopTheOtherWalkthroughsClearTheArrowsAndSetTheStepButtons) {
    const StartButtonRow& row = GetParam();
    for (const RunningBefore& before : runningBefore) {
        SCOPED_TRACE(before.name);
        form = std::make_unique<TForm1>(clock, seed);
        startBefore(before);
        const bool arrowShown = form->Timer4.enabled();
        if (arrowShown) {
            ASSERT_NE(rightArrowShaft(), SystemColors::face);
        }
        setStepButtonsAgainst(row);

        (form.get()->*row.startButton)->click();

        if (before.timer != row.started) {
            EXPECT_FALSE(before.timer(*form).enabled());
        }
        EXPECT_TRUE(row.started(*form).enabled());
        EXPECT_FALSE(form->Timer4.enabled());
        EXPECT_TRUE(form->Timer9.enabled());
        EXPECT_EQ(form->Button4->isEnabled(), row.runStepEnabled);
        EXPECT_EQ(form->Button5->isEnabled(), row.listingStepEnabled);
        EXPECT_EQ(form->Button6->isEnabled(), row.buildStepEnabled);
        if (arrowShown) {
            EXPECT_EQ(rightArrowShaft(), SystemColors::face) << "the arrows' strip is wiped";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StartButtons,
                         ::testing::Values(StartButtonRow{"TvorbaAlgoritmu", &TForm1::Button1,
                                                          &constructionTimer, false, false, true},
                                           StartButtonRow{"ProgramVDelphi", &TForm1::Button2,
                                                          &listingTimer, false, true, false},
                                           StartButtonRow{"AnimovanyVypocet", &TForm1::Button3,
                                                          &runTimer, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// All three step buttons are enabled at start: each runs one step of its own
// walkthrough at once and touches neither the others nor any timer.
struct StepButtonRow {
    const char* name;
    ButtonMember stepButton;
    CounterMember ownCounter;
};

class StepButtonsBeforeAnyWalkthrough : public FormFixture,
                                        public ::testing::WithParamInterface<StepButtonRow> {};

TEST_P(StepButtonsBeforeAnyWalkthrough, RunOneStepOfTheirOwnWalkthrough) {
    const StepButtonRow& row = GetParam();
    (form.get()->*row.stepButton)->click();
    for (CounterMember counter : {&buildStep, &listingStep, &runStep}) {
        EXPECT_EQ(counter(*form), counter == row.ownCounter ? 1 : 0);
    }
    for (TimerMember timer : walkthroughTimers) {
        EXPECT_FALSE(timer(*form).enabled());
    }
    for (QPushButton* button : {form->Button4, form->Button5, form->Button6}) {
        EXPECT_TRUE(button->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StepButtonsBeforeAnyWalkthrough,
                         ::testing::Values(StepButtonRow{"Construction", &TForm1::Button6,
                                                         &buildStep},
                                           StepButtonRow{"Listing", &TForm1::Button5, &listingStep},
                                           StepButtonRow{"Run", &TForm1::Button4, &runStep}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run left while one of its arrows blinks, by any of the ways a
// walkthrough starts: the value is no longer moving, so the arrow stops and
// leaves nothing behind, neither in the strip nor in the cell column.
struct BlinkingArrowRow {
    const char* name;
    int runStep;
};
const BlinkingArrowRow blinkingArrows[] = {
    {"right", RunSteps::HoldValue}, {"down", RunSteps::MoveDown}, {"left", RunSteps::PutBack}};

struct WalkthroughStartRow {
    const char* name;
    void (*start)(TForm1&);
};

class ArrowOfALeftRun : public FormFixture,
                        public ::testing::WithParamInterface<WalkthroughStartRow> {
  protected:
    void stepRunTo(int step) {
        form->Button3->click();
        for (int click = 0; click < 1000 && form->RunStep != step; ++click) {
            form->Button4->click();
        }
        ASSERT_EQ(form->RunStep, step);
    }
};

TEST_P(ArrowOfALeftRun, StopsAndLeavesNothingBehind) {
    for (const BlinkingArrowRow& arrow : blinkingArrows) {
        SCOPED_TRACE(arrow.name);
        form = std::make_unique<TForm1>(clock, seed);
        form->setNumberChoice({NumberChoice::Kind::WorstCase, {}});
        stepRunTo(arrow.runStep);
        advance(50);
        ASSERT_NE(arrowsOnSurface(*form), BlinkingArrows{});

        GetParam().start(*form);
        advance(200); // every blink timer would have ticked four times

        EXPECT_EQ(arrowsOnSurface(*form), BlinkingArrows{});
        EXPECT_EQ(strayArrows(*form), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ArrowOfALeftRun,
    ::testing::Values(
        WalkthroughStartRow{"TvorbaAlgoritmu", [](TForm1& form) { form.Button1->click(); }},
        WalkthroughStartRow{"ProgramVDelphi", [](TForm1& form) { form.Button2->click(); }},
        WalkthroughStartRow{"AnimovanyVypocet", [](TForm1& form) { form.Button3->click(); }},
        WalkthroughStartRow{"Restart", [](TForm1& form) { form.walkthroughs().restart(); }},
        WalkthroughStartRow{"RepeatWithTheSameNumbers",
                            [](TForm1& form) { form.walkthroughs().repeatRun(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
