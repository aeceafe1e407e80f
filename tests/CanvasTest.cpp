/*
 * Checks the drawing surface by drawing on small canvases and reading single pixels back, mostly
 * at the edges where a shape ends or begins. Shapes are drawn with the pen and brush the canvas
 * holds at that moment, so the tests set colours first and draw afterwards. Sizes of text come
 * from the canvas's own measuring, which keeps the text checks independent of the font's metrics.
 * The later tests compare whole images or pixel blocks: lifted text, drawing at two device pixels
 * per logical one, and two ellipses of equal size.
 */
#include "platform/Canvas.h"
#include "PlainColours.h"

#include <gtest/gtest.h>

namespace {

using namespace PlainColours;

// GoogleTest builds a new fixture for each test, so colours and drawings never carry over from one
// to the next.
class CanvasTest : public ::testing::Test {
  protected:
    Canvas canvas{QSize(40, 30)};
};

TEST_F(CanvasTest, StartsWhiteWithBlackPenWhiteBrushAndNoPosition) {
    EXPECT_EQ(canvas.pixel(0, 0), white);
    EXPECT_EQ(canvas.penColor(), black);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.brushColor(), white);
    EXPECT_EQ(canvas.penPos(), QPoint(0, 0));
}

TEST_F(CanvasTest, RectangleLeavesItsRightAndBottomBoundsOut) {
    canvas.setBrushColor(red);
    // The bounds are half-open: columns 2 to 9 and rows 3 to 7 are painted, 8 by 5 pixels with the
    // outline included.
    canvas.rectangle(2, 3, 10, 8);
    EXPECT_EQ(canvas.pixel(2, 3), black);  // outline top-left
    EXPECT_EQ(canvas.pixel(9, 7), black);  // outline bottom-right
    EXPECT_EQ(canvas.pixel(10, 5), white); // right bound outside
    EXPECT_EQ(canvas.pixel(5, 8), white);  // bottom bound outside
    EXPECT_EQ(canvas.pixel(1, 5), white);
    EXPECT_EQ(canvas.pixel(5, 5), red); // filled with the brush
}

TEST_F(CanvasTest, EllipseTouchesEachSideOfItsBoxOnlyInside) {
    canvas.setBrushColor(red);
    // An odd size gives the box one middle pixel, 12 of 0 to 24, so each side has a single point
    // where the outline must touch it.
    canvas.ellipse(0, 0, 25, 25);
    EXPECT_EQ(canvas.pixel(12, 0), black);
    EXPECT_EQ(canvas.pixel(0, 12), black);
    EXPECT_EQ(canvas.pixel(24, 12), black);
    EXPECT_EQ(canvas.pixel(12, 24), black);
    EXPECT_EQ(canvas.pixel(25, 12), white);
    EXPECT_EQ(canvas.pixel(12, 25), white);
    EXPECT_EQ(canvas.pixel(12, 12), red);
    EXPECT_EQ(canvas.pixel(0, 0), white); // the corners stay outside
}

TEST_F(CanvasTest, LineLeavesItsEndPointOutAndMovesThePosition) {
    struct Case {
        QPoint from, to, inside;
    };
    // Which end is left out depends on the direction: from 2 to 12 paints columns 2 to 11, and
    // from 12 to 2 paints 12 down to 3.
    const Case cases[] = {
        {{2, 5}, {12, 5}, {11, 5}},
        {{12, 5}, {2, 5}, {3, 5}},
        {{4, 2}, {4, 20}, {4, 19}},
        {{1, 1}, {9, 9}, {8, 8}},
    };
    for (const Case& c : cases) {
        // A new surface for each case, because the second line ends on the pixel where the first
        // one began, which would already be black.
        Canvas surface(QSize(30, 30));
        surface.moveTo(c.from.x(), c.from.y());
        surface.lineTo(c.to.x(), c.to.y());
        EXPECT_EQ(surface.pixel(c.from.x(), c.from.y()), black);
        EXPECT_EQ(surface.pixel(c.inside.x(), c.inside.y()), black);
        EXPECT_EQ(surface.pixel(c.to.x(), c.to.y()), white);
        EXPECT_EQ(surface.penPos(), c.to);
    }
}

TEST_F(CanvasTest, PolygonIsClosedFilledAndOutlined) {
    canvas.setBrushColor(red);
    // Unlike the rectangle's bounds, the largest coordinates are painted too. The last edge, from
    // (2, 12) back to (2, 2), follows without repeating the first point.
    canvas.polygon({{2, 2}, {20, 2}, {20, 12}, {2, 12}});
    EXPECT_EQ(canvas.pixel(2, 2), black);
    EXPECT_EQ(canvas.pixel(20, 12), black); // every vertex outlined
    EXPECT_EQ(canvas.pixel(2, 7), black);   // the closing edge
    EXPECT_EQ(canvas.pixel(10, 7), red);
    EXPECT_EQ(canvas.pixel(21, 7), white);
}

