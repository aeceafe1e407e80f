/*
 * Makes three arrows blink on the window canvas, each on its own timer, and takes them off again.
 * A tick calls blink(), which flips the common phase, asks for the loop index and draws the arrow
 * at the anchor for that index. The draw methods note what they leave on the canvas: a flag for
 * the strip of the right and left arrows, a list of anchors for the down arrows. stopAll() goes by
 * these notes, so it erases nothing where no arrow was drawn.
 */
#include "picture/TransferArrows.h"

#include "picture/ArrowGeometry.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

#include <algorithm>
#include <vector>

namespace {

const QColor arrowRed{255, 0, 0};
const QColor arrowWhite{255, 255, 255};
constexpr int blinkMs = 50;

std::vector<QPoint> points(const ArrowGeometry::Outline& outline) {
    return {outline.begin(), outline.end()};
}

void drawArrow(Canvas& canvas, const ArrowGeometry::Outline& outline, bool phase) {
    canvas.setBrushColor(phase ? arrowRed : arrowWhite);
    canvas.polygon(points(outline));
}

} // namespace

TransferArrows::TransferArrows(Clock& clock, Canvas& windowCanvas, std::function<int()> loopIndex)
    : m_canvas(windowCanvas), m_loopIndex(std::move(loopIndex)),
      m_right(clock, blinkMs, false, [this] { blink(Arrow::Right); }),
      m_left(clock, blinkMs, false, [this] { blink(Arrow::Left); }),
      m_down(clock, blinkMs, false, [this] { blink(Arrow::Down); }) {}

Timer& TransferArrows::timer(Arrow arrow) {
    switch (arrow) {
    case Arrow::Right:
        return m_right;
    case Arrow::Down:
        return m_down;
    case Arrow::Left:
        break;
    }
    return m_left;
}

const Timer& TransferArrows::timer(Arrow arrow) const {
    // The other overload only picks a member and changes nothing, so the cast does not break the
    // const promise.
    return const_cast<TransferArrows*>(this)->timer(arrow);
}

void TransferArrows::blink(Arrow arrow) {
    // The flip comes before the drawing, so with one timer running the arrow changes colour at
    // every tick.
    m_phase = !m_phase;
    const int i = m_loopIndex();
    switch (arrow) {
    case Arrow::Right: {
        const QPoint anchor = ArrowGeometry::rightArrowAnchor(i);
        drawRight(anchor.x(), anchor.y(), m_phase);
        break;
    }
    case Arrow::Down: {
        const QPoint anchor = ArrowGeometry::downArrowAnchor(i);
        drawDown(anchor.x(), anchor.y(), m_phase);
        break;
    }
    case Arrow::Left: {
        const QPoint anchor = ArrowGeometry::leftArrowAnchor(i);
        drawLeft(anchor.x(), anchor.y(), m_phase);
        break;
    }
    }
}

void TransferArrows::drawRight(int x, int y, bool phase) {
    m_stripHoldsArrow = true;
    drawArrow(m_canvas, ArrowGeometry::rightArrow(x, y), phase);
}

void TransferArrows::drawLeft(int x, int y, bool phase) {
    m_stripHoldsArrow = true;
    drawArrow(m_canvas, ArrowGeometry::leftArrow(x, y), phase);
}

void TransferArrows::drawDown(int x, int y, bool phase) {
    // An arrow blinks many times at one anchor, which is listed once. When the loop index moves
    // on, the earlier anchor stays listed until eraseDown() removes it.
    if (std::find(m_downArrowsShown.begin(), m_downArrowsShown.end(), QPoint(x, y)) ==
        m_downArrowsShown.end()) {
        m_downArrowsShown.emplace_back(x, y);
    }
    drawArrow(m_canvas, ArrowGeometry::downArrow(x, y), phase);
}

void TransferArrows::eraseDown(int x, int y) {
    std::erase(m_downArrowsShown, QPoint(x, y));
    m_canvas.setBrushColor(SystemColors::face);
    // The outline is drawn with the pen, so the pen needs the face colour too, or the outline
    // would stay visible. It goes back to black because the draw methods set only the brush.
    m_canvas.setPenColor(SystemColors::face);
    m_canvas.polygon(points(ArrowGeometry::downArrow(x, y)));
    m_canvas.setPenColor(Qt::black);
}

void TransferArrows::clearStrip() {
    m_canvas.setBrushColor(SystemColors::face);
    m_canvas.setPenColor(SystemColors::face);
    const QRect strip = ArrowGeometry::arrowStrip();
    m_canvas.rectangle(strip.left(), strip.top(), strip.right() + 1, strip.bottom() + 1);
    m_canvas.setPenColor(Qt::black);
    m_stripHoldsArrow = false;
}

void TransferArrows::stopAll() {
    // The timers stop first, so that no later tick paints an arrow back.
    for (Timer* timer : {&m_right, &m_down, &m_left}) {
        timer->stop();
    }
    // eraseDown() takes the anchor out of the list, which ends this loop; a range-based loop would
    // have its iterators invalidated.
    while (!m_downArrowsShown.empty()) {
        const QPoint anchor = m_downArrowsShown.back();
        eraseDown(anchor.x(), anchor.y());
    }
    if (m_stripHoldsArrow) {
        clearStrip();
    }
}
