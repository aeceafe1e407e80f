#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <map>
#include <optional>

// A virtual clock for tests: time stands still until advance() moves it, and
// due ticks are delivered one at a time in time order (timers due at the same
// moment in the order they were armed).
//
// A timer that ticks without end, or a walkthrough that never stops, would
// keep one advance busy for ever. No walkthrough at a test's pace comes
// near tickLimitPerAdvance ticks within one advance, so at that many the clock
// stops and throws std::runtime_error naming the timer and the time, which
// fails the test that asked.
class ManualClock : public Clock {
  public:
    static constexpr int tickLimitPerAdvance = 10'000;

    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;

    std::int64_t now() const override { return m_now; }
    void advance(std::int64_t ms);
    // Delivers every tick until the timer is no longer armed; time stays at
    // its last tick.
    void advanceWhileArmed(const Timer& timer);
    // When the timer's next tick is due, if it is armed.
    std::optional<std::int64_t> nextTick(const Timer& timer) const;

  private:
    struct Countdown {
        std::int64_t due;
        std::uint64_t order;
        int interval;
    };
    // Delivers the earliest tick due by target, counting it in ticks; false
    // when none is due. A runaway report names the awaited timer, if any.
    bool deliverNextTickBy(std::int64_t target, int& ticks, const Timer* awaited = nullptr);

    std::map<Timer*, Countdown> m_countdowns;
    std::int64_t m_now = 0;
    std::uint64_t m_armed = 0;
};
