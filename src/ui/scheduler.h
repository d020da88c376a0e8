// One deterministic clock for every timer of the program.
//
// A timer has an interval in milliseconds and an enabled flag. Disabling and
// re-enabling it restarts its countdown; setting the interval of an enabled
// timer restarts the countdown with the new interval; enabling an enabled
// timer changes nothing; an interval of 0 never ticks. Ticks run one at a
// time, each to its end, in the order they fall due (ties in the order the
// timers were armed).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumidaro {

class Scheduler;

class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int intervalMs);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }

    void setInterval(int ms);
    void setEnabled(bool on);

    // Virtual time at which the next tick falls due; meaningful while armed.
    std::int64_t due() const { return due_; }
    bool armed() const { return enabled_ && interval_ > 0; }

    std::function<void()> onTick;

private:
    friend class Scheduler;
    void arm();

    Scheduler& scheduler_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    std::int64_t due_ = 0;
    std::uint64_t order_ = 0;  // arming sequence, breaks ties
};

class Scheduler {
public:
    std::int64_t now() const { return now_; }

    // Runs every tick that falls due up to and including time t, in order, and
    // leaves the clock at t. A tick that falls behind by a whole interval or
    // more (only possible in real time, when a tick took long) is re-armed
    // from t rather than caught up, when `skipMissed` is set.
    void advanceTo(std::int64_t t, bool skipMissed = false);
    void advanceBy(std::int64_t ms) { advanceTo(now_ + ms); }

    // The earliest due time of an armed timer, or -1 when none is armed.
    std::int64_t nextDue() const;

    const std::vector<Timer*>& timers() const { return timers_; }
    Timer* find(const std::string& name) const;

    // Called after every change of a timer's state (the front end re-arms its
    // one real timer here).
    std::function<void()> onChange;

private:
    friend class Timer;
    void add(Timer* t) { timers_.push_back(t); }
    void changed() {
        if (onChange) onChange();
    }

    std::vector<Timer*> timers_;
    std::int64_t now_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace lumidaro
