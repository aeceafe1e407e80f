/*
 * Moves a mark through the program listing, with the model deciding at each step which line is
 * marked, which cells appear and how long the timer waits. Stepping forward applies the changes
 * the model reports, while stepping back works out the picture again from the model's state and
 * what was kept at the start. The end stops the timer, and stepping back does not start it.
 */
#include "walkthroughs/ListingSide.h"

#include "model/ValueCellColumn.h"
#include "picture/ChartImage.h"
#include "picture/LoopIndexField.h"
#include "picture/NotesPanel.h"
#include "picture/Stage.h"
#include "picture/ValueCells.h"
#include "platform/ImageView.h"
#include "walkthroughs/WalkthroughStart.h"

#include <QLabel>
#include <QPushButton>

ListingSide::ListingSide(Stage& stage, Clock& clock, QPushButton& stepButton)
    : WalkthroughSide(Walkthrough::Listing, stage, clock, 1, stepButton) {}

void ListingSide::start(SortRun::Numbers) {
    m_stage.notes.show();
    m_stage.image.drawSortFlowchart(0, itemCount());
    m_stage.loopIndex.clear();
    timer().stop();
    m_stage.cells.reset(false);
    m_stage.cells.moveHeldCell(ValueCellColumn::columnTop);
    m_stage.heldCaption.hide();
    m_stage.cells.hideColumn(itemCount());
    m_stage.cells.cell(11)->hide();
    m_stage.image.listing().draw(itemCount(), 0);
    timer().start();
    timer().setInterval(ListingWalk::firstMarkDelayMs);
    m_model.start();
}

void ListingSide::step() {
    const ListingStepChange change = m_model.advance(itemCount());
    if (change.showHeldCell) {
        m_stage.cells.cell(11)->show();
        m_stage.heldCaption.show();
    }
    if (change.valueCells) {
        // All ten cells go before the new count comes in, so none beyond that count stays visible.
        m_stage.cells.hideColumn(10);
        m_stage.cells.showColumn(*change.valueCells);
    }
    m_stage.image.listing().draw(itemCount(), change.markedLine);
    timer().setInterval(change.dwellMs);
    if (change.ended) {
        timer().stop();
        stepButton().setEnabled(false);
    }
}

// The mark, the cells that have come in and the line's dwell, as stepping
// forward to the line left them.
void ListingSide::stepBack(const WalkthroughStart& start) {
    m_model.stepBack();
    const ListingWalkState& state = m_model.state();
    if (state.listingStep == 0) {
        start.restoreImage(m_stage);
    } else {
        m_stage.image.listing().draw(itemCount(), state.listingStep);
    }
    const bool heldCellIn = state.listingStep >= 2;
    m_stage.cells.cell(11)->setVisible(heldCellIn || start.cellWasVisible(11));
    m_stage.heldCaption.setVisible(heldCellIn || start.heldCaptionVisible);
    const bool valueCellsIn = state.valueCellCount > 0;
    // With a valueCellCount of 6, cells 1 to 6 show and 7 to 10 hide; with 0, each cell returns to
    // the visibility kept in start.
    for (int k = 1; k <= 10; ++k) {
        m_stage.cells.cell(k)->setVisible(valueCellsIn ? k <= state.valueCellCount
                                                       : start.cellWasVisible(k));
    }
    timer().setInterval(m_model.currentDwell());
    stepButton().setEnabled(true);
}
