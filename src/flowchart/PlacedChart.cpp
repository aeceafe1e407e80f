/*
 * Draws the chart of a placing in two passes, first the outlines of the empty places and then the
 * placed blocks, so that blocks and their lines lie over the outlines. A single symbol goes
 * through the same block drawing, on a grid moved to suit it.
 */
#include "flowchart/PlacedChart.h"

#include "flowchart/BlockCatalogue.h"
#include "flowchart/BlockPainter.h"
#include "flowchart/ChartView.h"
#include "flowchart/SortChart.h"
#include "model/BlockPlacing.h"
#include "platform/Canvas.h"

namespace {

constexpr FlowGrid placedChartGrid{};
const QColor placedChartEmptyGrey(200, 200, 200);

// In row 7 the centre is at y 544 and the box would reach 568; it is cut to 558, so the lowest row
// drawn is 557.
void outlineEmptyPlaceBox(Canvas& canvas, int place) {
    const GridCell cell = BlockCatalogue::cellOf(place);
    // The bottom row's places end on the picture's lowest row: the outline
    // leaves its bottom bound out.
    const CornerBox box =
        keptAbove(blockBox(placedChartGrid, cell.column, cell.row), ChartView::shownBottom + 1, 0);
    canvas.setPenColor(placedChartEmptyGrey);
    canvas.rectangle(box.left, box.top, box.right, box.bottom);
    // Back to black, so that the grey doesn't carry over to what is drawn on this canvas next.
    canvas.setPenColor(Qt::black);
}

void drawPlacedBlockAt(BlockPainter& painter, int block, GridCell cell, int itemCount) {
    if (auto drawn = SortChart::sortBlock(block, itemCount, SortChart::Wording::Construction)) {
        // The block's own cell is replaced by the one it was put on, before anything is drawn.
        drawn->column = cell.column;
        drawn->row = cell.row;
        SortChart::drawBlock(painter, *drawn, 0);
    }
}

} // namespace

void PlacedChart::draw(Canvas& canvas, const BlockPlacing& placing, int itemCount) {
    canvas.rectangle(0, 0, canvas.size().width(), canvas.size().height());
    for (int place = 1; place <= BlockPlacing::blockCount; ++place) {
        if (placing.blockAt(place) == 0) {
            outlineEmptyPlaceBox(canvas, place);
        }
    }
    BlockPainter painter(canvas, placedChartGrid);
    for (int block = 1; block <= BlockPlacing::blockCount; ++block) {
        const int place = placing.placeOf(block);
        if (place == 0) {
            continue;
        }
        // One painter serves all the blocks, so the parts must be set anew before each, or a block
        // would be drawn with the previous one's.
        painter.setParts(placing.shownParts(block));
        drawPlacedBlockAt(painter, block, BlockCatalogue::cellOf(place), itemCount);
    }
}

void PlacedChart::drawSymbol(Canvas& canvas, QPoint centre, int block, int itemCount) {
    // Cell (1, 1) has its centre at the grid's origin, so an origin at the wanted point centres
    // the symbol there.
    BlockPainter painter(canvas, FlowGrid{placedChartGrid.scale, centre.x(), centre.y()});
    painter.setParts({BlockParts::Symbol});
    drawPlacedBlockAt(painter, block, {1, 1}, itemCount);
}
