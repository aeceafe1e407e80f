#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class Canvas;
class ZoomStyle;

// Shows the picture larger without restarting anything: every control stands
// at its place and size times the zoom, rounded to whole pixels, with its text
// in the font at the zoomed size, and every drawing surface draws at the zoom.
// The program keeps working in the picture's own (logical) pixels; the few
// places that move a control while the picture is zoomed do it through here.
class PictureZoom {
  public:
    // The picture's own size: the client area at zoom 100 %.
    static constexpr QSize pictureSize{792, 566};

    // The picture sizes itself by its size hint, which follows the zoom.
    PictureZoom(QWidget& picture, Canvas& windowCanvas);
    ~PictureZoom();

    int percent() const { return m_percent; }
    double factor() const { return m_percent / 100.0; }
    void setPercent(int percent);

    // A logical rectangle on the screen at the zoom: every edge rounded.
    static QRect zoomed(const QRect& logical, double zoom);
    QPoint logicalPos(const QWidget* control) const;
    void moveLogically(QWidget* control, QPoint logical);

  private:
    struct Placement {
        QPointer<QWidget> control;
        QRect geometry;
        QFont font;
        bool ownFont = false;
    };
    void capture();
    void apply();
    void place(const Placement& placement, double zoom);
    const Placement* placementOf(const QWidget* control) const;

    QWidget& m_form;
    Canvas& m_windowCanvas;
    int m_percent = 100;
    std::vector<Placement> m_placements;
    std::unique_ptr<ZoomStyle> m_style;
};
