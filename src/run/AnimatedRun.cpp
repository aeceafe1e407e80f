#include "app/TForm1.h"

#include "app/Accessibility.h"
#include "app/RunnerFigure.h"
#include "flowchart/ProgramNames.h"
#include "model/RunNumbers.h"
#include "model/RunSteps.h"
#include "model/SortRun.h"
#include "run/ArrowGeometry.h"

#include <QCoreApplication>

namespace {

using namespace RunSteps;

int normalInterval(const TForm1& form) {
    return normalRunInterval(form.TrackBar2->value());
}

// Writes a number on a value cell. The four spaces first cover the number
// written there before; the text background is the disc's own colour.
void writeOnCell(TForm1& form, int index, int value) {
    ImageView* cell = form.ValueBalls[index];
    Canvas& canvas = cell->canvas();
    canvas.textOut(7, 5, QStringLiteral("    "));
    canvas.textOut(7, 5, QString::number(value));
    Accessibility::announceCellValue(cell, index, value);
}

// The held-value cell stands beside the pair p[i-1], p[i].
void showLoopIndex(TForm1& form, int loopIndex) {
    form.Edit1->setText(QString::number(loopIndex));
    ImageView* heldCell = form.ValueBalls[11];
    form.moveLogically(heldCell, form.logicalPos(heldCell).x(), heldCellTop(loopIndex));
}

Timer& blinkTimer(TForm1& form, RunStepChange::Arrow arrow) {
    switch (arrow) {
    case RunStepChange::Arrow::Right:
        return form.Timer4;
    case RunStepChange::Arrow::Down:
        return form.Timer8;
    case RunStepChange::Arrow::Left:
        break;
    }
    return form.Timer7;
}

int paceInterval(const TForm1& form, RunPace pace) {
    return pace == RunPace::Short ? shortRunInterval(form.TrackBar2->value())
                                  : normalInterval(form);
}

// What the step did beyond the chart and the listing, in the order the
// program has always shown it.
void showStepChange(TForm1& form, const RunStepChange& change) {
    if (change.loopIndex) {
        showLoopIndex(form, *change.loopIndex);
    }
    if (change.heldValue) {
        writeOnCell(form, 11, *change.heldValue);
    }
    if (change.stoppedArrow) {
        blinkTimer(form, *change.stoppedArrow).stop();
    }
    if (change.eraseDownArrow) {
        const QPoint downArrow = ArrowGeometry::downArrowAnchor(form.LoopIndex);
        form.EraseDownArrow(downArrow.x(), downArrow.y(), form.BlinkPhase);
    }
    if (change.startedArrow) {
        blinkTimer(form, *change.startedArrow).start();
    }
    if (change.pace) {
        form.Timer3.setInterval(paceInterval(form, *change.pace));
    }
    if (change.clearArrowStrip) {
        form.ClearArrowStrip();
    }
    if (change.ended) {
        form.Timer3.stop();
        form.Button4->setEnabled(false);
    }
}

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
        TForm1::tr("krok = %1").arg(trace.loopIndex),
        QStringLiteral("p[i] = %1").arg(trace.value),
        QStringLiteral("p[i-1] = %1").arg(trace.previousValue),
        QStringLiteral("%1 = %2").arg(ProgramNames::swapFlag()).arg(trace.swapFlag ? 1 : 0),
    };
    for (const int value : trace.sortedValues) {
        lines.append(QString::number(value));
    }
    return lines.join(QLatin1Char('\n'));
}

// The trace shows the step counter after any jump, so a skipped exchange
// reads as the step before the loop end.
void writeTrace(TForm1& form, bool listSortedValues) {
    const int i = form.LoopIndex;
    Trace trace{form.RunStep, i, form.Values[i], form.Values[i - 1], form.SwapFlag, {}};
    if (listSortedValues) {
        for (int k = 1; k <= form.ItemCount; ++k) {
            trace.sortedValues.append(form.Values[k]);
        }
    }
    form.Memo1->showComposed([trace] { return traceText(trace); });
}

// What the views show of the run's steps so far: the trace, the swap box and
// the numbers, as every step leaves them.
void showValues(TForm1& form, bool listSortedValues) {
    writeTrace(form, listSortedValues);
    form.CheckBox1->setChecked(form.SwapFlag);
    for (int k = 1; k <= 10; ++k) {
        writeOnCell(form, k, form.Values[k]);
    }
}

// Stepping back removes what an arrow that stops blinking has drawn.
void wipeStoppedArrows(TForm1& form, const BlinkingArrows& before, int loopIndexBefore) {
    const BlinkingArrows& now = form.sortRun().state().blinking;
    form.Timer4.setEnabled(now.right);
    form.Timer8.setEnabled(now.down);
    form.Timer7.setEnabled(now.left);
    if (before.down && !now.down) {
        const QPoint downArrow = ArrowGeometry::downArrowAnchor(loopIndexBefore);
        form.EraseDownArrow(downArrow.x(), downArrow.y(), form.BlinkPhase);
    }
    if ((before.right && !now.right) || (before.left && !now.left)) {
        form.ClearArrowStrip();
    }
}

} // namespace

void TForm1::Button3Click() {
    startRun(SortRun::Numbers::Fresh);
}

