/*
 * Tests the animated sort from its step tables up to whole runs in the window. The fixture drives
 * the form by clicks on its step button or by moving a test clock to the next tick of Timer3, and
 * records after each step the step number, time, loop index, array and notes. The tests then
 * compare these records with the expected order, timing and drawing. Most helpers look at the last
 * record, so a step must have been taken before they are used.
 */
#include "FormFixture.h"
#include "PlainColours.h"

#include "model/RunSteps.h"
#include "model/RunTiming.h"
#include "model/SortProgram.h"
#include "model/ValueCellColumn.h"
#include "picture/ArrowGeometry.h"
#include "picture/RunnerFigure.h"
#include "platform/SystemColors.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace PlainColours;

using namespace RunSteps;

// The pace of the run where a test does not depend on it.
constexpr int fastest = 20;

TEST(RunStepsTest, EachStepHighlightsItsBlockAndMarksItsListingLine) {
    const int listingLines[] = {5, 6, 8, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 17, 17, 19, 20, 21};
    const Program& sort = SortProgram::program();
    for (int step = Start; step <= ClearMarks; ++step) {
        const auto view = sort.stepView(step);
        ASSERT_TRUE(view.has_value()) << "step " << step;
        EXPECT_EQ(view->block, step);
        EXPECT_EQ(view->listingLine, listingLines[step - 1]) << "step " << step;
    }
    // Finish and 0 are the numbers just outside the steps that have a block, so neither has a
    // view.
    EXPECT_FALSE(sort.stepView(Finish).has_value());
    EXPECT_FALSE(sort.stepView(0).has_value());
}

TEST(RunStepsTest, HeldValueCellStandsBesideThePair) {
    for (int i = 2; i <= 10; ++i) {
        // For i = 2 the top is 47, and half the 25-pixel cell puts its middle at 59, between the
        // pair's centres at 40 and 80.
        const int top = ValueCellColumn::heldCellTop(i);
        const int upperCellCentre = 40 * (i - 1);
        const int lowerCellCentre = 40 * i;
        EXPECT_EQ(top, 40 * i - 33);
        EXPECT_GT(top + 12, upperCellCentre);
        EXPECT_LT(top + 12, lowerCellCentre);
    }
    EXPECT_EQ(ValueCellColumn::heldCellTop(10), 367);
}

// A value cell as it looks with one number on it: the empty disc on the face
// colour with the number written over four spaces.
QImage expectedCell(int value) {
    // Uses the same kind of canvas as the real cells, because the tests compare whole images and
    // any difference in drawing or font would show.
    Canvas cell(QSize(25, 25));
    cell.setBrushColor(SystemColors::face);
    cell.setPenColor(SystemColors::face);
    cell.rectangle(0, 0, 25, 25);
    cell.setPenColor(Qt::black);
    cell.setBrushColor(QColor(230, 240, 240));
    cell.ellipse(0, 0, 25, 25);
    cell.textOut(7, 5, QStringLiteral("    "));
    cell.textOut(7, 5, QString::number(value));
    return cell.image();
}

// The five lines that head the notes after every step. A run that has printed its numbers lists
// them below, which is why other tests skip the first five with mid(5).
QStringList trace(int step, int i, int pi, int piMinus1, bool swapped) {
    return {QStringLiteral("i3 = %1").arg(step), QStringLiteral("krok = %1").arg(i),
            QStringLiteral("p[i] = %1").arg(pi), QStringLiteral("p[i-1] = %1").arg(piMinus1),
            QStringLiteral("zmena = %1").arg(swapped ? 1 : 0)};
}

// How many exchanges of neighbours bring the first n numbers into descending
// order: one for each pair standing the wrong way round.
int exchangesNeeded(const std::vector<int>& numbers, int n) {
    int count = 0;
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            // Equal numbers do not count, since the sort leaves them alone. For 0, 5, 42 all three
            // pairs stand the wrong way round, which gives 3.
            count += numbers[a] < numbers[b] ? 1 : 0;
        }
    }
    return count;
}

// The numbers as the print block lists them, one per line.
QStringList listed(const std::vector<int>& numbers) {
    QStringList lines;
    for (const int value : numbers) {
        lines << QString::number(value);
    }
    return lines;
}

