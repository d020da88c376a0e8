/*
 * Checks how a Scheduler fires Timers on virtual time moved forward by advanceTo. It covers ticks
 * at each interval, a countdown that restarts on re-enable or on an interval change, no ticks at
 * interval zero, the order of ticks due together, and skipping ticks that were missed. Each test
 * gets a fresh fixture with its own Scheduler and log. record makes a timer append "name@now" to
 * the log, so each expected vector reads as a timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/scheduler.h"

namespace lumidaro::test {
namespace {

struct Clock : ::testing::Test {
    Scheduler s;
    std::vector<std::string> log;
    void record(Timer& t) {
        // The lambda holds t by reference, so the timer must outlive every tick. The string pairs
        // the timer's name with the scheduler time at the moment the callback runs.
        t.onTick = [this, &t] { log.push_back(t.name() + "@" + std::to_string(s.now())); };
    }
};

TEST_F(Clock, EnabledTimerTicksEveryInterval) {
    Timer a(s, "A", 100);
    record(a);
    a.setEnabled(true);
    s.advanceTo(350);
    EXPECT_EQ(log, (std::vector<std::string>{"A@100", "A@200", "A@300"}));
    EXPECT_EQ(s.now(), 350);
}

TEST_F(Clock, DisableAndEnableRestartsTheCountdown) {
    Timer a(s, "A", 100);
    record(a);
    a.setEnabled(true);
    s.advanceTo(80);
    a.setEnabled(false);
    a.setEnabled(true);
    s.advanceTo(250);
    // Re-enabled at 80, the countdown starts again: 80 + 100 = 180, and the tick that was due at
    // 100 never comes.
    EXPECT_EQ(log, (std::vector<std::string>{"A@180"}));
}

TEST_F(Clock, EnablingAnEnabledTimerChangesNothing) {
    Timer a(s, "A", 100);
    record(a);
    a.setEnabled(true);
    s.advanceTo(80);
    a.setEnabled(true);
    s.advanceTo(100);
    // The second enable at 80 does not restart the countdown, so the tick stays at 100 instead of
    // moving to 180.
    EXPECT_EQ(log, (std::vector<std::string>{"A@100"}));
}

TEST_F(Clock, SettingTheIntervalRestartsAnEnabledTimerOnly) {
    Timer a(s, "A", 100), b(s, "B", 100);
    record(a);
    record(b);
    a.setEnabled(true);
    s.advanceTo(80);
    a.setInterval(50);  // restarts at 80: next tick at 130
    b.setInterval(30);  // disabled: nothing runs
    s.advanceTo(200);
    EXPECT_EQ(log, (std::vector<std::string>{"A@130", "A@180"}));
    b.setEnabled(true);
    s.advanceTo(230);
    EXPECT_EQ(log.back(), "B@230");
}

TEST_F(Clock, IntervalZeroNeverTicks) {
    Timer a(s, "A", 0);
    record(a);
    a.setEnabled(true);
    s.advanceTo(100000);
    EXPECT_TRUE(log.empty());
    // With nothing armed, nextDue answers -1.
    EXPECT_EQ(s.nextDue(), -1);
    a.setInterval(10);
    s.advanceTo(100020);
    // The timer is still enabled, so setInterval(10) at 100000 arms it: ticks come at 100010 and
    // 100020.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Clock, TicksRunInDueOrderAndATickCanRestartAnotherTimer) {
    Timer a(s, "A", 30), b(s, "B", 50);
    record(b);
    a.onTick = [&] {
        log.push_back("A@" + std::to_string(s.now()));
        a.setEnabled(false);
        b.setInterval(50);  // B restarts from A's tick
    };
    a.setEnabled(true);
    b.setEnabled(true);
    s.advanceTo(200);
    // A's tick at 30 restarts B, so B first ticks at 30 + 50 = 80 rather than 50; A, now disabled,
    // never ticks again.
    EXPECT_EQ(log, (std::vector<std::string>{"A@30", "B@80", "B@130", "B@180"}));
}

TEST_F(Clock, TimersDueTogetherTickInTheOrderTheyWereArmed) {
    Timer a(s, "A", 100), b(s, "B", 100);
    record(a);
    record(b);
    b.setEnabled(true);
    a.setEnabled(true);
    s.advanceTo(100);
    // B was armed first, so it ticks first even though both are due at 100.
    EXPECT_EQ(log, (std::vector<std::string>{"B@100", "A@100"}));
}

TEST_F(Clock, RealTimeSkipsTicksItFellBehindOn) {
    Timer a(s, "A", 10);
    record(a);
    a.setEnabled(true);
    s.advanceTo(95, /*skipMissed=*/true);
    // One tick at its due time, then re-armed from the present.
    EXPECT_EQ(log, (std::vector<std::string>{"A@10"}));
    // 105 is the advance target 95 plus one interval of 10.
    EXPECT_EQ(a.due(), 105);
}

}  // namespace
}  // namespace lumidaro::test