TEST_F(CanvasTest, TextFillsItsCellWithTheBrushFromTheTopLeftCorner) {
    canvas.setBrushColor(red);
    // Spaces leave no ink, so the cell's corners show the brush alone.
    canvas.textOut(3, 4, QStringLiteral("  "));
    const QSize cell = canvas.textExtent(QStringLiteral("  "));
    ASSERT_GT(cell.width(), 2);
    EXPECT_EQ(canvas.pixel(3, 4), red);
    EXPECT_EQ(canvas.pixel(3 + cell.width() - 1, 4 + cell.height() - 1), red);
    EXPECT_EQ(canvas.pixel(3 + cell.width(), 4), white);
    EXPECT_EQ(canvas.pixel(2, 4), white);
    EXPECT_EQ(canvas.pixel(3, 3), white);
}

TEST_F(CanvasTest, EmptyTextDrawsNothing) {
    canvas.setBrushColor(red);
    canvas.textOut(3, 4, QString());
    EXPECT_EQ(canvas.pixel(3, 4), white);
}

TEST_F(CanvasTest, TextIsWrittenInTheFontColour) {
    canvas.setBrushColor(white);
    canvas.setFontColor(red);
    canvas.textOut(0, 0, QStringLiteral("W"));
    bool found = false;
    // The letter's exact shape depends on the font, so one purely red pixel anywhere in this area
    // is enough.
    for (int x = 0; x < 12; ++x) {
        for (int y = 0; y < 14; ++y) {
            found = found || canvas.pixel(x, y) == red;
        }
    }
    EXPECT_TRUE(found);
}

// Where the letters fall inside their cell: the rows of a surface that hold
// the font colour.
std::vector<int> inkRows(const Canvas& canvas) {
    std::vector<int> rows;
    for (int y = 0; y < canvas.size().height(); ++y) {
        for (int x = 0; x < canvas.size().width(); ++x) {
            if (canvas.pixel(x, y) == black) {
                rows.push_back(y);
                // One black pixel settles the row, so each row is listed once, from the top down.
                break;
            }
        }
    }
    return rows;
}

TEST_F(CanvasTest, LiftedTextStandsHigherInTheSameCell) {
    Canvas lifted(canvas.size());
    for (Canvas* surface : {&canvas, &lifted}) {
        surface->setBrushColor(red);
    }
    canvas.textOut(3, 4, QStringLiteral("g"));
    lifted.textOutLifted(3, 4, QStringLiteral("g"), 4);
    const QSize cell = canvas.textExtent(QStringLiteral("g"));
    EXPECT_EQ(lifted.pixel(3, 4 + cell.height() - 1), red);
    EXPECT_EQ(lifted.pixel(3 + cell.width() - 1, 4 + cell.height() - 1), red);
    // Only the letter is lifted; the filled cell still begins at row 4.
    EXPECT_EQ(lifted.pixel(3, 3), white);
    // What rises above the cell's top is cut off.
    std::vector<int> expected;
    for (const int row : inkRows(canvas)) {
        // The cell's top is row 4 and the lift is 4: ink on row 10 moves to 6 and stays, ink on
        // row 7 would move to 3 and is dropped.
        if (row - 4 >= 4) {
            expected.push_back(row - 4);
        }
    }
    // Without this, two empty lists would agree and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(inkRows(lifted), expected);
}

TEST_F(CanvasTest, LiftedTextIsDrawnAgainLiftedAtAnotherScale) {
    canvas.textOutLifted(3, 4, QStringLiteral("g"), 2);
    Canvas atTwice(canvas.size(), Qt::white, 2);
    atTwice.textOutLifted(3, 4, QStringLiteral("g"), 2);
    // The whole images must match, so the lift has to grow with the scale just as the letter does.
    EXPECT_EQ(canvas.renderedAt(2), atTwice.image());
}

TEST(CanvasRatioTest, ALogicalPixelCoversRatioSquaredDevicePixels) {
    Canvas canvas(QSize(10, 10), Qt::white, 2);
    EXPECT_EQ(canvas.image().size(), QSize(20, 20));
    canvas.moveTo(1, 1);
    canvas.lineTo(5, 1);
    // Logical row 1 covers device rows 2 and 3; device row 4 already belongs to logical row 2.
    EXPECT_EQ(QColor(canvas.image().pixel(2, 2)), black);
    EXPECT_EQ(QColor(canvas.image().pixel(3, 3)), black);
    EXPECT_EQ(QColor(canvas.image().pixel(2, 4)), white);
}

} // namespace

namespace {

// Ellipses of one size share their shape wherever they stand, and each takes
// the pen and brush of its own moment.
TEST(CanvasEllipseTest, SameSizeSameShapeInTheColoursOfTheMoment) {
    Canvas canvas(QSize(80, 40));
    canvas.setBrushColor(Qt::yellow);
    canvas.ellipse(2, 3, 27, 28);
    canvas.setPenColor(Qt::blue);
    canvas.setBrushColor(Qt::red);
    // Both boxes are 25 by 25, but stand at different offsets.
    canvas.ellipse(41, 7, 66, 32);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            const QColor first = canvas.pixel(2 + x, 3 + y);
            const QColor second = canvas.pixel(41 + x, 7 + y);
            // Outline maps to outline and filling to filling; any other shade in the first ellipse
            // expects white in the second, so blended edge pixels would fail as well.
            const QColor expected = first == QColor(Qt::black)    ? QColor(Qt::blue)
                                    : first == QColor(Qt::yellow) ? QColor(Qt::red)
                                                                  : QColor(Qt::white);
            ASSERT_EQ(second, expected) << x << "," << y;
        }
    }
}

} // namespace