class AnimatedRunTest : public FormFixture {
  protected:
    // What one step left behind.
    struct StepRecord {
        int step;
        std::int64_t at;
        int loopIndex;
        int heldCellTop;
        QString loopField;
        std::vector<int> values;
        QStringList notes;
        bool timer3Running;
    };

    void SetUp() override {
        FormFixture::SetUp();
        // Every step of the run's timer is recorded as it left the window.
        form->walkthroughs().setObserver([this](Walkthrough walkthrough, WalkthroughEvent event) {
            if (walkthrough == Walkthrough::Run && event == WalkthroughEvent::Stepped) {
                // Takes lastStep and not the counter, which may already have jumped: comparing a
                // pair in order is step 5 but leaves the counter at 11.
                recordShown(form->sortRun().state().lastStep, clock.now());
            }
        });
    }

    void record(const std::function<void()>& handler) {
        // Step and time are read before the handler runs, because the handler moves the counter.
        // With the counter at 4 the step about to come is 5, wherever the counter stands
        // afterwards.
        const int step = form->RunStep + 1;
        const std::int64_t at = clock.now();
        handler();
        recordShown(step, at);
    }

    void recordShown(int step, std::int64_t at) {
        // All ten numbers are kept whatever n is, so that tests can check the ones beyond n too.
        records.push_back({step, at, form->LoopIndex, form->ValueBalls[11]->y(),
                           form->Edit1->text(), values(1, 10), form->Memo1->lines(),
                           form->Timer3.enabled()});
    }

    std::vector<int> values(int from, int to) const {
        std::vector<int> result;
        for (int k = from; k <= to; ++k) {
            result.push_back(form->Values[k]);
        }
        return result;
    }

    // The next run sorts these numbers; n becomes their count.
    void giveNumbers(const std::vector<int>& numbers) {
        form->setNumberChoice({NumberChoice::Kind::Given, numbers});
    }
    // n numbers, all 50 but the last pair.
    static std::vector<int> lastPair(int n, int upper, int lower) {
        // Needs n of at least 2. lastPair(7, 0, 99) gives five times 50, then 0 and 99, so the
        // very first comparison, at i = 7, finds a pair to exchange.
        std::vector<int> numbers(static_cast<std::size_t>(n), 50);
        numbers[static_cast<std::size_t>(n - 2)] = upper;
        numbers[static_cast<std::size_t>(n - 1)] = lower;
        return numbers;
    }

    // "Krok dál".
    void clickStep() {
        record([this] { form->Button4Click(); });
    }

    void clickUntil(int step) {
        // The limit turns a step that never comes into a failure instead of an endless loop.
        for (int guard = 0; guard < 2000; ++guard) {
            clickStep();
            if (records.back().step == step) {
                return;
            }
        }
        FAIL() << "step " << step << " never came";
    }

    std::int64_t untilNextStep() const {
        const auto due = clock.nextTick(form->Timer3);
        // A stopped timer has no next tick and gives -1, which advanceToNextStep reports as a
        // failure.
        return due ? *due - clock.now() : -1;
    }

    void advanceToNextStep() {
        const std::int64_t wait = untilNextStep();
        ASSERT_GE(wait, 0) << "Timer3 is stopped";
        // Moves the clock exactly to the tick, so no time is added between steps and the recorded
        // times can be compared exactly.
        advance(wait);
    }

    void advanceUntil(int step) {
        for (int guard = 0; guard < 2000; ++guard) {
            advanceToNextStep();
            if (records.back().step == step) {
                return;
            }
        }
        FAIL() << "step " << step << " never came";
    }

    void runToEnd() {
        for (int guard = 0; guard < 5000 && form->Timer3.enabled(); ++guard) {
            advanceToNextStep();
        }
        ASSERT_FALSE(form->Timer3.enabled());
        // The timer may stop only because the run has finished, not somewhere in the middle.
        ASSERT_EQ(records.back().step, Finish);
    }

    std::vector<StepRecord> recordsOf(int step) const {
        std::vector<StepRecord> found;
        std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                     [step](const StepRecord& r) { return r.step == step; });
        return found;
    }

    int countOf(int step) const { return static_cast<int>(recordsOf(step).size()); }

    QColor windowPixel(QPoint at) { return form->windowCanvas().pixel(at.x(), at.y()); }

    std::vector<StepRecord> records;
};

