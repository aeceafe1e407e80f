#include "app/TForm1.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/SortChart.h"

namespace {

void drawConstructionStep(TForm1& form, const ConstructionStep& step) {
    // The chart is built over what the image shows: each earlier block is
    // painted over in its place, which removes the previous highlight.
    BlockPainter painter(form.image1Canvas(), form.flowGrid());
    const auto draw = [&](int block, int highlight) {
        form.drawChartBlock(painter, block, highlight, SortChart::Wording::Construction);
    };
    for (int block = 1; block <= step.plainBlocks; ++block) {
        draw(block, 0);
    }
    if (step.highlightedBlock > 0) {
        draw(step.highlightedBlock, 1);
    }
}

} // namespace

void TForm1::Button1Click() {
    Memo1->hide();
    FillBlockTexts();
    m_construction.start();
    showLoopIndexUnknown();
    Timer4.stop();
    ClearArrowStrip();
    Button6->setEnabled(true);
    Button4->setEnabled(false);
    Button5->setEnabled(false);
    Label4->hide();
    Timer6.stop();
    Timer3.stop();
    const int itemCount = TrackBar1->value();
    for (int k = 1; k <= itemCount; ++k) {
        ValueBalls[k]->hide();
    }
    ValueBalls[11]->hide();
    emptyImage1();
    Timer2.start();
    beginWalkthrough(Walkthrough::Construction);
}

void TForm1::showLoopIndexUnknown() {
    //: In the narrow loop index field: i has no value yet.
    m_loopIndexWord = tr("Neznámo");
    Edit1->setText(m_loopIndexWord);
    // The narrow field shows the word from its start, as a fresh field would.
    Edit1->setCursorPosition(0);
}

void TForm1::emptyImage1() {
    // The brush is white and the pen black here: every routine that draws on
    // Image1 leaves them so. The image becomes white with a black frame.
    image1Canvas().rectangle(0, 0, Image1->logicalSize().width(), Image1->logicalSize().height());
    m_picture.noteEmptied();
}

void TForm1::Timer2Timer() {
    prepareStep(Walkthrough::Construction);
    const FlowGrid runTimeGrid;
    FlowScale = runTimeGrid.scale;
    FlowOriginX = runTimeGrid.originX;
    FlowOriginY = runTimeGrid.originY;
    const ConstructionStep step = m_construction.advance();
    drawConstructionStep(*this, step);
    switch (step.action) {
    case ConstructionStep::Action::SetOneSecondPace:
        Timer2.setInterval(ChartConstruction::oneSecondPaceMs);
        break;
    case ConstructionStep::Action::Finish:
        Timer2.stop();
        Button6->setEnabled(false);
        break;
    case ConstructionStep::Action::None:
        break;
    }
    steppingChanged();
}

void TForm1::Button6Click() {
    m_active = Walkthrough::Construction;
    Timer2Timer();
}

// The chart as built up to the step: drawn anew on the image as it stood at
// the start, since a later block's lines may cross where an earlier one stands.
void TForm1::stepConstructionBack() {
    m_construction.stepBack();
    startOf(Walkthrough::Construction).restoreImage(*this);
    drawConstructionStep(*this, constructionStep(BuildStep));
    Button6->setEnabled(true);
}
