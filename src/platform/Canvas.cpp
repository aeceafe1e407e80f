#include "platform/Canvas.h"

#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStringList>

#include <algorithm>
#include <cmath>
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

bool isOneToOne(double scale) {
    return scale == 1.0;
}

// Visits the points of Bresenham's line from one point towards another, the
// end point left out, as the line drawing of the classic picture does.
template <typename Visit> void forEachPointOfLine(QPoint from, QPoint to, Visit visit) {
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int stepX = x < to.x() ? 1 : -1;
    const int stepY = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        visit(x, y);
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

// Where the logical line from one point to another stops: the last point
// it draws, its end point being left out.
QPoint lastPointOfLine(QPoint from, QPoint to) {
    QPoint last = from;
    forEachPointOfLine(from, to, [&last](int x, int y) { last = {x, y}; });
    return last;
}

} // namespace

Canvas::Canvas(QSize logicalSize, QColor fill, double scale)
    : m_size(logicalSize), m_scale(scale > 0 ? scale : 1.0), m_lineWidth(lineWidthAt(m_scale)),
      m_fill(fill), m_font(Fonts::canvasDefault()), m_record(logicalSize) {
    setUpSurface();
    updateDeviceFont();
}

int Canvas::lineWidthAt(double scale) {
    return std::max(1, static_cast<int>(std::floor(scale + 0.5)));
}

int Canvas::toDevice(int logical) const {
    return static_cast<int>(std::floor(logical * m_scale + 0.5));
}

// The surface reaches to the far side of its last logical pixel.
void Canvas::setUpSurface() {
    const QSize device(toDevice(m_size.width() - 1) + m_lineWidth,
                       toDevice(m_size.height() - 1) + m_lineWidth);
    m_image = QImage(m_size.isEmpty() ? QSize() : device, QImage::Format_RGB32);
    m_image.fill(m_fill);
}

void Canvas::setFontName(const QString& family) {
    if (m_font.families() == QStringList{family}) {
        return;
    }
    m_font.setFamilies({family});
    updateDeviceFont();
}

void Canvas::setFont(const QFont& font, QColor color) {
    m_font = font;
    m_fontColor = color;
    updateDeviceFont();
}

void Canvas::setScale(double scale) {
    if (scale <= 0 || scale == m_scale) {
        return;
    }
    m_scale = scale;
    m_lineWidth = lineWidthAt(scale);
    updateDeviceFont();
    m_ellipseMasks.clear();
    drawRecordAgain();
    changed(m_image.rect());
}

void Canvas::restore(const Snapshot& snapshot) {
    if (snapshot.size != m_size) {
        return;
    }
    m_record = snapshot.record;
    if (snapshot.scale == m_scale) {
        m_image = snapshot.image;
    } else {
        drawRecordAgain();
    }
    changed(m_image.rect());
}

void Canvas::drawRecordAgain() {
    setUpSurface();
    const QColor pen = m_penColor;
    const QColor brush = m_brushColor;
    const QColor fontColor = m_fontColor;
    const int penWidth = m_penWidth;
    const QFont font = m_font;
    m_record.forEach([this](const CanvasOperation& operation) { drawRecorded(operation); });
    m_penColor = pen;
    m_brushColor = brush;
    m_penWidth = penWidth;
    if (m_font != font) {
        setFont(font, fontColor);
    }
    m_fontColor = fontColor;
}

QImage Canvas::renderedAt(double scale) const {
    Canvas copy(m_size, m_fill, scale);
    m_record.forEach([&copy](const CanvasOperation& operation) { copy.drawRecorded(operation); });
    return copy.m_image;
}

void Canvas::applyStateOf(const CanvasOperation& operation) {
    m_penColor = QColor::fromRgb(operation.pen);
    m_brushColor = QColor::fromRgb(operation.brush);
    m_penWidth = operation.penWidth;
    if (operation.kind == CanvasOperation::Kind::Text && m_font != operation.font) {
        m_font = operation.font;
        updateDeviceFont();
    }
    m_fontColor = QColor::fromRgb(operation.fontColor);
}

void Canvas::drawRecorded(const CanvasOperation& operation) {
    applyStateOf(operation);
    const std::vector<QPoint>& points = operation.points;
    switch (operation.kind) {
    case CanvasOperation::Kind::Line:
        drawLine(points[0], points[1]);
        break;
    case CanvasOperation::Kind::Rectangle:
        drawRectangle(inclusiveRect(points[0].x(), points[0].y(), points[1].x(), points[1].y()));
        break;
    case CanvasOperation::Kind::Ellipse:
        drawEllipse(inclusiveRect(points[0].x(), points[0].y(), points[1].x(), points[1].y()));
        break;
    case CanvasOperation::Kind::Polygon:
        drawPolygon(points);
        break;
    case CanvasOperation::Kind::Text:
        drawText(points[0], operation.text, operation.textLift);
        break;
    }
}

