/*
 * Runs the timed walk through the listing on a virtual clock and checks which line is marked,
 * which value cells are shown and when the next tick is due. Button2 starts the walk at step 0 and
 * Timer6 first ticks 500 ms later; a tick or a click on Button5 moves ListingStep on by one.
 * listingLineDwell gives the time a line stays marked. Step 2 shows cell 11, step 3 the cells for
 * the slider's item count, and step 21 removes the mark and stops the timer.
 */
#include "FormFixture.h"
#include "listing/ListingPanel.h"
#include "model/ListingDwell.h"

#include <vector>

namespace {

TEST(ListingDwellTest, DeclarationsAndTheFillingCallStayLongestEveryLaterLineOneSecond) {
    const std::vector<int> opening{1000, 2000, 3000, 2000, 1000, 6000, 4000};
    for (int line = 1; line <= 20; ++line) {
        EXPECT_EQ(listingLineDwell(line), line <= 7 ? opening[line - 1] : 1000) << line;
    }
    for (int line : {-1, 0, 21, 50}) {
        EXPECT_EQ(listingLineDwell(line), 0) << line;
    }
}

class ListingWalkthrough : public FormFixture {
  protected:
    // isHidden() reads the widget's own state; isVisible() would also be false while the window
    // around it is not shown.
    bool cellShown(int k) const { return !form->ValueBalls[k]->isHidden(); }
    std::vector<int> shownCells() const {
        std::vector<int> shown;
        for (int k = 1; k <= 11; ++k) {
            if (cellShown(k)) {
                shown.push_back(k);
            }
        }
        return shown;
    }
    static std::vector<int> cells(int from, int to) {
        std::vector<int> range;
        for (int k = from; k <= to; ++k) {
            range.push_back(k);
        }
        return range;
    }
    // The lines whose text cell shows a yellow background near its start.
    std::vector<int> markedLines() {
        std::vector<int> marked;
        for (int k = 1; k <= ListingPanel::lineCount; ++k) {
            if (yellowNear(ListingPanel::lineAnchor(k))) {
                marked.push_back(k);
            }
        }
        return marked;
    }
    // Text may cover part of the background, so one yellow pixel is enough. The scan covers 11
    // rows, fewer than the 15 between lines, and so cannot reach the next line.
    bool yellowNear(QPoint anchor) {
        for (int y = anchor.y(); y <= anchor.y() + 10; ++y) {
            for (int x = anchor.x(); x <= anchor.x() + 5; ++x) {
                if (form->image1Canvas().pixel(x, y) == QColor(255, 255, 0)) {
                    return true;
                }
            }
        }
        return false;
    }
    void showAllTenCells() {
        for (int k = 1; k <= 10; ++k) {
            form->ValueBalls[k]->show();
        }
    }
};

// Tick k marks line k: 500 ms after the click, then after each line's dwell.
std::vector<std::int64_t> tickTimes() {
    std::vector<std::int64_t> times{500};
    for (int line = 1; line <= 20; ++line) {
        times.push_back(times.back() + listingLineDwell(line));
    }
    return times;
}

TEST_F(ListingWalkthrough,
       UntouchedItMarksEachLineForItsDwellAndEndsAfterThirtyTwoAndAHalfSeconds) {
    const std::vector<std::int64_t> times = tickTimes();
    ASSERT_EQ(times.size(), 21u);
    // 500 + 1000 = 1500. The first seven dwells add up to 19000, which gives 19500, and thirteen
    // more seconds give 32500.
    EXPECT_EQ(times[1], 1500);
    EXPECT_EQ(times[6], 15500);
    EXPECT_EQ(times[7], 19500);
    EXPECT_EQ(times.back(), 32500);

    form->Button2->click();
    EXPECT_EQ(form->ListingStep, 0);
    EXPECT_EQ(markedLines(), std::vector<int>{});
    std::int64_t now = 0;
    for (std::size_t k = 0; k < times.size(); ++k) {
        // Stops 1 ms before the tick, so a step that comes early is noticed as well as a late one:
        // first 499 ms and 1 ms, then 999 ms and 1 ms.
        advance(times[k] - 1 - now);
        EXPECT_EQ(form->ListingStep, static_cast<int>(k)) << "just before tick " << k + 1;
        advance(1);
        now = times[k];
        const int line = static_cast<int>(k + 1);
        EXPECT_EQ(form->ListingStep, line) << "at tick " << line;
        EXPECT_EQ(markedLines(), line <= 20 ? std::vector<int>{line} : std::vector<int>{});
    }
    EXPECT_FALSE(form->Timer6.enabled());
    EXPECT_FALSE(form->Button5->isEnabled());
    advance(60000);
    EXPECT_EQ(form->ListingStep, 21);
}

TEST_F(ListingWalkthrough, StartingShowsTheNotesAndFillsTheDwellTable) {
    form->Edit1->setText(QStringLiteral("5"));
    form->Label4->show();
    form->Button2->click();
    EXPECT_FALSE(form->Memo1->isHidden());
    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_TRUE(form->Label4->isHidden());
    EXPECT_EQ(form->ValueBalls[11]->y(), form->TrackBar1->y());
    for (int line = 1; line <= 50; ++line) {
        EXPECT_EQ(form->LineDurations[line], listingLineDwell(line)) << line;
    }
    EXPECT_EQ(clock.nextTick(form->Timer6), 500);
}

TEST_F(ListingWalkthrough, KrokDalTwentyOneTimesWalksTheWholeListingAtOnce) {
    form->Button2->click();
    for (int click = 1; click <= 21; ++click) {
        ASSERT_TRUE(form->Button5->isEnabled()) << click;
        form->Button5->click();
        EXPECT_EQ(form->ListingStep, click);
    }
    EXPECT_FALSE(form->Button5->isEnabled());
    EXPECT_FALSE(form->Timer6.enabled());
    // click() on a disabled button does nothing, so the step stays at 21.
    form->Button5->click();
    advance(60000);
    EXPECT_EQ(form->ListingStep, 21);
    form->Button2->click();
    EXPECT_TRUE(form->Button5->isEnabled());
    EXPECT_EQ(form->ListingStep, 0);
}

TEST_F(ListingWalkthrough, TheHeldValueCellComesWithLineTwoAndTheTenCellsWithLineThree) {
    form->TrackBar1->setValue(10);
    form->Button2->click();
    EXPECT_EQ(shownCells(), std::vector<int>{});
    advance(1500);
    ASSERT_EQ(form->ListingStep, 2);
    EXPECT_EQ(shownCells(), std::vector<int>{11});
    EXPECT_FALSE(form->Label4->isHidden());
    advance(1999);
    EXPECT_EQ(shownCells(), std::vector<int>{11});
    advance(1);
    ASSERT_EQ(form->ListingStep, 3);
    EXPECT_EQ(shownCells(), cells(1, 11));
}

TEST_F(ListingWalkthrough, AfterTheSliderIsLoweredTheSurplusCellsStayUntilLineThree) {
    form->TrackBar1->setValue(10);
    showAllTenCells();
    form->TrackBar1->setValue(4);
    form->Button2->click();
    // Cells 1 to 4 are hidden by now, while 5 to 10, beyond the new count, remain. Step 3 then
    // sets the cells afresh from the slider.
    EXPECT_EQ(shownCells(), cells(5, 10));
    advance(1500);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(shownCells(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    advance(2000);
    ASSERT_EQ(form->ListingStep, 3);
    EXPECT_EQ(shownCells(), (std::vector<int>{1, 2, 3, 4, 11}));
}

TEST_F(ListingWalkthrough, SliderMovedBeforeLineThreeDecidesHowManyCellsAppear) {
    form->Button2->click();
    advance(1500);
    form->TrackBar1->setValue(3);
    advance(2000);
    EXPECT_EQ(shownCells(), (std::vector<int>{1, 2, 3, 11}));
}

TEST_F(ListingWalkthrough, KrokDalRestartsTheCountdownOnlyWhenTheDwellChanges) {
    form->Button2->click();
    advance(500); // line 1, 1000 ms in force
    advance(200);
    form->Button5->click(); // line 2: 2000 ms, a new interval
    EXPECT_EQ(form->ListingStep, 2);
    // Without the restart the tick would still be due at 1500.
    EXPECT_EQ(clock.nextTick(form->Timer6), 700 + 2000);

    form->Button2->click(); // t = 700
    for (int click = 1; click <= 8; ++click) {
        form->Button5->click();
    }
    ASSERT_EQ(form->ListingStep, 8); // 1000 ms in force, restarted at the click
    advance(300);
    form->Button5->click(); // line 9: 1000 ms again, the period goes on
    EXPECT_EQ(form->ListingStep, 9);
    EXPECT_EQ(clock.nextTick(form->Timer6), 700 + 1000);
    advance(700);
    EXPECT_EQ(form->ListingStep, 10);
}

TEST_F(ListingWalkthrough, KrokDalBeforeAnyWalkthroughMovesTheMarkWithoutTheTimer) {
    form->TrackBar1->setValue(5);
    form->Button5->click();
    form->Button5->click();
    EXPECT_EQ(shownCells(), std::vector<int>{11});
    form->Button5->click();
    EXPECT_EQ(shownCells(), (std::vector<int>{1, 2, 3, 4, 5, 11}));
    EXPECT_FALSE(form->Timer6.enabled());
    for (int click = 4; click <= 21; ++click) {
        form->Button5->click();
    }
    EXPECT_EQ(form->ListingStep, 21);
    EXPECT_FALSE(form->Button5->isEnabled());
    EXPECT_TRUE(form->Memo1->isHidden());
    advance(60000);
    EXPECT_EQ(form->ListingStep, 21);
}

TEST_F(ListingWalkthrough, ClickedAgainItStartsFromTheBeginning) {
    form->Button2->click();
    advance(9500);
    ASSERT_EQ(form->ListingStep, 6);
    form->Button2->click();
    EXPECT_EQ(form->ListingStep, 0);
    advance(499);
    EXPECT_EQ(form->ListingStep, 0);
    advance(1);
    EXPECT_EQ(form->ListingStep, 1);
}

} // namespace
