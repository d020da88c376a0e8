/*
 * Checks how cell clicks paint the board. A plain click toggles a whole mirror group between the
 * selected value and the background, and border and optional diagonal partners follow. An armed
 * rectangle tool instead fills the box between two quadrant bases, together with its mirror
 * images. The file also checks the grid-lines and numbers keys, the registers each path reads, and
 * that unreadable registers or out-of-range indexes change nothing.
 */
#include "board/painting.h"

#include "board/palette.h"
#include "board_test_support.h"
#include "design/design.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

constexpr Colour kValue3 = 0x000000FF;      // the selected value at design
constexpr Colour kBackground = 0x00C0C000;  // value 0, the active background

class Painting : public WindowTest {
protected:
    // A cell holds value 3 when both grids show its colour and the hidden grid has black text and
    // caption 3.
    void expectValue3(int k) {
        const Board& b = w.board;
        EXPECT_EQ(b.lblLum(k).backColor, kValue3) << k;
        EXPECT_EQ(b.lblLum2(k).backColor, kValue3) << k;
        EXPECT_EQ(b.lblLum2(k).foreColor, 0x000000u) << k;
        EXPECT_EQ(b.lblLum2(k).caption, "3") << k;
    }
    // Key 4 cycles the tool: R is off, 1 waits for a first corner and 2 waits for the second.
    void armRectangleTool() { lblComCol_MouseDown(w, 4); }
};

TEST_F(Painting, AClickPaintsItsGroupAndBorderCellsTheirDiagonalPartner) {
    // Outer-ring cells 370 and 433 take their partner group even with the option at S. Other
    // quadrant groups take theirs only with D. Cell 42 on the quadrant diagonal, cross cell 330
    // and the centre get none even with D.
    const struct {
        int index;
        const char* diagonal;
        std::set<int> painted;
    } cases[] = {
        {1, "S", Range(1, 4)},
        {6, "S", Range(5, 8)},
        {6, "D", Join(Range(5, 8), Range(37, 40))},
        {42, "D", Range(41, 44)},  // on the quadrant diagonal: no partner
        {370, "S", Join(Range(369, 372), Range(405, 408))},
        {433, "S", Join(Range(433, 436), Range(397, 400))},
        {330, "D", Range(329, 332)},
        {438, "S", Range(437, 440)},
        {441, "D", {441}},
    };
    for (const auto& c : cases) {
        FakePlatform p;
        Scheduler s;
        MainWindow win(p, s);
        // lblVoceOpzioni(3) holds the diagonal option, S or D.
        win.board.lblVoceOpzioni(3).caption = c.diagonal;
        const auto before = Cells(win);
        lblLum_Click(win, c.index);
        EXPECT_EQ(ChangedCells(before, win), c.painted) << c.index << " " << c.diagonal;
        EXPECT_EQ(win.board.lblIndex->caption, std::to_string(c.index));
        for (int k : c.painted) {
            EXPECT_EQ(win.board.lblLum(k).backColor, kValue3);
            EXPECT_EQ(win.board.lblLum2(k).caption, "3");
            EXPECT_EQ(win.board.lblLum(k).caption, "") << "numbers are off";
        }
    }
}

TEST_F(Painting, TheToggleIsDecidedOnTheClickedCellAlone) {
    Board& b = w.board;
    // The clicked cell shows the selected colour, its mirrors do not: the
    // whole group becomes background.
    b.lblLum(1).backColor = kValue3;
    b.lblLum(3).backColor = 0x123456;
    lblLum_Click(w, 1);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(b.lblLum(k).backColor, kBackground) << k;
        EXPECT_EQ(b.lblLum2(k).caption, "0") << k;
    }
    // The clicked cell shows another colour, its mirrors the selected one:
    // the whole group is painted.
    for (int k : {6, 7, 8}) b.lblLum(k).backColor = kValue3;
    lblLum_Click(w, 5);
    for (int k = 5; k <= 8; ++k) expectValue3(k);
    // A border cell's partner group follows the clicked cell's decision.
    b.lblLum(370).backColor = kValue3;
    lblLum_Click(w, 370);
    for (int k : Join(Range(369, 372), Range(405, 408))) EXPECT_EQ(b.lblLum(k).backColor, kBackground) << k;
}

