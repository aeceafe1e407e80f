#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// One drawing operation with the state it was drawn in.
struct CanvasOperation {
    enum class Kind : std::uint8_t { Line, Rectangle, Ellipse, Polygon, Text };
    Kind kind = Kind::Line;
    // Line: from, to. Rectangle and ellipse: two corners. Polygon: its
    // points. Text: its top-left corner.
    std::vector<QPoint> points;
    QString text;
    // How many pixels the letters stand higher in the text's cell.
    int textLift = 0;
    QRgb pen = 0;
    QRgb brush = 0;
    QRgb fontColor = 0;
    int penWidth = 1;
    QFont font;

    // Whether this operation sets exactly the pixels that another sets, at
    // any scale: the same shape with the same pen width, or the same text in
    // the same font at the same place, whatever the colours.
    bool coversSamePixelsAs(const CanvasOperation& other) const;
    std::size_t footprintHash() const;
};

// What a surface shows, as the operations that still show: every operation
// set its pixels whatever lay beneath, so an earlier one that a later one
// paints over completely is forgotten. The program redraws the same chart,
// listing, cells and arrows in place again and again, so the record stays a
// few hundred operations long however long the program runs.
class CanvasRecord {
  public:
    explicit CanvasRecord(QSize surfaceSize) : m_surfaceSize(surfaceSize) {}

    void add(CanvasOperation operation);
    std::size_t size() const { return m_operations.size() - m_forgotten; }

    template <typename Visit> void forEach(Visit visit) const {
        for (std::size_t k = 0; k < m_operations.size(); ++k) {
            if (m_live[k]) {
                visit(m_operations[k]);
            }
        }
    }

  private:
    bool coversWholeSurface(const CanvasOperation& operation) const;
    void forgetAll();
    void compact();

    QSize m_surfaceSize;
    std::vector<CanvasOperation> m_operations;
    std::vector<bool> m_live;
    std::size_t m_forgotten = 0;
    std::unordered_multimap<std::size_t, std::size_t> m_byFootprint;
};
