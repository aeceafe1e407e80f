/*
 * Copies the parts of the stage that walkthroughs change and puts some of them back on request.
 * capture only reads the stage; each restore method writes back one part from the copy.
 */
#include "walkthroughs/WalkthroughStart.h"

#include "picture/ChartImage.h"
#include "picture/NotesPanel.h"
#include "picture/Stage.h"
#include "picture/ValueCells.h"
#include "platform/ImageView.h"

#include <QCheckBox>
#include <QLabel>

WalkthroughStart WalkthroughStart::capture(const Stage& stage) {
    WalkthroughStart start;
    start.image = stage.image.snapshot();
    for (int k = 1; k <= 11; ++k) {
        // Cells count from 1 and the array from 0, so cell 11 lands in slot 10; a missing cell
        // stays false.
        if (const ImageView* cell = stage.cells.cell(k)) {
            // Visibility is asked relative to the picture, so an unshown window does not make
            // every cell count as hidden.
            start.cellVisible.at(static_cast<std::size_t>(k - 1)) =
                cell->isVisibleTo(&stage.picture);
        }
    }
    start.heldCaptionVisible = stage.heldCaption.isVisibleTo(&stage.picture);
    if (stage.cells.cell(11) != nullptr) {
        start.heldCellTop = stage.cells.heldCellTop();
    }
    start.loopIndex = stage.loopIndex.shown();
    start.notes = stage.notes.toPlainText();
    start.swapChecked = stage.swapBox.isChecked();
    return start;
}

void WalkthroughStart::restoreImage(const Stage& stage) const {
    stage.image.restore(image);
}

void WalkthroughStart::restoreLoopIndexField(const Stage& stage) const {
    stage.loopIndex.restore(loopIndex);
}

void WalkthroughStart::restoreValueColumn(const Stage& stage) const {
    // Stops at 10: the held-value cell is not put back here.
    for (int k = 1; k <= 10; ++k) {
        if (ImageView* cell = stage.cells.cell(k)) {
            cell->setVisible(cellWasVisible(k));
        }
    }
}
