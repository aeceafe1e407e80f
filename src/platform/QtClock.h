#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <memory>

// The program's clock: each Timer is carried by a precise QTimer that
// delivers its ticks through the event loop.
class QtClock : public Clock {
  public:
    QtClock() { m_started.start(); }

    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;
    void forget(Timer& timer) override;
    std::int64_t now() const override { return m_started.elapsed(); }

  private:
    QElapsedTimer m_started;
    std::map<Timer*, std::unique_ptr<QTimer>> m_carriers;
};
