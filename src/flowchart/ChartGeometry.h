#pragma once

#include "flowchart/FlowGrid.h"
#include "flowchart/SortChart.h"
#include "flowchart/SymbolGeometry.h"

#include <QPoint>
#include <QPolygonF>
#include <QString>

#include <optional>
#include <vector>

// Where a block of the chart puts its parts, as its symbol routine draws
// them: the lines it draws out of itself, the stub that a line arriving at
// it ends on, its outline and its texts. The chart's checks measure a
// program's chart by these.
namespace ChartGeometry {

using SortChart::SortBlock;
using SymbolGeometry::Segment;

// A line a block draws out of itself for one of its ways: the flow line
// down its column, or a side branch ending in an arrow head.
struct OutgoingLine {
    // The way it shows: the block's next, or its branch.
    enum class Way { Next, Branch };
    Way way = Way::Next;
    // The points as drawn, the last where the line ends.
    std::vector<QPoint> path;
    // The arrow head's two strokes from its tip; none on a flow line.
    std::vector<Segment> head;

    // Every straight piece of the line, its arrow head's included.
    std::vector<Segment> segments() const;
};
std::vector<OutgoingLine> outgoingLines(const SortBlock& block, const FlowGrid& grid);

// The stub that a line arriving from above ends on; none on a start
// terminal or a connector in, which nothing enters from above.
std::optional<Segment> entryStub(const SortBlock& block, const FlowGrid& grid);

// The outline, corner by corner, through the pixels its line is drawn
// from; a round outline as a polygon inscribed in it.
QPolygonF outline(const SortBlock& block, const FlowGrid& grid);

// A text written in the symbol, by the top-left corner of its cell.
struct PlacedText {
    QPoint at;
    QString text;
};
// The block's texts, a terminal's word and a connector's number among them;
// an empty text stays in its place.
std::vector<PlacedText> texts(const SortBlock& block, const FlowGrid& grid);

} // namespace ChartGeometry
