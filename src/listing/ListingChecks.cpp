/*
 * Measures every line of a program's listing at each requested zoom and collects the numbers of
 * those whose text cell leaves the listing's area. Both public checks share one loop and differ
 * only in the edge their lambda compares. Line numbers count from 1, as in ListingPanel.
 */
#include "listing/ListingChecks.h"

#include "listing/ListingPanel.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace ListingChecks {

namespace {

constexpr int widestItemCount = 10;

// The lines whose cell, at one of the zooms, passes the area's edge that
// `passes` looks at; the edges are compared on the device.
template <typename Passes>
std::vector<int> linesPassing(const Program& program, std::span<const int> percents,
                              Passes passes) {
    std::vector<int> failing;
    const int count = static_cast<int>(program.listing.size());
    for (const int percent : percents) {
        const Canvas zoom(QSize(1, 1), Qt::white, percent / 100.0);
        const QRect& area = ListingPanel::area;
        // QRect's right and bottom are the last pixels inside, so the edge after them is converted
        // and 1 taken off; converting 558 itself would lose part of that pixel's width at larger
        // zooms.
        const QRect deviceArea(
            QPoint(zoom.toDevice(area.left()), zoom.toDevice(area.top())),
            QPoint(zoom.toDevice(area.right() + 1) - 1, zoom.toDevice(area.bottom() + 1) - 1));
        for (int k = 1; k <= count; ++k) {
            const QString line = ListingPanel::programLine(program, k, widestItemCount);
            const QRect cell = zoom.deviceTextCell(ListingPanel::lineAnchor(k), line);
            // A line that fails at several zooms is listed once.
            if (passes(cell, deviceArea) && std::ranges::find(failing, k) == failing.end()) {
                failing.push_back(k);
            }
        }
    }
    std::ranges::sort(failing);
    return failing;
}

} // namespace

std::vector<int> linesTooWide(const Program& program, std::span<const int> percents) {
    return linesPassing(program, percents, [](const QRect& cell, const QRect& area) {
        return cell.right() > area.right();
    });
}

std::vector<int> linesBelowTheArea(const Program& program, std::span<const int> percents) {
    return linesPassing(program, percents, [](const QRect& cell, const QRect& area) {
        return cell.bottom() > area.bottom();
    });
}

} // namespace ListingChecks
