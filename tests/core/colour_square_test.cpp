// The square effect: five steps paint a 3 x 3 square around a random inner
// quadrant cell, in two colours, and the next step begins the next square.
#include "colour/colour.h"
#include "colour_test_support.h"

namespace lumidaro::test {
namespace {

constexpr Colour kPlain = 0x00333333;

class Squares : public WindowTest {
protected:
    void SetUp() override {
        for (int i = 1; i <= 441; ++i) PaintCell(w, i, kPlain, 0, "");
    }
    ColourEngine& c = w.colour;
    Board& b = w.board;

    // The next square starts at start-list entry `entry`; colour 1 value
    // `one`, colour 2 value `two` (both drawn from 7).
    void scriptSquare(int entry, int one, int two) {
        ScriptPick(platform, entry, 49);
        ScriptPick(platform, one + 1, 7);
        ScriptPick(platform, two + 1, 7);
    }
    // The groups whose cells changed in the last step.
    std::set<int> changedGroups(const std::vector<CellState>& before) const {
        std::set<int> g;
        for (int i : ChangedCells(before, w)) g.insert(MirrorGroup(i));
        return g;
    }
};

TEST_F(Squares, FromItsDesignStartTheFirstSquareTakesFiveStepsFromTheCentreClockwise) {
    scriptSquare(24, 1, 2);  // entry 24: cell 161, quadrant row 5, column 5
    const std::vector<std::set<int>> painted = {{161}, {165}, {201, 197}, {193, 157}, {121, 125, 129}};
    const char* reference[] = {"161", "165", "197", "157", "157"};
    for (std::size_t k = 0; k < painted.size(); ++k) {
        const auto before = Cells(w);
        SquareStep(w);
        EXPECT_EQ(changedGroups(before), painted[k]) << "step " << k + 1;
        EXPECT_EQ(c.lblPartenz->caption, reference[k]);
        EXPECT_EQ(c.lblFase->caption, std::to_string(5 - static_cast<int>(k)));
    }
    for (int g : {161, 165, 201, 197, 193, 157, 121, 125, 129})
        for (int i = g; i <= g + 3; ++i) {
            EXPECT_EQ(b.lblLum(i).backColor, b.lblValore(1).backColor) << i;
            EXPECT_EQ(b.lblLum2(i).backColor, b.lblValore(1).backColor) << i;
            EXPECT_EQ(b.lblLum2(i).caption, "1") << i;
            EXPECT_EQ(b.lblLum(i).caption, "") << "numbers are not shown";
        }
}

TEST_F(Squares, CornerSquaresStayInsideTheQuadrant) {
    const std::pair<int, std::set<int>> cases[] = {
        {1, {41, 45, 81, 77, 73, 37, 1, 5, 9}},
        {49, {281, 285, 321, 317, 313, 277, 241, 245, 249}},
    };
    for (const auto& [entry, groups] : cases) {
        c.lblFase->caption = "0";
        scriptSquare(entry, 1, 2);
        const auto before = Cells(w);
        for (int k = 0; k < 5; ++k) SquareStep(w);
        EXPECT_EQ(changedGroups(before), groups) << "entry " << entry;
    }
}

TEST_F(Squares, AGroupAlreadyInColourOneTakesColourTwoTheStartCellAlwaysColourOne) {
    const Colour one = b.lblValore(1).backColor, two = b.lblValore(2).backColor;
    for (int i = 165; i <= 168; ++i) b.lblLum(i).backColor = one;
    for (int i = 161; i <= 164; ++i) b.lblLum(i).backColor = two;
    for (int i = 201; i <= 204; ++i) b.lblLum(i).backColor = two;
    scriptSquare(24, 1, 2);
    for (int k = 0; k < 3; ++k) SquareStep(w);
    EXPECT_EQ(b.lblLum(161).backColor, one) << "the start cell";
    EXPECT_EQ(b.lblLum(165).backColor, two) << "showed colour 1";
    EXPECT_EQ(b.lblLum(201).backColor, one) << "showed colour 2";
    EXPECT_EQ(b.lblLum(197).backColor, one) << "showed another colour";
}

TEST_F(Squares, ColoursAreDrawnAgainWhileTheyMatchTheStartCellOrColourOne) {
    const Colour two = b.lblValore(2).backColor;
    for (int i = 161; i <= 164; ++i) b.lblLum(i).backColor = two;
    ScriptPick(platform, 24, 49);
    ScriptPick(platform, 3, 7);  // value 2, the start cell's colour: drawn again
    ScriptPick(platform, 5, 7);  // value 4
    ScriptPick(platform, 5, 7);  // value 4 again for colour 2: drawn again
    ScriptPick(platform, 1, 7);  // value 0
    SquareNewStart(w);
    EXPECT_EQ(c.lblCol1->backColor, b.lblValore(4).backColor);
    EXPECT_EQ(c.lblCol1->caption, "4");
    EXPECT_EQ(c.lblCol2->backColor, b.lblValore(0).backColor);

    // With a single colour value colour 2 cannot differ and keeps its colour.
    c.lblColSq->caption = "1";
    SquareNewStart(w);
    EXPECT_EQ(c.lblCol1->backColor, b.lblValore(0).backColor);
    EXPECT_EQ(c.lblCol2->backColor, b.lblValore(0).backColor) << "kept from before";
}

TEST_F(Squares, TheStepAfterTheLastPhaseOrAtPhaseZeroBeginsTheNextSquare) {
    for (const char* phase : {"1", "0"}) {
        c.lblFase->caption = phase;
        c.lblPartenz->caption = "161";  // phase 1 expects the reference one column left of the start
        scriptSquare(1, 1, 2);
        const auto before = Cells(w);
        SquareStep(w);
        EXPECT_EQ(c.lblFase->caption, "5") << phase;
        EXPECT_EQ(changedGroups(before), std::set<int>{41}) << phase;
    }
}

// A phase from a damaged file is taken as the design phase, so the next step
// paints a start cell; a reference cell that is not where the phase needs it
// (none after a restart) begins a new square instead of painting from a
// wrong place.
TEST_F(Squares, ADamagedPhaseOrReferenceCellNeverPaintsOutsideASquare) {
    struct Case {
        const char* phase;
        const char* reference;
        int painted;  // the start cell painted: the reference kept, or a new square's
    };
    const Case cases[] = {{"9", "161", 161}, {"-3", "161", 161}, {"abc", "161", 161}, {"6", "", 281},
                          {"3", "1", 281},    {"4", "-40", 281},   {"2", "9999", 281}, {"2", "317", 281}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.phase) + " " + k.reference);
        c.lblFase->caption = k.phase;
        c.lblPartenz->caption = k.reference;
        c.lblCol1->backColor = b.lblValore(1).backColor;
        platform.randoms.clear();
        scriptSquare(49, 1, 2);
        const auto before = Cells(w);
        SquareStep(w);
        EXPECT_EQ(c.lblFase->caption, "5");
        EXPECT_EQ(c.lblPartenz->caption, std::to_string(k.painted));
        EXPECT_EQ(changedGroups(before), std::set<int>{k.painted});
        for (int i = k.painted; i <= k.painted + 3; ++i) PaintCell(w, i, kPlain, 0, "");
    }
}

