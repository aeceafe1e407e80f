#include "flowchart/ChartChecks.h"

#include "flowchart/ChartGeometry.h"
#include "flowchart/SortChart.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace ChartChecks {

namespace {

using ChartGeometry::OutgoingLine;
using SortChart::SortBlock;
using SortChart::Wording;

// The loop heads' bounds take their widest form, two digits, at ten numbers.
constexpr int widestItemCount = 10;
constexpr Wording everyWording[] = {Wording::Construction, Wording::ListingFirstPass,
                                    Wording::Listing};

bool namesABlock(const Program& program, int number) {
    return number >= 1 && number <= program.blockCount();
}

SortBlock drawn(const Program& program, int number, Wording wording = Wording::Listing) {
    return SortChart::chartBlock(program.block(number), widestItemCount, wording);
}

int wayOf(const ProgramBlock& block, OutgoingLine::Way way) {
    return way == OutgoingLine::Way::Next ? block.next : block.branch;
}

bool liesOn(QPointF point, QPointF from, QPointF to) {
    constexpr double tolerance = 1e-6;
    const QPointF along = to - from;
    const QPointF towards = point - from;
    const double cross = along.x() * towards.y() - along.y() * towards.x();
    const double dot = QPointF::dotProduct(along, towards);
    const double length = QPointF::dotProduct(along, along);
    return std::abs(cross) < tolerance && dot > -tolerance && dot < length + tolerance &&
           QPointF::dotProduct(towards, towards) < length + tolerance;
}

bool liesOnOutline(QPoint point, const QPolygonF& outline) {
    for (qsizetype k = 0; k < outline.size(); ++k) {
        if (liesOn(point, outline[k], outline[(k + 1) % outline.size()])) {
            return true;
        }
    }
    return false;
}

bool endsOn(QPoint end, const SortBlock& target, const FlowGrid& grid) {
    const auto stub = ChartGeometry::entryStub(target, grid);
    return (stub && liesOn(end, stub->from, stub->to)) ||
           liesOnOutline(end, ChartGeometry::outline(target, grid));
}

// A connector out leads on through the connector in of its own number.
bool leadsToItsConnector(const Program& program, const ProgramBlock& block) {
    return namesABlock(program, block.next) &&
           program.block(block.next).kind == BlockKind::ConnectorIn &&
           program.block(block.next).connector == block.connector;
}

// The chart draws no line for a loop's exit out of its head: the loop end
// that goes back to the head leaves the loop for it.
bool exitShownByItsLoopEnd(const Program& program, int head) {
    const int exit = program.block(head).branch;
    return std::ranges::any_of(program.blocks, [&](const ProgramBlock& block) {
        return block.kind == BlockKind::LoopEnd && block.branch == head && block.next == exit;
    });
}

// Whether a segment has a point strictly inside the box: clipped to the
// open spans of the box on both axes, some of it is left.
bool entersBox(const ChartGeometry::Segment& segment, const QRectF& box) {
    double first = 0;
    double last = 1;
    const auto clip = [&](double from, double change, double low, double high) {
        if (change == 0) {
            return low < from && from < high;
        }
        const double a = (low - from) / change;
        const double b = (high - from) / change;
        first = std::max(first, std::min(a, b));
        last = std::min(last, std::max(a, b));
        return first < last;
    };
    const QPointF from(segment.from);
    const QPointF change = QPointF(segment.to) - from;
    return clip(from.x(), change.x(), box.left(), box.right()) &&
           clip(from.y(), change.y(), box.top(), box.bottom());
}

void addOnce(std::vector<std::pair<int, int>>& pairs, std::pair<int, int> pair) {
    if (std::ranges::find(pairs, pair) == pairs.end()) {
        pairs.push_back(pair);
    }
}

// Where a convex outline's edges cross the height y: its left and right
// ends there; none above or below it.
std::optional<std::pair<double, double>> spanAt(const QPolygonF& outline, double y) {
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    const auto take = [&](double x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (qsizetype k = 0; k < outline.size(); ++k) {
        const QPointF a = outline[k];
        const QPointF b = outline[(k + 1) % outline.size()];
        if (y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y())) {
            continue;
        }
        if (a.y() == b.y()) {
            take(a.x());
            take(b.x());
        } else {
            take(a.x() + (y - a.y()) / (b.y() - a.y()) * (b.x() - a.x()));
        }
    }
    if (left > right) {
        return std::nullopt;
    }
    return std::pair{left, right};
}

// The outline is drawn at a zoom by a square pen as wide as a line there,
// from each point of the outline on the device towards the right and down.
// The letters fit when, along the middle of their height, they stand inside
// the outline clear of that pen, and their box stays between the pen's top
// and bottom lines. (The chart's comparisons reach over a diamond's slanted
// edges with the tops of their brackets; their line stays inside.)
bool inkFits(const QRect& ink, const QPolygonF& outline, double scale) {
    const double pen = Canvas::lineWidthAt(scale);
    QPolygonF device;
    for (const QPointF& point : outline) {
        device << QPointF(std::floor(point.x() * scale + 0.5), std::floor(point.y() * scale + 0.5));
    }
    const QRectF bounds = device.boundingRect();
    if (ink.top() < bounds.top() + pen || ink.bottom() + 1 > bounds.bottom()) {
        return false;
    }
    const double middle = ink.top() + ink.height() / 2.0;
    const auto here = spanAt(device, middle);
    const auto penAbove = spanAt(device, middle - pen);
    return here && penAbove && ink.left() >= std::max(here->first, penAbove->first) + pen &&
           ink.right() + 1 <= std::min(here->second, penAbove->second);
}

bool textsFit(const SortBlock& block, const FlowGrid& grid,
              const std::vector<std::unique_ptr<Canvas>>& zooms) {
    const QPolygonF outline = ChartGeometry::outline(block, grid);
    for (const ChartGeometry::PlacedText& text : ChartGeometry::texts(block, grid)) {
        for (const auto& zoom : zooms) {
            const QRect ink = zoom->deviceTextInk(text.at, text.text);
            if (!ink.isEmpty() && !inkFits(ink, outline, zoom->scale())) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::vector<std::pair<int, int>> linesMissingTheirBlock(const Program& program,
                                                        const FlowGrid& grid) {
    std::vector<std::pair<int, int>> missing;
    for (int number = 1; number <= program.blockCount(); ++number) {
        const ProgramBlock& block = program.block(number);
        for (const OutgoingLine& line :
             ChartGeometry::outgoingLines(drawn(program, number), grid)) {
            const int to = wayOf(block, line.way);
            if (!namesABlock(program, to) || !endsOn(line.path.back(), drawn(program, to), grid)) {
                missing.emplace_back(number, to);
            }
        }
        if (block.kind == BlockKind::ConnectorOut && !leadsToItsConnector(program, block)) {
            missing.emplace_back(number, block.next);
        }
        if (block.kind == BlockKind::LoopHead && !exitShownByItsLoopEnd(program, number)) {
            missing.emplace_back(number, block.branch);
        }
    }
    return missing;
}

std::vector<std::pair<int, int>> linesCrossingBlocks(const Program& program, const FlowGrid& grid) {
    std::vector<QRectF> boxes;
    for (int number = 1; number <= program.blockCount(); ++number) {
        boxes.push_back(ChartGeometry::outline(drawn(program, number), grid).boundingRect());
    }
    std::vector<std::pair<int, int>> crossings;
    for (int number = 1; number <= program.blockCount(); ++number) {
        for (const OutgoingLine& line :
             ChartGeometry::outgoingLines(drawn(program, number), grid)) {
            for (const ChartGeometry::Segment& segment : line.segments()) {
                for (std::size_t other = 0; other < boxes.size(); ++other) {
                    if (entersBox(segment, boxes[other])) {
                        addOnce(crossings, {number, static_cast<int>(other) + 1});
                    }
                }
            }
        }
    }
    return crossings;
}

std::vector<int> blocksWithTextOutside(const Program& program, const FlowGrid& grid,
                                       std::span<const int> percents) {
    std::vector<std::unique_ptr<Canvas>> zooms;
    for (const int percent : percents) {
        zooms.push_back(std::make_unique<Canvas>(QSize(1, 1), Qt::white, percent / 100.0));
    }
    std::vector<int> outside;
    for (int number = 1; number <= program.blockCount(); ++number) {
        const bool fits = std::ranges::all_of(everyWording, [&](Wording wording) {
            return textsFit(drawn(program, number, wording), grid, zooms);
        });
        if (!fits) {
            outside.push_back(number);
        }
    }
    return outside;
}

} // namespace ChartChecks
