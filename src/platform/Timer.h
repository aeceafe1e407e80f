#pragma once

#include <functional>
#include <string>

class Clock;

// A timer with an enabled state, an interval in ms and a tick callback.
// Its rules:
// - starting a running timer, or setting the interval it already has,
//   changes nothing;
// - any other change of the state or the interval restarts the countdown
//   from that moment;
// - an interval of 0 never ticks.
class Timer {
  public:
    Timer(Clock& clock, int intervalMs, bool enabled, std::function<void()> onTick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    int interval() const { return m_interval; }
    void setInterval(int intervalMs);
    void setOnTick(std::function<void()> onTick) { m_onTick = std::move(onTick); }
    // The name a runaway clock reports the timer by.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // Called by the clock when the countdown runs out.
    void tick();

  private:
    void restartCountdown();

    Clock& m_clock;
    int m_interval;
    bool m_enabled;
    std::function<void()> m_onTick;
    std::string m_name = "unnamed timer";
};
