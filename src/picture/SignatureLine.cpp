/*
 * Writes a line of fixed length onto a canvas, one character per timer tick, and begins again
 * after the last. Each tick fetches the text and the window size anew, so a change of either shows
 * from the next character on. m_position carries the progress between ticks, and startAgain()
 * paints over the line and sets it back to 0.
 */
#include "picture/SignatureLine.h"

#include "picture/SignatureTicker.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "platform/SystemColors.h"

#include <QFontMetrics>

SignatureLine::SignatureLine(Clock& clock, Canvas& windowCanvas, RandomGenerator& random,
                             std::function<QSize()> outerSize)
    : m_canvas(windowCanvas), m_random(random), m_outerSize(std::move(outerSize)),
      m_timer(clock, 100, true, [this] { writeNextCharacter(); }) {}

void SignatureLine::writeNextCharacter() {
    const QString line = SignatureTicker::text();
    for (int k = 1; k <= SignatureTicker::length; ++k) {
        // text() pads or cuts to exactly `length` characters, so at() stays in range.
        m_characters.set(k, line.at(k - 1));
    }
    m_canvas.setFontName(QStringLiteral("Courier New"));
    ++m_position;
    // Position 21 wraps to 1, and only here is a new red drawn. After startAgain() the count goes
    // from 0 to 1 without passing through here, which keeps the colour.
    if (m_position > SignatureTicker::length) {
        m_position = 1;
        m_canvas.setFontColor(QColor(m_random.below(256), 0, 0));
    }
    const QPoint origin = SignatureTicker::characterOrigin(m_outerSize(), m_position);
    const QString character(m_characters[m_position]);
    const int lift = SignatureTicker::letterLift(QFontMetrics(m_canvas.font()), character,
                                                 m_canvas.size().height() - origin.y());
    m_canvas.textOutLifted(origin.x(), origin.y(), character, lift);
}

// The line goes as a repaint of the window would take it, back to the face
// colour; the pen and brush that the arrows left stay as they were.
void SignatureLine::startAgain() {
    m_position = 0;
    const QColor pen = m_canvas.penColor();
    const int penWidth = m_canvas.penWidth();
    const QColor brush = m_canvas.brushColor();
    m_canvas.setPenColor(SystemColors::face);
    m_canvas.setPenWidth(1);
    m_canvas.setBrushColor(SystemColors::face);
    const int cellHeight = m_canvas.textExtent(QStringLiteral(" ")).height();
    const QRect box = SignatureTicker::lineBox(m_outerSize(), m_canvas.size().height(), cellHeight);
    // QRect's right() and bottom() are the last pixels inside, while rectangle() takes the edges
    // just past them: a box 160 wide at x ends at x + 159.
    m_canvas.rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    m_canvas.setPenColor(pen);
    m_canvas.setPenWidth(penWidth);
    m_canvas.setBrushColor(brush);
}
