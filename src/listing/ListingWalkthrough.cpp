/*
 * Walks through the listing one line at a time, bringing in the held cell and the value cells as
 * their lines are reached. Button2Click clears the picture and starts m_listingWalk; Timer6Timer
 * then advances it, draws the change it gets back and sets the wait until the next step. Button5
 * takes the same step at once, and stepListingBack rebuilds the picture from the walk's state.
 */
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
    moveLogically(ValueBalls[11], logicalPos(ValueBalls[11]).x(), logicalPos(TrackBar1).y());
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
    beginWalkthrough(Walkthrough::Listing);
}

void TForm1::Timer6Timer() {
    prepareStep(Walkthrough::Listing);
    const ListingStepChange change = m_listingWalk.advance(TrackBar1->value());
    if (change.showHeldCell) {
        ValueBalls[11]->show();
        Label4->show();
    }
    if (change.valueCells) {
        // Hiding the whole row first keeps a cell beyond the new count from staying in view.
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
    steppingChanged();
}

void TForm1::Button5Click() {
    m_active = Walkthrough::Listing;
    Timer6Timer();
}

// The mark, the cells that have come in and the line's dwell, as stepping
// forward to the line left them.
void TForm1::stepListingBack() {
    m_listingWalk.stepBack();
    const ListingWalkState& state = m_listingWalk.state();
    const WalkthroughStart& start = startOf(Walkthrough::Listing);
    // At step 0 no line has been reached yet, so the image kept from the start comes back instead
    // of a listing without a mark.
    if (state.listingStep == 0) {
        start.restoreImage(*this);
    } else {
        DrawListing(state.listingStep);
    }
    const bool heldCellIn = state.listingStep >= 2;
    ValueBalls[11]->setVisible(heldCellIn || start.cellWasVisible(11));
    Label4->setVisible(heldCellIn || start.heldCaptionVisible);
    const bool valueCellsIn = state.valueCellCount > 0;
    // With a count of 6, cells 1 to 6 show and 7 to 10 hide; with 0, each cell returns to its
    // visibility at the start.
    for (int k = 1; k <= 10; ++k) {
        ValueBalls[k]->setVisible(valueCellsIn ? k <= state.valueCellCount
                                               : start.cellWasVisible(k));
    }
    Timer6.setInterval(m_listingWalk.currentDwell());
    // The last step forward disables Button5; after a step back there is a line ahead again.
    Button5->setEnabled(true);
}
