// Helpers for the design generator's tests: scripted random picks and the
// generator settings.
#pragma once

#include <initializer_list>
#include <random>
#include <string>

#include "board_test_support.h"
#include "design/design.h"
#include "window_fixture.h"

namespace lumidaro::test {

// Makes the next RandomPick(n) give p, the clock standing at minute 0,
// second 0.
inline void Pick(FakePlatform& platform, int n, int p) {
    platform.randoms.push_back((static_cast<float>(p) - 0.5f) / static_cast<float>(n));
}

// The generator counts (1)..(6) and the bound (11), in this order.
inline void SetCounts(MainWindow& w, std::initializer_list<const char*> captions) {
    const int keys[7] = {1, 2, 3, 4, 5, 6, 11};
    int k = 0;
    for (const char* c : captions) w.design.lblCrea(keys[k++]).caption = c;
}

// A window of its own whose random picks a test scripts.
struct ScriptedWindow {
    FakePlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
    ScriptedWindow() { platform.time.minute = platform.time.second = 0; }
    void pick(int n, int p) { Pick(platform, n, p); }
};

class DesignTest : public WindowTest {
protected:
    DesignTest() {
        platform.time.minute = 0;
        platform.time.second = 0;
        // The next Break's values in colours of their own, so that a test
        // sees which set a picture was drawn in.
        for (int k = 0; k <= 6; ++k) {
            w.breaks.lblValoreB(k).backColor = 0x100000u + static_cast<Colour>(k);
            w.breaks.lblValoreB(k).foreColor = 0x200000u + static_cast<Colour>(k);
        }
    }

    // Makes the next RandomPick(n) give p (the clock stands at minute 0,
    // second 0).
    void pick(int n, int p) { Pick(platform, n, p); }
    void counts(std::initializer_list<const char*> captions) { SetCounts(w, captions); }

    // Feeds n pseudo-random values of one seed.
    void seed(unsigned s, int n = 4000) {
        std::mt19937 gen(s);
        std::uniform_real_distribution<float> u(0.0f, 0.999f);
        platform.randoms.clear();
        for (int k = 0; k < n; ++k) platform.randoms.push_back(u(gen));
    }

    const Element& value(int k) const { return w.board.lblValore(k); }
    const Element& valueB(int k) const { return w.breaks.lblValoreB(k); }
};

}  // namespace lumidaro::test
