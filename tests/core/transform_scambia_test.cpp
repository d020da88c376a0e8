// "Scambia": drawing pairs of distinct groups, exchanging their states in
// the hidden model and copying the quadrant back to the display.
#include <algorithm>

#include "board_test_support.h"
#include "transform_test_support.h"

namespace lumidaro::test {
namespace {

class ScambiaTest : public TransformTest {
protected:
    // Every group a state of its own, in both grids.
    void PaintEveryGroupItsOwnState() {
        // Each of the 81 groups, at bases 1, 5, .. 321, gets back colour 0x020000 times its base,
        // fore colour and caption equal to its base. Group 9, for example, gets caption "9", so
        // every group's state differs from every other.
        for (int g = 1; g <= 321; g += 4)
            for (int k = g; k <= g + 3; ++k) PaintCell(w, k, 0x020000u * static_cast<Colour>(g), g, std::to_string(g));
        // The hidden grid is copied from the display, so the exchanges, which read lblLum2, start
        // from the same states the display shows.
        ResyncHiddenGrid(w);
    }
    // Reads each group's base cell in the hidden grid, so index p holds group 4p+1: index 2 is
    // group 9, index 3 is group 13.
    std::vector<CellState> GroupStates() {
        std::vector<CellState> out;
        for (int g = 1; g <= 321; g += 4) out.push_back({b.lblLum2(g).backColor, b.lblLum2(g).foreColor, b.lblLum2(g).caption});
        return out;
    }
    // Reads the drawn bases from lblScelta(1..24), stopping at the first empty caption.
    std::vector<int> Drawn() {
        std::vector<int> out;
        for (int k = 1; k <= 24 && !x.lblScelta(k).caption.empty(); ++k) out.push_back(std::stoi(x.lblScelta(k).caption));
        return out;
    }
    // Mode 6 in the register makes the timer tick run the Scambia step.
    void Tick() {
        x.lblTransf(0).caption = "6";
        TmrGoB_Timer(w);
    }
};

TEST_F(ScambiaTest, OnePairExchangesItsStatesAndTheListClosesItsGaps) {
    PaintEveryGroupItsOwnState();
    x.lblNScambi->caption = "1";
    const auto states = GroupStates();
    Draws({{3, 81}, {3, 80}});  // base 9, then the third of 1, 5, 13, ..
    const auto before = Cells(w);
    Tick();
    EXPECT_EQ(DrawsMade(), 2);
    // 81 bases less 2 drawn leaves 79, and lblRndCasella keeps the last draw's index, 3.
    EXPECT_EQ(Drawn(), (std::vector<int>{9, 13}));
    EXPECT_EQ(x.lblRimaste->caption, "79");
    EXPECT_EQ(x.lblCountScelte->caption, "2");
    EXPECT_EQ(x.lblRndCasella->caption, "3");
    EXPECT_EQ(ChangedCells(before, w), Join(Range(9, 12), Range(13, 16)));
    // Cells 9..12 take group 13's state (states[3]) and cells 13..16 take group 9's (states[2]).
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(b.lblLum(9 + k).backColor, states[3].back);
        EXPECT_EQ(b.lblLum2(9 + k).caption, "13");
        EXPECT_EQ(b.lblLum(13 + k).foreColor, states[2].fore);
        EXPECT_EQ(b.lblLum2(13 + k).caption, "9");
    }
    ExpectConsistentBoard();
}

TEST_F(ScambiaTest, TwelvePairsMoveTwentyFourDistinctGroupsAndKeepEveryState) {
    PaintEveryGroupItsOwnState();
    // Always the first base left: 1, 5, 9, .. 93, paired in draw order.
    auto states = GroupStates();
    Tick();
    EXPECT_EQ(DrawsMade(), 24);
    std::vector<int> expected;
    // The default of 12 pairs draws 24 bases, 1, 5, .. 93, leaving 81 - 24 = 57.
    for (int k = 0; k < 24; ++k) expected.push_back(4 * k + 1);
    EXPECT_EQ(Drawn(), expected);
    EXPECT_EQ(x.lblRimaste->caption, "57");
    EXPECT_EQ(x.lblCountScelte->caption, "24");
    const auto after = GroupStates();
    for (int p = 0; p < 81; ++p) {
        // Bases drawn in order pair up as (1,5), (9,13), ..; index p below 24 takes its partner's
        // old state, p^1, and the rest keep their own.
        const int partner = p < 24 ? (p % 2 == 0 ? p + 1 : p - 1) : p;
        EXPECT_EQ(after[static_cast<std::size_t>(p)], states[static_cast<std::size_t>(partner)]) << p;
    }

    // Any draws: the groups drawn are distinct and the states are only moved.
    unsigned seed = 11;
    for (int tick = 0; tick < 50; ++tick) {
        for (int i = 0; i < 24; ++i) {
            // A fixed-seed linear congruential sequence gives 24 values in [0, 0.999] per tick, so
            // the run repeats exactly.
            seed = seed * 1103515245u + 12345u;
            platform.randoms.push_back(static_cast<float>((seed >> 8) % 1000) / 1000.0f);
        }
        states = GroupStates();
        Tick();
        std::vector<int> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 24u);
        std::sort(drawn.begin(), drawn.end());
        // On the sorted list, adjacent_find finds no equal neighbours, so the 24 drawn bases are
        // distinct.
        ASSERT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
        auto now = GroupStates();
        // Sorting both snapshots by (back, fore, caption) compares them as multisets, which proves
        // the tick only permutes states.
        auto key = [](const CellState& s) { return std::make_tuple(s.back, s.fore, s.caption); };
        auto less = [&](const CellState& l, const CellState& r) { return key(l) < key(r); };
        std::sort(states.begin(), states.end(), less);
        std::sort(now.begin(), now.end(), less);
        ASSERT_EQ(now, states);
        ExpectConsistentBoard();
    }
}

