// Helpers for the design generator's tests: scripted random picks and the
// generator settings.
#pragma once

#include <random>
#include <string>

#include "board_test_support.h"
#include "design/design.h"
#include "window_fixture.h"

namespace lumidaro::test {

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
    void pick(int n, int p) { platform.randoms.push_back((static_cast<float>(p) - 0.5f) / static_cast<float>(n)); }

    // The generator counts (1)..(6) and the bound (11).
    void counts(const char* rect, const char* rectExtra, const char* cross, const char* crossExtra,
                const char* border, const char* borderExtra, const char* singles) {
        const char* captions[] = {rect, rectExtra, cross, crossExtra, border, borderExtra};
        for (int k = 1; k <= 6; ++k) w.design.lblCrea(k).caption = captions[k - 1];
        w.design.lblCrea(11).caption = singles;
    }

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
