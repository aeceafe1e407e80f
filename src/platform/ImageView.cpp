#include "platform/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

double ImageView::surfaceScale() const {
    return m_zoom * devicePixelRatioF();
}

QSize ImageView::logicalSize() const {
    if (m_canvas) {
        return m_canvas->size();
    }
    return QSize(static_cast<int>(std::lround(width() / m_zoom)),
                 static_cast<int>(std::lround(height() / m_zoom)));
}

Canvas& ImageView::canvas() {
    if (!m_canvas) {
        m_canvas = std::make_unique<Canvas>(logicalSize(), Qt::white, surfaceScale());
        // The screen's pixel ratio is the surface's scale without the zoom;
        // asking the widget for it at every drawing would look the screen up
        // each time.
        m_canvas->setChangeListener([this](const QRect& device) {
            const double ratio = m_canvas->scale() / m_zoom;
            update(m_pendingRepaint.add(Canvas::widgetArea(device, ratio)));
        });
    }
    return *m_canvas;
}

void ImageView::setZoom(double zoom) {
    m_zoom = zoom;
    if (m_canvas) {
        m_canvas->setScale(surfaceScale());
    }
}

void ImageView::discardSurface() {
    m_canvas.reset();
    update();
}

void ImageView::setMouseMoveHandler(MouseMoveHandler handler) {
    m_mouseMove = std::move(handler);
    setMouseTracking(static_cast<bool>(m_mouseMove));
}

void ImageView::paintEvent(QPaintEvent* event) {
    m_pendingRepaint.clear();
    if (!m_canvas) {
        return;
    }
    QPainter painter(this);
    m_canvas->paintOnto(painter, event->rect(), devicePixelRatioF());
}

// A point on the screen belongs to the logical pixel drawn there: logical x
// starts at the screen pixel round(x * zoom), so the screen pixel p shows the
// last x whose start is at or before it.
int ImageView::logicalCoordinate(double screen, double zoom) {
    const double pixel = std::floor(screen);
    return static_cast<int>(std::ceil((pixel + 0.5) / zoom)) - 1;
}

QPoint ImageView::logicalPoint(QPointF screen, double zoom) {
    return QPoint(logicalCoordinate(screen.x(), zoom), logicalCoordinate(screen.y(), zoom));
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    if (m_mouseDown) {
        const QPoint at = logicalPoint(event->position(), m_zoom);
        m_mouseDown(event->button(), at.x(), at.y());
    }
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    if (m_mouseMove) {
        const QPoint at = logicalPoint(event->position(), m_zoom);
        m_mouseMove(at.x(), at.y());
    }
}

void ImageView::wheelEvent(QWheelEvent* event) {
    if (!m_wheel || !m_wheel(event)) {
        event->ignore();
    }
}
