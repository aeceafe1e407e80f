/*
 * Gives the arrows' closed outlines relative to an anchor, the anchors for a loop index, and the
 * strip that holds the left and right arrows.
 */
#include "run/ArrowGeometry.h"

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

// The right arrow turned by half a turn about its anchor.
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

// Rows are 40 pixels apart: index 2 gives y = 68.
QPoint rightArrowAnchor(int loopIndex) {
    return {635, 40 * (loopIndex - 1) + 28};
}

QPoint downArrowAnchor(int loopIndex) {
    return {617, 40 * (loopIndex - 1) + 14};
}

QPoint leftArrowAnchor(int loopIndex) {
    return {661, 40 * (loopIndex - 1) + 14};
}

// Both corners are inclusive: x spans the left arrow's tip, 661 - 29 = 632, to the right one's,
// 635 + 29 = 664. Down arrows lie outside.
QRect arrowStrip() {
    return QRect(QPoint(632, 30), QPoint(664, 409));
}

} // namespace ArrowGeometry