void Canvas::record(CanvasOperation::Kind kind, std::vector<QPoint> points, const QString& text,
                    int textLift) {
    CanvasOperation operation;
    operation.kind = kind;
    operation.points = std::move(points);
    operation.text = text;
    operation.textLift = textLift;
    operation.pen = m_penColor.rgb();
    operation.brush = m_brushColor.rgb();
    operation.fontColor = m_fontColor.rgb();
    operation.penWidth = m_penWidth;
    if (kind == CanvasOperation::Kind::Text) {
        operation.font = m_font;
    }
    m_record.add(std::move(operation));
}

void Canvas::changed(const QRect& deviceArea) {
    if (m_changed) {
        m_changed(deviceArea);
    }
}

QRect Canvas::deviceRect(const QRect& logical) const {
    return QRect(QPoint(toDevice(logical.left()), toDevice(logical.top())),
                 QPoint(toDevice(logical.right()) + m_lineWidth - 1,
                        toDevice(logical.bottom()) + m_lineWidth - 1));
}

void Canvas::fillDevice(const QRect& device, QRgb color) {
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

void Canvas::square(const Pixels& target, QPoint device, int side, QRgb color) const {
    const int left = std::max(device.x(), 0);
    const int top = std::max(device.y(), 0);
    const int right = std::min(device.x() + side, target.width);
    const int bottom = std::min(device.y() + side, target.height);
    for (int row = top; row < bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(target.bits + row * target.stride);
        std::fill(line + left, line + std::max(left, right), color);
    }
}

// Only where a logical pixel is one device pixel: the pixel itself.
void Canvas::plot(const Pixels& target, int x, int y, QRgb color) {
    if (x >= 0 && y >= 0 && x < target.width && y < target.height) {
        reinterpret_cast<QRgb*>(target.bits + y * target.stride)[x] = color;
    }
}

// Bresenham's line from one point towards another, the last point left out.
// At one device pixel per logical pixel this is the line itself.
void Canvas::thinLine(QPoint from, QPoint to, QColor color) {
    const QRgb rgb = color.rgb();
    const Pixels target = pixels();
    forEachPointOfLine(from, to, [&](int x, int y) { plot(target, x, y, rgb); });
}

// A line between two device points drawn with a square pen as wide as a
// one-pixel line, so that it is equally thick wherever it runs.
void Canvas::deviceLine(QPoint from, QPoint to, QColor color) {
    const QRgb rgb = color.rgb();
    const Pixels target = pixels();
    const int side = m_lineWidth;
    if (from.x() == to.x() || from.y() == to.y()) {
        fillDevice(QRect(from, to).normalized().adjusted(0, 0, side - 1, side - 1), rgb);
        return;
    }
    forEachPointOfLine(from, to, [&](int x, int y) { square(target, {x, y}, side, rgb); });
    square(target, to, side, rgb);
}

// A pen wider than one pixel: round ends, centred on the pixel centres.
void Canvas::wideLine(QPoint from, QPoint to) {
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(
        QPen(m_penColor, m_penWidth * m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF half(m_lineWidth / 2.0, m_lineWidth / 2.0);
    painter.drawLine(QPointF(toDevice(from.x()), toDevice(from.y())) + half,
                     QPointF(toDevice(to.x()), toDevice(to.y())) + half);
}

void Canvas::drawLine(QPoint from, QPoint to) {
    if (m_penWidth > 1) {
        wideLine(from, to);
    } else if (isOneToOne(m_scale)) {
        thinLine(from, to, m_penColor);
    } else if (from != to) {
        const QPoint last = lastPointOfLine(from, to);
        deviceLine({toDevice(from.x()), toDevice(from.y())},
                   {toDevice(last.x()), toDevice(last.y())}, m_penColor);
    }
    const int reach = m_penWidth;
    changed(deviceRect(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach)));
}

void Canvas::lineTo(int x, int y) {
    const QPoint to(x, y);
    record(CanvasOperation::Kind::Line, {m_penPos, to});
    drawLine(m_penPos, to);
    m_penPos = to;
}

void Canvas::drawRectangle(const QRect& box) {
    if (box.isEmpty()) {
        return;
    }
    const QRect device = deviceRect(box);
    fillDevice(device, m_brushColor.rgb());
    const QRgb pen = m_penColor.rgb();
    const int side = m_lineWidth;
    fillDevice(QRect(device.left(), device.top(), device.width(), side), pen);
    fillDevice(QRect(device.left(), device.bottom() - side + 1, device.width(), side), pen);
    fillDevice(QRect(device.left(), device.top(), side, device.height()), pen);
    fillDevice(QRect(device.right() - side + 1, device.top(), side, device.height()), pen);
    changed(device);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    record(CanvasOperation::Kind::Rectangle, {{x1, y1}, {x2, y2}});
    drawRectangle(inclusiveRect(x1, y1, x2, y2));
}

void Canvas::drawEllipse(const QRect& box) {
    if (box.isEmpty()) {
        return;
    }
    const QRect device = deviceRect(box);
    const int reach = m_penWidth * m_lineWidth;
    const QImage& mask = ellipseMask(device.size());
    const QPoint origin = device.topLeft() - QPoint(reach, reach);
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
    changed(device.adjusted(-reach, -reach, reach, reach));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    record(CanvasOperation::Kind::Ellipse, {{x1, y1}, {x2, y2}});
    drawEllipse(inclusiveRect(x1, y1, x2, y2));
}

// The pixels of an ellipse of a given box size and the current pen width,
// rasterised once by Qt with marker colours and then reused: the shape does
// not depend on where the box stands.
const QImage& Canvas::ellipseMask(QSize deviceBox) {
    const int reach = m_penWidth * m_lineWidth;
    const std::uint64_t key = (std::uint64_t(deviceBox.width()) << 40) |
                              (std::uint64_t(deviceBox.height()) << 16) | std::uint64_t(m_penWidth);
    auto found = m_ellipseMasks.find(key);
    if (found != m_ellipseMasks.end()) {
        return *found;
    }
    QImage mask(deviceBox + QSize(2 * reach, 2 * reach), QImage::Format_RGB32);
    mask.fill(ellipseOutside);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A one-pixel outline stays one line wide: a hairline where a logical
    // pixel is one device pixel, a pen of the line width where it is more.
    const int width =
        m_penWidth <= 1 && isOneToOne(m_scale) ? 0 : std::max(1, m_penWidth) * m_lineWidth;
    painter.setPen(QPen(QColor::fromRgb(ellipseOutline), width));
    painter.setBrush(QColor::fromRgb(ellipseInside));
    // The outline runs through the centres of the outermost lines.
    const double inset = reach + m_lineWidth / 2.0;
    painter.drawEllipse(
        QRectF(inset, inset, deviceBox.width() - m_lineWidth, deviceBox.height() - m_lineWidth));
    painter.end();
    return *m_ellipseMasks.insert(key, mask);
}

void Canvas::drawPolygon(const std::vector<QPoint>& points) {
    if (points.empty()) {
        return;
    }
    QPolygon device;
    for (const QPoint& point : points) {
        device << QPoint(toDevice(point.x()), toDevice(point.y()));
    }
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_brushColor);
        const QPointF half(m_lineWidth / 2.0, m_lineWidth / 2.0);
        QPolygonF shape;
        for (const QPoint& point : device) {
            shape << QPointF(point) + half;
        }
        painter.drawPolygon(shape);
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t next = (k + 1) % points.size();
        if (isOneToOne(m_scale)) {
            thinLine(points[k], points[next], m_penColor);
            plot(pixels(), points[next].x(), points[next].y(), m_penColor.rgb());
        } else {
            deviceLine(device[int(k)], device[int(next)], m_penColor);
        }
    }
    changed(device.boundingRect().adjusted(0, 0, m_lineWidth, m_lineWidth));
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    record(CanvasOperation::Kind::Polygon, points);
    drawPolygon(points);
}

