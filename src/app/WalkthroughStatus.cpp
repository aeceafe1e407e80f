/*
 * Keeps a step count for each walkthrough, which one was touched last and whether it has ended,
 * and words these as one Czech status line. Starting, stepping and stepping back each make their
 * walkthrough the current one, so the line follows the latest event. The text is built afresh from
 * those fields whenever it is asked for.
 */
#include "app/WalkthroughStatus.h"

#include <algorithm>

namespace {

std::size_t indexOf(Walkthrough walkthrough) {
    return static_cast<std::size_t>(walkthrough);
}

// The verb agrees with the name: "Tvorba algoritmu" is feminine.
QString endedPhrase(Walkthrough walkthrough) {
    switch (walkthrough) {
    case Walkthrough::Construction:
        return QStringLiteral("Tvorba algoritmu skončila");
    case Walkthrough::Listing:
        return QStringLiteral("Program v Delphi skončil");
    case Walkthrough::Run:
        return QStringLiteral("Animovaný výpočet skončil");
    }
    return {};
}

QString afterSteps(int steps) {
    // Only 1 takes the singular; 0 and the counts from 2 on share one plural form after "po", so 5
    // gives "po 5 krocích".
    return steps == 1 ? QStringLiteral("po 1 kroku") : QStringLiteral("po %1 krocích").arg(steps);
}

} // namespace

void WalkthroughStatus::started(Walkthrough walkthrough) {
    m_current = walkthrough;
    m_steps[indexOf(walkthrough)] = 0;
    m_ended = false;
}

void WalkthroughStatus::stepped(Walkthrough walkthrough, bool ended) {
    m_current = walkthrough;
    // The step that ends a walkthrough is counted as well, before the ending is worded.
    ++m_steps[indexOf(walkthrough)];
    m_ended = ended;
}

void WalkthroughStatus::steppedBack(Walkthrough walkthrough) {
    m_current = walkthrough;
    int& steps = m_steps[indexOf(walkthrough)];
    // Goes from 3 to 2, but stays at 0 when no step has been counted.
    steps = std::max(0, steps - 1);
    // Stepping back from the last step takes the ending back, so text() shows the step number
    // again.
    m_ended = false;
}

int WalkthroughStatus::steps(Walkthrough walkthrough) const {
    return m_steps[indexOf(walkthrough)];
}

QString WalkthroughStatus::text() const {
    if (!m_current) {
        return QStringLiteral("Vyberte, co se má předvést: tlačítkem vpravo dole nebo v nabídce "
                              "Program");
    }
    const int count = steps(*m_current);
    if (m_ended) {
        return endedPhrase(*m_current) + ' ' + afterSteps(count);
    }
    if (count == 0) {
        return name(*m_current) + QStringLiteral(", začátek");
    }
    return name(*m_current) + QStringLiteral(", krok %1").arg(count);
}

QString WalkthroughStatus::name(Walkthrough walkthrough) {
    switch (walkthrough) {
    case Walkthrough::Construction:
        return QStringLiteral("Tvorba algoritmu");
    case Walkthrough::Listing:
        return QStringLiteral("Program v Delphi");
    case Walkthrough::Run:
        return QStringLiteral("Animovaný výpočet");
    }
    return {};
}