TEST_F(AnimatedRunTest, StartingARunShowsTheCellsAndTakesOverTheStepButtons) {
    // A run left while its left arrow blinks, and a second one stepped on to
    // its down arrow.
    giveNumbers({1, 2, 3, 4, 5});
    form->Button3Click();
    clickUntil(PutBack);
    form->Button3Click();
    clickUntil(MoveDown);
    ASSERT_TRUE(form->Timer8.enabled());
    // The field and the cell are put out of place by hand, so the checks below prove that a start
    // resets them and does not just find them right.
    form->Edit1->setText(QStringLiteral("4"));
    form->ValueBalls[11]->move(665, 200);

    form->Button3Click();

    EXPECT_EQ(form->RunStep, 0);
    EXPECT_FALSE(form->Timer2.enabled());
    EXPECT_FALSE(form->Timer4.enabled());
    EXPECT_FALSE(form->Timer6.enabled());
    EXPECT_FALSE(form->Timer7.enabled()) << "a new run moves no value yet";
    EXPECT_FALSE(form->Timer8.enabled()) << "a new run moves no value yet";
    EXPECT_TRUE(form->Timer3.enabled());
    // The speed slider has not been moved, so the slowest pace applies.
    EXPECT_EQ(form->Timer3.interval(), normalRunInterval(0));
    EXPECT_TRUE(form->Label4->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Label5->isVisibleTo(form.get()));
    EXPECT_TRUE(form->CheckBox1->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_FALSE(form->Button5->isEnabled());
    EXPECT_FALSE(form->Button6->isEnabled());
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(form->ValueBalls[k]->isVisibleTo(form.get()), k <= 5) << "cell " << k;
    }
    EXPECT_TRUE(form->ValueBalls[11]->isVisibleTo(form.get()));
    EXPECT_EQ(form->ValueBalls[11]->pos(), QPoint(665, 28));
    EXPECT_FALSE(form->Memo1->isVisibleTo(form.get()));
}

class WholeRunTest : public AnimatedRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(WholeRunTest, SortsTheDrawnNumbersDescendingAndListsThem) {
    const int n = GetParam();
    form->TrackBar2->setValue(fastest);
    form->TrackBar1->setValue(n);
    form->Button3Click();
    runToEnd();

    // The array as it stood right after the numbers were read, before any exchange.
    const std::vector<int> drawn = recordsOf(ReadValues).at(0).values;
    const std::vector<int> sorted = values(1, n);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), std::greater<>()));
    EXPECT_TRUE(
        std::is_permutation(sorted.begin(), sorted.end(), drawn.begin(), drawn.begin() + n));
    // The sort must not touch the numbers beyond n: for n = 7 these are p[8] to p[10].
    EXPECT_EQ(values(n + 1, 10), std::vector<int>(drawn.begin() + n, drawn.end()));
    // An exchange of neighbours puts exactly one wrong pair right, so the number of exchanges
    // equals the number of such pairs at the beginning.
    EXPECT_EQ(countOf(HoldValue), exchangesNeeded(drawn, n));

    // After the downward loop i rests at 2, and the flag is false because only a pass without an
    // exchange ends the run.
    EXPECT_EQ(form->Memo1->lines(),
              trace(Finish, 2, form->Values[2], form->Values[1], false) + listed(sorted));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("2"));
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->Button4->isEnabled());
    for (int k = 1; k <= 10; ++k) {
        // The number is drawn on all ten cells, also on the hidden ones beyond n.
        EXPECT_EQ(form->ValueBalls[k]->canvas().image(), expectedCell(form->Values[k]))
            << "cell " << k;
        EXPECT_EQ(form->ValueBalls[k]->isVisibleTo(form.get()), k <= n) << "cell " << k;
    }

    // The run is over: neither the timer nor the disabled button brings a step.
    form->Button4->click();
    // Longer than four steps at the slowest pace, so a timer left running would show itself.
    advance(100000);
    EXPECT_EQ(form->RunStep, Finish);
    EXPECT_EQ(records.back().step, Finish);
}

