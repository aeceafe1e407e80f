/*
 * Turns changes of state and interval into arm and disarm calls on the clock, which calls tick
 * back when a countdown runs out. The clock is held by reference and is used in the destructor
 * too, so it must outlive the timer.
 */
#include "platform/Timer.h"

#include "platform/Clock.h"

Timer::Timer(Clock& clock, int intervalMs, bool enabled, std::function<void()> onTick)
    : m_clock(clock), m_interval(intervalMs), m_enabled(enabled), m_onTick(std::move(onTick)) {
    restartCountdown();
}

Timer::~Timer() {
    m_clock.forget(*this);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    restartCountdown();
}

void Timer::setInterval(int intervalMs) {
    if (intervalMs == m_interval) {
        return;
    }
    m_interval = intervalMs;
    restartCountdown();
}

void Timer::restartCountdown() {
    // Keeps the clock in step with both fields: a timer enabled at interval 0 is disarmed and gets
    // armed once a positive interval is set.
    if (m_enabled && m_interval > 0) {
        m_clock.arm(*this, m_interval);
    } else {
        m_clock.disarm(*this);
    }
}

void Timer::tick() {
    if (m_onTick) {
        m_onTick();
    }
}
