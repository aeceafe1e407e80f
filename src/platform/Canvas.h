#pragma once

#include "platform/CanvasRecord.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QStaticText>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// A drawing surface whose pen, brush, font and current position carry over
// from one call to the next, the way the program's drawing routines expect.
//
// Its rules, which every routine of the program relies on:
// - rectangle() and ellipse() take two corners; the right and bottom bounds
//   lie just outside the shape, so (0, 0) to (25, 25) covers x and y 0 to 24;
// - lineTo() draws from the current position to the point, leaving the end
//   point itself undrawn, and moves the current position there;
// - polygon() is closed, filled with the brush and outlined with the pen;
// - textOut() places text by its top-left corner and fills the text's cell
//   with the brush colour before writing the characters;
// - everything is aliased, so every pixel can be checked.
//
// All coordinates are logical pixels. The surface holds its pixels at a scale
// (the zoom times the screen's device pixel ratio), whole or fractional, and
// draws natively at that scale: a logical point x stands at the device pixel
// round(x * scale), a one-pixel line is lineWidth() device pixels wide
// wherever it runs, and text is written with the font at a whole size near
// the scaled one.
// Every drawing is remembered (CanvasRecord), so the surface can be drawn
// again at another scale, for a zoom or for an export, exactly as it stands.
class Canvas {
  public:
    explicit Canvas(QSize logicalSize, QColor fill = Qt::white, double scale = 1.0);

    QColor penColor() const { return m_penColor; }
    void setPenColor(QColor color) { m_penColor = color; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(QColor color) { m_brushColor = color; }

    QString fontName() const { return m_font.family(); }
    void setFontName(const QString& family);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(QColor color) { m_fontColor = color; }
    const QFont& font() const { return m_font; }
    // The font that text is written in at the surface's scale.
    const QFont& deviceFont() const { return m_deviceFont; }
    void setFont(const QFont& font, QColor color);

    QPoint penPos() const { return m_penPos; }
    void moveTo(int x, int y) { m_penPos = {x, y}; }
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const std::vector<QPoint>& points);
    void textOut(int x, int y, const QString& text);
    // Writes text as textOut() does, its cell filled from (x, y), with the
    // letters standing `lift` pixels higher inside the cell; whatever rises
    // above the cell's top is cut off.
    void textOutLifted(int x, int y, const QString& text, int lift);
    // The text's cell in logical pixels, as the font draws it at scale 1.
    QSize textExtent(const QString& text) const;
    // The device pixels a text written at (x, y) fills with the brush, and
    // the box around the pixels of its letters (spaces have none; empty for
    // a text of spaces only), at the surface's scale.
    QRect deviceTextCell(QPoint at, const QString& text) const;
    QRect deviceTextInk(QPoint at, const QString& text) const;

    QSize size() const { return m_size; }
    double scale() const { return m_scale; }
    // Draws everything again at another scale; the state carries over.
    void setScale(double scale);
    // The whole surface drawn afresh at a scale, this surface unchanged.
    QImage renderedAt(double scale) const;
    // How many device pixels wide a one-pixel line is at a scale.
    static int lineWidthAt(double scale);
    int lineWidth() const { return m_lineWidth; }
    // The device pixel where a logical coordinate starts.
    int toDevice(int logical) const;
    // The colour of the logical pixel (x, y): its top-left device pixel.
    QColor pixel(int x, int y) const;
    const QImage& image() const { return m_image; }
    // Shows part of the surface one to one on a widget whose device pixel
    // ratio is widgetRatio; the rectangle is in the widget's coordinates.
    void paintOnto(QPainter& painter, const QRect& widgetArea, double widgetRatio) const;
    // The area of such a widget that shows a rectangle of device pixels.
    static QRect widgetArea(const QRect& device, double widgetRatio);

    // What the surface shows, kept to be put back later, even after a zoom.
    struct Snapshot {
        QSize size;
        double scale = 1.0;
        QImage image;
        CanvasRecord record;
    };
    Snapshot snapshot() const { return {m_size, m_scale, m_image, m_record}; }
    // Puts back what a snapshot showed, drawn afresh if the scale has changed
    // since; a snapshot of a surface of another size changes nothing. Pen,
    // brush and font stay as they are.
    void restore(const Snapshot& snapshot);

    // Called after every drawing operation with the rectangle of device
    // pixels it may have changed, so a widget can repaint just that part.
    void setChangeListener(std::function<void(const QRect&)> listener) {
        m_changed = std::move(listener);
    }

  private:
    struct TextLayout {
        QStaticText text;
        QSize logicalCell;
        QSize deviceCell;
    };
    const TextLayout& layoutOf(const QString& text) const;
    // The device pixels a text of that layout written at a point fills.
    QRect cellOf(QPoint at, const TextLayout& layout) const;
    void updateDeviceFont();
    // The surface's pixels, looked up once for a whole shape.
    struct Pixels {
        uchar* bits;
        qsizetype stride;
        int width;
        int height;
    };
    Pixels pixels();
    void setUpSurface();
    void drawRecorded(const CanvasOperation& operation);
    void drawRecordAgain();
    void applyStateOf(const CanvasOperation& operation);
    void record(CanvasOperation::Kind kind, std::vector<QPoint> points, const QString& text = {},
                int textLift = 0);
    void drawLine(QPoint from, QPoint to);
    void drawRectangle(const QRect& box);
    void drawEllipse(const QRect& box);
    void drawPolygon(const std::vector<QPoint>& points);
    void drawText(QPoint at, const QString& text, int lift);
    const QImage& ellipseMask(QSize deviceBox);
    QRect deviceRect(const QRect& logical) const;
    void fillDevice(const QRect& device, QRgb color);
    static void plot(const Pixels& target, int x, int y, QRgb color);
    void square(const Pixels& target, QPoint device, int side, QRgb color) const;
    void thinLine(QPoint from, QPoint to, QColor color);
    void deviceLine(QPoint from, QPoint to, QColor color);
    void wideLine(QPoint from, QPoint to);
    void changed(const QRect& deviceArea);

    QSize m_size;
    double m_scale = 1.0;
    int m_lineWidth = 1;
    QColor m_fill;
    QImage m_image;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QColor m_brushColor = Qt::white;
    QFont m_font;
    QFont m_deviceFont;
    QColor m_fontColor = Qt::black;
    QPoint m_penPos;
    std::function<void(const QRect&)> m_changed;
    CanvasRecord m_record;
    // Shaping text is by far the dearest part of drawing, and the program
    // writes the same few texts over and over: each is laid out once per font.
    mutable QHash<QString, TextLayout> m_layouts;
    QHash<std::uint64_t, QImage> m_ellipseMasks;
};
