/*
 * Keeps the chart as one array from block to place, with 0 for the tray, and answers the other
 * questions from it: blockAt searches it for the block, and the counts, wrong places and visible
 * parts are worked out afresh on each call. The dealt order is set at construction and stays as it
 * is, so takeBack needs only to zero the place.
 */
#include "model/BlockPlacing.h"

#include <algorithm>
#include <array>

namespace {

// The chart's three columns, by their first and last block: the blocks of a
// column join each to the next by their stubs.
struct ColumnSpan {
    int first;
    int last;
};
constexpr std::array<ColumnSpan, 3> columns{{{1, 7}, {8, 14}, {15, 17}}};

// The spans ascend, so the first whose last block is not below the number is its column: block 8
// fails 7 and lands in 8 to 14. The number must be at most 17, as find_if would otherwise give
// end; shownParts checks it first.
const ColumnSpan& columnOf(int block) {
    return *std::find_if(columns.begin(), columns.end(),
                         [block](const ColumnSpan& span) { return block <= span.last; });
}

// The block a side branch leads to: the "ne" of the comparison to the loop
// end, the loop end back to the loop start, the repeat test back to
// "zmena:=false"; 0 for a block without a branch.
int branchTarget(int block) {
    switch (block) {
    case 5:
        return 12;
    case 12:
        return 4;
    case 13:
        return 3;
    default:
        return 0;
    }
}

} // namespace

BlockPlacing::BlockPlacing(const std::vector<int>& trayOrder)
    : m_dealt(trayOrder), m_places(blockCount + 1, 0) {}

int BlockPlacing::dealtBlock(int slot) const {
    return slot >= 1 && slot <= static_cast<int>(m_dealt.size()) ? m_dealt[slot - 1] : 0;
}

int BlockPlacing::traySlot(int block) const {
    const auto found = std::find(m_dealt.begin(), m_dealt.end(), block);
    return found == m_dealt.end() ? 0 : static_cast<int>(found - m_dealt.begin()) + 1;
}

int BlockPlacing::placeOf(int block) const {
    return valid(block) ? m_places[block] : 0;
}

int BlockPlacing::blockAt(int place) const {
    // Place 0 would match a block in the tray, since that is how the tray is stored.
    if (!valid(place)) {
        return 0;
    }
    const auto found = std::find(m_places.begin() + 1, m_places.end(), place);
    return found == m_places.end() ? 0 : static_cast<int>(found - m_places.begin());
}

void BlockPlacing::put(int block, int place) {
    if (!valid(block) || !valid(place)) {
        return;
    }
    // Cleared before the write: when the block already stands here, the other order would send it
    // to the tray. Its old place needs no clearing, as it empties once the entry changes.
    if (const int standing = blockAt(place); standing != 0) {
        m_places[standing] = 0;
    }
    m_places[block] = place;
}

void BlockPlacing::takeBack(int block) {
    if (valid(block)) {
        m_places[block] = 0;
    }
}

int BlockPlacing::placedCount() const {
    int placed = 0;
    for (int block = 1; block <= blockCount; ++block) {
        placed += inTray(block) ? 0 : 1;
    }
    return placed;
}

int BlockPlacing::rightCount() const {
    int right = 0;
    for (int block = 1; block <= blockCount; ++block) {
        right += standsRight(block) ? 1 : 0;
    }
    return right;
}

std::vector<int> BlockPlacing::wrongPlaces() const {
    std::vector<int> wrong;
    for (int place = 1; place <= blockCount; ++place) {
        const int block = blockAt(place);
        if (block != 0 && block != place) {
            wrong.push_back(place);
        }
    }
    return wrong;
}

int BlockPlacing::firstEmptyPlace() const {
    for (int place = 1; place <= blockCount; ++place) {
        if (blockAt(place) == 0) {
            return place;
        }
    }
    return 0;
}

BlockParts BlockPlacing::shownParts(int block) const {
    if (!valid(block) || inTray(block)) {
        return {BlockParts::None};
    }
    std::uint8_t parts = BlockParts::Symbol;
    if (!standsRight(block)) {
        return {parts};
    }
    const ColumnSpan& column = columnOf(block);
    // Both ends must stand right, and a column's first block has nothing above it: block 8 never
    // joins block 7.
    if (block > column.first && standsRight(block - 1)) {
        parts |= BlockParts::EntryStub;
    }
    if (block < column.last && standsRight(block + 1)) {
        parts |= BlockParts::ExitStub;
    }
    if (const int target = branchTarget(block); target != 0 && standsRight(target)) {
        parts |= BlockParts::Branch;
    }
    return {parts};
}
