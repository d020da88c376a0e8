// "Angoli": the corner paths, the figure's size, corner and colour, and the
// tick that paints one group of the figure.
#include <cstdlib>

#include "board_test_support.h"
#include "transform_test_support.h"

namespace lumidaro::test {
namespace {

class AngoliTest : public TransformTest {
protected:
    ElementArray& a = x.lblAngolo;

    std::vector<int> Path() {
        std::vector<int> p;
        for (int j = 1; j <= 17 && !a(j).caption.empty(); ++j) p.push_back(std::stoi(a(j).caption));
        return p;
    }
    // A new figure of size s around corner o ("Or" from the corner before).
    std::vector<int> Figure(int o, int s) {
        x.lblAngoli->caption = "Or";
        a(20).caption = std::to_string(o == 1 ? 4 : o - 1);
        a(21).caption = s == 1 ? "2" : "1";
        Draw(s, 8);
        AngoliNewFigure(w);
        EXPECT_EQ(a(20).caption, std::to_string(o));
        EXPECT_EQ(a(21).caption, std::to_string(s));
        EXPECT_EQ(a(18).caption, std::to_string(2 * s + 1));
        return Path();
    }
};

TEST_F(AngoliTest, FiguresOfSizeTwoFollowTheirCornerPaths) {
    const std::vector<int> paths[5] = {{},
                                       {9, 45, 81, 77, 73},
                                       {105, 101, 97, 61, 25},
                                       {313, 277, 241, 245, 249},
                                       {217, 221, 225, 261, 297}};
    for (int o = 1; o <= 4; ++o) EXPECT_EQ(Figure(o, 2), paths[o]) << "corner " << o;
}

// Every figure is the cells at distance s from its corner, walked from one
// end through the corner to the other, one neighbour at a time.
TEST_F(AngoliTest, EveryFigureIsTheRightAngleAtItsDistanceFromTheCorner) {
    const QuadrantCell corners[5] = {{}, {1, 1}, {1, 9}, {9, 9}, {9, 1}};
    for (int o = 1; o <= 4; ++o)
        for (int s = 1; s <= 8; ++s) {
            SCOPED_TRACE("corner " + std::to_string(o) + " size " + std::to_string(s));
            const std::vector<int> path = Figure(o, s);
            ASSERT_EQ(path.size(), static_cast<std::size_t>(2 * s + 1));
            std::set<int> expected;
            for (int r = 1; r <= 9; ++r)
                for (int c = 1; c <= 9; ++c)
                    if (std::max(std::abs(r - corners[o].r), std::abs(c - corners[o].c)) == s)
                        expected.insert(QuadrantBase(r, c));
            EXPECT_EQ(std::set<int>(path.begin(), path.end()), expected);
            const QuadrantCell k = QuadrantCellOf(path[static_cast<std::size_t>(s)]);
            EXPECT_EQ(std::abs(k.r - corners[o].r), s);
            EXPECT_EQ(std::abs(k.c - corners[o].c), s);
            for (std::size_t j = 1; j < path.size(); ++j) {
                const QuadrantCell p = QuadrantCellOf(path[j - 1]), q = QuadrantCellOf(path[j]);
                EXPECT_EQ(std::abs(p.r - q.r) + std::abs(p.c - q.c), 1) << j;
            }
            for (int j = 2 * s + 2; j <= 17; ++j) EXPECT_EQ(a(j).caption, "") << j;
        }
    // Size 8 lies along the rows and columns next to the cross or the border.
    EXPECT_EQ(Figure(1, 8).front(), 33);
    EXPECT_EQ(Figure(1, 8).back(), 289);
    EXPECT_EQ(Figure(3, 8).front(), 289);
    EXPECT_EQ(Figure(3, 8).back(), 33);
}

TEST_F(AngoliTest, TheCornerFollowsTheRuleOnTheKey) {
    struct Case {
        const char* rule;
        std::vector<int> corners;
        int draws;  // per figure, the size draw included
    };
    const Case cases[] = {
        {"Or", {1, 2, 3, 4, 1}, 1},
        {"Ao", {3, 2, 1, 4, 3}, 1},
        {"Rnd", {2, 2, 4, 1, 3}, 2},
        {"Xy", {4, 4, 4, 4, 4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        x.lblAngoli->caption = c.rule;
        a(20).caption = "4";
        DrawsMade();
        for (int corner : c.corners) {
            Draw(RegisterOr(a(21), 1, 8, 4) % 8 + 1, 8);  // a new size
            if (c.draws == 2) Draw(corner, 4);
            AngoliNewFigure(w);
            EXPECT_EQ(a(20).caption, std::to_string(corner));
            EXPECT_EQ(DrawsMade(), c.draws);
        }
    }
}

TEST_F(AngoliTest, TheKeyCyclesItsThreeRules) {
    const std::pair<const char*, const char*> steps[] = {{"Or", "Ao"}, {"Ao", "Rnd"}, {"Rnd", "Or"}, {"or", "or"}};
    for (auto [from, to] : steps) {
        x.lblAngoli->caption = from;
        lblAngoli_Click(w);
        EXPECT_EQ(x.lblAngoli->caption, to) << from;
    }
}

TEST_F(AngoliTest, ANewFigureTakesASizeOtherThanTheLastOrKeepsItAfterAHundredTries) {
    x.lblAngoli->caption = "Or";
    Draws({{4, 8}, {4, 8}, {6, 8}});
    AngoliNewFigure(w);
    EXPECT_EQ(a(21).caption, "6");
    EXPECT_EQ(DrawsMade(), 3);

    platform.fallbackRandom = 5.5f / 8;  // every draw gives 6
    AngoliNewFigure(w);
    EXPECT_EQ(DrawsMade(), 100);
    EXPECT_EQ(a(21).caption, "6");
    EXPECT_EQ(a(18).caption, "13");
}

// The design state starts a figure at the first tick: size, corner and
// colour are drawn, in that order, then one group a tick follows the path,
// and the tick after the last cell starts the next figure.
TEST_F(AngoliTest, TicksPaintTheFigureOneGroupAtATime) {
    PaintQuadrant(1);
    b.lblVoceOpzioni(2).caption = "Y";
    Draws({{4, 8}, {6, 8}, {2, 4}, {3, 7}});
    std::vector<int> path;
    for (int tick = 1; tick <= 13; ++tick) {
        SCOPED_TRACE(tick);
        const auto before = Cells(w);
        AngoliStep(w);
        if (tick == 1) {
            EXPECT_EQ(DrawsMade(), 4);
            EXPECT_EQ(a(21).caption, "6");
            EXPECT_EQ(a(20).caption, "2");
            EXPECT_EQ(w.breaks.lblColSCelto->caption, "2");
            path = Path();
            ASSERT_EQ(path.size(), 13u);
            EXPECT_EQ(path.front(), 249);
        } else {
            EXPECT_EQ(DrawsMade(), 0);
        }
        EXPECT_EQ(a(0).caption, std::to_string(tick));
        const int g = path[static_cast<std::size_t>(tick - 1)];
        EXPECT_EQ(ChangedCells(before, w), Range(g, g + 3));
        for (int k = g; k <= g + 3; ++k) {
            EXPECT_EQ(b.lblLum(k).backColor, ValueColour(2));
            EXPECT_EQ(b.lblLum(k).caption, "2");
            EXPECT_EQ(b.lblLum2(k).caption, "2");
        }
        ExpectConsistentBoard();
    }
    Draws({{1, 8}, {1, 4}, {1, 7}});
    AngoliStep(w);
    EXPECT_EQ(DrawsMade(), 3);
    EXPECT_EQ(a(0).caption, "1");
    EXPECT_EQ(a(21).caption, "1");
    EXPECT_EQ(Shown(Path().front()), ValueColour(0));
}

TEST_F(AngoliTest, TheFigureColourComesFromTheValuesInUseAndABreakMayChangeIt) {
    struct Case {
        const char* inUse;
        int n;  // the count drawn from
    };
    // A count that is no number of values in use counts as seven.
    for (const Case& c : {Case{"2", 2}, Case{"5", 5}, Case{"7", 7}, Case{"1", 7}, Case{"9", 7}, Case{"x", 7}}) {
        SCOPED_TRACE(c.inUse);
        w.colour.lblNSc->caption = c.inUse;
        Draw(c.n, c.n);
        PickRandomColourSlot(w);
        EXPECT_EQ(w.breaks.lblColSCelto->caption, std::to_string(c.n - 1));
        EXPECT_EQ(w.colour.lblNSc->caption, c.inUse);
    }

    // A Break writes its colour in the middle of a figure: the rest of the
    // figure takes it. A damaged one is taken as the design value 4.
    Draws({{1, 8}, {1, 4}, {1, 7}});
    AngoliStep(w);
    const std::vector<int> path = Path();
    w.breaks.lblColSCelto->caption = "6";
    AngoliStep(w);
    EXPECT_EQ(Shown(path[1]), ValueColour(6));
    w.breaks.lblColSCelto->caption = "x";
    AngoliStep(w);
    EXPECT_EQ(Shown(path[2]), ValueColour(4));
}

TEST_F(AngoliTest, WithNumbersHiddenThePaintedCellsKeepTheirCaptions) {
    for (int k = 1; k <= 441; ++k) b.lblLum(k).caption = "q";
    Draws({{3, 8}, {1, 4}, {5, 7}});
    AngoliStep(w);
    const int g = Path().front();
    for (int k = g; k <= g + 3; ++k) {
        EXPECT_EQ(b.lblLum(k).caption, "q");
        EXPECT_EQ(b.lblLum(k).backColor, ValueColour(4));
        EXPECT_EQ(b.lblLum2(k).caption, b.lblValore(4).caption);
    }
    ExpectConsistentBoard();
}

}  // namespace
}  // namespace lumidaro::test