TEST_P(WholeRunTest, EveryPassWalksTheLoopIndexDownWithTheHeldValueCellBesideThePair) {
    const int n = GetParam();
    form->TrackBar2->setValue(fastest);
    form->TrackBar1->setValue(n);
    form->Button3Click();
    runToEnd();

    const auto passes = recordsOf(ClearSwapFlag);
    ASSERT_FALSE(passes.empty());
    // Each pass goes from i = n down to 2, which is n - 1 rounds: 6 for n = 7.
    EXPECT_EQ(countOf(LoopStart), static_cast<int>(passes.size()) * (n - 1));
    for (const StepRecord& pass : passes) {
        // The flag is cleared before the loop sets i, when the index is still one above its first
        // value: 8 for n = 7.
        EXPECT_EQ(pass.loopIndex, n + 1);
        EXPECT_EQ(pass.notes.at(1), QStringLiteral("krok = %1").arg(n + 1));
        // The record counts from 0, so values[n] is p[n + 1]. For n = 10 that lies beyond the ten
        // recorded numbers, and the notes show 0.
        EXPECT_EQ(pass.notes.at(2), QStringLiteral("p[i] = %1").arg(n == 10 ? 0 : pass.values[n]));
    }
    int expectedIndex = n;
    for (const StepRecord& loopStart : recordsOf(LoopStart)) {
        EXPECT_EQ(loopStart.loopIndex, expectedIndex);
        EXPECT_EQ(loopStart.loopField, QString::number(expectedIndex));
        EXPECT_EQ(loopStart.heldCellTop, 40 * expectedIndex - 33);
        // Counts down to 2 and then starts again at n for the next pass: 7, 6, 5, 4, 3, 2, 7 and
        // so on.
        expectedIndex = expectedIndex == 2 ? n : expectedIndex - 1;
    }
}

// 2 and 10 are the ends of the item-count slider, and 7 is where it starts.
INSTANTIATE_TEST_SUITE_P(ItemCounts, WholeRunTest, ::testing::Values(2, 7, 10));

// Numbers that are already in order: one pass without an exchange ends the
// run.
struct OrderedCase {
    const char* name;
    std::vector<int> numbers;
};

class OrderedNumbersTest : public AnimatedRunTest,
                           public ::testing::WithParamInterface<OrderedCase> {};

TEST_P(OrderedNumbersTest, OnePassWithoutExchangeEndsTheRun) {
    const std::vector<int>& numbers = GetParam().numbers;
    const int n = static_cast<int>(numbers.size());
    giveNumbers(numbers);
    form->Button3Click();
    runToEnd();

    EXPECT_EQ(values(1, n), numbers);
    EXPECT_EQ(countOf(ClearSwapFlag), 1);
    // A single pass compares every pair of neighbours once, and none of them may lead into the
    // exchange steps checked below.
    EXPECT_EQ(countOf(Compare), n - 1);
    for (int step = HoldValue; step <= MarkSwap; ++step) {
        EXPECT_EQ(countOf(step), 0) << "step " << step;
    }
    std::vector<int> tail;
    // The last seven records show the way out: the question about the flag, the connectors to the
    // third column, and the end.
    for (auto it = records.end() - 7; it != records.end(); ++it) {
        tail.push_back(it->step);
    }
    EXPECT_EQ(tail, (std::vector<int>{AskSwap, LeaveColumn2, EnterColumn3, Print, End, ClearMarks,
                                      Finish}));
    EXPECT_FALSE(form->SwapFlag);
    EXPECT_FALSE(form->Timer4.enabled());
}