TEST_F(Painting, NumbersShowOnlyWhileTheOptionIsOn) {
    Board& b = w.board;
    // Key 1 sets the numbers option to Y, and the shown captions then follow the hidden ones.
    lblComCol_MouseDown(w, 1);  // numbers on
    ASSERT_EQ(b.lblVoceOpzioni(2).caption, "Y");
    lblLum_Click(w, 441);
    EXPECT_EQ(b.lblLum(441).caption, "3");
    lblLum_Click(w, 441);  // back to the background
    EXPECT_EQ(b.lblLum(441).caption, "0");
    EXPECT_EQ(b.lblLum2(441).caption, "0");
}

TEST_F(Painting, ClickAndRectangleTakeTheValueFromTheirOwnRegisters) {
    Board& b = w.board;
    // Value 3 recoloured without a new selection: the registers lag behind.
    b.lblValore(3).backColor = 0x00AA00;
    b.lblNumAttivo->caption = "5";
    lblLum_Click(w, 1);
    EXPECT_EQ(b.lblLum(1).backColor, kValue3);
    EXPECT_EQ(b.lblLum2(1).caption, "5");
    armRectangleTool();
    // The rectangle reads the active value index, 3, and that value's current colour, 0x00AA00.
    lblLum_Click(w, 5);
    EXPECT_EQ(b.lblLum(5).backColor, 0x00AA00u);
    EXPECT_EQ(b.lblLum2(5).caption, "3");
}

TEST_F(Painting, TheRectangleKeyArmsAndDisarmsTheTool) {
    Design& d = w.design;
    armRectangleTool();
    EXPECT_EQ(d.lblComCol(4).backColor, ColourSelected);
    EXPECT_EQ(d.lblComCol(4).caption, "1");
    EXPECT_TRUE(d.ShpRettangolo->visible);
    // The first corner paints its own group at once, and its index is kept in lblComCol(5).
    lblLum_Click(w, 1);  // a first corner
    ASSERT_EQ(d.lblComCol(4).caption, "2");
    armRectangleTool();  // off, from either armed state
    EXPECT_EQ(d.lblComCol(4).backColor, ColourNormal);
    EXPECT_EQ(d.lblComCol(4).caption, "R");
    EXPECT_FALSE(d.ShpRettangolo->visible);
    EXPECT_EQ(d.lblComCol(5).caption, "1");
    EXPECT_EQ(w.board.lblLum(1).backColor, kValue3) << "the first corner stays painted";
}

TEST_F(Painting, AnArmedToolIgnoresCellsThatAreNoQuadrantBase) {
    armRectangleTool();
    for (const char* state : {"1", "2"}) {
        w.design.lblComCol(4).caption = state;
        // Cells 2 and 322 are non-base members of quadrant groups, 325 and 365 lie off the
        // quadrants and 441 is the centre. For all of them only lblIndex records the click.
        for (int index : {2, 322, 325, 365, 441}) {
            const auto before = Everything(w);
            lblLum_Click(w, index);
            EXPECT_EQ(ChangedElements(before, w), std::set<std::string>{"lblIndex"}) << state << " " << index;
        }
    }
}

TEST_F(Painting, TwoCornersFillTheBoxWithItsMirrorImages) {
    // Corner order does not matter. 321 with 1, or 33 with 289, spans the whole quadrant, so all
    // 324 quadrant cells are painted, while one base clicked twice paints just its group.
    const struct {
        int first, second;
        std::set<int> painted;
    } cases[] = {
        {321, 1, Range(1, 324)},
        {1, 321, Range(1, 324)},
        {33, 289, Range(1, 324)},
        {161, 161, Range(161, 164)},
        {1, 41, Join(Range(1, 8), Range(37, 44))},
        {45, 13, Join(Range(9, 16), Range(45, 52))},  // (2, 3) to (1, 4)
    };
    for (const auto& c : cases) {
        FakePlatform p;
        Scheduler s;
        MainWindow win(p, s);
        lblComCol_MouseDown(win, 4);
        const auto before = Cells(win);
        lblLum_Click(win, c.first);
        EXPECT_EQ(win.design.lblComCol(4).caption, "2");
        EXPECT_EQ(win.design.lblComCol(5).caption, std::to_string(c.first));
        lblLum_Click(win, c.second);
        EXPECT_EQ(ChangedCells(before, win), c.painted) << c.first << " " << c.second;
        // After the second corner the tool stays armed and waits for a new first corner, but
        // lblComCol(5) keeps the old one.
        EXPECT_EQ(win.design.lblComCol(4).caption, "1");
        EXPECT_EQ(win.design.lblComCol(4).backColor, ColourSelected);
        EXPECT_EQ(win.design.lblComCol(5).caption, std::to_string(c.first));
    }
}

