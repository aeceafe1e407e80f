#include "texts/WalkthroughStatus.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

std::size_t indexOf(Walkthrough walkthrough) {
    return static_cast<std::size_t>(walkthrough);
}

// The verb agrees with the name: "Tvorba algoritmu" is feminine.
QString endedPhrase(Walkthrough walkthrough) {
    switch (walkthrough) {
    case Walkthrough::Construction:
        return QCoreApplication::translate("WalkthroughStatus", "Tvorba algoritmu skončila");
    case Walkthrough::Listing:
        return QCoreApplication::translate("WalkthroughStatus", "Program v Delphi skončil");
    case Walkthrough::Run:
        return QCoreApplication::translate("WalkthroughStatus", "Animovaný výpočet skončil");
    }
    return {};
}

// The construction's last step draws nothing: it ends the walkthrough one
// step after the finished chart was shown, so the pupils never see it as a
// step of its own, and it is not counted.
bool endsWithoutAStepOfItsOwn(Walkthrough walkthrough) {
    return walkthrough == Walkthrough::Construction;
}

QString afterSteps(int steps) {
    //: Follows "... ended": after n steps.
    return QCoreApplication::translate("WalkthroughStatus", "po %n krocích", nullptr, steps);
}

} // namespace

void WalkthroughStatus::started(Walkthrough walkthrough) {
    m_current = walkthrough;
    m_steps[indexOf(walkthrough)] = 0;
    m_ended = false;
}

void WalkthroughStatus::stepped(Walkthrough walkthrough, bool ended) {
    m_current = walkthrough;
    if (!ended || !endsWithoutAStepOfItsOwn(walkthrough)) {
        ++m_steps[indexOf(walkthrough)];
    }
    m_ended = ended;
}

void WalkthroughStatus::steppedBack(Walkthrough walkthrough) {
    const bool backFromAnUncountedEnd =
        m_ended && m_current == walkthrough && endsWithoutAStepOfItsOwn(walkthrough);
    m_current = walkthrough;
    int& steps = m_steps[indexOf(walkthrough)];
    if (!backFromAnUncountedEnd) {
        steps = std::max(0, steps - 1);
    }
    m_ended = false;
}

void WalkthroughStatus::moved(Walkthrough walkthrough, int steps, bool ended) {
    m_current = walkthrough;
    m_steps[indexOf(walkthrough)] = steps;
    m_ended = ended;
}

int WalkthroughStatus::steps(Walkthrough walkthrough) const {
    return m_steps[indexOf(walkthrough)];
}

QString WalkthroughStatus::text() const {
    if (!m_current) {
        return QCoreApplication::translate(
            "WalkthroughStatus",
            "Vyberte, co se má předvést: tlačítkem vpravo dole nebo v nabídce Program");
    }
    const int count = steps(*m_current);
    if (m_ended) {
        return endedPhrase(*m_current) + ' ' + afterSteps(count);
    }
    if (count == 0) {
        //: After a walkthrough's name: it has just started.
        return name(*m_current) + QCoreApplication::translate("WalkthroughStatus", ", začátek");
    }
    //: After a walkthrough's name: the number of the step it has taken last.
    return name(*m_current) +
           QCoreApplication::translate("WalkthroughStatus", ", krok %1").arg(count);
}

QString WalkthroughStatus::name(Walkthrough walkthrough) {
    switch (walkthrough) {
    case Walkthrough::Construction:
        return QCoreApplication::translate("TForm1", "Tvorba algoritmu");
    case Walkthrough::Listing:
        return QCoreApplication::translate("TForm1", "Program v Delphi");
    case Walkthrough::Run:
        return QCoreApplication::translate("TForm1", "Animovaný výpočet");
    }
    return {};
}
