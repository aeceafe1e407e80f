#include "app/TForm1.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/SortChart.h"

namespace {

void drawAllBlocks(TForm1& form, BlockPainter& painter, SortChart::Wording wording) {
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        form.drawChartBlock(painter, block, form.BlockHighlight[block], wording);
    }
}

} // namespace

// Two passes over the same pixels: the first draws every block plain, which
// removes an earlier highlight, the second draws the chart that stays, with
// the active block highlighted.
void TForm1::DrawSortFlowchart(int activeBlock) {
    BlockPainter painter(image1Canvas(), flowGrid());
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        BlockHighlight.set(block, 0);
    }
    drawAllBlocks(*this, painter, SortChart::Wording::ListingFirstPass);
    BlockHighlight.set(activeBlock, 1);
    drawAllBlocks(*this, painter, SortChart::Wording::Listing);
    DrawListing(5);
}

void TForm1::drawChartBlock(BlockPainter& painter, int block, int highlight,
                            SortChart::Wording wording) {
    const int itemCount = TrackBar1->value();
    m_picture.noteBlock(block, {wording, highlight, itemCount});
    SortChart::drawSortBlock(painter, block, highlight, itemCount, wording);
}
