#pragma once

#include <QWidget>

class ValueCells;

// A frame around the two value cells p[i-1] and p[i] that the current
// comparison or exchange concerns: a dark line two pixels wide at the zoom,
// so that it reads as a shape and not as a colour alone. It stands under the
// cells and every control, in the free column on either side of the cells
// (between the n slider and the arrows' strip) and in the gaps above and
// below the pair, and covers nothing the picture draws; hidden, the picture
// is exactly as without it.
class ComparedPairFrame : public QWidget {
  public:
    ComparedPairFrame(QWidget& picture, const ValueCells& cells);

    // Frames the pair below loop index i, 2 to 10; hides for any other.
    void showPair(int loopIndex);
    int pairIndex() const { return m_loopIndex; }

    // Where the frame stands around the pair, in the picture's own pixels.
    static QRect logicalFrame(int loopIndex);
    static constexpr int lineWidth = 2;
    // From the cells to the frame's outer edge: one free pixel on their left
    // (the n slider ends two pixels further), none on their right, where the
    // frame ends just before the arrows' strip, and three above and below.
    static constexpr int leftOutset = 3;
    static constexpr int endOutset = 5;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void place();
    void describe();

    const ValueCells& m_cells;
    int m_loopIndex = 0;
    double m_zoom = 1.0;
};
