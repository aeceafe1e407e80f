/*
 * Keeps the latest drawing noted for each chart block and for the listing, each new note replacing
 * the one before it, until emptying drops them all.
 */
#include "flowchart/PictureRecord.h"

namespace {

bool isChartBlock(int block) {
    return block >= 1 && block <= SortChart::blockCount;
}

} // namespace

void PictureRecord::noteEmptied() {
    m_drawn = true;
    m_emptied = true;
    m_blocks.fill(std::nullopt);
    m_listing.reset();
}

void PictureRecord::noteBlock(int block, BlockDrawing drawing) {
    // Other numbers are ignored and don't mark the image as drawn on. Blocks count from 1 and
    // slots from 0, so block 1 is in slot 0.
    if (isChartBlock(block)) {
        m_drawn = true;
        m_blocks[static_cast<std::size_t>(block - 1)] = drawing;
    }
}

void PictureRecord::noteListing(ListingDrawing drawing) {
    m_drawn = true;
    m_listing = drawing;
}

void PictureRecord::changeItemCount(int itemCount) {
    for (std::optional<BlockDrawing>& drawing : m_blocks) {
        if (drawing) {
            drawing->itemCount = itemCount;
        }
    }
    if (m_listing) {
        m_listing->itemCount = itemCount;
    }
}

std::optional<PictureRecord::BlockDrawing> PictureRecord::block(int block) const {
    if (!isChartBlock(block)) {
        return std::nullopt;
    }
    return m_blocks[static_cast<std::size_t>(block - 1)];
}
