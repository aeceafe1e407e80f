#pragma once

#include <QRect>

// The part of a widget that its surface changed since the widget last painted,
// as one rectangle. A burst of drawing between two repaints (a whole step of a
// walkthrough, or many when the event loop does not turn between them) then
// asks for one repaint of its bounding box; asking for each small area would
// make Qt merge them into a region of hundreds of rectangles, at a cost that
// grows with every one.
class PendingRepaint {
  public:
    // Adds the area that changed and returns the whole area to repaint.
    QRect add(const QRect& changed) {
        m_area |= changed;
        return m_area;
    }
    // The widget has painted: nothing is pending.
    void clear() { m_area = QRect(); }

  private:
    QRect m_area;
};
