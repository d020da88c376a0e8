// "Traccia": the neighbour lists, dropping the neighbours in the current
// colour, the move to a free neighbour and the recolouring at a dead end.
#include <cstdlib>

#include "board_test_support.h"
#include "transform_test_support.h"

namespace lumidaro::test {
namespace {

class TracciaTest : public TransformTest {
protected:
    std::vector<std::string> Entries(const ElementArray& a, int lo, int hi) {
        std::vector<std::string> out;
        for (int k = lo; k <= hi; ++k) out.push_back(a(k).caption);
        return out;
    }
    void Current(int cell) {
        x.lblCasScelta->caption = std::to_string(cell);
        ComputeTracciaSuccessors(w);
    }
    void Tick() {
        x.lblTransf(0).caption = "4";
        TmrGoB_Timer(w);
    }
};

TEST_F(TracciaTest, NeighboursAreListedClockwiseInsideTheQuadrant) {
    struct Case {
        int cell;
        std::vector<std::string> list;  // count, then the four entries
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {1, {"2", "5", "37", "", ""}, {"4", "36", "", ""}},
        {33, {"2", "69", "29", "", ""}, {"36", "-4", "", ""}},
        {321, {"2", "317", "285", "", ""}, {"-4", "-36", "", ""}},
        {289, {"2", "253", "293", "", ""}, {"-36", "4", "", ""}},
        {17, {"3", "21", "53", "13", ""}, {"4", "36", "-4", ""}},
        {141, {"3", "177", "137", "105", ""}, {"36", "-4", "-36", ""}},
        {305, {"3", "301", "269", "309", ""}, {"-4", "-36", "4", ""}},
        {145, {"3", "109", "149", "181", ""}, {"-36", "4", "36", ""}},
        {161, {"4", "125", "165", "197", "157"}, {"-36", "4", "36", "-4"}},
        {65, {"4", "29", "69", "101", "61"}, {"-36", "4", "36", "-4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Current(c.cell);
        EXPECT_EQ(Entries(x.lblSuccessive, 0, 4), c.list);
        EXPECT_EQ(Entries(x.lblDirez, 1, 4), c.steps);
    }
}

TEST_F(TracciaTest, NeighboursInTheCurrentColourAreDroppedAndTheRestPacked) {
    PaintQuadrant(2);
    PaintGroupValue(161, 1);
    PaintGroupValue(125, 1);
    PaintGroupValue(197, 1);
    Current(161);
    DropPaintedSuccessors(w);
    EXPECT_EQ(Entries(x.lblSuccessive, 0, 4), (std::vector<std::string>{"2", "", "165", "", "157"}));
    EXPECT_EQ(Entries(x.lblDirez, 1, 4), (std::vector<std::string>{"", "4", "", "-4"}));
    EXPECT_EQ(Entries(x.lblSuccessiveB, 1, 4), (std::vector<std::string>{"165", "157", "", ""}));
    EXPECT_EQ(Entries(x.lblDirezB, 1, 4), (std::vector<std::string>{"4", "-4", "", ""}));
    EXPECT_EQ(x.lblRisistema->caption, "2");
}

// A move spreads the hidden colours of the current cell, while the test of
// a free neighbour looks at the display.
TEST_F(TracciaTest, TheTrailMovesToAFreeNeighbourDrawnInListOrder) {
    struct Case {
        std::vector<int> sameColour;  // neighbours of 161 in its display colour
        int drawn;                    // 0: no draw
        int n;
        int target;
    };
    const Case cases[] = {
        {{}, 1, 4, 125},          {{}, 4, 4, 157},       {{125, 197}, 2, 2, 157},
        {{125}, 1, 3, 165},       {{125, 165, 157}, 0, 0, 197},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        PaintQuadrant(2);
        PaintGroupValue(161, 5);
        for (int k = 161; k <= 164; ++k) b.lblLum(k).backColor = ValueColour(1);
        for (int g : c.sameColour) PaintGroupValue(g, 1);
        b.lblVoceOpzioni(2).caption = "Y";
        Current(161);
        if (c.drawn) Draw(c.drawn, c.n);
        DrawsMade();
        const auto before = Cells(w);
        Tick();
        EXPECT_EQ(DrawsMade(), c.drawn ? 1 : 0);
        if (c.drawn) EXPECT_EQ(x.lblRndPoss->caption, std::to_string(c.drawn));
        EXPECT_EQ(x.lblCasScelta->caption, std::to_string(c.target));
        EXPECT_EQ(ChangedCells(before, w), Range(c.target, c.target + 3));
        for (int k = c.target; k <= c.target + 3; ++k) {
            EXPECT_EQ(b.lblLum(k).backColor, ValueColour(5));
            EXPECT_EQ(b.lblLum(k).caption, "5");
            EXPECT_EQ(b.lblLum2(k).caption, "5");
        }
        // The list is the new current cell's, not yet filtered.
        EXPECT_EQ(x.lblSuccessive(0).caption, "4");
        EXPECT_EQ(x.lblSuccessive(1).caption, std::to_string(c.target - 36));
    }
}

TEST_F(TracciaTest, ADeadEndTakesANewValueAmongTheFirstFourAndStays) {
    PaintQuadrant(1);
    Current(161);
    // Value 1 is the current colour: drawn again, then value 3.
    Draws({{2, 4}, {4, 4}});
    const auto before = Cells(w);
    Tick();
    EXPECT_EQ(DrawsMade(), 2);
    EXPECT_EQ(x.lblRndColor->caption, "3");
    EXPECT_EQ(x.lblCasScelta->caption, "161");
    EXPECT_EQ(ChangedCells(before, w), Range(161, 164));
    EXPECT_EQ(Shown(161), ValueColour(3));
    EXPECT_EQ(b.lblLum2(161).caption, "3");
    // Its neighbours in the old colour are free again.
    Draw(1, 4);
    Tick();
    EXPECT_EQ(x.lblCasScelta->caption, "125");
    EXPECT_EQ(Shown(125), ValueColour(3));

    // A cell in a colour none of values 0..3 shows: the first draw stands.
    PaintQuadrant(6);
    Current(161);
    Draw(1, 4);
    DrawsMade();
    Tick();
    EXPECT_EQ(DrawsMade(), 1);
    EXPECT_EQ(Shown(161), ValueColour(0));

    // Thirty draws of the current colour: the group is painted in it.
    PaintQuadrant(2);
    Current(161);
    platform.fallbackRandom = 2.5f / 4;
    DrawsMade();
    Tick();
    EXPECT_EQ(DrawsMade(), 30);
    EXPECT_EQ(x.lblRndColor->caption, "2");
    EXPECT_EQ(Shown(161), ValueColour(2));
}

// The design list belongs to cell 65, not to the design cell 161: the first
// tick tests those four cells against cell 161's colour.
TEST_F(TracciaTest, TheFirstTickAfterStartUpUsesTheDesignList) {
    PaintQuadrant(0);
    PaintGroupValue(69, 4);
    PaintGroupValue(61, 4);
    Draw(2, 2);
    Tick();
    EXPECT_EQ(x.lblCasScelta->caption, "61");
    EXPECT_EQ(Shown(61), ValueColour(0));
    EXPECT_EQ(Entries(x.lblSuccessive, 0, 4), (std::vector<std::string>{"4", "25", "65", "97", "57"}));
}

// Over many ticks on a mixed picture the trail moves only to an adjacent
// cell, never to one already showing its colour, and each tick paints at
// most one group of both grids.
TEST_F(TracciaTest, TheTrailStaysInTheQuadrantAndOnItsNeighbours) {
    for (int g = 1; g <= 321; g += 4) PaintGroupValue(g, (g * 7 / 4) % 5);
    ResyncHiddenGrid(w);
    unsigned seed = 7;
    for (int tick = 0; tick < 300; ++tick) {
        seed = seed * 1103515245u + 12345u;
        platform.randoms.push_back(static_cast<float>((seed >> 8) % 1000) / 1000.0f);
        const int from = std::stoi(x.lblCasScelta->caption);
        const auto before = Cells(w);
        Tick();
        const int to = std::stoi(x.lblCasScelta->caption);
        const std::set<int> changed = ChangedCells(before, w);
        ASSERT_TRUE(changed.empty() || changed == Range(to, to + 3)) << tick;
        if (to != from && tick > 0) {
            const QuadrantCell p = QuadrantCellOf(from), q = QuadrantCellOf(to);
            ASSERT_EQ(std::abs(p.r - q.r) + std::abs(p.c - q.c), 1) << tick;
            ASSERT_NE(before[static_cast<std::size_t>(to - 1)].back, before[static_cast<std::size_t>(from - 1)].back);
        }
        ExpectConsistentBoard();
    }
}

}  // namespace
}  // namespace lumidaro::test
