/*
 * Gives each armed timer its own QTimer, created on first arming and kept through disarming for
 * reuse. The connection holds a reference to the timer, so forget must be called before the timer
 * is gone.
 */
#include "platform/QtClock.h"

#include "platform/Timer.h"

void QtClock::arm(Timer& timer, int intervalMs) {
    auto& carrier = m_carriers[&timer];
    if (!carrier) {
        carrier = std::make_unique<QTimer>();
        carrier->setTimerType(Qt::PreciseTimer);
        QObject::connect(carrier.get(), &QTimer::timeout, [&timer] { timer.tick(); });
    }
    carrier->start(intervalMs);
}

void QtClock::disarm(Timer& timer) {
    // A handler may stop its own timer while the QTimer is still emitting.
    const auto found = m_carriers.find(&timer);
    if (found != m_carriers.end()) {
        found->second->stop();
    }
}

void QtClock::forget(Timer& timer) {
    const auto found = m_carriers.find(&timer);
    if (found != m_carriers.end()) {
        // A handler may destroy its own timer during the emission, so the QTimer is left to the
        // event loop to delete.
        found->second.release()->deleteLater();
        m_carriers.erase(found);
    }
}
