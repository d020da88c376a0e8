// A window on virtual time for the Break engine's tests: scripted random
// picks, tick counts per timer, and a panel set up for one known effect.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/main_window.h"
#include "app/run_control.h"
#include "breaks/break_engine.h"
#include "fake_platform.h"

namespace lumidaro::test {

struct BreakRig {
    FakePlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
    std::map<std::string, int> ticks;

    BreakRig() {
        // At minute 0, second 0 the pick of 1..n is floor(n * r) + 1.
        platform.time.minute = 0;
        platform.time.second = 0;
        for (Timer* t : scheduler.timers())
            t->onTick = [this, t, old = t->onTick] {
                ++ticks[t->name()];
                if (old) old();
            };
    }

    Element& mode(int i) { return w.breaks.lblBreakMode(i); }

    // The next RandomPick(n) returns `pick`.
    void script(int n, int pick) { platform.randoms.push_back((static_cast<float>(pick) - 0.5f) / n); }

    // Only effect n selected, taken in sequence, in a fixed direction and
    // colour mode ("U", "C" or "N"), with no pause and no repeat.
    void only(int n, const char* colourMode = "U", const char* direction = "Out") {
        for (int i = 1; i <= 12; ++i) mode(i).backColor = i == n ? ColourSelected : ColourNormal;
        mode(0).caption = "1";
        mode(24).caption = "Seq";
        mode(25).caption = std::to_string(n == 1 ? 12 : n - 1);
        mode(18).caption = colourMode;
        mode(14).caption = direction;
    }

    // Runs the step clock until the Break ends; its number of ticks.
    int runToEnd(int limit = 100) {
        const int before = ticks["TmrBreak"];
        for (int i = 0; i < limit && w.breaks.TmrBreak.enabled(); ++i) scheduler.advanceTo(w.breaks.TmrBreak.due());
        return ticks["TmrBreak"] - before;
    }

    bool running() { return w.app.cmdGoTimer->backColor == ColourRunning; }
};

}  // namespace lumidaro::test
