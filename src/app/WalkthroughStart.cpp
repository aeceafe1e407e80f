/*
 * Records what the window shows, and can put the image and the index field back as they were.
 */
#include "app/WalkthroughStart.h"

#include "app/TForm1.h"

WalkthroughStart WalkthroughStart::capture(TForm1& form) {
    WalkthroughStart start;
    if (form.Image1->hasSurface()) {
        start.image = form.image1Canvas().snapshot();
    }
    for (int k = 1; k <= 11; ++k) {
        if (const ImageView* cell = form.ValueBalls[k]) {
            // Cell 1 goes to index 0, cell 11 to index 10. Visibility is asked relative to the
            // form, so a hidden window does not count.
            start.cellVisible.at(static_cast<std::size_t>(k - 1)) = cell->isVisibleTo(&form);
        }
    }
    start.heldCaptionVisible = form.Label4->isVisibleTo(&form);
    if (const ImageView* heldCell = form.ValueBalls[11]) {
        start.heldCellTop = form.logicalPos(heldCell).y();
    }
    start.loopIndexText = form.Edit1->text();
    start.loopIndexCursor = form.Edit1->cursorPosition();
    start.notes = form.Memo1->toPlainText();
    start.swapChecked = form.CheckBox1->isChecked();
    return start;
}

void WalkthroughStart::restoreImage(TForm1& form) const {
    // No image means there was no surface at capture, so the present one is discarded.
    if (image) {
        form.image1Canvas().restore(*image);
    } else {
        form.Image1->discardSurface();
    }
}

void WalkthroughStart::restoreLoopIndexField(TForm1& form) const {
    form.Edit1->setText(loopIndexText);
    // Must follow setText, which moves the cursor to the end.
    form.Edit1->setCursorPosition(loopIndexCursor);
}
