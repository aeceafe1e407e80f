#include "app/TForm1.h"
#include "listing/ListingDwell.h"

namespace {

constexpr int listingLastLine = 20;
constexpr int firstMarkDelayMs = 500;

} // namespace

void TForm1::Button2Click() {
    Memo1->show();
    Timer4.stop();
    ClearArrowStrip();
    DrawSortFlowchart(0);
    Button5->setEnabled(true);
    Button6->setEnabled(false);
    Button4->setEnabled(false);
    Edit1->clear();
    Timer2.stop();
    Timer6.stop();
    Timer3.stop();
    ResetValueBalls(false);
    moveLogically(ValueBalls[11], logicalPos(ValueBalls[11]).x(), logicalPos(TrackBar1).y());
    Label4->hide();
    const int itemCount = TrackBar1->value();
    for (int k = 1; k <= itemCount; ++k) {
        ValueBalls[k]->hide();
    }
    ValueBalls[11]->hide();
    DrawListing(0);
    Timer6.start();
    Timer6.setInterval(firstMarkDelayMs);
    ListingStep = 0;
    for (int line = 1; line <= listingLastLine; ++line) {
        LineDurations.set(line, listingLineDwell(line));
    }
}

void TForm1::Timer6Timer() {
    // The cells come in as their variables are declared: pp with the mark on
    // line 2, p[1] to p[n] with the mark on line 3.
    if (ListingStep == 1) {
        ValueBalls[11]->show();
        Label4->show();
    }
    if (ListingStep == 2) {
        for (int k = 1; k <= 10; ++k) {
            ValueBalls[k]->hide();
        }
        const int itemCount = TrackBar1->value();
        for (int k = 1; k <= itemCount; ++k) {
            ValueBalls[k]->show();
        }
    }
    ++ListingStep;
    DrawListing(ListingStep);
    Timer6.setInterval(LineDurations[ListingStep]);
    if (ListingStep > listingLastLine) {
        Timer6.stop();
        Button5->setEnabled(false);
    }
}

void TForm1::Button5Click() {
    Timer6Timer();
}
