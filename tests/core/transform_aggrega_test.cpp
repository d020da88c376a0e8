// "Aggrega": the anchor's moves, the dominoes and their neighbours on the
// torus, the tally, the majority and minority picks and the options.
#include "board_test_support.h"
#include "transform_test_support.h"

namespace lumidaro::test {
namespace {

// Helpers for the Aggrega tests on top of TransformTest.
class AggregaTest : public TransformTest {
protected:
    // A display colour of its own for every quadrant group, telling it apart.
    static Colour GroupColour(int g) { return 0x010000u * static_cast<Colour>(g) + 0x37; }
    // Groups are four consecutive cell numbers starting at 1, 5, …, 321. Each group gets its own
    // colour and, as caption, its first cell number, and the hidden grid is resynced afterwards.
    void PaintEveryGroupItsOwnColour() {
        for (int g = 1; g <= 321; g += 4)
            for (int k = g; k <= g + 3; ++k) {
                b.lblLum(k).backColor = GroupColour(g);
                b.lblLum(k).caption = std::to_string(g);
            }
        ResyncHiddenGrid(w);
    }
    // The anchor group is whatever number lblAgg2 holds.
    void Anchor(int a) { x.lblAgg2->caption = std::to_string(a); }
    // The six neighbours of the horizontal domino at 161, in tally order.
    void NeighboursOf161(std::initializer_list<int> values) {
        // Quadrant 6 paints the background, then each value goes to the next neighbour group in
        // tally order.
        PaintQuadrant(6);
        const int cells[6] = {121, 125, 165, 197, 193, 153};
        int i = 0;
        for (int v : values) PaintGroupValue(cells[i++], v);
    }
    // The tallies sit in lblAggrega(1..6); entry 0 holds the pick.
    std::vector<std::string> Counts() {
        std::vector<std::string> out;
        for (int j = 1; j <= 6; ++j) out.push_back(x.lblAggrega(j).caption);
        return out;
    }
};

TEST_F(AggregaTest, TheScanningAnchorMovesOnTheTorus) {
    struct Case {
        int from;
        int to[4];  // for d = 1..4
    };
    // Each row gives a start group and where one scanner draw d = 1..4 leads. Draws 2 and 3 land
    // on the same group, and 321 wraps to 1.
    const Case cases[] = {{321, {293, 1, 1, 69}}, {33, {5, 37, 37, 105}}, {1, {9, 41, 41, 73}}, {161, {169, 201, 201, 233}}};
    x.lblOpzAggrega(0).caption = "Scanner";
    x.lblOpzAggrega(1).caption = "none";  // paints nothing
    for (const Case& c : cases)
        for (int d = 1; d <= 4; ++d) {
            SCOPED_TRACE(std::to_string(c.from) + " d=" + std::to_string(d));
            Anchor(c.from);
            Draw(d, 4);
            const auto before = Everything(w);
            AggregaStep(w);
            EXPECT_EQ(DrawsMade(), 1);
            EXPECT_EQ(x.lblAgg2->caption, std::to_string(c.to[d - 1]));
            // The move alone changes lblAgg2 and nothing else, because the second option paints
            // nothing.
            EXPECT_EQ(ChangedElements(before, w), (std::set<std::string>{"lblAgg2"}));
        }
}

TEST_F(AggregaTest, TheOrientationKeyOrTheDrawChoosesTheDomino) {
    struct Case {
        const char* movement;
        const char* orientation;
        int draw, n;  // the move or the orientation draw
        bool horizontal;
    };
    // Under "Casuale" the scanner draw also sets the orientation (1-2 horizontal, 3-4 vertical).
    // Under "Random" an 81-way draw places the anchor at 161 and a 24-way draw decides (1-12
    // horizontal, 13-24 vertical); "Orizz." and "Vert." override it.
    const Case cases[] = {
        {"Scanner", "Casuale", 1, 4, true},   {"Scanner", "Casuale", 2, 4, true},
        {"Scanner", "Casuale", 3, 4, false},  {"Scanner", "Casuale", 4, 4, false},
        {"Scanner", "Orizz.", 4, 4, true},    {"Scanner", "Vert.", 1, 4, false},
        {"Random", "Casuale", 12, 24, true},  {"Random", "Casuale", 13, 24, false},
        {"Random", "Orizz.", 24, 24, true},   {"other", "Vert.", 1, 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.movement) + " " + c.orientation + " " + std::to_string(c.draw));
        PaintEveryGroupItsOwnColour();
        x.lblOpzAggrega(0).caption = c.movement;
        x.lblOpzAggrega(1).caption = c.orientation;
        Anchor(121);
        if (c.n == 4)
            Draw(c.draw, 4);
        else
            Draws({{41, 81}, {c.draw, 24}});  // anchor 161
        // The odds draw and the six-way tie draw, both taken as their first value.
        Draws({{1, 4}, {1, 6}});
        const auto before = Cells(w);
        AggregaStep(w);
        // The scanner makes one draw before the two rule draws, and "Random" makes two.
        EXPECT_EQ(DrawsMade(), c.n == 4 ? 3 : 4);
        const int a = std::stoi(x.lblAgg2->caption);
        // The partner is the group one quadrant step left, when horizontal, or one step up, when
        // vertical, wrapping on the torus.
        const int partner = TorusBase(a, c.horizontal ? QuadrantStep{0, -1} : QuadrantStep{-1, 0});
        EXPECT_EQ(ChangedCells(before, w), Join(Range(a, a + 3), Range(partner, partner + 3)));
    }
}

TEST_F(AggregaTest, TheSixNeighboursAreTalliedInTheirOrderOnTheTorus) {
    struct Case {
        int anchor;
        bool horizontal;
        int partner;
        int neighbours[6];
    };
    // For each anchor, the partner and the six neighbour groups in tally order; anchor 1's
    // neighbours wrap to 321, 289 and 29.
    const Case cases[] = {
        {1, true, 33, {321, 289, 5, 37, 69, 29}},
        {5, true, 1, {289, 293, 9, 41, 37, 33}},
        {1, false, 289, {253, 293, 5, 37, 33, 321}},
        {161, true, 157, {121, 125, 165, 197, 193, 153}},
        {161, false, 125, {89, 129, 165, 197, 157, 121}},
    };
    for (const Case& c : cases)
        for (int t = 1; t <= 6; t += 5) {
            SCOPED_TRACE(std::to_string(c.anchor) + (c.horizontal ? " H" : " V") + " t=" + std::to_string(t));
            PaintEveryGroupItsOwnColour();
            Anchor(c.anchor);
            Draws({{2, 4}, {t, 6}});  // six entries of one: a tie among all
            const auto before = Cells(w);
            c.horizontal ? AggregaOrizzontale(w) : AggregaVerticale(w);
            EXPECT_EQ(DrawsMade(), 2);
            for (int j = 1; j <= 6; ++j) {
                EXPECT_EQ(x.lblAggrega(j).backColor, GroupColour(c.neighbours[j - 1])) << j;
                EXPECT_EQ(x.lblAggrega(j).caption, "1");
                EXPECT_EQ(x.lblCap(j).caption, std::to_string(c.neighbours[j - 1]));
            }
            EXPECT_EQ(ChangedCells(before, w), Join(Range(c.anchor, c.anchor + 3), Range(c.partner, c.partner + 3)));
            // The tied neighbour picked by t gives its colour to both the anchor and the partner.
            EXPECT_EQ(Shown(c.anchor), GroupColour(c.neighbours[t - 1]));
            EXPECT_EQ(Shown(c.partner), GroupColour(c.neighbours[t - 1]));
            EXPECT_EQ(x.lblAggrega(0).caption, std::to_string(c.neighbours[t - 1]));
            ExpectConsistentBoard();
        }
}

// Neighbours A, A, B, C, B, A: the majority is A, the minority C; the
// domino takes the majority when u <= k - 1.
TEST_F(AggregaTest, TheOddsKeyDecidesBetweenMajorityAndMinority) {
    // lblMinMax_MouseDown sets the odds k, and the majority wins when u <= k-1. So k = 1 always
    // gives the minority and k = 5 always the majority; for k = 3 and u = 2 the domino takes value
    // 2.
    for (int k = 1; k <= 5; ++k)
        for (int u = 1; u <= 4; ++u) {
            SCOPED_TRACE("k=" + std::to_string(k) + " u=" + std::to_string(u));
            lblMinMax_MouseDown(w, k);
            NeighboursOf161({2, 2, 3, 4, 3, 2});
            Anchor(161);
            Draws({{u, 4}, {1, 1}});
            AggregaOrizzontale(w);
            EXPECT_EQ(DrawsMade(), 2);
            // Values 2, 3 and 4 are counted in first-seen order, 3, 2 and 1 times; the unused
            // entries show ColourEmptyTally.
            EXPECT_EQ(Counts(), (std::vector<std::string>{"3", "2", "1", "0", "0", "0"}));
            for (int j = 4; j <= 6; ++j) EXPECT_EQ(x.lblAggrega(j).backColor, ColourEmptyTally);
            const int painted = u <= k - 1 ? 2 : 4;
            EXPECT_EQ(Shown(161), ValueColour(painted));
            EXPECT_EQ(Shown(157), ValueColour(painted));
        }
}

TEST_F(AggregaTest, TiesAreDrawnAmongTheTiedEntriesInTallyOrder) {
    // Values 2, 3 and 4 each occur twice, so majority and minority are the same tie whatever u is;
    // t = 2 picks 3.
    for (int t = 1; t <= 3; ++t)
        for (int u : {1, 4}) {
            SCOPED_TRACE("t=" + std::to_string(t) + " u=" + std::to_string(u));
            NeighboursOf161({2, 3, 3, 2, 4, 4});
            Anchor(161);
            Draws({{u, 4}, {t, 3}});
            AggregaOrizzontale(w);
            EXPECT_EQ(Counts(), (std::vector<std::string>{"2", "2", "2", "0", "0", "0"}));
            // The leading 0 pads the array so that t indexes it directly.
            const int values[4] = {0, 2, 3, 4};
            EXPECT_EQ(Shown(161), ValueColour(values[t]));
        }
}

// The empty entries' own colour is a colour like any other: a cell showing
// it is counted, not taken for an empty entry.
TEST_F(AggregaTest, ACellInTheEmptyEntriesColourIsCountedLikeAnyOther) {
    NeighboursOf161({0, 0, 1, 1, 1, 0});
    // The zero-valued groups are repainted in ColourEmptyTally; they still form one counted entry
    // of three.
    for (int g : {121, 125, 153})
        for (int k = g; k <= g + 3; ++k) b.lblLum(k).backColor = ColourEmptyTally;
    Anchor(161);
    Draws({{1, 4}, {1, 2}});
    AggregaOrizzontale(w);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"3", "3", "0", "0", "0", "0"}));
    EXPECT_EQ(x.lblAggrega(1).backColor, ColourEmptyTally);
    EXPECT_EQ(x.lblAggrega(2).backColor, ValueColour(1));
    EXPECT_EQ(Shown(161), ColourEmptyTally);
}

