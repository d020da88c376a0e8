// Helpers for the tests of timer B's modes: scripted draws, a picture with
// known colours, and the checks every tick must pass.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/cells.h"
#include "transform/mode_support.h"
#include "window_fixture.h"

namespace lumidaro::test {

class TransformTest : public WindowTest {
protected:
    Transform& x = w.transform;
    Board& b = w.board;

    TransformTest() {
        // The clock adds nothing to a draw, so a scripted value is exact.
        platform.time.minute = 0;
        platform.time.second = 0;
    }

    // The next RandomPick(n) returns v.
    void Draw(int v, int n) { platform.randoms.push_back((static_cast<float>(v) - 0.5f) / static_cast<float>(n)); }
    void Draws(std::initializer_list<std::pair<int, int>> draws) {
        for (auto [v, n] : draws) Draw(v, n);
    }
    // Draws made since the last call.
    int DrawsMade() {
        const int n = platform.randomDraws - seen_;
        seen_ = platform.randomDraws;
        return n;
    }

    // Paints group g (any base) in colour value v, display and hidden model.
    void PaintGroupValue(int g, int v) {
        const Element& value = b.lblValore(v);
        for (int k = g; k <= g + 3; ++k) PaintCell(w, k, value.backColor, value.foreColor, value.caption);
    }
    // Every quadrant group in value `v`, the whole hidden model in step.
    void PaintQuadrant(int v) {
        for (int g = 1; g <= 321; g += 4) PaintGroupValue(g, v);
        ResyncHiddenGrid(w);
    }
    Colour ValueColour(int v) const { return b.lblValore(v).backColor; }
    Colour Shown(int g) const { return b.lblLum(g).backColor; }

    // The hidden model shows what the display shows, and every group's
    // mirror cells show its base cell.
    void ExpectConsistentBoard() {
        for (int i = 1; i <= 441; ++i) {
            ASSERT_EQ(b.lblLum2(i).backColor, b.lblLum(i).backColor) << "cell " << i;
            ASSERT_EQ(b.lblLum2(i).foreColor, b.lblLum(i).foreColor) << "cell " << i;
        }
        for (int g = 1; g <= 321; g += 4)
            for (int k = 1; k <= 3; ++k) {
                ASSERT_EQ(b.lblLum(g + k).backColor, b.lblLum(g).backColor) << "group " << g;
                ASSERT_EQ(b.lblLum2(g + k).caption, b.lblLum2(g).caption) << "group " << g;
            }
    }

private:
    int seen_ = 0;
};

}  // namespace lumidaro::test
