#include "app/TForm1.h"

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
    ValueBalls[11]->move(ValueBalls[11]->x(), TrackBar1->y());
    Label4->hide();
    const int itemCount = TrackBar1->value();
    for (int k = 1; k <= itemCount; ++k) {
        ValueBalls[k]->hide();
    }
    ValueBalls[11]->hide();
    DrawListing(0);
    Timer6.start();
    Timer6.setInterval(ListingWalk::firstMarkDelayMs);
    m_listingWalk.start();
}

void TForm1::Timer6Timer() {
    const ListingStepChange change = m_listingWalk.advance(TrackBar1->value());
    if (change.showHeldCell) {
        ValueBalls[11]->show();
        Label4->show();
    }
    if (change.valueCells) {
        for (int k = 1; k <= 10; ++k) {
            ValueBalls[k]->hide();
        }
        for (int k = 1; k <= *change.valueCells; ++k) {
            ValueBalls[k]->show();
        }
    }
    DrawListing(change.markedLine);
    Timer6.setInterval(change.dwellMs);
    if (change.ended) {
        Timer6.stop();
        Button5->setEnabled(false);
    }
}

void TForm1::Button5Click() {
    Timer6Timer();
}
