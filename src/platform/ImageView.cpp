#include "platform/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

Canvas& ImageView::canvas() {
    if (!m_canvas) {
        const int ratio = std::max(1, static_cast<int>(std::ceil(devicePixelRatioF())));
        m_canvas = std::make_unique<Canvas>(size(), Qt::white, ratio);
        m_canvas->setChangeListener(
            [this](const QRect& area) { update(m_pendingRepaint.add(area)); });
    }
    return *m_canvas;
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
    m_canvas->paintOnto(painter, event->rect());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    if (m_mouseDown) {
        const QPoint at = event->position().toPoint();
        m_mouseDown(event->button(), at.x(), at.y());
    }
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    if (m_mouseMove) {
        const QPoint at = event->position().toPoint();
        m_mouseMove(at.x(), at.y());
    }
}

void ImageView::wheelEvent(QWheelEvent* event) {
    if (!m_wheel || !m_wheel(event)) {
        event->ignore();
    }
}
