#pragma once

#include <QPoint>
#include <QRect>

#include <array>

// Where the transfer arrows stand between the value cells, in client pixels
// of the window. Cell k (holding p[k]) spans x 605 to 629 and y 40 k - 12 to
// 40 k + 12; the held-value cell stands at x 665 to 689, level with the gap
// between the pair p[i-1], p[i] being compared.
namespace ArrowGeometry {

// An arrow outline: eight points, the last repeating the first.
using Outline = std::array<QPoint, 8>;

// Points right from the anchor: the shaft spans x to x + 20 and y to y + 12,
// the tip is at (x + 29, y + 6).
Outline rightArrow(int x, int y);
// Points left from the anchor: the shaft spans x - 20 to x and y - 12 to y,
// the tip is at (x - 29, y - 6).
Outline leftArrow(int x, int y);
// Points down from the anchor: the shaft spans x - 3 to x + 3 and y to y + 7,
// the tip is at (x, y + 12).
Outline downArrow(int x, int y);

// The anchors for loop index i: the right arrow leaves p[i] towards the
// held-value cell, the down arrow goes from p[i-1] to p[i], the left arrow
// comes back from the held-value cell towards p[i-1].
QPoint rightArrowAnchor(int loopIndex);
QPoint downArrowAnchor(int loopIndex);
QPoint leftArrowAnchor(int loopIndex);

// The strip between the cell column and the held-value cell that holds every
// left and right arrow for i from 2 to 10 (inclusive bounds: x 632 to 664,
// y 30 to 409). The down arrows lie outside it, in the cell column.
QRect arrowStrip();

} // namespace ArrowGeometry
