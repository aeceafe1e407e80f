#pragma once

#include "platform/Clock.h"

#include <QTimer>

#include <map>
#include <memory>

// The program's clock: each Timer is carried by a precise QTimer that
// delivers its ticks through the event loop.
class QtClock : public Clock {
  public:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;
    void forget(Timer& timer) override;

  private:
    std::map<Timer*, std::unique_ptr<QTimer>> m_carriers;
};
