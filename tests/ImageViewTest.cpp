/*
 * Checks when an ImageView creates its drawing surface and how it hands mouse events to its
 * handlers. The surface takes the widget's size at the first call of canvas() and keeps it through
 * later resizes.
 */
#include "platform/ImageView.h"

#include <QMouseEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

TEST(ImageViewTest, SurfaceComesIntoBeingWhiteAtTheWidgetsSizeAtTheFirstDrawing) {
    QWidget parent;
    ImageView view(&parent);
    view.resize(25, 25);
    EXPECT_FALSE(view.hasSurface());
    view.resize(30, 20);
    Canvas& canvas = view.canvas();
    EXPECT_TRUE(view.hasSurface());
    EXPECT_EQ(canvas.size(), QSize(30, 20));
    // The last pixel of a 30 by 20 surface, so the white reaches the far corner.
    EXPECT_EQ(canvas.pixel(29, 19), QColor(Qt::white));
    view.resize(50, 50);
    EXPECT_EQ(view.canvas().size(), QSize(30, 20));
}

TEST(ImageViewTest, PassesOnMousePressesWithTheirButtonAndMovesInItsPixels) {
    QWidget parent;
    ImageView view(&parent);
    view.setGeometry(10, 10, 100, 100);
    Qt::MouseButton pressed = Qt::NoButton;
    QPoint pressedAt;
    QPoint movedTo;
    view.setMouseDownHandler([&](Qt::MouseButton button, int x, int y) {
        pressed = button;
        pressedAt = {x, y};
    });
    view.setMouseMoveHandler([&](int x, int y) { movedTo = {x, y}; });
    EXPECT_TRUE(view.hasMouseTracking());
    QTest::mousePress(&view, Qt::RightButton, Qt::NoModifier, QPoint(7, 9));
    EXPECT_EQ(pressed, Qt::RightButton);
    EXPECT_EQ(pressedAt, QPoint(7, 9));
    // Sent with no button held, as a plain hover. sendEvent delivers it before it returns, so
    // movedTo is already set at the check below.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), QPointF(40, 30), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    EXPECT_EQ(movedTo, QPoint(40, 30));
}

} // namespace
