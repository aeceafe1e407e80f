#pragma once

#include "model/RunStepChange.h"
#include "platform/Timer.h"

#include <QPoint>

#include <functional>
#include <vector>

class Canvas;
class Clock;

// The arrows that blink beside the value cells while a value moves: right
// for pp := p[i], down for p[i] := p[i-1], left for p[i-1] := pp. They blink
// straight on the window's own surface, each on its timer, the three sharing
// one phase, at the place the loop index gives at each blink. The brush they
// leave behind stays on that surface: the signature ticker writes its
// characters on whatever background colour is left there. An arrow means
// "this value moves now", so whatever stops the transfer also takes its
// arrow off the surface.
class TransferArrows {
  public:
    using Arrow = RunStepChange::Arrow;

    TransferArrows(Clock& clock, Canvas& windowCanvas, std::function<int()> loopIndex);

    Timer& timer(Arrow arrow);
    const Timer& timer(Arrow arrow) const;
    const bool& phase() const { return m_phase; }

    // One blink of an arrow: the phase turns, and the arrow is drawn in it.
    void blink(Arrow arrow);
    void drawRight(int x, int y, bool phase);
    void drawLeft(int x, int y, bool phase);
    void drawDown(int x, int y, bool phase);
    // Paints the down arrow's own pixels, outline included, in the face
    // colour.
    void eraseDown(int x, int y);
    // Wipes the strip between the cell column and the held-value cell, which
    // holds every left and right arrow.
    void clearStrip();
    // Stops all three arrows and takes off the surface whatever they left on
    // it: every down arrow not erased yet, and the strip if a left or right
    // arrow was drawn since it was last cleared.
    void stopAll();

  private:
    Canvas& m_canvas;
    std::function<int()> m_loopIndex;
    Timer m_right;
    Timer m_left;
    Timer m_down;
    bool m_phase = false;
    // What stands on the surface: the anchors of the down arrows drawn and
    // not erased since, and whether the strip holds an arrow.
    std::vector<QPoint> m_downArrowsShown;
    bool m_stripHoldsArrow = false;
};
