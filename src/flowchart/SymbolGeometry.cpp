/*
 * Turns a cell's column and row into the pixel points of its symbol; it draws nothing and keeps
 * nothing between calls, so the functions can be called in any order. Outlines, stubs and labels
 * are measured from the cell's centre, the text lines from the top-left corner of its block box.
 * Both kinds of side branch start at the same side corner, run outward, vertically and then
 * horizontally, and get an arrow head built on the last point of the path.
 */
#include "flowchart/SymbolGeometry.h"

#include <QCoreApplication>

namespace SymbolGeometry {

namespace {

// The branches leave their side corner by this many pixels, whatever the unit.
constexpr int outwardRun = 24;
constexpr int loopOffsetStep = 5;

QPoint boxTopLeft(const FlowGrid& grid, int column, int row) {
    const CornerBox box = blockBox(grid, column, row);
    return {box.left, box.top};
}

// Offsets of the top and middle lines from the block box's top-left corner
// and of the bottom line's x; the lines are one unit apart.
struct LineOffsets {
    int topX;
    int middleX;
    int bottomX;
    int firstY;
};

// Only the distance between lines grows with the unit; these offsets are fixed pixels. The output
// block's x falls by 6 from line to line (11, 5, -1) to follow the slanted left side, so its
// bottom line starts 1 px left of the box.
LineOffsets lineOffsets(TextLayout layout) {
    switch (layout) {
    case TextLayout::Process:
        return {4, 4, 4, 4};
    case TextLayout::Output:
        return {11, 5, -1, 4};
    case TextLayout::Loop:
        return {11, 5, 11, 4};
    case TextLayout::Decision:
        return {25, 10, 25, 5};
    }
    return {};
}

// Only 1 means left; 0 and every other value go right, and the branch functions and decisionLabels
// test for the same 1.
int sideSign(int branchLeft) {
    return branchLeft == 1 ? -1 : 1;
}

// The corner is 3 units from the centre, where diamond and hexagon have their side points, so a
// change of either width has to be made here too.
QPoint sideCorner(const FlowGrid& grid, int column, int row, int branchLeft) {
    const QPoint centre = grid.cellCentre(column, row);
    return {centre.x() + sideSign(branchLeft) * 3 * grid.scale, centre.y()};
}

} // namespace

std::array<QPoint, 3> textAnchors(const FlowGrid& grid, int column, int row, TextLayout layout) {
    const QPoint origin = boxTopLeft(grid, column, row);
    const LineOffsets offsets = lineOffsets(layout);
    const int s = grid.scale;
    return {origin + QPoint(offsets.topX, offsets.firstY),
            origin + QPoint(offsets.middleX, offsets.firstY + s),
            origin + QPoint(offsets.bottomX, offsets.firstY + 2 * s)};
}

// The 4 + scale matches the middle line of the process, output and loop layouts; a decision's
// middle line is 1 px lower.
QPoint terminalTextAnchor(const FlowGrid& grid, int column, int row) {
    return boxTopLeft(grid, column, row) + QPoint(5, 4 + grid.scale);
}

QPoint connectorNumberAnchor(const FlowGrid& grid, int column, int row) {
    const QPoint centre = grid.cellCentre(column, row);
    return {centre.x() - 3, centre.y() - grid.scale + 4};
}

// The enum's values are the units themselves, so the cast gives the outline's reach: with a unit
// of 10, a boxed symbol's stub runs from 20 to 40 px above the centre, a round one's from 10 to
// 40.
Segment entryStub(const FlowGrid& grid, int column, int row, SymbolHeight height) {
    const QPoint centre = grid.cellCentre(column, row);
    const int top = centre.y() - static_cast<int>(height) * grid.scale;
    return {{centre.x(), top}, {centre.x(), centre.y() - 4 * grid.scale}};
}

Segment exitStub(const FlowGrid& grid, int column, int row, SymbolHeight height) {
    const QPoint centre = grid.cellCentre(column, row);
    const int bottom = centre.y() + static_cast<int>(height) * grid.scale;
    return {{centre.x(), bottom}, {centre.x(), centre.y() + 4 * grid.scale}};
}

// The corners run from the bottom left to the bottom right, top right and top left; the first is
// not repeated at the end.
std::vector<QPoint> parallelogram(const FlowGrid& grid, int column, int row) {
    const int x = grid.columnX(column);
    const int y = grid.rowY(row);
    const int s = grid.scale;
    return {{x - 4 * s, y + 2 * s},
            {x + 2 * s, y + 2 * s},
            {x + 4 * s, y - 2 * s},
            {x - 2 * s, y - 2 * s}};
}

std::vector<QPoint> diamond(const FlowGrid& grid, int column, int row) {
    const int x = grid.columnX(column);
    const int y = grid.rowY(row);
    const int s = grid.scale;
    return {{x - 3 * s, y}, {x, y + 2 * s}, {x + 3 * s, y}, {x, y - 2 * s}};
}

std::vector<QPoint> hexagon(const FlowGrid& grid, int column, int row) {
    const int x = grid.columnX(column);
    const int y = grid.rowY(row);
    const int s = grid.scale;
    return {{x - 3 * s, y}, {x - 2 * s, y + 2 * s}, {x + 2 * s, y + 2 * s},
            {x + 3 * s, y}, {x + 2 * s, y - 2 * s}, {x - 2 * s, y - 2 * s}};
}

// The wings lie behind the tip, against the direction: a tip at (100, 50) pointing right with
// length 10 and half width 3 has its wings at (90, 53) and (90, 47).
ArrowHead arrowHead(QPoint tip, HeadDirection direction, int length, int halfWidth) {
    const int backX = direction == HeadDirection::Right ? tip.x() - length : tip.x() + length;
    return {tip, {backX, tip.y() + halfWidth}, {backX, tip.y() - halfWidth}};
}

Branch decisionBranch(const FlowGrid& grid, int column, int row, int branchLeft, int branchRows,
                      int branchColumn) {
    const int s = grid.scale;
    const QPoint corner = sideCorner(grid, column, row, branchLeft);
    const int runX = corner.x() + sideSign(branchLeft) * outwardRun;
    // A row counts as 7 units and a negative branchRows leads upward. With a unit of 10 and
    // branchRows 2 the line arrives 140 - 30 = 110 px below this row's centre.
    const int arrivalY = grid.rowY(row) + 7 * s * branchRows - 3 * s;
    const int arrivalX = grid.columnX(branchColumn);
    // The two comparisons differ only when the arrival column lies exactly on the vertical run:
    // the head then keeps pointing outward, left for a left exit and right for a right one.
    const bool pointsRight = branchLeft == 1 ? arrivalX > runX : !(runX > arrivalX);
    const QPoint tip(arrivalX, arrivalY);
    return {{corner, {runX, corner.y()}, {runX, arrivalY}, tip},
            arrowHead(tip, pointsRight ? HeadDirection::Right : HeadDirection::Left, 10, 3)};
}

Branch loopReturnBranch(const FlowGrid& grid, int column, int row, int branchOffset, int branchLeft,
                        int branchRows, int branchColumn) {
    const int s = grid.scale;
    const int sign = sideSign(branchLeft);
    const QPoint corner = sideCorner(grid, column, row, branchLeft);
    const int runX = corner.x() + sign * (outwardRun + loopOffsetStep * branchOffset);
    const int arrivalY = grid.rowY(row) + 7 * s * branchRows;
    const int arrivalLeftCorner = grid.columnX(branchColumn) - 3 * s;
    const int arrivalRightCorner = grid.columnX(branchColumn) + 3 * s;
    // The corner is chosen against the plain outward run, so the offset that
    // keeps this line clear of others never changes where it arrives.
    const int plainRunX = corner.x() + sign * outwardRun;
    // For a return within one column at x 100 and a unit of 10, a left exit has its plain run at
    // 46, short of the left corner at 70, and arrives there; a right exit runs at 154 and arrives
    // at the right corner, 130.
    const bool arrivesLeft =
        branchLeft == 1 ? arrivalLeftCorner > plainRunX : !(plainRunX > arrivalLeftCorner);
    const QPoint tip(arrivesLeft ? arrivalLeftCorner : arrivalRightCorner, arrivalY);
    return {{corner, {runX, corner.y()}, {runX, arrivalY}, tip},
            arrowHead(tip, arrivesLeft ? HeadDirection::Right : HeadDirection::Left, 7, 2)};
}

QString startTerminalText() {
    //: The start terminal's word; the leading spaces centre it in the rounded shape.
    return QCoreApplication::translate("SymbolGeometry", "    začátek");
}

QString endTerminalText() {
    //: The end terminal's word; the leading spaces centre it in the rounded shape.
    return QCoreApplication::translate("SymbolGeometry", "     konec");
}

DecisionLabels decisionLabels(const FlowGrid& grid, int column, int row, int yesBelow,
                              int branchLeft) {
    const int x = grid.columnX(column);
    const int y = grid.rowY(row);
    const int s = grid.scale;
    //: The label of a decision's exit taken when the condition holds.
    const QString yes = QCoreApplication::translate("SymbolGeometry", "ano");
    //: The label of a decision's exit taken when the condition fails.
    const QString no = QCoreApplication::translate("SymbolGeometry", "ne");
    // With a unit of 10 the side label starts 45 px left of the centre or 35 px right of it, in
    // both cases 10 px above the centre line.
    const QPoint sideAt = branchLeft == 1 ? QPoint(x - 6 * s + 15, y - 2 * s + 10)
                                          : QPoint(x + 2 * s + 15, y - 2 * s + 10);
    return {{yesBelow == 1 ? yes : no, {x - 2 * s + 28, y + s + 10}},
            {yesBelow == 1 ? no : yes, sideAt}};
}

} // namespace SymbolGeometry
