#include "picture/SignatureLine.h"

#include "picture/SignatureTicker.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"

SignatureLine::SignatureLine(Clock& clock, Canvas& windowCanvas, RandomGenerator& random,
                             std::function<QSize()> outerSize)
    : m_canvas(windowCanvas), m_random(random), m_outerSize(std::move(outerSize)),
      m_timer(clock, 100, true, [this] { writeNextCharacter(); }) {}

void SignatureLine::writeNextCharacter() {
    const QString line = SignatureTicker::text();
    for (int k = 1; k <= SignatureTicker::length; ++k) {
        m_characters.set(k, line.at(k - 1));
    }
    m_canvas.setFontName(QStringLiteral("Courier New"));
    ++m_position;
    if (m_position > SignatureTicker::length) {
        m_position = 1;
        m_canvas.setFontColor(QColor(m_random.below(256), 0, 0));
    }
    const QPoint origin = SignatureTicker::characterOrigin(m_outerSize(), m_position);
    m_canvas.textOut(origin.x(), origin.y(), QString(m_characters[m_position]));
}
