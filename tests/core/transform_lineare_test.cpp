// "Lineare": the walk on the torus, the turns, the two colours, the set-up
// of a walk, the length keys and the colour count.
#include "board_test_support.h"
#include "transform_test_support.h"

namespace lumidaro::test {
namespace {

class LineareTest : public TransformTest {
protected:
    void Head(int base, const char* direction, const char* left) {
        x.lblCasel->caption = std::to_string(base);
        x.lblDirezione->caption = direction;
        x.lblLungh->caption = left;
    }
    void AllowOnly(std::initializer_list<int> lengths) {
        for (int j = 1; j <= 8; ++j) x.lblLung(j).backColor = ColourNormal;
        for (int j : lengths) x.lblLung(j).backColor = ColourSelected;
    }
    std::vector<std::string> List() {
        std::vector<std::string> out;
        for (int j = 0; j <= 8; ++j) out.push_back(x.lblLunghez(j).caption);
        return out;
    }
};

TEST_F(LineareTest, TheHeadWalksTheQuadrantAsATorus) {
    struct Case {
        int from;
        const char* direction;
        int to;
    };
    const Case cases[] = {
        {1, "-36", 289}, {1, "4", 5},     {1, "36", 37},    {1, "-4", 33},   {33, "-36", 321}, {33, "4", 1},
        {33, "36", 69},  {33, "-4", 29},  {321, "-36", 285}, {321, "4", 289}, {321, "36", 33}, {321, "-4", 317},
        {289, "-36", 253}, {289, "4", 293}, {289, "36", 1}, {289, "-4", 321}, {37, "-4", 69}, {161, "36", 197},
        // No direction, or any other text: the head stays and repaints its group.
        {161, "", 161},  {161, "x", 161}, {161, "+4", 161},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.direction);
        Head(c.from, c.direction, "5");
        LineareStep(w);
        EXPECT_EQ(x.lblCasel->caption, std::to_string(c.to));
        EXPECT_EQ(x.lblLungh->caption, "4");
        EXPECT_EQ(DrawsMade(), 0);
    }
}

TEST_F(LineareTest, AGroupInColourATakesBAndAnyOtherTakesA) {
    CopyTriple(*x.lblCarat, b.lblValore(1));
    CopyTriple(*x.lblCarat2, b.lblValore(2));
    for (int shown : {1, 2, 5}) {
        SCOPED_TRACE(shown);
        PaintQuadrant(shown);
        for (int k = 1; k <= 441; ++k) b.lblLum(k).caption = "q";
        Head(161, "4", "3");
        const auto before = Cells(w);
        LineareStep(w);
        const int painted = shown == 1 ? 2 : 1;
        EXPECT_EQ(ChangedCells(before, w), Range(165, 168));
        for (int k = 165; k <= 168; ++k) {
            EXPECT_EQ(b.lblLum(k).backColor, ValueColour(painted));
            EXPECT_EQ(b.lblLum(k).caption, "q");  // the numbers are hidden
            EXPECT_EQ(b.lblLum2(k).caption, std::to_string(painted));
        }
        ExpectConsistentBoard();
    }
}

// At a segment end: a length, a turn, maybe colour A, colour B, then the
// move, all in the same tick.
TEST_F(LineareTest, ASegmentEndTurnsAQuarterAndMovesInTheSameTick) {
    struct Case {
        const char* before;
        int r;
        const char* after;
    };
    const Case cases[] = {
        {"", 1, "-36"},  {"", 2, "4"},    {"", 3, "36"},    {"", 4, "-4"},    {"-36", 1, "4"},  {"-36", 2, "4"},
        {"-36", 3, "-4"}, {"-36", 4, "-4"}, {"36", 1, "4"}, {"36", 4, "-4"},  {"4", 1, "36"},   {"4", 2, "36"},
        {"4", 3, "-36"}, {"4", 4, "-36"}, {"-4", 2, "36"},  {"-4", 3, "-36"}, {"x", 1, "x"},
    };
    PaintQuadrant(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " r=" + std::to_string(c.r));
        Head(161, c.before, "0");
        // Length 4 of {1, 4, 7}, the turn, no change of A, B = value 3.
        Draws({{2, 3}, {c.r, 4}, {1, 5}, {4, 4}});
        LineareStep(w);
        EXPECT_EQ(DrawsMade(), 4);
        EXPECT_EQ(x.lblDirezione->caption, c.after);
        EXPECT_EQ(x.lblLungh->caption, "3");
        EXPECT_EQ(x.lblCarat2->backColor, ValueColour(3));
    }
}

