// One whole Break of every effect through the engine on virtual time: the
// start value, one step per tick, the board it leaves and the end tick.
#include <gtest/gtest.h>

#include <string>

#include "app/run_control.h"
#include "board/board.h"
#include "break_test_support.h"
#include "breaks/break_engine.h"
#include "breaks/breaks.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

constexpr int kStepMs = 100;

struct RunCase {
    int effect;
    bool coloured;
    bool out;
    bool animationRunning;  // the end then restarts the animation at once
};

std::string RunName(const ::testing::TestParamInfo<RunCase>& info) {
    const RunCase& c = info.param;
    return "E" + std::to_string(c.effect) + (c.coloured ? "Coloured" : "Plain") + (c.out ? "Out" : "In") +
           (c.animationRunning ? "Running" : "");
}

class BreakRun : public WindowTest, public ::testing::WithParamInterface<RunCase> {
protected:
    // The panel with only this effect selected, its direction and family,
    // no pause, no repeat, and a coloured Break ending in its colour.
    void SetUp() override {
        const RunCase& c = GetParam();
        Breaks& b = w.breaks;
        for (int i = 1; i <= 12; ++i) b.lblBreakMode(i).backColor = i == c.effect ? ColourSelected : ColourNormal;
        b.lblBreakMode(kBreakCount).caption = "1";
        b.lblBreakMode(kBreakOrder).caption = "Rnd";
        b.lblBreakMode(kBreakDirection).caption = c.out ? "Out" : "In";
        b.lblBreakMode(kBreakColourMode).caption = c.coloured ? "U" : "N";
        b.lblBreakMode(kBreakOptionD).backColor = ColourNormal;
        b.lblBreakMode(kBreakPause).caption = "0";
        b.lblBreakMode(kBreakRepeat).backColor = ColourNormal;
        b.lblTmrBreak(0).caption = std::to_string(kStepMs);
        for (int k = 0; k <= 6; ++k) w.board.lblValore(k).backColor = 0xA00000u + static_cast<Colour>(k);
        // An old picture on the display and another in the hidden model,
        // every cell a colour of its own in both; a plain Break's start
        // draws its next picture over the hidden one.
        for (int i = 1; i <= 441; ++i) {
            w.board.lblLum(i).backColor = 0x100000u + static_cast<Colour>(i);
            w.board.lblLum2(i).backColor = 0x200000u + static_cast<Colour>(i);
            w.board.lblLum2(i).foreColor = 0x300000u + static_cast<Colour>(i);
        }
        if (c.animationRunning) w.app.cmdGoTimer->backColor = ColourRunning;
    }
};

// N + 1 ticks: N steps, each lowering the counter, then the end. After the
// N-th step the board shows the whole next picture (plain) or the chosen
// value everywhere with the hidden model level with it (coloured).
TEST_P(BreakRun, RunsToTheEndInStepsPlusOneTicks) {
    const RunCase& c = GetParam();
    const ExpectedEffect& e = kExpectedEffects[c.effect - 1];
    Breaks& b = w.breaks;

    Command7_Click(w);
    ASSERT_EQ(b.lblBreakMode(kBreakCurrent).caption, std::to_string(e.number));
    EXPECT_EQ(b.lblBreak->caption, std::to_string(e.steps + 1)) << e.name;
    EXPECT_EQ(b.lblBreakMode(kBreakTextLine).caption,
              e.number == 12 ? std::string(e.name) : std::string(e.name) + (c.out ? " (Out)" : " (In)"));

    for (int j = 1; j <= e.steps; ++j) {
        scheduler.advanceBy(kStepMs);
        ASSERT_TRUE(b.TmrBreak.enabled()) << e.name << " tick " << j;
        ASSERT_EQ(b.lblBreak->caption, std::to_string(e.steps + 1 - j)) << e.name;
    }
    EXPECT_TRUE(HiddenEqualsDisplay(w)) << e.name;
    if (c.coloured) {
        const Colour chosen = w.board.lblValore(std::stoi(b.lblColSCelto->caption)).backColor;
        for (int i = 1; i <= 441; ++i) ASSERT_EQ(w.board.lblLum(i).backColor, chosen) << e.name << " cell " << i;
    }

    scheduler.advanceBy(kStepMs);
    EXPECT_FALSE(b.TmrBreak.enabled()) << e.name;
    EXPECT_EQ(b.lblBreak->caption, "1");
    EXPECT_EQ(b.lblBreakMode(c.effect).backColor, ColourSelected);
    if (c.animationRunning) {
        // The restart's "Back" snapshot holds the board the steps left.
        EXPECT_TRUE(AnimationRunning(w));
        for (int i = 1; i <= 441; ++i) {
            ASSERT_EQ(w.board.lblLum2(441 + i).backColor, w.board.lblLum(i).backColor) << e.name << " cell " << i;
            ASSERT_EQ(w.board.lblLum2(441 + i).foreColor, w.board.lblLum(i).foreColor) << e.name << " cell " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, BreakRun,
                         ::testing::Values(RunCase{1, false, false, false}, RunCase{2, true, true, false},
                                           RunCase{3, false, true, false}, RunCase{4, true, false, false},
                                           RunCase{5, false, false, false}, RunCase{6, true, true, false},
                                           RunCase{7, true, false, true}, RunCase{7, false, true, false},
                                           RunCase{8, false, true, false}, RunCase{9, true, false, false},
                                           RunCase{10, false, true, false}, RunCase{11, true, true, false},
                                           RunCase{11, false, false, false}, RunCase{12, true, false, false}),
                         RunName);

}  // namespace
}  // namespace lumidaro::test
