#include "platform/Canvas.h"

#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

namespace {

// Marker colours of the ellipse masks.
constexpr QRgb ellipseOutside = 0xff000000;
constexpr QRgb ellipseInside = 0xff00ff00;
constexpr QRgb ellipseOutline = 0xffff0000;

// Qt's painter fills the pixels whose centres lie inside a shape; an inclusive
// pixel rectangle therefore becomes a rectangle one pixel larger in each
// direction. This is the one place where the surface's exclusive right and
// bottom bounds meet Qt's geometry.
QRect inclusiveRect(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

Canvas::Canvas(QSize logicalSize, QColor fill, int devicePixelRatio)
    : m_size(logicalSize), m_ratio(std::max(1, devicePixelRatio)),
      m_image(logicalSize * m_ratio, QImage::Format_RGB32), m_font(Fonts::canvasDefault()) {
    m_image.fill(fill);
}

void Canvas::setFontName(const QString& family) {
    if (m_font.families() == QStringList{family}) {
        return;
    }
    m_font.setFamilies({family});
    m_layouts.clear();
}

void Canvas::setFont(const QFont& font, QColor color) {
    m_font = font;
    m_fontColor = color;
    m_layouts.clear();
}

void Canvas::restoreImage(const QImage& image) {
    if (image.size() != m_image.size()) {
        return;
    }
    m_image = image;
    changed(QRect(QPoint(0, 0), m_size));
}

void Canvas::changed(const QRect& area) {
    if (m_changed) {
        m_changed(area);
    }
}

void Canvas::fill(const QRect& logical, QRgb color) {
    const QRect device(logical.topLeft() * m_ratio, logical.size() * m_ratio);
    const QRect clipped = device.intersected(m_image.rect());
    if (clipped.isEmpty()) {
        return;
    }
    uchar* bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill(line + clipped.left(), line + clipped.right() + 1, color);
    }
}

Canvas::Pixels Canvas::pixels() {
    return {m_image.bits(), m_image.bytesPerLine(), m_image.width(), m_image.height()};
}

void Canvas::plot(const Pixels& target, int x, int y, QRgb color) const {
    const int left = x * m_ratio;
    const int top = y * m_ratio;
    if (left < 0 || top < 0 || left >= target.width || top >= target.height) {
        return;
    }
    const int right = std::min(left + m_ratio, target.width);
    const int bottom = std::min(top + m_ratio, target.height);
    for (int row = top; row < bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(target.bits + row * target.stride);
        std::fill(line + left, line + right, color);
    }
}

// Bresenham's line from one point towards another, the last point left out.
void Canvas::thinLine(QPoint from, QPoint to, QColor color) {
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int stepX = x < to.x() ? 1 : -1;
    const int stepY = y < to.y() ? 1 : -1;
    int error = dx + dy;
    const QRgb rgb = color.rgb();
    const Pixels target = pixels();
    while (x != to.x() || y != to.y()) {
        plot(target, x, y, rgb);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// A pen wider than one pixel: round ends, centred on the pixel centres.
void Canvas::wideLine(QPoint from, QPoint to) {
    QPainter painter(&m_image);
    painter.scale(m_ratio, m_ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF half(0.5, 0.5);
    painter.drawLine(QPointF(from) + half, QPointF(to) + half);
}

void Canvas::lineTo(int x, int y) {
    const QPoint to(x, y);
    if (m_penWidth > 1) {
        wideLine(m_penPos, to);
    } else {
        thinLine(m_penPos, to, m_penColor);
    }
    const int reach = m_penWidth;
    changed(QRect(m_penPos, to).normalized().adjusted(-reach, -reach, reach, reach));
    m_penPos = to;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = inclusiveRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    fill(box, m_brushColor.rgb());
    const QPoint corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int edge = 0; edge < 4; ++edge) {
        thinLine(corners[edge], corners[(edge + 1) % 4], m_penColor);
    }
    changed(box);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    const QRect box = inclusiveRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    const int reach = m_penWidth;
    const QImage& mask = ellipseMask(box.size());
    const QPoint origin = (box.topLeft() - QPoint(reach, reach)) * m_ratio;
    const QRgb outline = m_penColor.rgb();
    const QRgb inside = m_brushColor.rgb();
    const Pixels target = pixels();
    for (int row = 0; row < mask.height(); ++row) {
        const int y = origin.y() + row;
        if (y < 0 || y >= target.height) {
            continue;
        }
        const auto* marks = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
        auto* line = reinterpret_cast<QRgb*>(target.bits + y * target.stride);
        for (int column = 0; column < mask.width(); ++column) {
            const int x = origin.x() + column;
            if (x >= 0 && x < target.width && marks[column] != ellipseOutside) {
                line[x] = marks[column] == ellipseOutline ? outline : inside;
            }
        }
    }
    changed(box.adjusted(-reach, -reach, reach, reach));
}

// The pixels of an ellipse of a given box size and the current pen width,
// rasterised once by Qt with marker colours and then reused: the shape does
// not depend on where the box stands.
const QImage& Canvas::ellipseMask(QSize box) {
    const int reach = m_penWidth;
    const std::uint64_t key = (std::uint64_t(box.width()) << 40) |
                              (std::uint64_t(box.height()) << 16) | std::uint64_t(reach);
    auto found = m_ellipseMasks.find(key);
    if (found != m_ellipseMasks.end()) {
        return *found;
    }
    QImage mask((box + QSize(2 * reach, 2 * reach)) * m_ratio, QImage::Format_RGB32);
    mask.fill(ellipseOutside);
    QPainter painter(&mask);
    painter.scale(m_ratio, m_ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A one-pixel outline stays one logical pixel wide: a hairline where a
    // logical pixel is one device pixel, a pen of width 1 where it is more.
    const int width = m_penWidth <= 1 && m_ratio == 1 ? 0 : std::max(1, m_penWidth);
    painter.setPen(QPen(QColor::fromRgb(ellipseOutline), width));
    painter.setBrush(QColor::fromRgb(ellipseInside));
    // The outline runs through the centres of the outermost pixels.
    painter.drawEllipse(QRectF(reach + 0.5, reach + 0.5, box.width() - 1, box.height() - 1));
    painter.end();
    return *m_ellipseMasks.insert(key, mask);
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    if (points.empty()) {
        return;
    }
    {
        QPainter painter(&m_image);
        painter.scale(m_ratio, m_ratio);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_brushColor);
        QPolygonF shape;
        for (const QPoint& point : points) {
            shape << QPointF(point) + QPointF(0.5, 0.5);
        }
        painter.drawPolygon(shape);
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        const QPoint& from = points[k];
        const QPoint& to = points[(k + 1) % points.size()];
        thinLine(from, to, m_penColor);
        plot(pixels(), to.x(), to.y(), m_penColor.rgb());
    }
    QPolygon outline;
    for (const QPoint& point : points) {
        outline << point;
    }
    changed(outline.boundingRect());
}

const Canvas::TextLayout& Canvas::layoutOf(const QString& text) const {
    auto found = m_layouts.find(text);
    if (found == m_layouts.end()) {
        const QFontMetrics metrics(m_font);
        QStaticText shaped(text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.setPerformanceHint(QStaticText::AggressiveCaching);
        shaped.prepare(QTransform::fromScale(m_ratio, m_ratio), m_font);
        found = m_layouts.insert(
            text, {std::move(shaped), QSize(metrics.horizontalAdvance(text), metrics.height())});
    }
    return *found;
}

QSize Canvas::textExtent(const QString& text) const {
    return layoutOf(text).cell;
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const TextLayout& layout = layoutOf(text);
    const QRect cell(QPoint(x, y), layout.cell);
    fill(cell, m_brushColor.rgb());
    QPainter painter(&m_image);
    painter.scale(m_ratio, m_ratio);
    painter.setFont(m_font);
    painter.setPen(m_fontColor);
    painter.drawStaticText(QPoint(x, y), layout.text);
    changed(cell);
}

QColor Canvas::pixel(int x, int y) const {
    return QColor(m_image.pixel(x * m_ratio, y * m_ratio));
}

void Canvas::paintOnto(QPainter& painter, const QRect& logical) const {
    painter.drawImage(QRectF(logical), m_image,
                      QRectF(logical.x() * m_ratio, logical.y() * m_ratio,
                             logical.width() * m_ratio, logical.height() * m_ratio));
}