TEST_F(Painting, TheRectangleNeverToggles) {
    armRectangleTool();
    lblLum_Click(w, 1);
    lblLum_Click(w, 5);
    lblLum_Click(w, 1);  // again over cells that show the value already
    lblLum_Click(w, 5);
    for (int k = 1; k <= 8; ++k) expectValue3(k);
}

TEST_F(Painting, DamagedRegistersMakeTheClickDoNothing) {
    Board& b = w.board;
    b.lblLum(1).backColor = kValue3;
    b.lblSfondoAttivo->caption = "x";
    auto before = Cells(w);
    lblLum_Click(w, 1);  // would erase, but the background is unknown
    EXPECT_TRUE(ChangedCells(before, w).empty());

    // An active value outside the swatches stops the rectangle before its first corner, so the
    // state stays 1.
    b.lblValAttivo->caption = "9";
    armRectangleTool();
    lblLum_Click(w, 5);
    EXPECT_TRUE(ChangedCells(before, w).empty());
    EXPECT_EQ(w.design.lblComCol(4).caption, "1");

    b.lblValAttivo->caption = "3";
    lblLum_Click(w, 5);
    // With a first corner recorded at 5, a damaged corner register makes the second click paint
    // nothing and leaves the tool waiting in state 2.
    w.design.lblComCol(5).caption = "oops";
    lblLum_Click(w, 9);
    EXPECT_EQ(ChangedCells(before, w), Range(5, 8));
    EXPECT_EQ(w.design.lblComCol(4).caption, "2");

    before = Cells(w);
    // Indexes 0 and 442 lie outside 1..441 and are ignored.
    lblLum_Click(w, 0);
    lblLum_Click(w, 442);
    EXPECT_TRUE(ChangedCells(before, w).empty());
}

TEST_F(Painting, TheGridLinesKeySwitchesEveryCellsBorder) {
    // Key 0 toggles every cell's border between 1 and 0 and highlights the key while it is on.
    lblComCol_MouseDown(w, 0);
    EXPECT_EQ(w.design.lblComCol(0).backColor, ColourSelected);
    for (int i = 1; i <= 441; ++i) ASSERT_EQ(w.board.lblLum(i).borderStyle, 1) << i;
    lblComCol_MouseDown(w, 0);
    EXPECT_EQ(w.design.lblComCol(0).backColor, ColourNormal);
    for (int i = 1; i <= 441; ++i) ASSERT_EQ(w.board.lblLum(i).borderStyle, 0) << i;
}

TEST_F(Painting, TheNumbersKeyFillsAndClearsTheCaptions) {
    Board& b = w.board;
    b.lblLum2(7).caption = "4";
    // Turning numbers on copies each hidden caption into the shown one. Turning them off sets the
    // option to N and blanks all 441 shown captions.
    lblComCol_MouseDown(w, 1);
    EXPECT_EQ(w.design.lblComCol(1).backColor, ColourSelected);
    EXPECT_EQ(b.lblLum(7).caption, "4");
    lblComCol_MouseDown(w, 1);
    EXPECT_EQ(b.lblVoceOpzioni(2).caption, "N");
    EXPECT_EQ(w.design.lblComCol(1).backColor, ColourNormal);
    for (int i = 1; i <= 441; ++i) ASSERT_EQ(b.lblLum(i).caption, "") << i;
}

TEST_F(Painting, TheWindowRoutesACellClickToTheHandler) {
    // onClick on a cell reaches lblLum_Click, so cell 6 is recorded and its group 5..8 is painted.
    w.board.lblLum(6).onClick({});
    EXPECT_EQ(w.board.lblIndex->caption, "6");
    EXPECT_EQ(w.board.lblLum(8).backColor, kValue3);
}

}  // namespace
}  // namespace lumidaro::test
