#include "platform/QtClock.h"
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The program's own clock on Qt's event loop. These are the only tests that
// wait on the wall clock: what they check is how QTimer carries a Timer.
// Ticks may come late on a busy machine but never early, so every check is a
// lower bound or waits generously.

namespace {

constexpr int patienceMs = 5000;

class QtClockTest : public ::testing::Test {
  protected:
    void SetUp() override { sinceStart.start(); }

    void record(Timer& timer) {
        timer.setOnTick([this] { ticks.push_back(sinceStart.elapsed()); });
    }

    bool waitForTicks(std::size_t count) {
        return QTest::qWaitFor([&] { return ticks.size() >= count; }, patienceMs);
    }

    QtClock clock;
    QElapsedTimer sinceStart;
    std::vector<qint64> ticks;
};

TEST_F(QtClockTest, AStoppedTimerDoesNotTickPastItsInterval) {
    Timer timer(clock, 20, true);
    timer.setOnTick([&] {
        ticks.push_back(sinceStart.elapsed());
        timer.stop();
    });
    ASSERT_TRUE(waitForTicks(1));
    QTest::qWait(150);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(QtClockTest, ANewIntervalRestartsTheCountdown) {
    Timer timer(clock, 200, true);
    record(timer);
    QTest::qWait(100);
    const qint64 changedAt = sinceStart.elapsed();
    ASSERT_TRUE(ticks.empty()) << "the first tick came before its interval";
    timer.setInterval(150);
    ASSERT_TRUE(waitForTicks(1));
    EXPECT_GE(ticks.front(), changedAt + 150 - 1);
}

// The unchanged interval keeps its countdown: the tick comes when first due,
// long before a restarted countdown would end.
TEST_F(QtClockTest, TheSameIntervalOrAStartOfARunningTimerKeepsTheCountdown) {
    Timer timer(clock, 400, true);
    record(timer);
    QTest::qWait(300);
    const qint64 keptAt = sinceStart.elapsed();
    if (!ticks.empty()) {
        GTEST_SKIP() << "the event loop was held past the whole interval";
    }
    timer.setInterval(400);
    timer.start();
    ASSERT_TRUE(waitForTicks(1));
    EXPECT_LT(ticks.front(), keptAt + 400) << "the countdown restarted at " << keptAt << " ms";
}

TEST_F(QtClockTest, IntervalZeroNeverTicks) {
    Timer timer(clock, 0, true);
    record(timer);
    QTest::qWait(100);
    timer.stop();
    timer.start();
    QTest::qWait(100);
    EXPECT_TRUE(ticks.empty());
}

} // namespace
