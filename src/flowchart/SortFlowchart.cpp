#include "app/TForm1.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/SortChart.h"

namespace {

void drawAllBlocks(BlockPainter& painter, const OneBased<int, 50>& highlights, int itemCount,
                   SortChart::Wording wording) {
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        SortChart::drawSortBlock(painter, block, highlights[block], itemCount, wording);
    }
}

} // namespace

// Two passes over the same pixels: the first draws every block plain, which
// removes an earlier highlight, the second draws the chart that stays, with
// the active block highlighted.
void TForm1::DrawSortFlowchart(int activeBlock) {
    BlockPainter painter(image1Canvas(), flowGrid());
    const int itemCount = TrackBar1->value();
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        BlockHighlight.set(block, 0);
    }
    drawAllBlocks(painter, BlockHighlight, itemCount, SortChart::Wording::ListingFirstPass);
    BlockHighlight.set(activeBlock, 1);
    drawAllBlocks(painter, BlockHighlight, itemCount, SortChart::Wording::Listing);
    DrawListing(5);
}
