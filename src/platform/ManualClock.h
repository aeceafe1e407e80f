#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <map>
#include <optional>

// A virtual clock for tests: time stands still until advance() moves it, and
// due ticks are delivered one at a time in time order (timers due at the same
// moment in the order they were armed).
class ManualClock : public Clock {
  public:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;

    std::int64_t now() const { return m_now; }
    void advance(std::int64_t ms);
    // When the timer's next tick is due, if it is armed.
    std::optional<std::int64_t> nextTick(const Timer& timer) const;

  private:
    struct Countdown {
        std::int64_t due;
        std::uint64_t order;
        int interval;
    };
    std::map<Timer*, Countdown> m_countdowns;
    std::int64_t m_now = 0;
    std::uint64_t m_armed = 0;
};