// Every group is copied from the hidden model's base cell, swapped or not,
// to the display and to the hidden mirror cells.
TEST_F(ScambiaTest, TheQuadrantIsBroughtInLineWithTheHiddenBaseCells) {
    PaintQuadrant(1);
    // Display cells 201 and 202 and the hidden mirror cell 203 are damaged, while the hidden base
    // cell 201 keeps value 1.
    b.lblLum(201).backColor = ValueColour(4);
    b.lblLum(202).backColor = ValueColour(5);
    b.lblLum2(203).caption = "6";
    for (int k = 1; k <= 441; ++k) b.lblLum(k).caption = "q";
    x.lblNScambi->caption = "3";
    Tick();
    for (int k = 201; k <= 204; ++k) {
        EXPECT_EQ(b.lblLum(k).backColor, ValueColour(1));
        EXPECT_EQ(b.lblLum2(k).caption, "1");
        EXPECT_EQ(b.lblLum(k).caption, "q");  // the numbers are hidden
    }
    ExpectConsistentBoard();

    // With the numbers shown the display takes the hidden numbers.
    b.lblVoceOpzioni(2).caption = "Y";
    Tick();
    // The quadrant is cells 1..324, 81 groups of 4, so cell 325 keeps its "q".
    for (int k = 1; k <= 324; ++k) EXPECT_EQ(b.lblLum(k).caption, "1") << k;
    EXPECT_EQ(b.lblLum(325).caption, "q");
}

TEST_F(ScambiaTest, ThePairCountKeyStepsOneToTwelveAndADamagedCountSwapsTwelve) {
    const std::pair<const char*, const char*> steps[] = {
        {"1", "2"}, {"11", "12"}, {"12", "1"}, {"0", "1"}, {"13", "1"}, {"x", "1"}};
    for (auto [from, to] : steps) {
        x.lblNScambi->caption = from;
        lblNScambi_MouseDown(w);
        EXPECT_EQ(x.lblNScambi->caption, to) << from;
        EXPECT_EQ(x.lblNScambi->backColor, ColourPressed);
        lblNScambi_MouseUp(w);
        EXPECT_EQ(x.lblNScambi->backColor, ColourNormal);
    }
    // A stored count outside 1..12, or one that is not a number, swaps 12 pairs and leaves the
    // caption as it is.
    for (const char* stored : {"40", "0", "-3", "zz"}) {
        x.lblNScambi->caption = stored;
        // Discards the draws counted so far, so the check below counts only this tick.
        DrawsMade();
        Tick();
        EXPECT_EQ(DrawsMade(), 24) << stored;
        EXPECT_EQ(x.lblRimaste->caption, "57");
        EXPECT_EQ(x.lblNScambi->caption, stored);
    }
}

}  // namespace
}  // namespace lumidaro::test
