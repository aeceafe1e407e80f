#pragma once

#include "model/OneBased.h"
#include "platform/Timer.h"

#include <QChar>
#include <QSize>

#include <functional>

class Canvas;
class Clock;
class RandomGenerator;

// The motto written one character at a time, on its own timer, into the
// lower right corner of the window's surface; each pass over the line takes
// a new shade of red.
class SignatureLine {
  public:
    SignatureLine(Clock& clock, Canvas& windowCanvas, RandomGenerator& random,
                  std::function<QSize()> outerSize);

    Timer& timer() { return m_timer; }
    const Timer& timer() const { return m_timer; }
    const OneBased<QChar, 20>& characters() const { return m_characters; }
    // The character written last, 1..20; 0 before the first, and again once
    // the line has started afresh.
    const int& position() const { return m_position; }

    void writeNextCharacter();
    // After a change of language: the line written so far is wiped off, and
    // the next tick writes the new motto's first character, in the pass's
    // colour, so that no line mixes two languages.
    void startAgain();

  private:
    Canvas& m_canvas;
    RandomGenerator& m_random;
    std::function<QSize()> m_outerSize;
    Timer m_timer;
    OneBased<QChar, 20> m_characters;
    int m_position = 0;
};
