#include "app/TForm1.h"

#include "app/Accessibility.h"
#include "app/RunnerFigure.h"
#include "run/ArrowGeometry.h"
#include "run/RunSteps.h"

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

void readValues(TForm1& form) {
    for (int k = 1; k <= form.Values.size(); ++k) {
        form.Values.set(k, form.random().below(100));
    }
}

// The next pair down: the held-value cell moves beside it.
void stepLoopIndexDown(TForm1& form) {
    --form.LoopIndex;
    form.Edit1->setText(QString::number(form.LoopIndex));
    ImageView* heldCell = form.ValueBalls[11];
    form.moveLogically(heldCell, form.logicalPos(heldCell).x(), heldCellTop(form.LoopIndex));
}

void compare(TForm1& form) {
    const int i = form.LoopIndex;
    if (!(form.Values[i] > form.Values[i - 1])) {
        form.RunStep = pairInOrderJump;
    }
}

void holdValue(TForm1& form) {
    form.HeldValue = form.Values[form.LoopIndex];
    writeOnCell(form, 11, form.HeldValue);
    form.Timer4.start();
}

// The connector steps between the columns pass quickly.
void leaveColumn1(TForm1& form) {
    form.Timer4.stop();
    form.Timer3.setInterval(shortRunInterval(form.TrackBar2->value()));
    form.ClearArrowStrip();
}

void moveDown(TForm1& form) {
    const int i = form.LoopIndex;
    form.Values.set(i, form.Values[i - 1]);
    form.Timer8.start();
    form.Timer3.setInterval(normalInterval(form));
}

void putBack(TForm1& form) {
    const int i = form.LoopIndex;
    form.Values.set(i - 1, form.HeldValue);
    form.Timer8.stop();
    const QPoint downArrow = ArrowGeometry::downArrowAnchor(i);
    form.EraseDownArrow(downArrow.x(), downArrow.y(), form.BlinkPhase);
    form.Timer7.start();
}

void markSwap(TForm1& form) {
    form.SwapFlag = true;
    form.Timer7.stop();
    form.ClearArrowStrip();
}

void finish(TForm1& form) {
    form.Timer3.stop();
    form.Button4->setEnabled(false);
}

void performAction(TForm1& form, int step) {
    switch (step) {
    case ReadValues:
        readValues(form);
        break;
    case ClearSwapFlag:
        form.SwapFlag = false;
        form.LoopIndex = form.ItemCount + 1;
        break;
    case LoopStart:
        stepLoopIndexDown(form);
        break;
    case Compare:
        compare(form);
        break;
    case HoldValue:
        holdValue(form);
        break;
    case LeaveColumn1:
        leaveColumn1(form);
        break;
    case MoveDown:
        moveDown(form);
        break;
    case PutBack:
        putBack(form);
        break;
    case MarkSwap:
        markSwap(form);
        break;
    case LoopEnd:
        if (form.LoopIndex > 2) {
            form.RunStep = nextPairJump;
        }
        break;
    case AskSwap:
        if (form.SwapFlag) {
            form.RunStep = nextPassJump;
        }
        break;
    case Finish:
        finish(form);
        break;
    default:
        break;
    }
}

// The trace shows the step counter after any jump, so a skipped exchange
// reads as the step before the loop end.
void writeTrace(TForm1& form) {
    const int i = form.LoopIndex;
    form.Memo1->setPlainText(QStringLiteral("i3 = %1").arg(form.RunStep));
    form.Memo1->addLine(QStringLiteral("krok = %1").arg(i));
    form.Memo1->addLine(QStringLiteral("p[i] = %1").arg(form.Values[i]));
    form.Memo1->addLine(QStringLiteral("p[i-1] = %1").arg(form.Values[i - 1]));
    form.Memo1->addLine(QStringLiteral("zmena = %1").arg(form.SwapFlag ? 1 : 0));
}

// The output of the print block: the sorted numbers stay below the trace.
void listSortedValues(TForm1& form) {
    for (int k = 1; k <= form.ItemCount; ++k) {
        form.Memo1->addLine(QString::number(form.Values[k]));
    }
}

} // namespace

void TForm1::Button3Click() {
    RunStep = 0;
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
}

void TForm1::Timer3Timer() {
    ++RunStep;
    const int step = RunStep;
    if (const auto view = stepView(step)) {
        DrawSortFlowchart(view->block);
        DrawListing(view->listingLine);
    }
    performAction(*this, step);
    writeTrace(*this);
    if (step == Finish) {
        listSortedValues(*this);
    }
    CheckBox1->setChecked(SwapFlag);
    for (int k = 1; k <= 10; ++k) {
        writeOnCell(*this, k, Values[k]);
    }
}

void TForm1::Button4Click() {
    Timer3Timer();
}
