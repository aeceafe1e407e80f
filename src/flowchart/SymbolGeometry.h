#pragma once

#include "flowchart/FlowGrid.h"

#include <QPoint>
#include <QString>

#include <array>
#include <vector>

// Where the parts of a block symbol go: outlines, text anchors, flow stubs,
// the decision's labels and the branch lines with their arrow heads. All of
// it follows the grid's unit, except the fixed pixel offsets of the texts,
// the branches' outward run and the arrow heads.
namespace SymbolGeometry {

// A highlight flag above 0 paints the block's fill and text backgrounds yellow.
constexpr bool isHighlighted(int highlight) {
    return highlight > 0;
}

// The top-left corners of the three text lines of a block, top to bottom.
// The output block's lines follow the slant of its sides.
enum class TextLayout { Process, Output, Loop, Decision };
std::array<QPoint, 3> textAnchors(const FlowGrid& grid, int column, int row, TextLayout layout);

// The terminals' fixed word, at the level of a block's middle line.
QPoint terminalTextAnchor(const FlowGrid& grid, int column, int row);
// The words of the start and the end terminal; their leading spaces move the
// word towards the middle of the shape.
QString startTerminalText();
QString endTerminalText();

// A connector's number starts at a fixed point left of the centre, so a
// two-digit number reaches further right than a one-digit one.
QPoint connectorNumberAnchor(const FlowGrid& grid, int column, int row);

// A straight line from its first point to its second, the end point undrawn.
struct Segment {
    QPoint from;
    QPoint to;

    bool operator==(const Segment&) const = default;
};

// How far above and below the centre a symbol's outline reaches, in units:
// the boxed symbols fill the block box, the terminals and connectors are one
// unit high on either side of the centre.
enum class SymbolHeight { Boxed = 2, Round = 1 };

// The flow stubs: up from the symbol's top to 4 units above the centre, down
// from its bottom to 4 units below. Stubs of neighbouring rows overlap, so a
// column of blocks reads as one flow line.
Segment entryStub(const FlowGrid& grid, int column, int row, SymbolHeight height);
Segment exitStub(const FlowGrid& grid, int column, int row, SymbolHeight height);

std::vector<QPoint> parallelogram(const FlowGrid& grid, int column, int row);
std::vector<QPoint> diamond(const FlowGrid& grid, int column, int row);
std::vector<QPoint> hexagon(const FlowGrid& grid, int column, int row);

enum class HeadDirection { Left, Right };

// An arrow head drawn as a line from the tip to the first wing, a move back to
// the tip and a line to the second wing.
struct ArrowHead {
    QPoint tip;
    QPoint firstWing;
    QPoint secondWing;

    bool operator==(const ArrowHead&) const = default;
};
ArrowHead arrowHead(QPoint tip, HeadDirection direction, int length, int halfWidth);

// A side branch: one connected path from a side corner of its block, ending
// in an arrow head whose tip is the path's last point.
struct Branch {
    std::vector<QPoint> path;
    ArrowHead head;
};

// The decision's side exit: out of the left corner when branchLeft is 1 and
// out of the right corner otherwise, 24 px outward, then vertically to one
// unit above the block box of the arrival row, then horizontally to the axis
// of the arrival column.
Branch decisionBranch(const FlowGrid& grid, int column, int row, int branchLeft, int branchRows,
                      int branchColumn);

// The loop end's return: out of a side corner by 24 px plus 5 px per unit of
// branchOffset, vertically to the centre line of the arrival row, then to the
// near corner of the loop start's hexagon there. Which corner it arrives at
// depends on the two columns only, never on branchOffset.
Branch loopReturnBranch(const FlowGrid& grid, int column, int row, int branchOffset, int branchLeft,
                        int branchRows, int branchColumn);

// The "ano" / "ne" labels of a decision: yesBelow 1 puts "ano" at the bottom
// exit and "ne" at the side exit, any other value the other way round.
struct Label {
    QString text;
    QPoint at;

    bool operator==(const Label&) const = default;
};
struct DecisionLabels {
    Label bottom;
    Label side;
};
DecisionLabels decisionLabels(const FlowGrid& grid, int column, int row, int yesBelow,
                              int branchLeft);

} // namespace SymbolGeometry
