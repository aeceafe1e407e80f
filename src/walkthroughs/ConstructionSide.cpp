/*
 * Plays the building of the flowchart: each step advances the model, draws that step on the image
 * and then applies its action to the timer. Starting empties the image first, and stepping back
 * redraws from the image kept at the start.
 */
#include "walkthroughs/ConstructionSide.h"

#include "picture/BlockHelp.h"
#include "picture/ChartImage.h"
#include "picture/LoopIndexField.h"
#include "picture/NotesPanel.h"
#include "picture/Stage.h"
#include "picture/ValueCells.h"
#include "platform/ImageView.h"
#include "walkthroughs/WalkthroughStart.h"

#include <QLabel>
#include <QPushButton>

ConstructionSide::ConstructionSide(Stage& stage, Clock& clock, QPushButton& stepButton)
    : WalkthroughSide(Walkthrough::Construction, stage, clock, 15000, stepButton) {}

void ConstructionSide::start(SortRun::Numbers) {
    m_stage.notes.hide();
    m_stage.blockHelp.fillCatalogue(itemCount());
    m_model.start();
    m_stage.loopIndex.showUnknown();
    m_stage.heldCaption.hide();
    m_stage.cells.hideColumn(itemCount());
    m_stage.cells.cell(11)->hide();
    m_stage.image.empty();
    timer().start();
}

void ConstructionSide::step() {
    const ConstructionStep step = m_model.advance();
    m_stage.image.chart().drawConstructionStep(step, itemCount());
    switch (step.action) {
    case ConstructionStep::Action::SetOneSecondPace:
        timer().setInterval(ChartConstruction::oneSecondPaceMs);
        break;
    case ConstructionStep::Action::Finish:
        timer().stop();
        // The button goes dead together with the timer, so it cannot step past the end; stepBack
        // enables it again but does not start the timer.
        stepButton().setEnabled(false);
        break;
    case ConstructionStep::Action::None:
        break;
    }
}

// The chart as built up to the step: drawn anew on the image as it stood at
// the start, since a later block's lines may cross where an earlier one stands.
void ConstructionSide::stepBack(const WalkthroughStart& start) {
    // The model goes back first, because the redraw below reads the build step from it.
    m_model.stepBack();
    start.restoreImage(m_stage);
    m_stage.image.chart().drawConstructionStep(constructionStep(m_model.buildStep()), itemCount());
    stepButton().setEnabled(true);
}
