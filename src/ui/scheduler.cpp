/*
 * Implements the timer rules stated in the header. Arming stamps a timer with the clock plus its
 * interval and a fresh sequence number. advanceTo then keeps running the earliest due armed timer,
 * re-arming it before its handler runs so the handler can change it.
 */
#include "ui/scheduler.h"

namespace lumidaro {

Timer::Timer(Scheduler& scheduler, std::string name, int intervalMs)
    : scheduler_(scheduler), name_(std::move(name)), interval_(intervalMs) {
    scheduler_.add(this);
}

void Timer::arm() {
    due_ = scheduler_.now_ + interval_;
    // A fresh, larger sequence number puts this timer after every timer armed earlier that falls
    // due at the same time.
    order_ = ++scheduler_.sequence_;
}

void Timer::setInterval(int ms) {
    // Negative intervals become 0, which armed() treats as never ticking.
    interval_ = ms < 0 ? 0 : ms;
    if (enabled_) arm();
    scheduler_.changed();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) arm();
    scheduler_.changed();
}

std::int64_t Scheduler::nextDue() const {
    std::int64_t best = -1;
    for (const Timer* t : timers_)
        if (t->armed() && (best < 0 || t->due_ < best)) best = t->due_;
    return best;
}

Timer* Scheduler::find(const std::string& name) const {
    for (Timer* t : timers_)
        if (t->name() == name) return t;
    return nullptr;
}

void Scheduler::advanceTo(std::int64_t t, bool skipMissed) {
    for (;;) {
        Timer* next = nullptr;
        for (Timer* timer : timers_) {
            if (!timer->armed() || timer->due_ > t) continue;
            if (!next || timer->due_ < next->due_ ||
                (timer->due_ == next->due_ && timer->order_ < next->order_))
                next = timer;
        }
        if (!next) break;
        if (next->due_ > now_) now_ = next->due_;
        // The next countdown starts at this tick; the handler may restart it.
        std::int64_t following = next->due_ + next->interval_;
        // Example: interval 100, due 100, t 350 gives following 200, which is not past 350, so the
        // next tick moves to 450.
        if (skipMissed && following <= t) following = t + next->interval_;
        next->due_ = following;
        next->order_ = ++sequence_;
        if (next->onTick) next->onTick();
    }
    if (t > now_) now_ = t;
}

}  // namespace lumidaro