// Text is written with the font itself at a whole pixel size near the scaled
// one, so the characters come out as the font draws them at that size. A
// font's letters are relatively wider at some sizes than at others; the size
// is the largest, at most the scaled one, at which a line of letters takes no
// more room than the picture scaled gives it, so text fits where it fitted.
// A text's cell is its cell scaled, widened where the letters reach further.
void Canvas::updateDeviceFont() {
    m_layouts.clear();
    if (isOneToOne(m_scale)) {
        m_deviceFont = m_font;
        return;
    }
    static const QString sample = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 :=[]();.,<>      "
        "\u00e1\u010d\u010f\u00e9\u011b\u00ed\u0148\u00f3\u0159\u0161\u0165\u00fa\u016f\u00fd"
        "\u017e");
    const QFontMetrics logical(m_font);
    const double room = logical.horizontalAdvance(sample) * m_scale;
    const double height = logical.height() * m_scale;
    QFont scaled = m_font;
    const int basePixels = m_font.pixelSize() > 0 ? m_font.pixelSize() : logical.height();
    int pixels = std::max(1, static_cast<int>(std::floor(basePixels * m_scale)));
    for (; pixels > 1; --pixels) {
        scaled.setPixelSize(pixels);
        const QFontMetrics device(scaled);
        if (device.horizontalAdvance(sample) <= room && device.height() <= height) {
            break;
        }
    }
    scaled.setPixelSize(pixels);
    m_deviceFont = scaled;
}

