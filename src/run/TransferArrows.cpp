#include "app/TForm1.h"

#include "platform/SystemColors.h"
#include "run/ArrowGeometry.h"

#include <vector>

// The arrows blink straight on the window's own surface, beside the value
// cells. The brush they leave behind stays on that surface: the signature
// ticker writes its characters on whatever background colour is left there.

namespace {

const QColor arrowRed{255, 0, 0};
const QColor arrowWhite{255, 255, 255};

std::vector<QPoint> points(const ArrowGeometry::Outline& outline) {
    return {outline.begin(), outline.end()};
}

void drawArrow(Canvas& canvas, const ArrowGeometry::Outline& outline, bool phase) {
    canvas.setBrushColor(phase ? arrowRed : arrowWhite);
    canvas.polygon(points(outline));
}

} // namespace

void TForm1::ClearArrowStrip() {
    Canvas& canvas = windowCanvas();
    canvas.setBrushColor(SystemColors::face);
    canvas.setPenColor(SystemColors::face);
    const QRect strip = ArrowGeometry::arrowStrip();
    canvas.rectangle(strip.left(), strip.top(), strip.right() + 1, strip.bottom() + 1);
    canvas.setPenColor(Qt::black);
}

void TForm1::DrawRightArrow(int x, int y, bool phase) {
    drawArrow(windowCanvas(), ArrowGeometry::rightArrow(x, y), phase);
}

void TForm1::DrawLeftArrow(int x, int y, bool phase) {
    drawArrow(windowCanvas(), ArrowGeometry::leftArrow(x, y), phase);
}

void TForm1::DrawDownArrow(int x, int y, bool phase) {
    drawArrow(windowCanvas(), ArrowGeometry::downArrow(x, y), phase);
}

// Paints the down arrow's own pixels, outline included, in the face colour;
// the phase does not matter.
void TForm1::EraseDownArrow(int x, int y, bool) {
    Canvas& canvas = windowCanvas();
    canvas.setBrushColor(SystemColors::face);
    canvas.setPenColor(SystemColors::face);
    canvas.polygon(points(ArrowGeometry::downArrow(x, y)));
    canvas.setPenColor(Qt::black);
}

// The three blink timers share one phase, so an arrow's first colour follows
// the last tick of any of them.
void TForm1::Timer4Timer() {
    BlinkPhase = !BlinkPhase;
    const QPoint anchor = ArrowGeometry::rightArrowAnchor(LoopIndex);
    DrawRightArrow(anchor.x(), anchor.y(), BlinkPhase);
}

void TForm1::Timer7Timer() {
    BlinkPhase = !BlinkPhase;
    const QPoint anchor = ArrowGeometry::leftArrowAnchor(LoopIndex);
    DrawLeftArrow(anchor.x(), anchor.y(), BlinkPhase);
}

void TForm1::Timer8Timer() {
    BlinkPhase = !BlinkPhase;
    const QPoint anchor = ArrowGeometry::downArrowAnchor(LoopIndex);
    DrawDownArrow(anchor.x(), anchor.y(), BlinkPhase);
}
