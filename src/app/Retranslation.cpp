#include "app/TForm1.h"

#include "app/Accessibility.h"
#include "app/WalkthroughActions.h"
#include "flowchart/BlockPainter.h"

// A language switch leaves every walkthrough where it is: the texts change,
// and what the picture shows is drawn again in the new language.
void TForm1::retranslate() {
    showControlTexts();
    if (!m_loopIndexWord.isEmpty() && Edit1->text() == m_loopIndexWord) {
        showLoopIndexUnknown();
    }
    if (m_catalogueItemCount) {
        fillCatalogue(*m_catalogueItemCount);
    }
    Memo1->recompose();
    if (m_walkthroughActions != nullptr) {
        m_walkthroughActions->retranslate();
    }
    Accessibility::describeWindow(*this);
    redrawImage1();
}

// The picture is drawn from its record on a blank image, so that no pixel of
// a longer text in the other language is left beside a shorter one.
void TForm1::redrawImage1() {
    if (m_picture.isBlank()) {
        return;
    }
    const PictureRecord picture = m_picture;
    Canvas& canvas = image1Canvas();
    canvas.setPenColor(Qt::white);
    canvas.rectangle(0, 0, Image1->logicalSize().width(), Image1->logicalSize().height());
    canvas.setPenColor(Qt::black);
    if (picture.emptied()) {
        emptyImage1();
    }
    BlockPainter painter(canvas, flowGrid());
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        if (const auto drawing = picture.block(block)) {
            m_picture.noteBlock(block, *drawing);
            SortChart::drawSortBlock(painter, block, drawing->highlight, drawing->itemCount,
                                     drawing->wording);
        }
    }
    if (const auto listing = picture.listing()) {
        drawListing(listing->itemCount, listing->activeLine);
    }
}