TEST_F(LineareTest, ColourAChangesWithOddsOneInFive) {
    CopyTriple(*x.lblCarat, b.lblValore(1));
    Head(161, "4", "0");
    Draws({{1, 3}, {1, 4}, {5, 5}, {3, 4}, {4, 4}});
    LineareStep(w);
    EXPECT_EQ(DrawsMade(), 5);
    EXPECT_EQ(x.lblCarat->backColor, ValueColour(2));
    EXPECT_EQ(x.lblProvaCambioCol->backColor, ValueColour(2));
    EXPECT_EQ(x.lblCarat->caption, "2");
}

TEST_F(LineareTest, ColourBIsRedrawnUpToThirtyTimesThenTheLastDrawStands) {
    CopyTriple(*x.lblCarat, b.lblValore(0));
    x.lblColNumber->caption = "2";
    Head(161, "4", "0");
    Draws({{1, 3}, {1, 4}, {1, 5}, {1, 2}, {1, 2}, {2, 2}});
    LineareStep(w);
    EXPECT_EQ(DrawsMade(), 6);
    EXPECT_EQ(x.lblCarat2->backColor, ValueColour(1));

    // One colour in use, and it is colour A: thirty draws, B equals A.
    x.lblColNumber->caption = "1";
    Head(161, "4", "0");
    LineareStep(w);
    EXPECT_EQ(DrawsMade(), 3 + 30);
    EXPECT_EQ(x.lblCarat2->backColor, ValueColour(0));
}

TEST_F(LineareTest, AWalkStartsAtARandomGroupInItsHiddenColour) {
    PaintQuadrant(2);
    // The hidden model differs from the display at the start cell.
    const Element& v5 = b.lblValore(5);
    PaintCell(w, 41, v5.backColor, v5.foreColor, v5.caption);
    b.lblLum(41).backColor = ValueColour(6);
    x.lblDirezione->caption = "36";
    x.lblColNumber->caption = "7";
    // Cell 11 (41), B: value 5 is A, so 5 again then 3; length 7; turn.
    Draws({{11, 81}, {6, 7}, {4, 7}, {3, 3}, {3, 4}});
    const auto before = Cells(w);
    StartLineare(w);
    EXPECT_EQ(DrawsMade(), 5);
    EXPECT_EQ(x.lblCasel->caption, "41");
    EXPECT_EQ(x.lblCarat->backColor, ValueColour(5));
    EXPECT_EQ(x.lblCarat->caption, "5");
    EXPECT_EQ(x.lblCarat2->backColor, ValueColour(3));
    EXPECT_EQ(x.lblLungh->caption, "6");
    EXPECT_EQ(x.lblDirezione->caption, "-4");
    EXPECT_TRUE(ChangedCells(before, w).empty());  // the start cell is not painted

    // Selecting mode 3 starts a new walk, turned from the last direction.
    x.lblColNumber->caption = "1";
    Draws({{1, 81}, {1, 1}, {1, 3}, {1, 4}});
    lblTransf_Click(w, 3);
    EXPECT_EQ(x.lblCasel->caption, "1");
    EXPECT_EQ(x.lblLungh->caption, "0");
    EXPECT_EQ(x.lblDirezione->caption, "36");
}

// A stored head and length without a walk set up: the head repaints its own
// group white until the steps are used up, then turns and moves.
TEST_F(LineareTest, AfterStartUpTheStoredHeadRepaintsItselfUntilItsStepsAreUsedUp) {
    PaintQuadrant(3);
    Head(161, "", "3");
    x.lblTransf(0).caption = "3";
    for (int tick = 1; tick <= 3; ++tick) {
        TmrGoB_Timer(w);
        EXPECT_EQ(x.lblCasel->caption, "161");
        EXPECT_EQ(Shown(161), 0xFFFFFFu);
        EXPECT_EQ(DrawsMade(), 0);
    }
    Draws({{3, 3}, {2, 4}, {1, 5}, {2, 4}});
    LineareStep(w);
    EXPECT_EQ(x.lblDirezione->caption, "4");
    EXPECT_EQ(x.lblCasel->caption, "165");
    EXPECT_EQ(x.lblLungh->caption, "6");
    EXPECT_EQ(Shown(165), 0xFFFFFFu);  // colour A is still white
    ExpectConsistentBoard();
}

