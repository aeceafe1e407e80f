#pragma once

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
// All coordinates are logical pixels. With a device pixel ratio above 1 the
// surface holds that many device pixels per logical pixel and every shape and
// character is rasterised at the device's resolution.
class Canvas {
  public:
    explicit Canvas(QSize logicalSize, QColor fill = Qt::white, int devicePixelRatio = 1);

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
    void setFont(const QFont& font, QColor color);

    QPoint penPos() const { return m_penPos; }
    void moveTo(int x, int y) { m_penPos = {x, y}; }
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const std::vector<QPoint>& points);
    void textOut(int x, int y, const QString& text);
    QSize textExtent(const QString& text) const;

    QSize size() const { return m_size; }
    int devicePixelRatio() const { return m_ratio; }
    // The colour of the logical pixel (x, y): its top-left device pixel.
    QColor pixel(int x, int y) const;
    const QImage& image() const { return m_image; }
    // Puts back pixels taken earlier from image(); an image of another size
    // changes nothing. Pen, brush and font stay as they are.
    void restoreImage(const QImage& image);
    // Shows the logical rectangle of the surface at the same place on a widget.
    void paintOnto(QPainter& painter, const QRect& logical) const;

    // Called after every drawing operation with the logical rectangle it may
    // have changed, so a widget can repaint just that part.
    void setChangeListener(std::function<void(const QRect&)> listener) {
        m_changed = std::move(listener);
    }

  private:
    struct TextLayout {
        QStaticText text;
        QSize cell;
    };
    const TextLayout& layoutOf(const QString& text) const;
    // The surface's pixels, looked up once for a whole shape.
    struct Pixels {
        uchar* bits;
        qsizetype stride;
        int width;
        int height;
    };
    Pixels pixels();
    const QImage& ellipseMask(QSize box);
    void fill(const QRect& logical, QRgb color);
    void plot(const Pixels& target, int x, int y, QRgb color) const;
    void thinLine(QPoint from, QPoint to, QColor color);
    void wideLine(QPoint from, QPoint to);
    void changed(const QRect& area);

    QSize m_size;
    int m_ratio;
    QImage m_image;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QColor m_brushColor = Qt::white;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    QPoint m_penPos;
    std::function<void(const QRect&)> m_changed;
    // Shaping text is by far the dearest part of drawing, and the program
    // writes the same few texts over and over: each is laid out once per font.
    mutable QHash<QString, TextLayout> m_layouts;
    QHash<std::uint64_t, QImage> m_ellipseMasks;
};
