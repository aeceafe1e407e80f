/*
 * Drives Timer from a ManualClock, so time passes only when a test advances it and each tick falls
 * on an exact, repeatable millisecond. A test arms a timer at clock time 0, installs a handler
 * that records clock.now(), advances the clock and compares the recorded moments with the expected
 * ones. The handler must be in place before the clock moves, or the early ticks go unrecorded.
 */
#include "platform/Timer.h"
#include "platform/ManualClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class TimerTest : public ::testing::Test {
  protected:
    // Installs the recording handler. The returned vector is a copy taken before any later tick,
    // so the tests read the member ticks after advancing the clock.
    std::vector<std::int64_t> ticksOf(Timer& timer) {
        timer.setOnTick([this] { ticks.push_back(clock.now()); });
        return ticks;
    }

    ManualClock clock;
    std::vector<std::int64_t> ticks;
};

TEST_F(TimerTest, RunningTimerTicksEveryInterval) {
    Timer timer(clock, 100, true);
    ticksOf(timer);
    clock.advance(350);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300}));
}

TEST_F(TimerTest, StoppedTimerNeverTicks) {
    Timer timer(clock, 100, false);
    ticksOf(timer);
    clock.advance(1000);
    EXPECT_TRUE(ticks.empty());
}

// The two advances reach 120. A restart at 60 would put the first tick at 160, so a tick at 100
// shows that the countdown went on undisturbed.
TEST_F(TimerTest, StartingARunningTimerKeepsItsCountdown) {
    Timer timer(clock, 100, true);
    ticksOf(timer);
    clock.advance(60);
    timer.start();
    clock.advance(60);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{100});
}

TEST_F(TimerTest, SettingTheSameIntervalKeepsTheCountdown) {
    Timer timer(clock, 100, true);
    ticksOf(timer);
    clock.advance(60);
    timer.setInterval(100);
    clock.advance(60);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{100});
}

// The change at 60 drops the 40 ms that were left: ticks come at 60 + 50 = 110 and every 50 ms
// after. The advance ends at 260, and a tick due at that very moment still fires.
TEST_F(TimerTest, ANewIntervalRestartsTheCountdownFromThatMoment) {
    Timer timer(clock, 100, true);
    ticksOf(timer);
    clock.advance(60);
    timer.setInterval(50);
    clock.advance(200);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{110, 160, 210, 260}));
}

TEST_F(TimerTest, StartingAStoppedTimerCountsFromThatMoment) {
    Timer timer(clock, 100, false);
    ticksOf(timer);
    clock.advance(30);
    timer.start();
    clock.advance(150);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{130});
}

TEST_F(TimerTest, StopAndStartRestartsTheCountdown) {
    Timer timer(clock, 100, true);
    ticksOf(timer);
    clock.advance(90);
    timer.stop();
    timer.start();
    clock.advance(100);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{190});
}

TEST_F(TimerTest, IntervalZeroNeverTicks) {
    Timer timer(clock, 0, true);
    ticksOf(timer);
    clock.advance(1000);
    EXPECT_TRUE(ticks.empty());
    // The timer was never switched off, only its interval was zero, so a positive interval arms it
    // without start(): 1000 + 10 = 1010.
    timer.setInterval(10);
    clock.advance(10);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{1010});
}

// The handler changes the interval before the next countdown begins. The tick at 100 sets 30,
// giving 130; that one sets 100, giving 230; then 30 gives 260, and the next would be due at 360,
// past the end at 300.
TEST_F(TimerTest, AHandlerChangingItsOwnIntervalSetsTheNextTick) {
    Timer timer(clock, 100, true);
    timer.setOnTick([&] {
        ticks.push_back(clock.now());
        timer.setInterval(timer.interval() == 100 ? 30 : 100);
    });
    clock.advance(300);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 130, 230, 260}));
}

TEST_F(TimerTest, TimersDueTogetherTickInTheOrderTheirCountdownsBegan) {
    std::vector<char> order;
    Timer first(clock, 50, true, [&] { order.push_back('a'); });
    Timer second(clock, 100, true, [&] { order.push_back('b'); });
    clock.advance(100);
    // The second countdown began at 0, the first one's second period at 50.
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'a'}));
}

// A timer that ticks without end fails the test that advanced the clock,
// naming itself and the moment, instead of holding the suite for ever.
TEST_F(TimerTest, AClockThatRunsAwayStopsAndNamesTheTimer) {
    Timer timer(clock, 1, true);
    timer.setName("Timer6");
    ticksOf(timer);
    try {
        clock.advance(3600 * 1000);
        FAIL() << "an hour of a 1 ms timer went through";
    } catch (const std::runtime_error& runaway) {
        const std::string message = runaway.what();
        EXPECT_NE(message.find("Timer6"), std::string::npos) << message;
        // With a 1 ms interval from time 0, tick k is due at k ms, so the first tick over the
        // limit is due at the limit plus one. The handler has run exactly the limit's number of
        // times by then.
        const std::string due = std::to_string(ManualClock::tickLimitPerAdvance + 1) + " ms";
        EXPECT_NE(message.find(due), std::string::npos) << message;
    }
    EXPECT_EQ(ticks.size(), static_cast<std::size_t>(ManualClock::tickLimitPerAdvance));
}

TEST_F(TimerTest, AdvancingWhileArmedStopsAtTheLastTick) {
    Timer timer(clock, 100, true);
    Timer blink(clock, 70, true);
    timer.setOnTick([&] {
        ticks.push_back(clock.now());
        if (ticks.size() == 3) {
            timer.stop();
        }
    });
    clock.advanceWhileArmed(timer);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300}));
    EXPECT_EQ(clock.now(), 300);
    // The second timer ticks at 70, 140, 210 and 280 meanwhile without prolonging the advance; it
    // stays armed for 350 although the clock stopped at 300.
    EXPECT_EQ(clock.nextTick(blink), 350);
}

} // namespace
