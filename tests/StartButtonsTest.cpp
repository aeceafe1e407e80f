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
const Timer& leftArrowTimer(const TForm1& form) {
    return form.Timer7;
}
const Timer& downArrowTimer(const TForm1& form) {
    return form.Timer8;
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

// A run left while its down arrow (step 9) or left arrow (step 10) blinks:
// the arrow goes on blinking while the construction builds the chart.
struct BlinkingArrowRow {
    const char* name;
    int runStep;
    TimerMember blinkTimer;
    // A point inside the arrow's shaft for loop index i.
    QPoint (*shaftPoint)(int loopIndex);
    bool insideClearedStrip;
};

class InterruptedRunArrow : public FormFixture,
                            public ::testing::WithParamInterface<BlinkingArrowRow> {
  protected:
    void stepRunTo(int step) {
        form->Button3->click();
        for (int click = 0; click < 1000 && form->RunStep != step; ++click) {
            form->Button4->click();
        }
        ASSERT_EQ(form->RunStep, step);
    }
    QColor windowPixel(QPoint at) { return form->windowCanvas().pixel(at.x(), at.y()); }
};

TEST_P(InterruptedRunArrow, KeepsBlinkingDuringTheConstruction) {
    const BlinkingArrowRow& row = GetParam();
    stepRunTo(row.runStep);
    ASSERT_TRUE(row.blinkTimer(*form).enabled());
    const QPoint shaft = row.shaftPoint(form->LoopIndex);

    form->Button1->click();
    EXPECT_TRUE(row.blinkTimer(*form).enabled());
    if (row.insideClearedStrip) {
        EXPECT_EQ(windowPixel(shaft), SystemColors::face);
    }
    const QColor red{255, 0, 0};
    const QColor white{255, 255, 255};
    advance(50);
    const QColor first = windowPixel(shaft);
    EXPECT_TRUE(first == red || first == white);
    advance(50);
    EXPECT_EQ(windowPixel(shaft), first == red ? white : red);

    advance(15000 - 100); // the construction's first step
    EXPECT_EQ(form->BuildStep, 1);
    EXPECT_TRUE(row.blinkTimer(*form).enabled());
    const QColor before = windowPixel(shaft);
    advance(50);
    EXPECT_EQ(windowPixel(shaft), before == red ? white : red);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, InterruptedRunArrow,
    ::testing::Values(
        BlinkingArrowRow{"Down", 9, &downArrowTimer,
                         [](int i) { return ArrowGeometry::downArrowAnchor(i) + QPoint(0, 3); },
                         false},
        BlinkingArrowRow{"Left", 10, &leftArrowTimer,
                         [](int i) { return ArrowGeometry::leftArrowAnchor(i) + QPoint(-10, -6); },
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
