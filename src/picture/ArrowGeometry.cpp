/*
 * Turns a loop index into an arrow in two steps: an anchor function gives the start point from the
 * cell layout, and an outline function adds fixed offsets to it to make a closed polygon. Nothing
 * is stored.
 */
#include "picture/ArrowGeometry.h"

#include "model/ValueCellColumn.h"

namespace ArrowGeometry {

Outline rightArrow(int x, int y) {
    return {{{x, y},
             {x + 20, y},
             {x + 20, y - 3},
             {x + 29, y + 6},
             {x + 20, y + 15},
             {x + 20, y + 12},
             {x, y + 12},
             {x, y}}};
}

Outline leftArrow(int x, int y) {
    return {{{x, y},
             {x - 20, y},
             {x - 20, y + 3},
             {x - 29, y - 6},
             {x - 20, y - 15},
             {x - 20, y - 12},
             {x, y - 12},
             {x, y}}};
}

Outline downArrow(int x, int y) {
    return {{{x + 3, y},
             {x - 3, y},
             {x - 3, y + 7},
             {x - 5, y + 7},
             {x, y + 12},
             {x + 5, y + 7},
             {x + 3, y + 7},
             {x + 3, y}}};
}

using namespace ValueCellColumn;

// The right arrow starts level with p[i]'s top; the other two stand 14 px
// higher, between p[i-1] and p[i].
QPoint rightArrowAnchor(int loopIndex) {
    return {columnLeft + 30, cellTop(loopIndex)};
}

// For i = 2 the cell top is 68, so the anchor is (617, 54) and the tip y = 66, inside the gap from
// 52 to 68 between the cells.
QPoint downArrowAnchor(int loopIndex) {
    return {columnLeft + 12, cellTop(loopIndex) - 14};
}

QPoint leftArrowAnchor(int loopIndex) {
    return {heldCellLeft - 4, cellTop(loopIndex) - 14};
}

// Both corners count as inside. The x bounds are the arrow tips: 661 - 29 = 632 on the left and
// 635 + 29 = 664 on the right.
QRect arrowStrip() {
    return QRect(QPoint(632, 30), QPoint(664, 409));
}

} // namespace ArrowGeometry
