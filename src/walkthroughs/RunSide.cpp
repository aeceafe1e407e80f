#include "walkthroughs/RunSide.h"

#include "flowchart/ProgramNames.h"
#include "model/RunNumbers.h"
#include "model/RunSteps.h"
#include "model/RunTiming.h"
#include "model/TaughtProgram.h"
#include "model/ValueCellColumn.h"
#include "picture/ArrowGeometry.h"
#include "picture/ChartImage.h"
#include "picture/ComparedPairFrame.h"
#include "picture/LoopIndexField.h"
#include "picture/NotesPanel.h"
#include "picture/SpeedControl.h"
#include "picture/Stage.h"
#include "picture/TransferArrows.h"
#include "picture/ValueCells.h"
#include "platform/ImageView.h"
#include "walkthroughs/WalkthroughStart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

using namespace RunSteps;

namespace {

// What the trace shows of one step, kept so that a language switch can write
// the same trace again.
struct Trace {
    int runStep = 0;
    int loopIndex = 0;
    int value = 0;
    int previousValue = 0;
    bool swapFlag = false;
    // The output of the print block, below the trace once the run has ended.
    QList<int> sortedValues;
};

QString traceText(const Trace& trace) {
    QStringList lines{
        QStringLiteral("i3 = %1").arg(trace.runStep),
        //: The trace's line of the loop index i.
        QCoreApplication::translate("TForm1", "krok = %1").arg(trace.loopIndex),
        QStringLiteral("p[i] = %1").arg(trace.value),
        QStringLiteral("p[i-1] = %1").arg(trace.previousValue),
        QStringLiteral("%1 = %2").arg(ProgramNames::swapFlag()).arg(trace.swapFlag ? 1 : 0),
    };
    for (const int value : trace.sortedValues) {
        lines.append(QString::number(value));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

RunSide::RunSide(Stage& stage, Clock& clock, QPushButton& stepButton,
                 SortRun::NumberSource drawNumber)
    : WalkthroughSide(Walkthrough::Run, stage, clock, 15000, stepButton),
      m_model(std::move(drawNumber)),
      m_pairFrame(new ComparedPairFrame(stage.picture, stage.cells)) {}

int RunSide::paceInterval(RunPace pace) const {
    const int speed = m_stage.speed.speed();
    return pace == RunPace::Short ? shortRunInterval(speed) : normalRunInterval(speed);
}

void RunSide::setFault(ProgramFault fault) {
    m_model.setFault(fault);
    m_stage.image.setFault(fault);
}

void RunSide::speedChanged() {
    timer().setInterval(normalRunInterval(m_stage.speed.speed()));
}

void RunSide::setNumberChoice(const NumberChoice& choice) {
    m_model.setNumberChoice(choice);
    const std::optional<int> count = RunNumbers::itemCountOf(choice);
    if (count && !m_inProgress && *count != itemCount()) {
        m_stage.itemCount.setValue(*count);
        showNewItemCount();
    }
}

// Numbers typed outside a run set n at once, and the picture says the new n
// wherever it shows one: in the chart's loop block, in the listing's loop line
// and in the column of cells, which waits empty for the numbers.
void RunSide::showNewItemCount() {
    m_stage.image.redrawForItemCount(itemCount());
    if (m_stage.cells.columnShown()) {
        m_stage.cells.showEmptyColumn(itemCount());
    }
}

void RunSide::holdItemCount() {
    if (const std::optional<int> count = m_model.itemCount()) {
        m_stage.itemCount.setValue(*count);
    }
}

void RunSide::start(SortRun::Numbers numbers) {
    m_model.start(numbers);
    // The numbers fix n before the cells for them are shown.
    holdItemCount();
    m_stage.heldCaption.show();
    m_stage.swapCaption.show();
    m_stage.loopIndex.clear();
    m_stage.swapBox.show();
    m_stage.cells.reset(true);
    m_stage.cells.showColumn(itemCount());
    m_stage.cells.cell(11)->show();
    m_stage.cells.moveHeldCell(ValueCellColumn::columnTop);
    // A run already ticking at the normal pace keeps its countdown.
    timer().start();
    timer().setInterval(paceInterval(RunPace::Normal));
}

void RunSide::prepareFirstButtonStep() {
    // "Krok dál" before any start begins a run on the numbers chosen by then,
    // as "Animovaný výpočet" would.
    m_model.start();
    holdItemCount();
}

void RunSide::step() {
    const RunStepChange change = m_model.advance(itemCount());
    if (change.view) {
        showView(*change.view);
    }
    showStepChange(change);
    showValues(change.ended);
}

// The step's block on the chart and its line in the listing. The listing is
// drawn once, with the step's line marked: every line covers its own pixels.
void RunSide::showView(const StepView& view) {
    m_stage.image.chart().drawChart(view.block, itemCount());
    m_stage.image.listing().draw(itemCount(), view.listingLine);
}

// The held-value cell stands beside the pair p[i-1], p[i].
void RunSide::showLoopIndex(int loopIndex) {
    m_stage.loopIndex.showIndex(loopIndex);
    m_stage.cells.moveHeldCellBeside(loopIndex);
}

// What the step did beyond the chart and the listing, in the order the
// program has always shown it.
void RunSide::showStepChange(const RunStepChange& change) {
    TransferArrows& arrows = m_stage.arrows;
    if (change.loopIndex) {
        showLoopIndex(*change.loopIndex);
    }
    if (change.heldValue) {
        m_stage.cells.write(11, *change.heldValue);
    }
    if (change.stoppedArrow) {
        arrows.timer(*change.stoppedArrow).stop();
    }
    if (change.eraseDownArrow) {
        const QPoint downArrow = ArrowGeometry::downArrowAnchor(m_model.state().loopIndex);
        arrows.eraseDown(downArrow.x(), downArrow.y());
    }
    if (change.startedArrow) {
        arrows.timer(*change.startedArrow).start();
    }
    if (change.pace) {
        timer().setInterval(paceInterval(*change.pace));
    }
    if (change.clearArrowStrip) {
        arrows.clearStrip();
    }
    if (change.ended) {
        arrows.stopAll();
        timer().stop();
        stepButton().setEnabled(false);
    }
}

// The trace shows the step counter after any jump, so a skipped exchange
// reads as the step before the loop end.
void RunSide::writeTrace(bool listSortedValues) {
    const SortRunState& state = m_model.state();
    const int i = state.loopIndex;
    Trace trace{state.runStep, i, state.values[i], state.values[i - 1], state.swapFlag, {}};
    if (listSortedValues) {
        for (int k = 1; k <= itemCount(); ++k) {
            trace.sortedValues.append(state.values[k]);
        }
    }
    m_stage.notes.showComposed([trace] { return traceText(trace); });
}

// What the views show of the run's steps so far: the trace, the swap box and
// the numbers, as every step leaves them.
void RunSide::showValues(bool listSortedValues) {
    writeTrace(listSortedValues);
    m_stage.swapBox.setChecked(m_model.state().swapFlag);
    for (int k = 1; k <= 10; ++k) {
        m_stage.cells.write(k, m_model.state().values[k]);
    }
}

// Stepping back removes what an arrow that stops blinking has drawn.
void RunSide::wipeStoppedArrows(const BlinkingArrows& before, int loopIndexBefore) {
    using Arrow = TransferArrows::Arrow;
    TransferArrows& arrows = m_stage.arrows;
    const BlinkingArrows& now = m_model.state().blinking;
    arrows.timer(Arrow::Right).setEnabled(now.right);
    arrows.timer(Arrow::Down).setEnabled(now.down);
    arrows.timer(Arrow::Left).setEnabled(now.left);
    if (before.down && !now.down) {
        const QPoint downArrow = ArrowGeometry::downArrowAnchor(loopIndexBefore);
        arrows.eraseDown(downArrow.x(), downArrow.y());
    }
    if ((before.right && !now.right) || (before.left && !now.left)) {
        arrows.clearStrip();
    }
}

// Shows the state the run returned to as stepping forward to it showed it;
// only the last step's block and line are drawn.
void RunSide::stepBack(const WalkthroughStart& start) {
    const BlinkingArrows blinkingBefore = m_model.state().blinking;
    const int loopIndexBefore = m_model.state().loopIndex;
    m_model.stepBack();
    // n may have moved since the run ended; the run goes on with its own, in
    // the cells it showed from its start on.
    holdItemCount();
    start.restoreValueColumn(m_stage);
    wipeStoppedArrows(blinkingBefore, loopIndexBefore);
    timer().setInterval(paceInterval(m_model.state().pace));
    stepButton().setEnabled(true);
    showReturnedState(start);
}

void RunSide::showReturnedState(const WalkthroughStart& start) {
    const SortRunState& state = m_model.state();
    if (state.lastStep == 0) {
        start.restoreImage(m_stage);
    } else if (const auto view =
                   TaughtProgram::program().stepView(std::min(state.lastStep, int(ClearMarks)))) {
        showView(*view);
    }
    if (state.shownLoopIndex > 0) {
        showLoopIndex(state.shownLoopIndex);
    } else {
        start.restoreLoopIndexField(m_stage);
        m_stage.cells.moveHeldCell(start.heldCellTop);
    }
    if (m_model.stepsTaken() == 0) {
        m_stage.cells.reset(false);
        m_stage.notes.setPlainText(start.notes);
        m_stage.swapBox.setChecked(start.swapChecked);
        return;
    }
    if (state.heldValueShown) {
        m_stage.cells.write(11, state.heldValue);
    } else {
        m_stage.cells.paintEmpty(11);
    }
    showValues(state.lastStep == Finish);
}

// Moving n in the middle of a run would sort numbers that were never shown,
// so the slider rests from the run's start, or its first step by "Krok dál",
// for as long as its "Krok dál" can take it on: until it ends or another
// walkthrough's button starts that one. The other walkthroughs' "Krok dál"
// leave the run where it stands, and so does stepping back to its start.
void RunSide::steppingChanged(bool begun) {
    showComparedPair();
    const bool inProgress = begun && stepButton().isEnabled();
    if (inProgress == m_inProgress) {
        return;
    }
    m_inProgress = inProgress;
    QSlider& slider = m_stage.itemCount;
    if (inProgress) {
        m_itemCountToolTip = slider.toolTip();
        m_itemCountStatusTip = slider.statusTip();
        const QString why = QCoreApplication::translate(
            "TForm1", "Počet čísel nelze měnit, dokud běží animovaný výpočet");
        slider.setToolTip(why);
        slider.setStatusTip(why);
    } else {
        slider.setToolTip(m_itemCountToolTip);
        slider.setStatusTip(m_itemCountStatusTip);
    }
    slider.setEnabled(!inProgress);
}

void RunSide::moveTo(int steps, const WalkthroughStart& start) {
    m_model.moveTo(steps, itemCount());
    showMovedState(start);
}

void RunSide::moveTo(RunLandmarks::Landmark landmark, const WalkthroughStart& start) {
    RunLandmarks::moveTo(m_model, landmark, itemCount());
    showMovedState(start);
}

// The picture as the steps up to the new one leave it, drawn once.
void RunSide::showMovedState(const WalkthroughStart& start) {
    holdItemCount();
    wipeArrowsOfMove();
    const SortRunState& state = m_model.state();
    timer().setInterval(paceInterval(state.pace));
    stepButton().setEnabled(!m_model.isOver());
    showReturnedState(start);
}

// Whatever the arrows left on the surface goes, wherever they stood; the
// arrows of the step moved to blink from now on.
void RunSide::wipeArrowsOfMove() {
    using Arrow = TransferArrows::Arrow;
    TransferArrows& arrows = m_stage.arrows;
    arrows.stopAll();
    const BlinkingArrows& now = m_model.state().blinking;
    arrows.timer(Arrow::Right).setEnabled(now.right);
    arrows.timer(Arrow::Down).setEnabled(now.down);
    arrows.timer(Arrow::Left).setEnabled(now.left);
}

void RunSide::setComparedPairMarked(bool marked) {
    m_comparedPairMarked = marked;
    showComparedPair();
}

// From the comparison to the end of the exchange it decides, while the run
// can go on and its cells are shown.
void RunSide::showComparedPair() {
    const SortRunState& state = m_model.state();
    const bool concerned = state.lastStep >= Compare && state.lastStep <= MarkSwap;
    const ImageView* cell = m_stage.cells.cell(state.loopIndex);
    const bool shown = m_comparedPairMarked && concerned && stepButton().isEnabled() &&
                       cell != nullptr && cell->isVisibleTo(&m_stage.picture);
    m_pairFrame->showPair(shown ? state.loopIndex : 0);
}