const Canvas::TextLayout& Canvas::layoutOf(const QString& text) const {
    auto found = m_layouts.find(text);
    if (found == m_layouts.end()) {
        const QFontMetrics logical(m_font);
        QStaticText shaped(text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.setPerformanceHint(QStaticText::AggressiveCaching);
        shaped.prepare(QTransform(), m_deviceFont);
        const QFontMetrics device(m_deviceFont);
        found = m_layouts.insert(text, {std::move(shaped),
                                        QSize(logical.horizontalAdvance(text), logical.height()),
                                        QSize(device.horizontalAdvance(text), device.height())});
    }
    return *found;
}

QSize Canvas::textExtent(const QString& text) const {
    return layoutOf(text).logicalCell;
}

QRect Canvas::cellOf(QPoint at, const TextLayout& layout) const {
    const QPoint origin(toDevice(at.x()), toDevice(at.y()));
    const QRect scaledCell(origin, QPoint(toDevice(at.x() + layout.logicalCell.width()) - 1,
                                          toDevice(at.y() + layout.logicalCell.height()) - 1));
    return scaledCell.united(QRect(origin, layout.deviceCell));
}

QRect Canvas::deviceTextCell(QPoint at, const QString& text) const {
    return cellOf(at, layoutOf(text));
}

// The letters stand on the baseline, the font's ascent below the cell's top;
// the leading spaces only move them on.
QRect Canvas::deviceTextInk(QPoint at, const QString& text) const {
    qsizetype leading = 0;
    while (leading < text.size() && text[leading] == QLatin1Char(' ')) {
        ++leading;
    }
    if (leading == text.size()) {
        return {};
    }
    const QFontMetrics device(m_deviceFont);
    const QPoint baseline = deviceTextCell(at, text).topLeft() +
                            QPoint(device.horizontalAdvance(text.first(leading)), device.ascent());
    return device.tightBoundingRect(text.sliced(leading)).translated(baseline);
}

void Canvas::drawText(QPoint at, const QString& text, int lift) {
    const TextLayout& layout = layoutOf(text);
    const QRect cell = cellOf(at, layout);
    fillDevice(cell, m_brushColor.rgb());
    QPainter painter(&m_image);
    painter.setFont(m_deviceFont);
    painter.setPen(m_fontColor);
    const int deviceLift = cell.top() - toDevice(at.y() - lift);
    if (deviceLift != 0) {
        painter.setClipRect(cell);
    }
    painter.drawStaticText(cell.topLeft() - QPoint(0, deviceLift), layout.text);
    changed(cell);
}

void Canvas::textOut(int x, int y, const QString& text) {
    textOutLifted(x, y, text, 0);
}

void Canvas::textOutLifted(int x, int y, const QString& text, int lift) {
    if (text.isEmpty()) {
        return;
    }
    record(CanvasOperation::Kind::Text, {{x, y}}, text, lift);
    drawText({x, y}, text, lift);
}

QColor Canvas::pixel(int x, int y) const {
    return QColor(m_image.pixel(toDevice(x), toDevice(y)));
}

QRect Canvas::widgetArea(const QRect& device, double widgetRatio) {
    return QRectF(device.x() / widgetRatio, device.y() / widgetRatio, device.width() / widgetRatio,
                  device.height() / widgetRatio)
        .toAlignedRect();
}

void Canvas::paintOnto(QPainter& painter, const QRect& widgetArea, double widgetRatio) const {
    painter.drawImage(QRectF(widgetArea), m_image,
                      QRectF(widgetArea.x() * widgetRatio, widgetArea.y() * widgetRatio,
                             widgetArea.width() * widgetRatio, widgetArea.height() * widgetRatio));
}