TEST_F(AggregaTest, ARandomAnchorDrawsItsPlaceThenTheOrientationThenTheRule) {
    // The board shows quadrant 3, and every caption reads "q".
    PaintQuadrant(3);
    b.lblVoceOpzioni(2).caption = "N";
    for (int k = 1; k <= 441; ++k) b.lblLum(k).caption = "q";
    PaintGroupValue(1, 5);  // a neighbour of the vertical domino at 73
    // The captions of group 1 are set back to "q" after its value was painted.
    for (int k = 1; k <= 4; ++k) b.lblLum(k).caption = "q";
    // Place 19 of 81 gives anchor 73 and 20 of 24 gives vertical. With the design odds 3, u = 4
    // gives the minority, and the last draw settles the tie.
    Draws({{19, 81}, {20, 24}, {4, 4}, {1, 1}});
    x.lblTransf(0).caption = "5";
    TmrGoB_Timer(w);
    EXPECT_EQ(DrawsMade(), 4);
    EXPECT_EQ(x.lblAgg2->caption, "73");
    // Minority: value 5, on the anchor 73 and the partner 37 above it.
    for (int g : {73, 37})
        for (int k = g; k <= g + 3; ++k) {
            EXPECT_EQ(b.lblLum(k).backColor, ValueColour(5));
            EXPECT_EQ(b.lblLum(k).caption, "q");
            // The shown captions keep "q" while lblLum2 takes the new value 5.
            EXPECT_EQ(b.lblLum2(k).caption, "5");
        }
    ExpectConsistentBoard();
}