// The cases with equal neighbours matter most: exchanging equal numbers would set the flag in
// every pass, and the run would never end.
INSTANTIATE_TEST_SUITE_P(Cases, OrderedNumbersTest,
                         ::testing::Values(OrderedCase{"descending", {90, 71, 55, 40, 38, 12, 3}},
                                           OrderedCase{"all_equal", {42, 42, 42, 42, 42}},
                                           OrderedCase{"equal_neighbours",
                                                       {9, 9, 5, 5, 5, 0, 0, 0, 0, 0}},
                                           OrderedCase{"two_descending", {8, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

// No start button was pressed and no numbers were read, so the index and both values are still
// zero.
TEST_F(AnimatedRunTest, TheVeryFirstStepAfterStartUpTracesZeros) {
    form->Button4Click();
    EXPECT_EQ(form->Memo1->lines(), trace(1, 0, 0, 0, false));
    EXPECT_EQ(form->RunStep, 1);
}

// Step 5 with a pair: the next step is the exchange or, for a pair already in
// order (equal ones included), the loop end.
struct ComparedPair {
    int upper;
    int lower;
    // 11 for a pair in order: the counter jumps past exchange steps 6 to 11, so the next step is
    // 12, LoopEnd. Otherwise it stays at 5 and step 6 follows.
    int traceStep;
    int nextStep;
};

class ComparePairTest : public AnimatedRunTest,
                        public ::testing::WithParamInterface<ComparedPair> {};

TEST_P(ComparePairTest, TheTraceShowsTheCounterAfterTheJump) {
    const ComparedPair& pair = GetParam();
    giveNumbers({pair.upper, pair.lower});
    form->Button3Click();
    clickUntil(Compare);
    // With two numbers i is 2, so p[i] is the lower number and p[i-1] the upper one.
    EXPECT_EQ(form->Memo1->lines(), trace(pair.traceStep, 2, pair.lower, pair.upper, false));
    clickStep();
    EXPECT_EQ(records.back().step, pair.nextStep);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ComparePairTest,
                         ::testing::Values(ComparedPair{50, 1, 11, LoopEnd},
                                           ComparedPair{50, 50, 11, LoopEnd},
                                           ComparedPair{50, 51, 5, HoldValue}),
                         [](const auto& info) {
                             return "p1_" + std::to_string(info.param.upper) + "_p2_" +
                                    std::to_string(info.param.lower);
                         });

class ExchangeArrowsTest : public AnimatedRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExchangeArrowsTest, EachTransferBlinksItsArrowUntilTheNextStepRemovesIt) {
    const int n = GetParam();
    // Only the last pair is out of order at first, so the first exchange comes at i = n, where the
    // arrow positions are worked out.
    giveNumbers(lastPair(n, 10, 90));
    form->Button3Click();
    clickUntil(HoldValue);
    ASSERT_EQ(form->LoopIndex, n);
    // Each point is an arrow's anchor moved by a few pixels so that it falls inside the part that
    // changes colour.
    const QPoint right = ArrowGeometry::rightArrowAnchor(n) + QPoint(10, 6);
    const QPoint down = ArrowGeometry::downArrowAnchor(n) + QPoint(0, 3);
    const QPoint left = ArrowGeometry::leftArrowAnchor(n) + QPoint(-10, -6);

    EXPECT_EQ(form->HeldValue, 90);
    EXPECT_EQ(form->ValueBalls[11]->canvas().image(), expectedCell(90));
    EXPECT_EQ(windowPixel(right), SystemColors::face) << "the first blink comes after 50 ms";
    advance(50);
    EXPECT_EQ(windowPixel(right), red) << "first blink after start-up";
    // The colour changes every 50 ms, so two looks 50 ms apart see both colours.
    advance(50);
    EXPECT_EQ(windowPixel(right), white);

    clickStep(); // pp is in place
    EXPECT_FALSE(form->Timer4.enabled());
    EXPECT_EQ(windowPixel(right), SystemColors::face);
    clickStep();
    // Waits one more blink, to show that the arrow is really stopped and not just caught between
    // two blinks.
    advance(50);
    EXPECT_EQ(windowPixel(right), SystemColors::face);

    clickStep(); // p[i] := p[i-1]
    EXPECT_EQ(form->Values[n], 10);
    advance(50);
    EXPECT_EQ(windowPixel(down), red);
    // The tip has a black outline, which must vanish along with the filling; the check after the
    // next step looks at both points.
    EXPECT_EQ(windowPixel(down + QPoint(0, 9)), black) << "the tip's outline";

    clickStep(); // p[i-1] := pp
    EXPECT_EQ(form->Values[n - 1], 90);
    EXPECT_FALSE(form->Timer8.enabled());
    EXPECT_EQ(windowPixel(down), SystemColors::face);
    EXPECT_EQ(windowPixel(down + QPoint(0, 9)), SystemColors::face);
    // The left arrow shows white first and red second here, the reverse of the right arrow.
    advance(50);
    EXPECT_EQ(windowPixel(left), white);
    advance(50);
    EXPECT_EQ(windowPixel(left), red);

    clickStep(); // zmena := true
    EXPECT_FALSE(form->Timer7.enabled());
    EXPECT_EQ(windowPixel(left), SystemColors::face);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    // The exchange is complete: p[n] holds 10 and p[n - 1] holds 90, and the flag shows as 1.
    EXPECT_EQ(form->Memo1->lines(), trace(MarkSwap, n, 10, 90, true));
    EXPECT_EQ(form->ValueBalls[n]->canvas().image(), expectedCell(10));
    EXPECT_EQ(form->ValueBalls[n - 1]->canvas().image(), expectedCell(90));
}

INSTANTIATE_TEST_SUITE_P(ItemCounts, ExchangeArrowsTest, ::testing::Values(2, 7, 10));

class StepLengthTest : public AnimatedRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(StepLengthTest, StepsLastTheNormalIntervalExceptTheConnectorsOfAnExchange) {
    const int speed = GetParam();
    form->TrackBar2->setValue(speed);
    form->Button3Click();
    const std::int64_t started = clock.now();
    runToEnd();

    // The short steps belong to an exchange only, so without one the short interval would go
    // unchecked.
    ASSERT_GT(countOf(LeaveColumn1), 0);
    EXPECT_EQ(records.front().at - started, normalRunInterval(speed));
    for (std::size_t k = 0; k + 1 < records.size(); ++k) {
        const int step = records[k].step;
        // The time between two records is the length of the earlier step, so its number decides
        // which interval is expected.
        const bool connector = step == LeaveColumn1 || step == EnterColumn2;
        const int expected = connector ? shortRunInterval(speed) : normalRunInterval(speed);
        ASSERT_EQ(records[k + 1].at - records[k].at, expected) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, StepLengthTest, ::testing::Values(0, 10, 20));

TEST_F(AnimatedRunTest, StepLengthsAtTheEndsOfTheSpeedScale) {
    // The scale is not linear: the first half of the slider takes 16000 ms off a step and the
    // second half 6000. The short interval is a fifth of the normal one at both ends.
    EXPECT_EQ(normalRunInterval(0), 22050);
    EXPECT_EQ(shortRunInterval(0), 4410);
    EXPECT_EQ(normalRunInterval(10), 6050);
    EXPECT_EQ(normalRunInterval(20), 50);
    EXPECT_EQ(shortRunInterval(20), 10);
}

class SpeedChangeTest : public AnimatedRunTest, public ::testing::WithParamInterface<int> {
  protected:
    // Brings a run to the given step of its first exchange (or just before
    // it) and lets half of that step pass.
    void reachFirstExchangeAt(int step) {
        giveNumbers(lastPair(7, 0, 99));
        form->Button3Click();
        advanceUntil(step);
        // At speed 0 this leaves 11025 ms of a normal step or 2205 ms of a connector, so a
        // restarted countdown can be told from one that goes on.
        advance(untilNextStep() / 2);
    }
};

TEST_P(SpeedChangeTest, MovingTheSpeedSliderRestartsTheStepAtTheNewNormalPace) {
    reachFirstExchangeAt(GetParam());
    form->TrackBar2->setValue(10);
    // The new pace counts from now: 6050 ms, whatever was left of the old step.
    EXPECT_EQ(untilNextStep(), normalRunInterval(10));
    advanceToNextStep();
    // Starting from LeaveColumn1 this step is EnterColumn2, which otherwise has the short
    // interval; after a move of the slider it lasts the normal one as well.
    EXPECT_EQ(untilNextStep(), normalRunInterval(10)) << "after step " << records.back().step;
}

TEST_P(SpeedChangeTest, StartingAgainKeepsTheCountdownOnlyOnTheNormalPace) {
    reachFirstExchangeAt(GetParam());
    const bool shortStep = GetParam() == LeaveColumn1 || GetParam() == EnterColumn2;
    const std::int64_t remaining = untilNextStep();
    form->Button3Click();
    EXPECT_EQ(form->RunStep, 0);
    // On the normal pace the interval does not change and the remaining 11025 ms run on. On a
    // connector it changes from 4410 to 22050 ms, and the countdown begins anew.
    EXPECT_EQ(untilNextStep(), shortStep ? normalRunInterval(0) : remaining);
    advanceToNextStep();
    EXPECT_EQ(records.back().step, Start);
}

INSTANTIATE_TEST_SUITE_P(Steps, SpeedChangeTest,
                         ::testing::Values(LoopStart, LeaveColumn1, EnterColumn2));

TEST_F(AnimatedRunTest, NextStepBeforeAnyRunSortsWithTheCellsHidden) {
    // The run is stepped without its start button, which is what shows the cells and starts
    // Timer3, so both must stay off to the end.
    clickUntil(HoldValue);
    advance(50);
    EXPECT_EQ(windowPixel(ArrowGeometry::rightArrowAnchor(form->LoopIndex) + QPoint(10, 6)), red)
        << "the arrows show";
    // The step button is disabled once the run has finished, and that ends the loop.
    for (int guard = 0; guard < 2000 && form->Button4->isEnabled(); ++guard) {
        clickStep();
        EXPECT_FALSE(form->Timer3.enabled());
    }
    ASSERT_EQ(records.back().step, Finish);
    const std::vector<int> sorted = values(1, 7);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), std::greater<>()));
    EXPECT_GT(countOf(HoldValue), 0);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_FALSE(form->ValueBalls[k]->isVisibleTo(form.get())) << "cell " << k;
    }
    EXPECT_FALSE(form->CheckBox1->isVisibleTo(form.get()));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("2"));
    EXPECT_EQ(form->Memo1->lines().mid(5), listed(sorted));
}

