#include "FormFixture.h"
#include "platform/SystemColors.h"
#include "run/ArrowGeometry.h"

#include <vector>

namespace {

using TimerMember = Timer TForm1::*;
using ButtonMember = QPushButton* TForm1::*;
// A walkthrough's step counter, which refers to its model's state.
using CounterMember = int& (*)(TForm1&);
int& buildStep(TForm1& form) {
    return form.BuildStep;
}
int& listingStep(TForm1& form) {
    return form.ListingStep;
}
int& runStep(TForm1& form) {
    return form.RunStep;
}

constexpr TimerMember walkthroughTimers[] = {&TForm1::Timer2, &TForm1::Timer3, &TForm1::Timer4,
                                             &TForm1::Timer6};
constexpr TimerMember blinkTimers[] = {&TForm1::Timer7, &TForm1::Timer8};

// What each of the three start buttons stops and starts, and which step
// button it leaves enabled.
struct StartButtonRow {
    const char* name;
    ButtonMember startButton;
    std::vector<TimerMember> stopped;
    TimerMember started;
    bool runStepEnabled;     // Button4
    bool listingStepEnabled; // Button5
    bool buildStepEnabled;   // Button6
};

class StartButtons : public FormFixture, public ::testing::WithParamInterface<StartButtonRow> {
  protected:
    void startEveryTimer() {
        for (TimerMember timer : walkthroughTimers) {
            (form.get()->*timer).start();
        }
        for (TimerMember timer : blinkTimers) {
            (form.get()->*timer).start();
        }
    }
    void setStepButtonsAgainst(const StartButtonRow& row) {
        form->Button4->setEnabled(!row.runStepEnabled);
        form->Button5->setEnabled(!row.listingStepEnabled);
        form->Button6->setEnabled(!row.buildStepEnabled);
    }
    // Paints the strip between the cells red, as a left or right arrow would.
    void paintArrowStrip() {
        Canvas& window = form->windowCanvas();
        const QRect strip = ArrowGeometry::arrowStrip();
        window.setBrushColor(Qt::red);
        window.rectangle(strip.left(), strip.top(), strip.right() + 1, strip.bottom() + 1);
    }
};

TEST_P(StartButtons, StopTheOtherWalkthroughsClearTheArrowsAndSetTheStepButtons) {
    const StartButtonRow& row = GetParam();
    startEveryTimer();
    setStepButtonsAgainst(row);
    paintArrowStrip();

    (form.get()->*row.startButton)->click();

    // A start button may stop its own timer first and start it afresh.
    for (TimerMember timer : row.stopped) {
        if (timer != row.started) {
            EXPECT_FALSE((form.get()->*timer).enabled());
        }
    }
    EXPECT_TRUE((form.get()->*row.started).enabled());
    for (TimerMember timer : blinkTimers) {
        EXPECT_TRUE((form.get()->*timer).enabled()) << "the blink timers keep running";
    }
    EXPECT_TRUE(form->Timer9.enabled());
    EXPECT_EQ(form->Button4->isEnabled(), row.runStepEnabled);
    EXPECT_EQ(form->Button5->isEnabled(), row.listingStepEnabled);
    EXPECT_EQ(form->Button6->isEnabled(), row.buildStepEnabled);
    const QRect strip = ArrowGeometry::arrowStrip();
    for (const QPoint corner : {strip.topLeft(), strip.bottomRight(), strip.center()}) {
        EXPECT_EQ(form->windowCanvas().pixel(corner.x(), corner.y()), SystemColors::face)
            << corner.x() << "," << corner.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartButtons,
    ::testing::Values(StartButtonRow{"TvorbaAlgoritmu",
                                     &TForm1::Button1,
                                     {&TForm1::Timer4, &TForm1::Timer6, &TForm1::Timer3},
                                     &TForm1::Timer2,
                                     false,
                                     false,
                                     true},
                      StartButtonRow{
                          "ProgramVDelphi",
                          &TForm1::Button2,
                          {&TForm1::Timer4, &TForm1::Timer2, &TForm1::Timer6, &TForm1::Timer3},
                          &TForm1::Timer6,
                          false,
                          true,
                          false},
                      StartButtonRow{"AnimovanyVypocet",
                                     &TForm1::Button3,
                                     {&TForm1::Timer4, &TForm1::Timer2, &TForm1::Timer6},
                                     &TForm1::Timer3,
                                     true,
                                     false,
                                     false}),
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
        EXPECT_FALSE((form.get()->*timer).enabled());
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
    ASSERT_TRUE((form.get()->*row.blinkTimer).enabled());
    const QPoint shaft = row.shaftPoint(form->LoopIndex);

    form->Button1->click();
    EXPECT_TRUE((form.get()->*row.blinkTimer).enabled());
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
    EXPECT_TRUE((form.get()->*row.blinkTimer).enabled());
    const QColor before = windowPixel(shaft);
    advance(50);
    EXPECT_EQ(windowPixel(shaft), before == red ? white : red);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, InterruptedRunArrow,
    ::testing::Values(
        BlinkingArrowRow{"Down", 9, &TForm1::Timer8,
                         [](int i) { return ArrowGeometry::downArrowAnchor(i) + QPoint(0, 3); },
                         false},
        BlinkingArrowRow{"Left", 10, &TForm1::Timer7,
                         [](int i) { return ArrowGeometry::leftArrowAnchor(i) + QPoint(-10, -6); },
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
