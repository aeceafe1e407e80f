#pragma once

#include <QRect>
#include <QWidget>

#include <functional>

class Canvas;
class ListingOrder;

// The pupil's listing on the image: the procedure's lines in the order the
// pupil has put them, each at the place of the listing's line of that
// position, in the listing's own font. The board lies over those lines and
// paints its frames itself, so the image shows nothing but the lines: a
// dashed frame around the line the pupil is on, and after a check a solid
// frame with a cross around the first line that stands wrong. The arrow keys
// move the dashed frame, Alt with Up or Down moves the line itself, and a
// line dragged with the mouse follows the pointer from place to place.
class ListingOrderBoard : public QWidget {
  public:
    // The board in the image's own pixels: the listing's 20 lines.
    static constexpr QRect area{356, 62, 204, 306};
    // The line position under a point of the image; 0 for none.
    static int positionAt(QPoint imagePoint);
    // The listing area blanked, then every line at its position.
    static void drawListing(Canvas& canvas, const ListingOrder& order, int itemCount);

    // Lies over `image`, which stands in `picture` at its logical place.
    ListingOrderBoard(QWidget& picture, QPoint imageTopLeft);

    void setOrder(ListingOrder& order, int itemCount);
    void setZoom(double zoom);

    int currentPosition() const { return m_current; }
    void setCurrentPosition(int position);
    // The line marked as the first wrong one; 0 for none.
    int markedPosition() const { return m_marked; }
    void setMarkedPosition(int position);

    // Called after a line has moved.
    void setMovedHandler(std::function<void()> handler) { m_moved = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void moveLine(int to);
    int positionUnder(QPointF widgetPoint) const;
    QRect lineFrame(int position) const;
    void describe();

    QPoint m_imageTopLeft;
    ListingOrder* m_order = nullptr;
    int m_itemCount = 0;
    double m_zoom = 1.0;
    int m_current = 1;
    int m_marked = 0;
    bool m_dragging = false;
    std::function<void()> m_moved;
};