TEST_F(Squares, ADamagedColourCountDrawsFromAllSevenValues) {
    for (const char* damaged : {"0", "8", "x"}) {
        c.lblColSq->caption = damaged;
        ScriptPick(platform, 7, 7);
        PickSquareColour1(w);
        EXPECT_EQ(c.lblProvaCambioSq->backColor, b.lblValore(6).backColor) << damaged;
    }
}

TEST_F(Squares, ShownNumbersArePaintedToo) {
    b.lblVoceOpzioni(2).caption = "Y";
    scriptSquare(24, 5, 2);
    SquareStep(w);
    EXPECT_EQ(b.lblLum(161).caption, "5");
    EXPECT_EQ(b.lblLum(164).caption, "5");
}

TEST_F(Squares, TheColourCountKeyCountsOneToSeven) {
    const std::pair<const char*, const char*> cases[] = {{"7", "1"}, {"1", "2"}, {"6", "7"}, {"0", "1"}, {"", "1"}};
    for (const auto& [before, after] : cases) {
        c.lblColSq->caption = before;
        lblColSq_MouseDown(w);
        EXPECT_EQ(c.lblColSq->caption, after) << before;
        EXPECT_EQ(c.lblColSq->backColor, ColourPressed);
        lblColSq_MouseUp(w);
        EXPECT_EQ(c.lblColSq->backColor, ColourNormal);
    }
}

}  // namespace
}  // namespace lumidaro::test
