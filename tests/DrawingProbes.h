#pragma once

#include "platform/Canvas.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Pixel checks shared by the tests of the flowchart and the listing.
namespace DrawingProbes {

// Colours are compared by their names, "#rrggbb", so that a failing check
// prints them readably.
using Colour = std::string;
inline const Colour white = "#ffffff";
inline const Colour black = "#000000";
inline const Colour yellow = "#ffff00";

inline Colour nameOf(QColor color) {
    return color.name().toStdString();
}

inline Colour colourAt(const Canvas& canvas, int x, int y) {
    return nameOf(canvas.pixel(x, y));
}

inline bool hasInk(const Canvas& canvas, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (colourAt(canvas, x, y) == black) {
                return true;
            }
        }
    }
    return false;
}

// The pixels of one colour within an area, top row first.
inline std::vector<QPoint> pixelsOf(const Canvas& canvas, QRect area, const Colour& colour) {
    const QRgb wanted = QColor(QString::fromStdString(colour)).rgb();
    std::vector<QPoint> found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (canvas.pixel(x, y).rgb() == wanted) {
                found.emplace_back(x, y);
            }
        }
    }
    return found;
}

// A text cell holds only the ink of its characters and their background.
inline void expectTextOn(const Canvas& canvas, QRect cell, const Colour& background) {
    int inked = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const Colour colour = colourAt(canvas, x, y);
            inked += colour == black;
            ASSERT_TRUE(colour == black || colour == background)
                << colour << " at " << x << "," << y;
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_LT(inked, cell.width() * cell.height());
}

// The cell a text drawn at `at` fills.
inline QRect textCell(const Canvas& canvas, QPoint at, const QString& text) {
    return {at, canvas.textExtent(text)};
}

// Every pixel of a path of horizontal and vertical runs is black, its last
// point included (an arrow head starts there).
inline void expectPath(const Canvas& canvas, const std::vector<QPoint>& path) {
    for (std::size_t k = 1; k < path.size(); ++k) {
        const QPoint from = path[k - 1];
        const QPoint to = path[k];
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from; p != to + step; p += step) {
            ASSERT_EQ(colourAt(canvas, p.x(), p.y()), black)
                << "path pixel " << p.x() << "," << p.y();
        }
    }
}

// An arrow head whose wings run `length` px back from the tip and `halfWidth`
// px to either side: half way back, both wings are inked on the side the head
// points away from. On a bare surface nothing lies beside the tip on the other
// side either.
enum class Surroundings { Bare, Busy };
inline void expectHead(const Canvas& canvas, QPoint tip, bool pointsRight, int length,
                       int halfWidth, Surroundings surroundings = Surroundings::Bare) {
    const int back = pointsRight ? -length / 2 : length / 2;
    const QRect below(tip.x() + back, tip.y() + 1, 1, halfWidth);
    const QRect above(tip.x() + back, tip.y() - halfWidth, 1, halfWidth);
    EXPECT_TRUE(hasInk(canvas, below)) << "lower wing";
    EXPECT_TRUE(hasInk(canvas, above)) << "upper wing";
    if (surroundings == Surroundings::Busy) {
        return;
    }
    const QRect beyondBelow(tip.x() - back, tip.y() + 1, 1, halfWidth);
    const QRect beyondAbove(tip.x() - back, tip.y() - halfWidth, 1, halfWidth);
    EXPECT_FALSE(hasInk(canvas, beyondBelow) || hasInk(canvas, beyondAbove))
        << "wings on the wrong side";
}

// The brush, pen and pen width every drawing routine leaves behind.
inline void expectRestingState(const Canvas& canvas) {
    EXPECT_EQ(nameOf(canvas.brushColor()), white);
    EXPECT_EQ(nameOf(canvas.penColor()), black);
    EXPECT_EQ(canvas.penWidth(), 1);
}

} // namespace DrawingProbes