TEST_F(LineareTest, TheLengthKeysKeepTheListAscendingAndOneLengthAlwaysAllowed) {
    EXPECT_EQ(List(), (std::vector<std::string>{"3", "1", "4", "7", "0", "0", "0", "0", "0"}));
    lblLung_Click(w, 2);
    EXPECT_EQ(List(), (std::vector<std::string>{"4", "1", "2", "4", "7", "0", "0", "0", "0"}));
    lblLung_Click(w, 1);
    lblLung_Click(w, 7);
    lblLung_Click(w, 4);
    EXPECT_EQ(List(), (std::vector<std::string>{"1", "2", "0", "0", "0", "0", "0", "0", "0"}));
    // The last allowed length cannot be removed.
    lblLung_Click(w, 2);
    EXPECT_EQ(x.lblLung(2).backColor, ColourSelected);
    EXPECT_EQ(x.lblLung(1).backColor, ColourNormal);
    EXPECT_EQ(List()[0], "1");
    lblLung_Click(w, 8);
    EXPECT_EQ(List(), (std::vector<std::string>{"2", "2", "8", "0", "0", "0", "0", "0", "0"}));
}

// A loaded file can leave the list empty or out of step with the keys: a
// list without a count of 1..8 is rebuilt from the keys before a length is
// drawn, and with no key allowed the length is 1.
TEST_F(LineareTest, AnEmptyLengthListIsRebuiltAndNeverDrawnFrom) {
    PaintQuadrant(0);
    AllowOnly({2, 5});
    x.lblLunghez(0).caption = "0";
    Head(161, "4", "0");
    Draws({{2, 2}, {1, 4}, {1, 5}, {1, 4}});
    LineareStep(w);
    EXPECT_EQ(List(), (std::vector<std::string>{"2", "2", "5", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(x.lblLungh->caption, "4");
    EXPECT_EQ(x.lblCasel->caption, "197");

    for (const char* count : {"0", "9", "-1", "x"}) {
        SCOPED_TRACE(count);
        AllowOnly({});
        x.lblLunghez(0).caption = count;
        Head(161, "36", "0");
        DrawsMade();
        Draws({{1, 4}, {1, 5}, {1, 4}});
        LineareStep(w);
        EXPECT_EQ(DrawsMade(), 3);  // no length drawn
        EXPECT_EQ(x.lblLungh->caption, "0");  // length 1, one step taken
        EXPECT_EQ(x.lblCasel->caption, "165");
    }
}

TEST_F(LineareTest, DamagedRegistersAreReadAsTheirDesignValues) {
    PaintQuadrant(0);
    // A colour count outside 1..7 draws from four values; the caption stays.
    x.lblColNumber->caption = "12";
    Head(161, "4", "0");
    Draws({{1, 3}, {1, 4}, {1, 5}, {4, 4}});
    LineareStep(w);
    EXPECT_EQ(x.lblCarat2->backColor, ValueColour(3));
    EXPECT_EQ(x.lblColNumber->caption, "12");
    // A head that is no quadrant base walks from base 1; a length that is no
    // number ends the segment.
    for (const char* head : {"2", "abc", "400"}) {
        x.lblCasel->caption = head;
        x.lblLungh->caption = "5";
        x.lblDirezione->caption = "4";
        LineareStep(w);
        EXPECT_EQ(x.lblCasel->caption, "5") << head;
    }
    x.lblLungh->caption = "x";
    DrawsMade();
    LineareStep(w);
    EXPECT_EQ(DrawsMade(), 4);
}

TEST_F(LineareTest, TheColourCountKeyStepsOneToSevenAndWraps) {
    const std::pair<const char*, const char*> steps[] = {
        {"1", "2"}, {"4", "5"}, {"7", "1"}, {"0", "1"}, {"8", "1"}, {"x", "1"}};
    for (auto [from, to] : steps) {
        x.lblColNumber->caption = from;
        lblColNumber_MouseDown(w);
        EXPECT_EQ(x.lblColNumber->caption, to) << from;
        EXPECT_EQ(x.lblColNumber->backColor, ColourPressed);
        lblColNumber_MouseUp(w);
        EXPECT_EQ(x.lblColNumber->backColor, ColourNormal);
    }
}

}  // namespace
}  // namespace lumidaro::test
