/*
 * Works out, in pixels, where one block's lines, outline and texts go, without painting or keeping
 * anything. Each function takes the block's cell, symbol and route numbers, and the grid gives
 * them their scale. SymbolGeometry supplies the stubs, branches, cornered shapes and text anchors,
 * while rectangles and round outlines are built here. The functions don't depend on each other's
 * results, so they may be called in any order.
 */
#include "flowchart/ChartGeometry.h"

#include <cmath>
#include <numbers>

namespace ChartGeometry {

namespace {

using SortChart::Symbol;
using SymbolGeometry::SymbolHeight;
using Way = OutgoingLine::Way;

bool isRound(Symbol symbol) {
    return symbol == Symbol::StartTerminal || symbol == Symbol::EndTerminal ||
           symbol == Symbol::ConnectorIn || symbol == Symbol::ConnectorOut;
}

// Both the exit stub and the entry stub take their height from here, so a symbol counts as round
// or boxed alike at its top and its bottom.
SymbolHeight heightOf(Symbol symbol) {
    return isRound(symbol) ? SymbolHeight::Round : SymbolHeight::Boxed;
}

// The two head strokes stay out of the path, so the path's last point is still where the line
// itself ends.
OutgoingLine sideLine(Way way, const SymbolGeometry::Branch& branch) {
    const SymbolGeometry::ArrowHead& head = branch.head;
    return {way, branch.path, {{head.tip, head.firstWing}, {head.tip, head.secondWing}}};
}

// A rectangle drawn from one corner to the other covers the pixels up to
// the right and bottom bounds, which it leaves out.
QPolygonF rectangle(int left, int top, int right, int bottom) {
    // With the default grid the box of column 1, row 1 runs from (24, 16) to (96, 64), so the
    // corners given are 24 and 95 across, 16 and 63 down.
    return QPolygonF({QPointF(left, top), QPointF(right - 1, top), QPointF(right - 1, bottom - 1),
                      QPointF(left, bottom - 1)});
}

QPolygonF polygon(const std::vector<QPoint>& points) {
    QPolygonF shape;
    for (const QPoint& point : points) {
        shape << QPointF(point);
    }
    return shape;
}

// Half of the circle drawn in the square from (left, top), `size` pixels
// wide: the right half from its top down, or the left half from its bottom
// up, with or without the points where the halves meet.
void addHalfCircle(QPolygonF& shape, int left, int top, int size, bool rightHalf,
                   bool withEnds = true) {
    constexpr int steps = 8;
    // The circle runs through pixel positions, so a size of 24 spans 23 steps from first to last
    // pixel: the radius is 11.5 and the far edge falls on left + 23.
    const double radius = (size - 1) / 2.0;
    const QPointF centre(left + radius, top + radius);
    // With its ends a half has nine points, k from 0 to 8; without them seven, k from 1 to 7.
    for (int k = withEnds ? 0 : 1; k <= (withEnds ? steps : steps - 1); ++k) {
        const double angle = std::numbers::pi * k / steps;
        const double x = std::sin(angle) * radius;
        // At k = 0 the right half stands at the top and the left half at the bottom, since y grows
        // downwards. Both therefore run clockwise on the screen, and a right half followed by a
        // left half makes one outline that doesn't cross itself.
        shape << centre +
                     QPointF(rightHalf ? x : -x, (rightHalf ? -1 : 1) * std::cos(angle) * radius);
    }
}

QPolygonF roundOutline(const SortBlock& block, const FlowGrid& grid) {
    const int x = grid.columnX(block.column);
    const int y = grid.rowY(block.row);
    const int s = grid.scale;
    QPolygonF shape;
    if (block.symbol == Symbol::StartTerminal || block.symbol == Symbol::EndTerminal) {
        // The halves stand apart, and the straight edges come from joining their ends: the right
        // half's bottom to the left half's bottom, then the last point back to the first along the
        // top. For x = 60 and a scale of 12 the shape reaches from 24 to 95.
        addHalfCircle(shape, x + s, y - s, 2 * s, true);
        addHalfCircle(shape, x - 3 * s, y - s, 2 * s, false);
    } else {
        // Both halves share one square here, so the right half already holds the top and bottom
        // points; the left one leaves them out, or they would stand in the outline twice. That
        // gives 16 points.
        addHalfCircle(shape, x - s, y - s, 2 * s, true);
        addHalfCircle(shape, x - s, y - s, 2 * s, false, false);
    }
    return shape;
}

SymbolGeometry::TextLayout layoutOf(Symbol symbol) {
    switch (symbol) {
    case Symbol::Output:
        return SymbolGeometry::TextLayout::Output;
    case Symbol::Decision:
        return SymbolGeometry::TextLayout::Decision;
    case Symbol::LoopStart:
    case Symbol::LoopEnd:
        return SymbolGeometry::TextLayout::Loop;
    // A subroutine is laid out like a process. Terminals and connectors don't get here from
    // texts(), which places their single text itself.
    default:
        return SymbolGeometry::TextLayout::Process;
    }
}

} // namespace

std::vector<Segment> OutgoingLine::segments() const {
    std::vector<Segment> pieces;
    // Starting at 1 and looking back keeps an empty or one-point path free of pieces, with no
    // subtraction from an unsigned size. Three points give two pieces, and the head's strokes
    // follow them.
    for (std::size_t k = 1; k < path.size(); ++k) {
        pieces.push_back({path[k - 1], path[k]});
    }
    pieces.insert(pieces.end(), head.begin(), head.end());
    return pieces;
}

// A decision whose first route number is 1 says yes below: the flow line
// then shows its next and the side branch its branch, else the other way
// round. A loop end's side line goes back to its head.
std::vector<OutgoingLine> outgoingLines(const SortBlock& block, const FlowGrid& grid) {
    const int c = block.column;
    const int r = block.row;
    const auto& route = block.branch;
    // Only a decision reads the first route number as yes or no; for a loop end the same number is
    // passed on as part of its return route.
    const bool yesBelow = route[0] == 1;
    std::vector<OutgoingLine> lines;
    if (block.symbol != Symbol::EndTerminal && block.symbol != Symbol::ConnectorOut) {
        const Segment stub = SymbolGeometry::exitStub(grid, c, r, heightOf(block.symbol));
        const bool branchBelow = block.symbol == Symbol::Decision && !yesBelow;
        // The flow line comes first in the result and has no head strokes.
        lines.push_back({branchBelow ? Way::Branch : Way::Next, {stub.from, stub.to}, {}});
    }
    if (block.symbol == Symbol::Decision) {
        // The side line takes the way that the flow line left over, so a decision yields one Next
        // and one Branch whichever answer leads down.
        lines.push_back(
            sideLine(yesBelow ? Way::Branch : Way::Next,
                     SymbolGeometry::decisionBranch(grid, c, r, route[1], route[2], route[3])));
    } else if (block.symbol == Symbol::LoopEnd) {
        lines.push_back(
            sideLine(Way::Branch, SymbolGeometry::loopReturnBranch(grid, c, r, route[0], route[1],
                                                                   route[2], route[3])));
    }
    return lines;
}

std::optional<Segment> entryStub(const SortBlock& block, const FlowGrid& grid) {
    if (block.symbol == Symbol::StartTerminal || block.symbol == Symbol::ConnectorIn) {
        return std::nullopt;
    }
    return SymbolGeometry::entryStub(grid, block.column, block.row, heightOf(block.symbol));
}

QPolygonF outline(const SortBlock& block, const FlowGrid& grid) {
    const CornerBox box = blockBox(grid, block.column, block.row);
    switch (block.symbol) {
    case Symbol::Process:
        return rectangle(box.left, box.top, box.right, box.bottom);
    case Symbol::Subroutine:
        // Inside the inner pair of its double sides.
        return rectangle(box.left + 2, box.top, box.right - 2, box.bottom);
    case Symbol::Output:
        return polygon(SymbolGeometry::parallelogram(grid, block.column, block.row));
    case Symbol::Decision:
        return polygon(SymbolGeometry::diamond(grid, block.column, block.row));
    case Symbol::LoopStart:
    case Symbol::LoopEnd:
        return polygon(SymbolGeometry::hexagon(grid, block.column, block.row));
    // A symbol without a case of its own ends up here, and roundOutline gives anything but a
    // terminal the connector's circle.
    default:
        return roundOutline(block, grid);
    }
}

std::vector<PlacedText> texts(const SortBlock& block, const FlowGrid& grid) {
    const int c = block.column;
    const int r = block.row;
    switch (block.symbol) {
    case Symbol::StartTerminal:
        return {
            {SymbolGeometry::terminalTextAnchor(grid, c, r), SymbolGeometry::startTerminalText()}};
    case Symbol::EndTerminal:
        return {
            {SymbolGeometry::terminalTextAnchor(grid, c, r), SymbolGeometry::endTerminalText()}};
    case Symbol::ConnectorIn:
    case Symbol::ConnectorOut:
        return {{SymbolGeometry::connectorNumberAnchor(grid, c, r), QString::number(block.number)}};
    default: {
        const auto at = SymbolGeometry::textAnchors(grid, c, r, layoutOf(block.symbol));
        // The order of the anchors must match the order of the texts: top, middle, bottom.
        return {{at[0], block.topText}, {at[1], block.middleText}, {at[2], block.bottomText}};
    }
    }
}

} // namespace ChartGeometry
