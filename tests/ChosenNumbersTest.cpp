#include "FormFixture.h"

#include "model/RunSteps.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Kind = NumberChoice::Kind;

class ChosenNumbersTest : public FormFixture {
  protected:
    // Steps with "Krok dál" until the run ends; false if it never does.
    bool stepToEnd() {
        for (int guard = 0; guard < 2000; ++guard) {
            if (!form->Button4->isEnabled()) {
                return true;
            }
            form->Button4Click();
        }
        return false;
    }
    std::vector<int> values(int n) const {
        std::vector<int> result;
        for (int k = 1; k <= n; ++k) {
            result.push_back(form->Values[k]);
        }
        return result;
    }
    int shownCells() const {
        int count = 0;
        for (int k = 1; k <= 10; ++k) {
            count += form->ValueBalls[k]->isVisibleTo(form.get()) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ChosenNumbersTest, GivenNumbersSetNAndEndSortedDescending) {
    form->setNumberChoice({Kind::Given, {9, 3, 7, 41}});
    EXPECT_EQ(form->TrackBar1->value(), 4);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("n = 4"));
    form->Button3Click();
    EXPECT_EQ(shownCells(), 4);
    ASSERT_TRUE(stepToEnd());
    EXPECT_EQ(values(4), (std::vector<int>{41, 9, 7, 3}));
    EXPECT_EQ(form->sortRun().numbersRead(), (std::vector<int>{9, 3, 7, 41}));
}

// The run under way keeps its n; the given count comes with the next start.
TEST_F(ChosenNumbersTest, NumbersChosenDuringARunWaitForTheNextRun) {
    form->Button3Click();
    form->Button4Click();
    form->Button4Click();
    const auto drawn = form->sortRun().numbersRead();
    form->setNumberChoice({Kind::Given, {1, 2}});
    EXPECT_EQ(form->TrackBar1->value(), 7);
    ASSERT_TRUE(stepToEnd());
    EXPECT_EQ(form->sortRun().numbersRead(), drawn);
    EXPECT_EQ(form->TrackBar1->value(), 7);

    form->Button3Click();
    EXPECT_EQ(form->TrackBar1->value(), 2);
    EXPECT_EQ(shownCells(), 2);
    ASSERT_TRUE(stepToEnd());
    EXPECT_EQ(values(2), (std::vector<int>{2, 1}));
}

TEST_F(ChosenNumbersTest, PresetsSortAsManyNumbersAsTheSliderSays) {
    form->TrackBar1->setValue(6);
    form->setNumberChoice({Kind::WorstCase, {}});
    EXPECT_EQ(form->TrackBar1->value(), 6);
    form->Button3Click();
    ASSERT_TRUE(stepToEnd());
    const auto read = form->sortRun().numbersRead();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 6u);
    EXPECT_TRUE(std::is_sorted(read->begin(), read->end()));
    EXPECT_EQ(form->sortRun().state().statistics.exchanges, 15);
}

TEST_F(ChosenNumbersTest, RepeatingRunsTheLastNumbersWithTheirCount) {
    EXPECT_FALSE(form->walkthroughs().canRepeatRun());
    form->walkthroughs().repeatRun();
    EXPECT_EQ(form->RunStep, 0) << "nothing to repeat before the first run";
    EXPECT_FALSE(form->Timer3.enabled());

    form->TrackBar1->setValue(5);
    form->Button3Click();
    ASSERT_TRUE(stepToEnd());
    const auto first = form->sortRun().numbersRead();
    ASSERT_TRUE(form->walkthroughs().canRepeatRun());
    form->TrackBar1->setValue(9);
    form->setNumberChoice({Kind::BestCase, {}});

    form->walkthroughs().repeatRun();
    EXPECT_EQ(form->TrackBar1->value(), 5);
    EXPECT_EQ(shownCells(), 5);
    EXPECT_TRUE(form->Timer3.enabled());
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_EQ(form->RunStep, 0);
    ASSERT_TRUE(stepToEnd());
    EXPECT_EQ(form->sortRun().numbersRead(), first);
    std::vector<int> sorted = *first;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(values(5), sorted);
}