void TForm1::repeatRunWithSameNumbers() {
    if (canRepeatRun()) {
        startRun(SortRun::Numbers::Last);
        notifyWalkthrough(Walkthrough::Run, WalkthroughEvent::Started);
    }
}

void TForm1::setNumberChoice(const NumberChoice& choice) {
    m_sortRun.setNumberChoice(choice);
    const std::optional<int> count = RunNumbers::itemCountOf(choice);
    if (count && !m_runInProgress) {
        TrackBar1->setValue(*count);
    }
}

void TForm1::startRun(SortRun::Numbers numbers) {
    // The right arrow stops here; the others blink on until a step stops them.
    m_sortRun.start({.right = false, .down = Timer8.enabled(), .left = Timer7.enabled()}, numbers);
    // The numbers fix n before the cells for them are shown.
    holdRunItemCount();
    Timer4.stop();
    ClearArrowStrip();
    Label4->show();
    Label5->show();
    Edit1->clear();
    Timer2.stop();
    Timer6.stop();
    Button4->setEnabled(true);
    Button5->setEnabled(false);
    Button6->setEnabled(false);
    CheckBox1->show();
    ResetValueBalls(true);
    for (int k = 1; k <= TrackBar1->value(); ++k) {
        ValueBalls[k]->show();
    }
    ValueBalls[11]->show();
    moveLogically(ValueBalls[11], logicalPos(ValueBalls[11]).x(), logicalPos(TrackBar1).y());
    // A run already ticking at the normal pace keeps its countdown.
    Timer3.start();
    Timer3.setInterval(normalInterval(*this));
    beginWalkthrough(Walkthrough::Run);
}

void TForm1::Timer3Timer() {
    prepareStep(Walkthrough::Run);
    const RunStepChange change = m_sortRun.advance(ItemCount);
    if (change.view) {
        DrawSortFlowchart(change.view->block);
        DrawListing(change.view->listingLine);
    }
    showStepChange(*this, change);
    showValues(*this, change.ended);
    steppingChanged();
}

void TForm1::Button4Click() {
    m_active = Walkthrough::Run;
    // "Krok dál" before any start begins a run on the numbers chosen by then,
    // as "Animovaný výpočet" would.
    if (!hasBegun(Walkthrough::Run)) {
        m_sortRun.start(m_sortRun.state().blinking);
        holdRunItemCount();
    }
    Timer3Timer();
}

void TForm1::holdRunItemCount() {
    if (const std::optional<int> count = m_sortRun.itemCount()) {
        TrackBar1->setValue(*count);
    }
}

// Shows the state the run returned to as stepping forward to it showed it;
// only the last step's block and line are drawn.
void TForm1::stepRunBack() {
    const BlinkingArrows blinkingBefore = m_sortRun.state().blinking;
    const int loopIndexBefore = LoopIndex;
    m_sortRun.stepBack();
    const SortRunState& state = m_sortRun.state();
    const WalkthroughStart& start = startOf(Walkthrough::Run);
    // n may have moved since the run ended; the run goes on with its own.
    holdRunItemCount();
    wipeStoppedArrows(*this, blinkingBefore, loopIndexBefore);
    Timer3.setInterval(paceInterval(*this, state.pace));
    Button4->setEnabled(true);
    if (state.lastStep == 0) {
        start.restoreImage(*this);
    } else if (const auto view = stepView(std::min(state.lastStep, int(ClearMarks)))) {
        DrawSortFlowchart(view->block);
        DrawListing(view->listingLine);
    }
    if (state.shownLoopIndex > 0) {
        showLoopIndex(*this, state.shownLoopIndex);
    } else {
        start.restoreLoopIndexField(*this);
        moveLogically(ValueBalls[11], logicalPos(ValueBalls[11]).x(), start.heldCellTop);
    }
    if (m_sortRun.stepsTaken() == 0) {
        ResetValueBalls(false);
        Memo1->setPlainText(start.notes);
        CheckBox1->setChecked(start.swapChecked);
        return;
    }
    if (state.heldValueShown) {
        writeOnCell(*this, 11, HeldValue);
    } else {
        paintCellEmpty(11);
    }
    showValues(*this, false);
}

// Moving n in the middle of a run would sort numbers that were never shown,
// so the slider rests from the run's start, or its first step by "Krok dál",
// for as long as its "Krok dál" can take it on: until it ends or another
// walkthrough's button starts that one. The other walkthroughs' "Krok dál"
// leave the run where it stands, and so does stepping back to its start.
void TForm1::updateRunInProgress() {
    const bool inProgress = hasBegun(Walkthrough::Run) && Button4->isEnabled();
    if (inProgress == m_runInProgress) {
        return;
    }
    m_runInProgress = inProgress;
    if (inProgress) {
        m_itemCountToolTip = TrackBar1->toolTip();
        m_itemCountStatusTip = TrackBar1->statusTip();
        const QString why = QCoreApplication::translate(
            "TForm1", "Počet čísel se nemění, dokud běží animovaný výpočet");
        TrackBar1->setToolTip(why);
        TrackBar1->setStatusTip(why);
    } else {
        TrackBar1->setToolTip(m_itemCountToolTip);
        TrackBar1->setStatusTip(m_itemCountStatusTip);
    }
    TrackBar1->setEnabled(!inProgress);
}
