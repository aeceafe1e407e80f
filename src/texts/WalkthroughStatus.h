#pragma once

#include "model/Walkthrough.h"

#include <QString>

#include <array>
#include <optional>

// What the status bar says of the walkthroughs: which one was started or
// stepped last, how many steps the pupils have seen it take since its start,
// and whether that last step ended it. Counts the steps itself, so it needs
// nothing of the walkthroughs but the events.
class WalkthroughStatus {
  public:
    void started(Walkthrough walkthrough);
    // One step by the walkthrough's timer or its "Krok dál"; `ended` when the
    // step finished the walkthrough.
    void stepped(Walkthrough walkthrough, bool ended);
    // One step taken back: the walkthrough is at the step before, not ended.
    void steppedBack(Walkthrough walkthrough);
    // Moved to any of its steps at once: `steps` from its start.
    void moved(Walkthrough walkthrough, int steps, bool ended);

    // The walkthrough the menu's "Krok dál" steps: the one started or
    // stepped last; none before the first start or step.
    std::optional<Walkthrough> current() const { return m_current; }
    int steps(Walkthrough walkthrough) const;
    bool ended() const { return m_ended; }
    QString text() const;

    // The walkthrough's name: the caption of its start button.
    static QString name(Walkthrough walkthrough);

  private:
    std::optional<Walkthrough> m_current;
    std::array<int, 3> m_steps{};
    bool m_ended = false;
};