// A new run has not read its numbers before its second step: until then the
// last numbers read are the previous run's.
TEST_F(ChosenNumbersTest, RepeatingBeforeANewRunReadsItsNumbersRepeatsThePreviousRun) {
    form->Button3Click();
    ASSERT_TRUE(stepToEnd());
    const auto first = form->sortRun().numbersRead();
    form->Button3Click();
    form->Button4Click();
    form->walkthroughs().repeatRun();
    ASSERT_TRUE(stepToEnd());
    EXPECT_EQ(form->sortRun().numbersRead(), first);
}

// The signature ticker draws its colours as time passes; the run's numbers
// must not depend on how long the window was open before.
TEST_F(ChosenNumbersTest, ASeedGivesTheSameNumbersHoweverLateTheRunStarts) {
    ManualClock otherClock;
    TForm1 other(otherClock, seed);
    otherClock.advance(60'000);
    for (TForm1* window : {form.get(), &other}) {
        window->Button3Click();
        window->Button4Click();
        window->Button4Click();
    }
    ASSERT_TRUE(form->sortRun().numbersRead());
    EXPECT_EQ(form->sortRun().numbersRead(), other.sortRun().numbersRead());
}

// What the user does, and whether n can be moved afterwards.
struct LockStep {
    const char* what;
    std::function<void(TForm1&)> act;
    bool sliderEnabled;
};

void finishRun(TForm1& form) {
    for (int guard = 0; guard < 2000 && form.Button4->isEnabled(); ++guard) {
        form.Button4Click();
    }
}

TEST_F(ChosenNumbersTest, TheSliderRestsExactlyWhileARunIsInProgress) {
    const std::vector<LockStep> sequence = {
        {"start", [](TForm1&) {}, true},
        {"Animovaný výpočet", [](TForm1& f) { f.Button3Click(); }, false},
        {"a step", [](TForm1& f) { f.Button4Click(); }, false},
        {"Animovaný výpočet again", [](TForm1& f) { f.Button3Click(); }, false},
        {"to the end", finishRun, true},
        {"Animovaný výpočet", [](TForm1& f) { f.Button3Click(); }, false},
        {"Tvorba algoritmu", [](TForm1& f) { f.Button1Click(); }, true},
        {"Animovaný výpočet", [](TForm1& f) { f.Button3Click(); }, false},
        {"Program v Delphi", [](TForm1& f) { f.Button2Click(); }, true},
        {"repeat", [](TForm1& f) { f.walkthroughs().repeatRun(); }, false},
        {"to the end", finishRun, true},
        {"a step back from the end", [](TForm1& f) { f.walkthroughs().stepBack(); }, false},
        {"to the end", finishRun, true},
        {"again from the start", [](TForm1& f) { f.walkthroughs().restart(); }, false},
        {"to the end", finishRun, true},
    };
    for (const LockStep& step : sequence) {
        step.act(*form);
        EXPECT_EQ(form->TrackBar1->isEnabled(), step.sliderEnabled) << step.what;
        EXPECT_EQ(form->runInProgress(), !step.sliderEnabled) << step.what;
    }
}

// A run begun with "Krok dál" before any start goes on with its own "Krok dál"
// whatever the other walkthroughs' "Krok dál" did in between, and back at
// its start it is still the same run: n rests until it ends.
TEST_F(ChosenNumbersTest, ARunBegunWithKrokDalHoldsNUntilItEnds) {
    const auto stepBackToTheStart = [](TForm1& f) {
        for (int guard = 0; guard < 2000 && f.walkthroughs().canStepBack(); ++guard) {
            f.walkthroughs().stepBack();
        }
    };
    const std::vector<LockStep> sequence = {
        {"Krok dál", [](TForm1& f) { f.Button4Click(); }, false},
        {"Krok dál, reading the numbers", [](TForm1& f) { f.Button4Click(); }, false},
        {"Krok dál of the construction", [](TForm1& f) { f.Button6Click(); }, false},
        {"Krok dál of the listing", [](TForm1& f) { f.Button5Click(); }, false},
        {"Krok dál of the run again", [](TForm1& f) { f.Button4Click(); }, false},
        {"back to the run's start", stepBackToTheStart, false},
        {"to the end", finishRun, true},
    };
    form->TrackBar1->setValue(5);
    for (const LockStep& step : sequence) {
        step.act(*form);
        EXPECT_EQ(form->TrackBar1->isEnabled(), step.sliderEnabled) << step.what;
        EXPECT_EQ(form->runInProgress(), !step.sliderEnabled) << step.what;
    }
    const auto read = form->sortRun().numbersRead();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 5u);
    std::vector<int> sorted = *read;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(values(5), sorted);
}

