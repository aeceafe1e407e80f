/*
 * Runs timers on a virtual time that moves only while an advance is under way. Both advance
 * methods repeatedly deliver the earliest due tick, setting the time to that tick before its
 * handler runs. Handlers may arm or disarm timers, so the countdowns are searched afresh for each
 * tick.
 */
#include "platform/ManualClock.h"

#include "platform/Timer.h"

#include <stdexcept>
#include <string>

void ManualClock::arm(Timer& timer, int intervalMs) {
    // Arming again replaces the old countdown, and the growing order number puts the timer behind
    // others due at the same moment.
    m_countdowns[&timer] = {m_now + intervalMs, m_armed++, intervalMs};
}

void ManualClock::disarm(Timer& timer) {
    m_countdowns.erase(&timer);
}

std::optional<std::int64_t> ManualClock::nextTick(const Timer& timer) const {
    const auto found = m_countdowns.find(const_cast<Timer*>(&timer));
    if (found == m_countdowns.end()) {
        return std::nullopt;
    }
    return found->second.due;
}

void ManualClock::advance(std::int64_t ms) {
    const std::int64_t target = m_now + ms;
    int ticks = 0;
    // With a 10 ms timer armed at 0, advance(25) ticks at 10 and 20, ends at 25 and leaves the
    // next tick due at 30.
    while (deliverNextTickBy(target, ticks)) {
    }
    m_now = target;
}

void ManualClock::advanceWhileArmed(const Timer& timer) {
    int ticks = 0;
    while (const auto due = nextTick(timer)) {
        // Another timer may be due earlier and tick instead, so the awaited timer's due time is
        // read again each round.
        deliverNextTickBy(*due, ticks, &timer);
    }
}

bool ManualClock::deliverNextTickBy(std::int64_t target, int& ticks, const Timer* awaited) {
    auto earliest = m_countdowns.end();
    for (auto it = m_countdowns.begin(); it != m_countdowns.end(); ++it) {
        const Countdown& c = it->second;
        if (c.due <= target &&
            (earliest == m_countdowns.end() || c.due < earliest->second.due ||
             (c.due == earliest->second.due && c.order < earliest->second.order))) {
            earliest = it;
        }
    }
    if (earliest == m_countdowns.end()) {
        return false;
    }
    Timer* timer = earliest->first;
    Countdown& countdown = earliest->second;
    if (++ticks > tickLimitPerAdvance) {
        throw std::runtime_error(
            "the virtual clock ran away: " + timer->name() + " (interval " +
            std::to_string(countdown.interval) + " ms) was due at " +
            std::to_string(countdown.due) + " ms after " + std::to_string(tickLimitPerAdvance) +
            " ticks within one advance" +
            (awaited != nullptr ? ", waiting for " + awaited->name() + " to stop" : std::string()));
    }
    m_now = countdown.due;
    // The next period starts now; the handler may still change it.
    countdown.due += countdown.interval;
    // The countdown is updated before the tick, because the handler may disarm the timer and so
    // erase the entry this reference points to.
    countdown.order = m_armed++;
    timer->tick();
    return true;
}
