/*
 * Checks the step-by-step construction of the flowchart, first as a table that maps step numbers
 * to drawing work, then through the form's buttons, slider and timer. Button1 starts a
 * walkthrough, and Button6 or a tick of Timer2 moves BuildStep on by one. Steps 1 to 17 each add a
 * block, 18 shows the finished chart and 19 ends the run. The form tests read the result back as
 * single pixels of the image and move time by hand, so tick times are exact.
 */
#include "FormFixture.h"
#include "PlainColours.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/SortChart.h"
#include "model/ConstructionSteps.h"

namespace {

using namespace PlainColours;

using Action = ConstructionStep::Action;

TEST(ConstructionStepsTest, EachStepAddsItsBlockHighlightedOverThePlainBlocksBefore) {
    EXPECT_EQ(constructionStep(1), (ConstructionStep{0, 1, Action::SetOneSecondPace}));
    for (int step = 2; step <= 17; ++step) {
        EXPECT_EQ(constructionStep(step), (ConstructionStep{step - 1, step, Action::None})) << step;
    }
    EXPECT_EQ(constructionStep(18), (ConstructionStep{17, 0, Action::None}));
    EXPECT_EQ(constructionStep(19), (ConstructionStep{0, 0, Action::Finish}));
    // Numbers on both sides of 1 to 19 give a default step instead of failing.
    for (int step : {-1, 0, 20, 100}) {
        EXPECT_EQ(constructionStep(step), ConstructionStep{}) << step;
    }
}

// A point inside block `block`'s shape that none of its texts covers: it
// shows the block's fill, yellow while highlighted and white otherwise.
QPoint fillPoint(int block) {
    using SortChart::Symbol;
    // The row is dereferenced unchecked, so `block` must be one that exists, 1 to 17 here.
    const auto row = SortChart::sortBlock(block, 7, SortChart::Wording::Construction);
    const QPoint centre = FlowGrid{}.cellCentre(row->column, row->row);
    switch (row->symbol) {
    case Symbol::Process:
    case Symbol::Subroutine:
        return centre + QPoint(30, 18);
    case Symbol::Output:
        return centre + QPoint(0, 18);
    case Symbol::Decision:
        return centre + QPoint(0, 15);
    case Symbol::LoopStart:
    case Symbol::LoopEnd:
        return centre + QPoint(20, 20);
    case Symbol::StartTerminal:
    case Symbol::EndTerminal:
        return centre + QPoint(0, 9);
    case Symbol::ConnectorIn:
    case Symbol::ConnectorOut:
        return centre + QPoint(0, 8);
    }
    // Reached only by a symbol the switch doesn't list.
    return centre;
}

class ConstructionWalkthrough : public FormFixture {
  protected:
    const Canvas& image() { return form->image1Canvas(); }
    QColor fillOf(int block) {
        const QPoint at = fillPoint(block);
        return image().pixel(at.x(), at.y());
    }
    // The listing's half of the image: blank during the construction.
    bool listingSideBlank() {
        // Samples every third row and every second column, so a thin horizontal line could fall
        // between the rows.
        for (int y = 60; y <= 360; y += 3) {
            for (int x = 360; x <= 550; x += 2) {
                if (image().pixel(x, y) != white) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(ConstructionWalkthrough, EachStepHighlightsTheNewBlockOverThePlainOnesBefore) {
    form->Button1->click();
    for (int step = 1; step <= 17; ++step) {
        form->Button6->click();
        // All 17 blocks are checked after each step, so a highlight left on an earlier block fails
        // too. White fits both a plain block and a place not drawn yet.
        for (int block = 1; block <= 17; ++block) {
            EXPECT_EQ(fillOf(block), block == step ? yellow : white)
                << "step " << step << ", block " << block;
        }
    }
    form->Button6->click(); // step 18: the finished chart, nothing highlighted
    for (int block = 1; block <= 17; ++block) {
        EXPECT_EQ(fillOf(block), white) << block;
    }
    EXPECT_TRUE(listingSideBlank());
    // Held by value, so it keeps the pixels of step 18 while step 19 runs.
    const QImage finished = image().image();
    form->Button6->click(); // step 19 draws nothing
    EXPECT_EQ(image().image(), finished);
    EXPECT_FALSE(form->Button6->isEnabled());
}

TEST_F(ConstructionWalkthrough, TheLoopStartFollowsTheSliderFromTheNextStep) {
    form->Button1->click();
    // After five steps block 4 already stands plain, so the new slider value can reach it only if
    // step 6 draws the earlier blocks again.
    for (int step = 1; step <= 5; ++step) {
        form->Button6->click();
    }
    form->TrackBar1->setValue(10);
    form->Button6->click();

    // The expected block is drawn alone on a second canvas, so only the 71 by 47 pixels around its
    // centre are compared.
    Canvas expected(image().size());
    BlockPainter painter(expected, FlowGrid{});
    SortChart::drawSortBlock(painter, 4, 0, 10, SortChart::Wording::Construction);
    const QPoint centre = FlowGrid{}.cellCentre(1, 4);
    for (int y = centre.y() - 23; y <= centre.y() + 23; ++y) {
        for (int x = centre.x() - 35; x <= centre.x() + 35; ++x) {
            ASSERT_EQ(image().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ConstructionWalkthrough, FirstAutomaticStepComesAfterFifteenSecondsThenOneASecond) {
    form->Button1->click();
    advance(14999);
    EXPECT_EQ(form->BuildStep, 0);
    advance(1);
    EXPECT_EQ(form->BuildStep, 1);
    EXPECT_EQ(form->Timer2.interval(), 1000);
    // Step 2 comes at 16000 ms and step 18 at 32000; stopping 1 ms short each time shows that no
    // tick is early.
    for (int step = 2; step <= 18; ++step) {
        advance(999);
        EXPECT_EQ(form->BuildStep, step - 1);
        advance(1);
        EXPECT_EQ(form->BuildStep, step);
    }
    advance(1000); // step 19 ends the walkthrough
    EXPECT_EQ(form->BuildStep, 0);
    EXPECT_FALSE(form->Timer2.enabled());
    EXPECT_FALSE(form->Button6->isEnabled());
    // Thirty more seconds without a step show that the timer stays stopped.
    advance(30000);
    EXPECT_EQ(form->BuildStep, 0);

    // The one-second pace stays for every later walkthrough.
    form->Button1->click();
    advance(1000);
    EXPECT_EQ(form->BuildStep, 1);
}

TEST_F(ConstructionWalkthrough, KrokDalRunsTheFirstStepAtOnceAndSetsTheOneSecondPace) {
    form->Button1->click();
    advance(3000);
    form->Button6->click();
    EXPECT_EQ(form->BuildStep, 1);
    // The click at 3000 drops the rest of the 15-second wait and starts a new period: 3000 + 1000
    // = 4000.
    EXPECT_EQ(clock.nextTick(form->Timer2), 4000);
    advance(1000);
    EXPECT_EQ(form->BuildStep, 2);
    advance(400);
    form->Button6->click(); // adds a step; the period goes on
    EXPECT_EQ(form->BuildStep, 3);
    // Clicked at 4400, yet the tick stays at 5000, because only step 1 sets the pace.
    EXPECT_EQ(clock.nextTick(form->Timer2), 5000);
}

TEST_F(ConstructionWalkthrough, StartingAgainWhileItRunsBeginsWithStepOneOnTheRunningPeriod) {
    form->Button1->click();
    // Ticks at 15000, 16000, 17000, 18000 and 19000 make five steps, and 300 ms of the next period
    // have passed.
    advance(15000 + 4 * 1000 + 300);
    ASSERT_EQ(form->BuildStep, 5);
    ASSERT_EQ(fillOf(5), yellow);
    form->Button1->click();
    EXPECT_EQ(form->BuildStep, 0);
    EXPECT_EQ(clock.nextTick(form->Timer2), 20000);
    for (int block = 1; block <= 5; ++block) {
        EXPECT_EQ(fillOf(block), white) << block;
    }
    // A plain block is white inside as well, so only a pixel of an outline shows that the chart
    // was erased.
    EXPECT_EQ(image().pixel(60, 28), white) << "the start terminal's top edge is gone";
    // 19300 + 700 reaches the tick at 20000, which now runs step 1 instead of step 6.
    advance(700);
    EXPECT_EQ(form->BuildStep, 1);
    EXPECT_EQ(fillOf(1), yellow);
    EXPECT_EQ(fillOf(2), white);
}

TEST_F(ConstructionWalkthrough, KrokDalBeforeAnyWalkthroughRunsTheStepsWithoutTheTimer) {
    for (int click = 1; click <= 18; ++click) {
        form->Button6->click();
        EXPECT_EQ(form->BuildStep, click);
    }
    // Step 1 sets the interval even here, but doesn't switch the timer on.
    EXPECT_FALSE(form->Timer2.enabled());
    EXPECT_EQ(form->Timer2.interval(), 1000);
    EXPECT_FALSE(form->BlockExists.at(1, 1));
    form->Button6->click();
    EXPECT_EQ(form->BuildStep, 0);
    EXPECT_FALSE(form->Button6->isEnabled());
    EXPECT_FALSE(form->Timer2.enabled());
}

TEST_F(ConstructionWalkthrough, StartingEmptiesTheImageToWhiteInsideABlackFrame) {
    Canvas& drawn = form->Image1->canvas();
    drawn.setBrushColor(Qt::red);
    drawn.rectangle(100, 100, 200, 200);
    // The brush colour stays set on the canvas, so white is put back before the form draws with
    // it.
    drawn.setBrushColor(Qt::white);
    form->Button1->click();
    const int right = form->Image1->width() - 1;
    const int bottom = form->Image1->height() - 1;
    for (const QPoint frame : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                               QPoint(right, bottom), QPoint(280, 0), QPoint(0, 300)}) {
        EXPECT_EQ(image().pixel(frame.x(), frame.y()), QColor(Qt::black))
            << frame.x() << "," << frame.y();
    }
    // The first two points touch the corners diagonally, which shows the frame is one pixel thick
    // there; the third lay in the red square.
    for (const QPoint inside : {QPoint(1, 1), QPoint(right - 1, bottom - 1), QPoint(150, 150)}) {
        EXPECT_EQ(image().pixel(inside.x(), inside.y()), QColor(Qt::white))
            << inside.x() << "," << inside.y();
    }
}

TEST_F(ConstructionWalkthrough, StartingHidesTheCellsOfTheCurrentCountAndTheNotes) {
    form->TrackBar1->setValue(10);
    for (int k = 1; k <= 11; ++k) {
        form->ValueBalls[k]->show();
    }
    form->Label4->show();
    form->Memo1->show();
    // Lowered only after the cells are shown, so 5 to 10 lie beyond the current count and must
    // stay as they are.
    form->TrackBar1->setValue(4);
    form->Button1->click();
    for (int k = 1; k <= 11; ++k) {
        // isHidden() tells whether the cell itself was hidden, whether or not its window is on
        // screen.
        EXPECT_EQ(form->ValueBalls[k]->isHidden(), k <= 4 || k == 11) << k;
    }
    EXPECT_TRUE(form->Label4->isHidden());
    EXPECT_TRUE(form->Memo1->isHidden());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("Neznámo"));
    EXPECT_EQ(form->Edit1->cursorPosition(), 0); // the word shows from its start
    EXPECT_TRUE(form->BlockExists.at(3, 3));
}

} // namespace