class ItemCountChangeTest : public AnimatedRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(ItemCountChangeTest, ANewCountTakesEffectFromTheNextPass) {
    const int newCount = GetParam();
    form->TrackBar2->setValue(fastest);
    form->Button3Click();
    advanceUntil(ClearSwapFlag);
    // Moved once the first pass has begun: that pass still starts its loop at 7, as checked below,
    // and later passes take the new count.
    form->TrackBar1->setValue(newCount);
    runToEnd();

    for (int k = 1; k <= 10; ++k) {
        // The cells were shown for n = 7 when the run started, and moving the slider during the
        // run leaves them so.
        EXPECT_EQ(form->ValueBalls[k]->isVisibleTo(form.get()), k <= 7) << "cell " << k;
    }
    const auto passes = recordsOf(ClearSwapFlag);
    ASSERT_GE(passes.size(), 2u);
    EXPECT_EQ(passes[0].loopIndex, 8);
    EXPECT_EQ(recordsOf(LoopStart).front().loopIndex, 7);
    for (std::size_t k = 1; k < passes.size(); ++k) {
        // Before its loop a pass has the index one above the count in force: 5 for a new count of
        // 4, and 11 for 10.
        EXPECT_EQ(passes[k].loopIndex, newCount + 1);
    }
    // With a new count of 10 the numbers p[8] to p[10] are sorted in too, since all ten are filled
    // at the start.
    const std::vector<int> sorted = values(1, newCount);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), std::greater<>()));
    EXPECT_EQ(form->Memo1->lines().mid(5), listed(sorted));
}

INSTANTIATE_TEST_SUITE_P(NewCounts, ItemCountChangeTest, ::testing::Values(4, 10));

// A one-digit held value written over a two-digit one must not leave the old
// second digit standing.
TEST_F(AnimatedRunTest, TheHeldValueCellShowsOnlyTheNewValue) {
    // The first pass holds 42 twice; the second pass holds 5.
    giveNumbers({0, 5, 42});
    // At i = 3 the first pass holds 42 and makes 0, 42, 5; at i = 2 it holds 42 again and makes
    // 42, 0, 5. The second pass exchanges 0 and 5 at i = 3, holding 5.
    form->Button3Click();
    clickUntil(HoldValue);
    EXPECT_EQ(form->ValueBalls[11]->canvas().image(), expectedCell(42));
    // Goes on to the start of the second pass, so that the next HoldValue is not the first pass's
    // second 42.
    clickUntil(ClearSwapFlag);
    clickUntil(HoldValue);
    ASSERT_EQ(form->HeldValue, 5);
    EXPECT_EQ(form->ValueBalls[11]->canvas().image(), expectedCell(5));
}

} // namespace
