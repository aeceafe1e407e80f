#include "app/TForm1.h"
#include "platform/ManualClock.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// Whole sessions through the three walkthroughs, each to its end, on the
// virtual clock, then the window closes. In the sanitizer build LeakSanitizer
// checks at exit that nothing of them was left behind, and AddressSanitizer
// that nothing touched freed or foreign memory on the way.

namespace {

constexpr std::uint32_t seed = 7031;
// More clicks than any walkthrough has steps: a run of ten numbers takes a
// few hundred.
constexpr int clickLimit = 5000;

class WalkthroughSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(clock, seed);
        form->show();
        QApplication::processEvents();
    }

    void TearDown() override {
        form.reset();
        QApplication::processEvents();
    }

    // Clicks "Krok dál" until the walkthrough ends and disables it.
    static int clickUntilDisabled(QPushButton* button) {
        int clicks = 0;
        while (button->isEnabled() && clicks < clickLimit) {
            button->click();
            ++clicks;
        }
        return clicks;
    }

    std::vector<int> firstValues(int n) const {
        std::vector<int> values;
        for (int k = 1; k <= n; ++k) {
            values.push_back(form->Values[k]);
        }
        return values;
    }

    ManualClock clock;
    std::unique_ptr<TForm1> form;
};

TEST_F(WalkthroughSessionTest, EveryWalkthroughToItsEndThenClose) {
    form->Button1->click();
    EXPECT_EQ(clickUntilDisabled(form->Button6), 19);
    EXPECT_EQ(form->BuildStep, 0);

    form->Button2->click();
    EXPECT_EQ(clickUntilDisabled(form->Button5), 21);
    EXPECT_EQ(form->ListingStep, 21);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        form->Image1MouseDown(button, 60, 40);
        form->Image1MouseMove(300, 300);
    }

    form->TrackBar1->setValue(10);
    form->Button3->click();
    clickUntilDisabled(form->Button4);
    EXPECT_EQ(form->RunStep, 19);
    const std::vector<int> sorted = firstValues(10);
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend()));

    QApplication::processEvents();
    form->close();
    QApplication::processEvents();
}

TEST_F(WalkthroughSessionTest, TimersDriveEveryWalkthroughToItsEndThenClose) {
    form->TrackBar2->setValue(20);
    form->Button1->click();
    clock.advanceWhileArmed(form->Timer2);
    EXPECT_FALSE(form->Button6->isEnabled());

    form->Button2->click();
    clock.advanceWhileArmed(form->Timer6);
    EXPECT_EQ(form->ListingStep, 21);

    form->Button3->click();
    clock.advanceWhileArmed(form->Timer3);
    EXPECT_EQ(form->RunStep, 19);

    form->close();
}

// A window closed in the middle of an exchange, with an arrow blinking and
// the run's timer due, frees its images and ticks no more.
TEST_F(WalkthroughSessionTest, CloseInTheMiddleOfAnExchange) {
    form->TrackBar2->setValue(20);
    form->Button3->click();
    while (!form->Timer4.enabled() && !form->Timer7.enabled() && !form->Timer8.enabled() &&
           form->Timer3.enabled()) {
        clock.advance(10);
    }
    clock.advance(120);
    form->close();
    clock.advance(60'000);
    EXPECT_EQ(form->SpeedFigure, nullptr);
}

// The window may also go away without being closed first, as when the
// program ends with a walkthrough running.
TEST_F(WalkthroughSessionTest, DestroyedWhileAWalkthroughRuns) {
    form->Button1->click();
    clock.advance(20'000);
    form.reset();
    clock.advance(60'000);
}

} // namespace
