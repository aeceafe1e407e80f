#include "FormFixture.h"

#include <vector>

namespace {

using TimerMember = Timer TForm1::*;
using ButtonMember = QPushButton* TForm1::*;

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
    static constexpr TimerMember walkthroughTimers[] = {&TForm1::Timer2, &TForm1::Timer3,
                                                        &TForm1::Timer4, &TForm1::Timer6};
    static constexpr TimerMember blinkTimers[] = {&TForm1::Timer7, &TForm1::Timer8};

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
};

TEST_P(StartButtons, StopTheOtherWalkthroughsAndSetTheStepButtons) {
    const StartButtonRow& row = GetParam();
    startEveryTimer();
    setStepButtonsAgainst(row);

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
}

INSTANTIATE_TEST_SUITE_P(Table, StartButtons,
                         ::testing::Values(StartButtonRow{"TvorbaAlgoritmu",
                                                          &TForm1::Button1,
                                                          {&TForm1::Timer4, &TForm1::Timer6,
                                                           &TForm1::Timer3},
                                                          &TForm1::Timer2,
                                                          false,
                                                          false,
                                                          true},
                                           StartButtonRow{"ProgramVDelphi",
                                                          &TForm1::Button2,
                                                          {&TForm1::Timer4, &TForm1::Timer2,
                                                           &TForm1::Timer6, &TForm1::Timer3},
                                                          &TForm1::Timer6,
                                                          false,
                                                          true,
                                                          false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
