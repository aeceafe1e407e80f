#pragma once

#include "platform/Canvas.h"
#include "platform/PendingRepaint.h"

#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <memory>

// A widget that shows a drawing surface. The surface comes into being, white
// and at the widget's logical size, the first time something draws on it;
// until then the widget is transparent. Mouse presses and moves are passed on
// in the surface's logical pixels. At a zoom the widget is that much larger
// on the screen and its surface is drawn at the zoom. A wheel turned over
// it goes to the wheel handler, which says whether it used it; an unused
// turn goes on to the parent.
class ImageView : public QWidget {
  public:
    using MouseDownHandler = std::function<void(Qt::MouseButton, int x, int y)>;
    using MouseMoveHandler = std::function<void(int x, int y)>;
    using WheelHandler = std::function<bool(QWheelEvent*)>;

    explicit ImageView(QWidget* parent);

    Canvas& canvas();
    bool hasSurface() const { return m_canvas != nullptr; }
    // The surface's size in logical pixels; the widget's own size at zoom 1.
    QSize logicalSize() const;

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

    // The logical coordinate shown at a screen coordinate at a zoom.
    static int logicalCoordinate(double screen, double zoom);
    static QPoint logicalPoint(QPointF screen, double zoom);
    // The widget becomes transparent again, as before its first drawing.
    void discardSurface();

    void setMouseDownHandler(MouseDownHandler handler) { m_mouseDown = std::move(handler); }
    void setMouseMoveHandler(MouseMoveHandler handler);
    void setWheelHandler(WheelHandler handler) { m_wheel = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    double surfaceScale() const;

    double m_zoom = 1.0;
    std::unique_ptr<Canvas> m_canvas;
    MouseDownHandler m_mouseDown;
    MouseMoveHandler m_mouseMove;
    WheelHandler m_wheel;
    PendingRepaint m_pendingRepaint;
};
