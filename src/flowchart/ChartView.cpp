#include "flowchart/ChartView.h"

#include "flowchart/BlockPainter.h"
#include "flowchart/PictureRecord.h"
#include "platform/ImageView.h"

namespace {

// Whether the image showing the construction up to `shown` becomes the one
// up to `step` by drawing only the blocks after those shown, and the new
// highlight: the shown highlight must be on a block drawn again.
bool buildsOn(const ConstructionStep& shown, const ConstructionStep& step) {
    const int highlighted = shown.highlightedBlock;
    return step.plainBlocks >= shown.plainBlocks &&
           (highlighted == 0 || highlighted == step.highlightedBlock ||
            (highlighted > shown.plainBlocks && highlighted <= step.plainBlocks));
}

} // namespace

// The chart of this kind that the image shows for the item count; none when
// it shows another.
template <typename Chart> const Chart* ChartView::shown(int itemCount) const {
    const Chart* chart = std::get_if<Chart>(&m_shown);
    return chart != nullptr && chart->itemCount == itemCount ? chart : nullptr;
}

void ChartView::setFault(ProgramFault fault) {
    if (fault != m_fault) {
        m_fault = fault;
        forgetShown();
    }
}

void ChartView::drawChart(int activeBlock, int itemCount) {
    BlockPainter painter(m_image.canvas(), grid);
    if (const ListingChart* chart = shown<ListingChart>(itemCount)) {
        moveHighlight(painter, chart->activeBlock, activeBlock, itemCount);
    } else {
        drawAllBlocks(painter, 0, itemCount, SortChart::Wording::ListingFirstPass);
        drawAllBlocks(painter, activeBlock, itemCount, SortChart::Wording::Listing);
    }
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        m_blockHighlight.set(block, 0);
    }
    m_blockHighlight.set(activeBlock, 1);
    m_shown = ListingChart{itemCount, activeBlock};
}

void ChartView::drawAllBlocks(BlockPainter& painter, int activeBlock, int itemCount,
                              SortChart::Wording wording) {
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        drawBlock(painter, block, block == activeBlock ? 1 : 0, itemCount, wording);
    }
}

// The two blocks are drawn in the chart's order, as the whole chart draws
// them.
void ChartView::moveHighlight(BlockPainter& painter, int fromBlock, int toBlock, int itemCount) {
    if (fromBlock == toBlock) {
        return;
    }
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        if (block == fromBlock || block == toBlock) {
            drawBlock(painter, block, block == toBlock ? 1 : 0, itemCount,
                      SortChart::Wording::Listing);
        }
    }
}

// A step that keeps the blocks shown and adds the ones after them draws only
// those, and its highlight: the shown highlight is covered by the same block
// drawn plain or highlighted again, exactly as when every block is drawn.
void ChartView::drawConstructionStep(const ConstructionStep& step, int itemCount) {
    BlockPainter painter(m_image.canvas(), grid);
    const BuiltChart* chart = shown<BuiltChart>(itemCount);
    if (chart == nullptr || !buildsOn(chart->step, step)) {
        drawConstructionBlocks(painter, 1, step, itemCount);
    } else if (chart->step != step) {
        drawConstructionBlocks(painter, chart->step.plainBlocks + 1, step, itemCount);
    }
    m_shown = BuiltChart{itemCount, step};
}

void ChartView::drawConstructionBlocks(BlockPainter& painter, int firstPlainBlock,
                                       const ConstructionStep& step, int itemCount) {
    const auto draw = [&](int block, int highlight) {
        drawBlock(painter, block, highlight, itemCount, SortChart::Wording::Construction);
    };
    for (int block = firstPlainBlock; block <= step.plainBlocks; ++block) {
        draw(block, 0);
    }
    if (step.highlightedBlock > 0) {
        draw(step.highlightedBlock, 1);
    }
}

void ChartView::drawRecordedBlocks(const PictureRecord& drawn) {
    BlockPainter painter(m_image.canvas(), grid);
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        if (const auto drawing = drawn.block(block)) {
            drawBlock(painter, block, drawing->highlight, drawing->itemCount, drawing->wording);
        }
    }
    forgetShown();
}

void ChartView::drawBlock(BlockPainter& painter, int block, int highlight, int itemCount,
                          SortChart::Wording wording) {
    m_record.noteBlock(block, {wording, highlight, itemCount});
    SortChart::drawSortBlock(painter, block, highlight, itemCount, wording, m_fault);
}