TEST_F(AggregaTest, TheOptionKeysStepTheirCaptionsAndShowTheirState) {
    // Key 0 toggles between Random and Scanner, and any other caption goes to Random. Key 1 cycles
    // Orizz., Vert. and Casuale, and leaves any other caption as it is.
    const std::tuple<int, const char*, const char*> steps[] = {
        {0, "Random", "Scanner"}, {0, "Scanner", "Random"}, {0, "x", "Random"},
        {1, "Orizz.", "Vert."},   {1, "Vert.", "Casuale"},  {1, "Casuale", "Orizz."}, {1, "x", "x"},
    };
    for (auto [index, from, to] : steps) {
        Element& key = x.lblOpzAggrega(index);
        key.caption = from;
        lblOpzAggrega_MouseDown(w, index);
        EXPECT_EQ(key.caption, to) << from;
        // The key shows ColourPressed while held and ColourNormal once released.
        EXPECT_EQ(key.backColor, ColourPressed);
        lblOpzAggrega_MouseUp(w, index);
        EXPECT_EQ(key.backColor, ColourNormal);
    }
    lblMinMax_MouseDown(w, 5);
    // Only the chosen odds key is shown selected, and caption 0 records its number.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(x.lblMinMax(i).backColor, i == 5 ? ColourSelected : ColourNormal);
    EXPECT_EQ(x.lblMinMax(0).caption, "5");

    // Odds that are no number 1..5 count as the design 3.
    x.lblMinMax(0).caption = "9";
    NeighboursOf161({2, 2, 3, 4, 3, 2});
    Anchor(161);
    // With the design odds 3, u = 2 satisfies 2 <= 2, so the majority value 2 is painted; the bad
    // caption "9" is left in place.
    Draws({{2, 4}, {1, 1}});
    AggregaOrizzontale(w);
    EXPECT_EQ(Shown(161), ValueColour(2));
    EXPECT_EQ(x.lblMinMax(0).caption, "9");

    x.lblAgg2->caption = "200";
    // A click on the anchor label sends it back to group 1.
    lblAgg2_Click(w);
    EXPECT_EQ(x.lblAgg2->caption, "1");
}

}  // namespace
}  // namespace lumidaro::test
