#include "flowchart/ChartView.h"

#include "flowchart/BlockPainter.h"
#include "flowchart/PictureRecord.h"
#include "model/ConstructionSteps.h"
#include "platform/ImageView.h"

void ChartView::drawChart(int activeBlock, int itemCount) {
    BlockPainter painter(m_image.canvas(), grid);
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        m_blockHighlight.set(block, 0);
    }
    drawAllBlocks(painter, itemCount, SortChart::Wording::ListingFirstPass);
    m_blockHighlight.set(activeBlock, 1);
    drawAllBlocks(painter, itemCount, SortChart::Wording::Listing);
}

void ChartView::drawAllBlocks(BlockPainter& painter, int itemCount, SortChart::Wording wording) {
    for (int block = 1; block <= SortChart::blockCount; ++block) {
        drawBlock(painter, block, m_blockHighlight[block], itemCount, wording);
    }
}

void ChartView::drawConstructionStep(const ConstructionStep& step, int itemCount) {
    BlockPainter painter(m_image.canvas(), grid);
    const auto draw = [&](int block, int highlight) {
        drawBlock(painter, block, highlight, itemCount, SortChart::Wording::Construction);
    };
    for (int block = 1; block <= step.plainBlocks; ++block) {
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
}

void ChartView::drawBlock(BlockPainter& painter, int block, int highlight, int itemCount,
                          SortChart::Wording wording) {
    m_record.noteBlock(block, {wording, highlight, itemCount});
    SortChart::drawSortBlock(painter, block, highlight, itemCount, wording);
}

void ChartView::empty() {
    // The brush is white and the pen black here: every routine that draws on
    // the image leaves them so.
    const QSize size = m_image.logicalSize();
    m_image.canvas().rectangle(0, 0, size.width(), size.height());
    m_record.noteEmptied();
}