// Stepping back into an ended run after n was moved goes back to the run as
// it stood, n included: a step back of one step, of a pass, to the start.
TEST_F(ChosenNumbersTest, SteppingBackIntoAnEndedRunBringsBackItsN) {
    for (const int stepsBack : {1, 12, 1000}) {
        form = std::make_unique<TForm1>(clock, seed);
        form->setNumberChoice({Kind::Given, {48, 91, 5}});
        form->Button3Click();
        ASSERT_TRUE(stepToEnd());
        form->TrackBar1->setValue(10);
        for (int k = 0; k < stepsBack && form->walkthroughs().canStepBack(); ++k) {
            form->walkthroughs().stepBack();
        }
        EXPECT_EQ(form->TrackBar1->value(), 3) << stepsBack << " steps back";
        EXPECT_FALSE(form->TrackBar1->isEnabled()) << stepsBack << " steps back";
        ASSERT_TRUE(stepToEnd());
        EXPECT_EQ(form->ItemCount, 3);
        EXPECT_EQ(values(10), (std::vector<int>{91, 48, 5, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(form->Memo1->toPlainText().split('\n').mid(5), (QStringList{"91", "48", "5"}));
    }
}

// Numbers typed outside a run set n at once everywhere it shows: the slider
// and its "n = ", the cells, the chart's loop block and the listing's loop
// line all say the new n, as a window that built its chart and walked its
// listing at that n shows them.
TEST_F(ChosenNumbersTest, NumbersTypedOutsideARunSetNEverywhereAtOnce) {
    const auto buildAndWalk = [](TForm1& window) {
        window.Button1Click();
        for (int guard = 0; guard < 100 && window.Button6->isEnabled(); ++guard) {
            window.Button6Click();
        }
        window.Button2Click();
        for (int guard = 0; guard < 100 && window.Button5->isEnabled(); ++guard) {
            window.Button5Click();
        }
    };
    buildAndWalk(*form);
    ASSERT_EQ(shownCells(), 7);
    form->setNumberChoice({Kind::Given, {5, 6}});
    EXPECT_EQ(form->TrackBar1->value(), 2);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("n = 2"));
    EXPECT_EQ(shownCells(), 2);
    EXPECT_FALSE(form->ValueBalls[3]->isVisibleTo(form.get()));
    TForm1 atTwo(clock, seed);
    atTwo.TrackBar1->setValue(2);
    buildAndWalk(atTwo);
    EXPECT_EQ(form->image1Canvas().image(), atTwo.image1Canvas().image());
    EXPECT_EQ(form->ValueBalls[1]->canvas().image(), atTwo.ValueBalls[1]->canvas().image());
}

// After a run, typed numbers leave the column with as many empty cells; a
// step back into the ended run brings back its n with its numbers.
TEST_F(ChosenNumbersTest, NumbersTypedAfterARunEmptyTheCellsUntilAStepBackIntoIt) {
    form->setNumberChoice({Kind::Given, {48, 91, 5, 17}});
    form->Button3Click();
    ASSERT_TRUE(stepToEnd());
    form->setNumberChoice({Kind::Given, {1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(shownCells(), 6);
    TForm1 fresh(clock, seed);
    for (int k = 1; k <= 6; ++k) {
        fresh.ResetValueBalls(false);
        EXPECT_EQ(form->ValueBalls[k]->canvas().image(), fresh.ValueBalls[k]->canvas().image())
            << "cell " << k;
    }
    form->walkthroughs().stepBack();
    EXPECT_EQ(form->TrackBar1->value(), 4);
    EXPECT_EQ(shownCells(), 4);
    EXPECT_EQ(form->ValueBalls[1]->accessibleName(), QStringLiteral("p[1] = 91"));
}

// Typed numbers decide n however the run begins, even with the slider moved
// after they were chosen.
TEST_F(ChosenNumbersTest, ARunSteppedBeforeAnyStartSortsTheGivenNumbersWithTheirCount) {
    form->setNumberChoice({Kind::Given, {9, 3, 7}});
    form->TrackBar1->setValue(6);
    form->Button4Click();
    EXPECT_EQ(form->TrackBar1->value(), 3);
    ASSERT_TRUE(stepToEnd());
    EXPECT_EQ(form->sortRun().numbersRead(), (std::vector<int>{9, 3, 7}));
    EXPECT_EQ(values(4), (std::vector<int>{9, 7, 3, 0}));
}

// A run that has started but not yet read its numbers reads those of the
// choice it started with: a choice made meanwhile waits for the next run.
TEST_F(ChosenNumbersTest, NumbersChosenBeforeTheRunReadsItsOwnWaitForTheNextRun) {
    ManualClock otherClock;
    TForm1 unchanged(otherClock, seed);
    for (TForm1* window : {form.get(), &unchanged}) {
        window->Button3Click();
        window->Button4Click();
    }
    form->setNumberChoice({Kind::Given, {1, 2}});
    ASSERT_TRUE(stepToEnd());
    for (int guard = 0; guard < 2000 && unchanged.Button4->isEnabled(); ++guard) {
        unchanged.Button4Click();
    }
    EXPECT_EQ(form->sortRun().numbersRead(), unchanged.sortRun().numbersRead());
    EXPECT_EQ(form->ItemCount, 7);
    form->Button3Click();
    EXPECT_EQ(form->TrackBar1->value(), 2);
}

TEST_F(ChosenNumbersTest, TheRestingSliderSaysWhyAndAfterwardsSaysWhatItDid) {
    form->TrackBar1->setToolTip(QStringLiteral("before"));
    form->TrackBar1->setStatusTip(QStringLiteral("status before"));
    form->Button3Click();
    const QString why = QStringLiteral("Počet čísel nelze měnit, dokud běží animovaný výpočet");
    EXPECT_EQ(form->TrackBar1->toolTip(), why);
    EXPECT_EQ(form->TrackBar1->statusTip(), why);
    // At every step of the run, up to its last, the slider rests.
    for (int guard = 0; guard < 2000 && form->Button4->isEnabled(); ++guard) {
        EXPECT_FALSE(form->TrackBar1->isEnabled()) << "step " << form->RunStep;
        form->Button4Click();
    }
    EXPECT_EQ(form->RunStep, RunSteps::Finish);
    EXPECT_TRUE(form->TrackBar1->isEnabled());
    EXPECT_EQ(form->TrackBar1->toolTip(), QStringLiteral("before"));
    EXPECT_EQ(form->TrackBar1->statusTip(), QStringLiteral("status before"));
}

// "Krok dál" of the run before any "Animovaný výpočet" also starts a run.
TEST_F(ChosenNumbersTest, ARunSteppedBeforeAnyStartAlsoHoldsTheSlider) {
    ASSERT_TRUE(form->Button4->isEnabled());
    form->Button4Click();
    EXPECT_FALSE(form->TrackBar1->isEnabled());
    EXPECT_TRUE(stepToEnd());
    EXPECT_TRUE(form->TrackBar1->isEnabled());
}

// The timer's ticks end the run as "Krok dál" does.
TEST_F(ChosenNumbersTest, ARunEndedByItsTimerFreesTheSlider) {
    form->TrackBar2->setValue(20);
    form->Button3Click();
    for (int guard = 0; guard < 5000 && form->Timer3.enabled(); ++guard) {
        EXPECT_FALSE(form->TrackBar1->isEnabled());
        advance(50);
    }
    EXPECT_EQ(form->RunStep, RunSteps::Finish);
    EXPECT_TRUE(form->TrackBar1->isEnabled());
}

} // namespace
