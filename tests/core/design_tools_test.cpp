/*
 * Exercises the tools that repaint the board: Decora's mirrored plus, RecolourRandomCells'
 * painting of four-cell groups, the colour-list draw behind cmdColoreRnd, and the check
 * cmdDisegnaRettangoli2 that compares displayed cells (lblLum) with model cells (lblLum2). Random
 * choices are scripted with pick, which makes the next RandomPick(n) give p, either on the fixture
 * or on a ScriptedWindow when a case needs a board of its own. Results are read as the set of
 * cells that changed plus the captions and colours the tools leave behind.
 */
#include "board/painting.h"
#include "board/palette.h"
#include "design_test_support.h"

namespace lumidaro::test {
namespace {

using Decoration = DesignTest;
using Recolouring = DesignTest;
using DisplayCheck = DesignTest;

// Unions the inclusive runs b..b+3 for each base, e.g. {41, 5} gives 41..44 and 5..8.
std::set<int> Groups(std::initializer_list<int> bases) {
    std::set<int> out;
    for (int b : bases) out = Join(out, Range(b, b + 3));
    return out;
}

TEST_F(Decoration, APlusAndItsMirrorsInARandomValueThenTheModelFollows) {
    // draw is the scripted pick out of 49 and value the board value painted; each case expects
    // five four-cell groups, e.g. draw 1 changes the groups at 41, 5, 45, 77 and 37.
    const struct {
        int draw, value;
        std::set<int> cells;
    } cases[] = {
        {1, 0, Groups({41, 5, 45, 77, 37})},
        {49, 3, Groups({281, 245, 285, 317, 277})},
        {7, 1, Groups({65, 29, 69, 101, 61})},
        {43, 2, Groups({257, 221, 261, 293, 253})},
    };
    for (const auto& c : cases) {
        // A fresh window per case keeps one case's painting out of the next case's changed cells.
        ScriptedWindow sw;
        MainWindow& win = sw.w;
        // A board in value 6 with its model in step, so that every value
        // 0..3 shows as a change.
        for (int i = 1; i <= 441; ++i) {
            CopyColours(win.board.lblLum(i), win.board.lblValore(6));
            win.board.lblLum2(i).caption = "6";
            CopyColours(win.board.lblLum2(i), win.board.lblValore(6));
        }
        sw.pick(49, c.draw);
        // The value pick is out of 4 and one-based, so values 0..3 are scripted as 1..4.
        sw.pick(4, c.value + 1);
        const auto before = Cells(win);
        Decora(win);
        EXPECT_EQ(ChangedCells(before, win), c.cells) << c.draw;
        const Element& v = win.board.lblValore(c.value);
        for (int k : c.cells) {
            EXPECT_EQ(win.board.lblLum(k).backColor, v.backColor) << k;
            EXPECT_EQ(win.board.lblLum(k).caption, "") << "numbers are off";
            EXPECT_EQ(win.board.lblLum2(k).caption, v.caption) << k;
        }
        // lblDeco(0) takes the painted value's caption and colour.
        EXPECT_EQ(win.design.lblDeco(0).caption, v.caption);
        EXPECT_EQ(win.design.lblDeco(0).backColor, v.backColor);
    }
}

TEST_F(Recolouring, InTheDesignStateARunWhitensOneGroupInDisplayAndModel) {
    lblLum_Click(w, 50);  // group 49 in value 3, caption "3"
    pick(81, 13);          // quadrant base 49
    const auto before = Cells(w);
    // The drawn group's displayed colour is not white, so the run paints 49..52 white in display
    // and model and clears the model captions; lblCasRnd records base 49.
    RecolourRandomCells(w);
    EXPECT_EQ(ChangedCells(before, w), Range(49, 52));
    for (int k = 49; k <= 52; ++k) {
        EXPECT_EQ(w.board.lblLum(k).backColor, 0xFFFFFFu);
        EXPECT_EQ(w.board.lblLum2(k).backColor, 0xFFFFFFu);
        EXPECT_EQ(w.board.lblLum2(k).caption, "");
    }
    EXPECT_EQ(w.design.lblCasRnd->caption, "49");
}

TEST_F(Recolouring, OnlyTheDrawnCellIsComparedAndAPassGivesUpAfterTenMisses) {
    // The drawn cell is white but its mirrors are not: nothing is painted,
    // ten cells are drawn, and with an empty colour list no colour is drawn.
    w.board.lblLum(1).backColor = 0xFFFFFF;
    const auto before = Cells(w);
    RecolourRandomCells(w);
    EXPECT_EQ(ChangedCells(before, w), std::set<int>{});
    // Ten cell draws show the pass gave up after ten misses; with the colour list empty, lblScelto
    // stays white.
    EXPECT_EQ(platform.randomDraws, 10);
    EXPECT_EQ(w.design.lblScelto->backColor, 0xFFFFFFu);

    // The mirrors already white, the drawn cell not: the group is painted.
    for (int k = 2; k <= 4; ++k) w.board.lblLum(k).backColor = 0xFFFFFF;
    w.board.lblLum(1).backColor = 0x123456;
    platform.randomDraws = 0;
    RecolourRandomCells(w);
    // One draw is enough when the drawn cell differs, and the model takes white even though its
    // mirrors already showed it.
    EXPECT_EQ(platform.randomDraws, 1);
    EXPECT_EQ(w.board.lblLum2(1).backColor, 0xFFFFFFu);

    // A lblNumCambioCas of "0" runs no pass, so nothing is drawn.
    w.design.lblNumCambioCas->caption = "0";
    platform.randomDraws = 0;
    RecolourRandomCells(w);
    EXPECT_EQ(platform.randomDraws, 0);
}

TEST_F(Recolouring, AMissDrawsANewColourFromTheListBeforeTheNextCell) {
    for (int k = 1; k <= 3; ++k) {
        w.design.lblColR2(k).backColor = 0x010101u * static_cast<Colour>(k);
        w.design.lblColR2(k).caption = std::to_string(k);
    }
    // lblColR2(8) holds the list's length, here 3, and lblNumCambioCas the passes to run, here 2,
    // which with the scripted picks makes six draws.
    w.design.lblColR2(8).caption = "3";
    w.design.lblNumCambioCas->caption = "2";
    w.board.lblLum(1).backColor = 0xFFFFFF;
    pick(81, 1);  // pass 1: group 1 shows the chosen white
    pick(3, 2);   // a new colour: entry 2
    pick(81, 1);  // group 1 again, now painted in entry 2
    pick(81, 1);  // pass 2: group 1 shows entry 2 already
    pick(3, 3);   // entry 3
    pick(81, 2);  // group 5
    RecolourRandomCells(w);
    EXPECT_EQ(platform.randomDraws, 6);
    // Group 1 keeps entry 2's colour: pass 2 drew entry 3 only after its miss on group 1, then
    // painted group 5.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(w.board.lblLum2(k).backColor, 0x020202u) << k;
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(w.board.lblLum2(k).caption, "3") << k;
}

// The colour list's count has no entry to draw from outside 1..7.
TEST_F(Recolouring, APickOutsideTheColourListDrawsNothing) {
    // Counts "0", "8", "-1" and "x" draw nothing and leave lblScelto's marker colour; "1" and "7"
    // draw once and replace it.
    for (int k = 1; k <= 8; ++k) w.design.lblColR2(k).backColor = 0x000100u * static_cast<Colour>(k);
    const struct {
        const char* count;
        bool draws;
    } cases[] = {{"0", false}, {"8", false}, {"-1", false}, {"x", false}, {"1", true}, {"7", true}};
    for (const auto& c : cases) {
        w.design.lblScelto->backColor = 0xABCDEF;
        w.design.lblColR2(8).caption = c.count;
        platform.randomDraws = 0;
        cmdColoreRnd_Click(w);
        EXPECT_EQ(platform.randomDraws, c.draws ? 1 : 0) << c.count;
        EXPECT_EQ(w.design.lblScelto->backColor != 0xABCDEFu, c.draws) << c.count;
    }
}

TEST_F(DisplayCheck, ReportsTheFirstCellThatDiffersAndInWhat) {
    // Each case alters the model cell's caption or flips one bit of its colours; lblProva1 gets
    // the differing cell's index and lblProva2 a letter, C over B over F when several differ, both
    // empty when all agree.
    const struct {
        int cell;
        bool caption, back, fore;
        const char* index;
        const char* what;
    } cases[] = {
        {1, false, false, false, "", ""},  {1, false, false, true, "1", "F"}, {1, false, true, true, "1", "B"},
        {1, true, true, true, "1", "C"},   {441, false, true, false, "441", "B"},
    };
    for (const auto& c : cases) {
        FakePlatform p;
        Scheduler s;
        MainWindow win(p, s);
        // Copying every displayed cell into its model makes all agree, so only the altered cell
        // can be reported.
        for (int i = 1; i <= 441; ++i) {
            CopyColours(win.board.lblLum2(i), win.board.lblLum(i));
            win.board.lblLum2(i).caption = win.board.lblLum(i).caption;
        }
        Element& model = win.board.lblLum2(c.cell);
        if (c.caption) model.caption = "5";
        if (c.back) model.backColor ^= 1;
        if (c.fore) model.foreColor ^= 1;
        win.design.lblProva1->caption = "old";
        cmdDisegnaRettangoli2_Click(win);
        EXPECT_EQ(win.design.lblProva1->caption, c.index);
        EXPECT_EQ(win.design.lblProva2->caption, c.what);
    }
}

TEST_F(DisplayCheck, WithNumbersOffAPaintedCellDiffersInItsCaption) {
    lblLum_Click(w, 9);
    // Cells 1..8 are made to agree with empty model captions; cell 9, painted with numbers off,
    // shows no caption while its model holds one, so it is the first difference, in its caption.
    for (int i = 1; i <= 8; ++i) {
        CopyColours(w.board.lblLum2(i), w.board.lblLum(i));
        w.board.lblLum2(i).caption = "";
    }
    cmdDisegnaRettangoli2_Click(w);
    EXPECT_EQ(w.design.lblProva1->caption, "9");
    EXPECT_EQ(w.design.lblProva2->caption, "C");
}

}  // namespace
}  // namespace lumidaro::test
