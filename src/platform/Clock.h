#pragma once

#include <cstdint>

class Timer;

// What a Timer runs on: something that delivers a timer's ticks every
// interval, counting from the moment it is armed.
class Clock {
  public:
    virtual ~Clock() = default;

    // (Re)starts the countdown of the timer: its next tick comes interval ms
    // from now, then one every interval ms.
    virtual void arm(Timer& timer, int intervalMs) = 0;
    // Stops the timer's ticks.
    virtual void disarm(Timer& timer) = 0;
    // The timer is going away: forget it altogether.
    virtual void forget(Timer& timer) { disarm(timer); }
    // The time in milliseconds since the clock began, for measuring how long
    // something took on the same time the timers run on.
    virtual std::int64_t now() const = 0;
};
