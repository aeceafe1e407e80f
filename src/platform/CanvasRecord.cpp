/*
 * Keeps the list of drawing operations that still show on a surface. Each added operation is
 * looked up by a hash of its shape, and an earlier one with the same footprint is marked dead
 * instead of being erased, so the indexes held in the map stay valid. A rectangle over the whole
 * surface empties the record first, and compaction drops the dead slots once they pile up.
 */
#include "platform/CanvasRecord.h"

#include <QHashFunctions>

#include <algorithm>

bool CanvasOperation::coversSamePixelsAs(const CanvasOperation& other) const {
    if (kind != other.kind || points != other.points) {
        return false;
    }
    if (kind == Kind::Text) {
        return text == other.text && font == other.font;
    }
    return penWidth == other.penWidth;
}

// Leaves the font out: texts that differ only in font share a hash, and coversSamePixelsAs tells
// them apart. Whatever is hashed here must also be compared there, or equal operations would miss
// each other.
std::size_t CanvasOperation::footprintHash() const {
    std::size_t seed = qHash(static_cast<int>(kind));
    for (const QPoint& point : points) {
        seed = qHashMulti(seed, point.x(), point.y());
    }
    return kind == Kind::Text ? qHashMulti(seed, text) : qHashMulti(seed, penWidth);
}

bool CanvasRecord::coversWholeSurface(const CanvasOperation& operation) const {
    if (operation.kind != CanvasOperation::Kind::Rectangle) {
        return false;
    }
    // The corners may come in either order, hence the min and max. A rectangle must hold two
    // points.
    const QPoint& a = operation.points[0];
    const QPoint& b = operation.points[1];
    return std::min(a.x(), b.x()) <= 0 && std::min(a.y(), b.y()) <= 0 &&
           std::max(a.x(), b.x()) >= m_surfaceSize.width() &&
           std::max(a.y(), b.y()) >= m_surfaceSize.height();
}

void CanvasRecord::forgetAll() {
    m_operations.clear();
    m_live.clear();
    m_byFootprint.clear();
    m_forgotten = 0;
}

void CanvasRecord::add(CanvasOperation operation) {
    if (coversWholeSurface(operation)) {
        forgetAll();
    }
    const std::size_t hash = operation.footprintHash();
    const auto [first, last] = m_byFootprint.equal_range(hash);
    for (auto entry = first; entry != last; ++entry) {
        const std::size_t earlier = entry->second;
        if (operation.coversSamePixelsAs(m_operations[earlier])) {
            m_live[earlier] = false;
            // Its points and text go at once, not only at the next compaction.
            m_operations[earlier] = CanvasOperation{};
            ++m_forgotten;
            // At most one live operation can match, since each add removes its predecessor.
            // Erasing also invalidates the iterator, so the loop has to end here.
            m_byFootprint.erase(entry);
            break;
        }
    }
    m_byFootprint.emplace(hash, m_operations.size());
    m_operations.push_back(std::move(operation));
    m_live.push_back(true);
    // With 100 live operations this compacts at the 357th dead one, so the cost of moving the live
    // ones is spread over many adds.
    if (m_forgotten > size() + 256) {
        compact();
    }
}

void CanvasRecord::compact() {
    std::vector<CanvasOperation> kept;
    kept.reserve(size());
    for (std::size_t k = 0; k < m_operations.size(); ++k) {
        if (m_live[k]) {
            kept.push_back(std::move(m_operations[k]));
        }
    }
    forgetAll();
    for (CanvasOperation& operation : kept) {
        // The hash and index are taken before the move empties the operation and the push changes
        // the size.
        m_byFootprint.emplace(operation.footprintHash(), m_operations.size());
        m_operations.push_back(std::move(operation));
        m_live.push_back(true);
    }
}
