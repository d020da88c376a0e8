/*
 * Drives the drawing panel's keys (lblComCol 0..8) and the generator's count keys (lblCrea)
 * through the same mouse-down and mouse-up handlers a user triggers, then reads the results back
 * from element captions, colours and visibility. Each DesignTest case starts from a new window
 * whose clock the fixture sets to minute 0, second 0, and whose random values come from the list
 * the test feeds. Many keys change state on one event and restore their colour on the other, so
 * the order of the two handlers matters. The WindowTest case checks where the generator's elements
 * sit, and what they show, on a new window.
 */
#include <tuple>

#include "board/painting.h"
#include "board/palette.h"
#include "design_test_support.h"

namespace lumidaro::test {
namespace {

using DrawingPanel = DesignTest;
using GeneratorKeys = DesignTest;

// One full click, down then up; tests that check a key's held colour call the two handlers
// separately instead.
void Press(MainWindow& w, int index) {
    lblComCol_MouseDown(w, index);
    lblComCol_MouseUp(w, index);
}

TEST_F(DrawingPanel, ItsHeadingStandsAboveTheKeysLikeTheOtherHeadings) {
    const Element& heading = w.app.lblScritta(4);
    EXPECT_EQ(heading.caption, "Strumenti disegno");
    // ExpectPlaced takes the element, its expected parent container, then left, top and width; the
    // heading belongs to the right panel FraPannello(1).
    ExpectPlaced(heading, &w.app.FraPannello(1), 0, 3720, 2205);
    EXPECT_EQ(heading.height, 330);
    EXPECT_TRUE(heading.visible);
    // Headings 3, 5 and 6 are the reference style; std::tie compares all five style fields in one
    // assertion, and the streamed index names the heading that differs.
    for (int other : {3, 5, 6}) {
        const Element& e = w.app.lblScritta(other);
        EXPECT_EQ(std::tie(e.fontBold, e.fontSize, e.foreColor, e.transparent, e.alignment),
                  std::tie(heading.fontBold, heading.fontSize, heading.foreColor, heading.transparent,
                           heading.alignment))
            << other;
    }
    // Keys 0, 2, 3 and 4 must start at or below the heading's bottom edge (top + height), so none
    // overlaps it; the other keys are not checked here.
    for (int k : {0, 2, 3, 4}) EXPECT_GE(w.design.lblComCol(k).top, heading.top + heading.height) << k;
}

TEST_F(DrawingPanel, GridLinesFollowTheKeyNotTheCells) {
    // One cell is set to border 1 beforehand, yet the press still turns the key on and sets every
    // cell to 1: the key's own state decides, not the cells'.
    w.board.lblLum(7).borderStyle = 1;
    lblComCol_MouseDown(w, 0);
    EXPECT_EQ(w.design.lblComCol(0).backColor, ColourSelected);
    // Cells 1..441 form the board; ASSERT stops at the first wrong cell instead of reporting up to
    // 441 failures.
    for (int i = 1; i <= 441; ++i) ASSERT_EQ(w.board.lblLum(i).borderStyle, 1) << i;
    w.board.lblLum(7).borderStyle = 0;
    lblComCol_MouseDown(w, 0);
    EXPECT_EQ(w.design.lblComCol(0).backColor, ColourNormal);
    for (int i = 1; i <= 441; ++i) ASSERT_EQ(w.board.lblLum(i).borderStyle, 0) << i;
    EXPECT_EQ(w.board.lblLum(0).borderStyle, 0) << "the cell off the board is not touched";
}

TEST_F(DrawingPanel, TheContourStepsThroughItsWidthsAndHidesAtZero) {
    const Element& contour = *w.design.ShpContour;
    // From the design caption "2", each press steps the width through 3..7; "0" then hides the
    // contour with its width left at 7, which is why width is only checked while visible, and "1"
    // shows it again.
    const struct {
        const char* caption;
        bool visible;
        int width;
    } steps[] = {{"3", true, 3}, {"4", true, 4}, {"5", true, 5}, {"6", true, 6},
                 {"7", true, 7}, {"0", false, 7}, {"1", true, 1}};
    for (const auto& s : steps) {
        lblComCol_MouseDown(w, 2);
        // Held, the key shows ColourPressed; caption and contour are checked after release, and
        // the release restores ColourNormal, confirmed once the loop ends.
        EXPECT_EQ(w.design.lblComCol(2).backColor, ColourPressed);
        lblComCol_MouseUp(w, 2);
        EXPECT_EQ(w.design.lblComCol(2).caption, s.caption);
        EXPECT_EQ(contour.visible, s.visible) << s.caption;
        if (s.visible) EXPECT_EQ(contour.borderWidth, s.width) << s.caption;
    }
    EXPECT_EQ(w.design.lblComCol(2).backColor, ColourNormal);

    // A width from a damaged file starts again at "0", the contour hidden.
    for (const char* bad : {"12", "-3", "x", ""}) {
        // Out-of-range, negative, non-numeric and empty captions each land on "0"; the contour is
        // made visible first so its hiding can be observed.
        w.design.lblComCol(2).caption = bad;
        w.design.ShpContour->visible = true;
        Press(w, 2);
        EXPECT_EQ(w.design.lblComCol(2).caption, "0") << bad;
        EXPECT_FALSE(contour.visible) << bad;
    }
}

TEST_F(DrawingPanel, ThePaletteTargetCyclesAndThePaletteClickFollowsIt) {
    // From the design caption "Disegno", four presses advance through Sfondo, Titoli and Contorno
    // and wrap back to Disegno.
    const char* cycle[] = {"Sfondo", "Titoli", "Contorno", "Disegno"};
    for (const char* next : cycle) {
        Press(w, 3);
        EXPECT_EQ(w.design.lblComCol(3).caption, next);
    }
    // Three more presses from Disegno reach Contorno; the palette click on entry 38 then goes to
    // the contour's border, showing the click follows the current target.
    Press(w, 3);
    Press(w, 3);
    Press(w, 3);
    ASSERT_EQ(w.design.lblComCol(3).caption, "Contorno");
    lblColore_Click(w, 38);
    EXPECT_EQ(w.design.ShpContour->borderColor, EntryColour(w, 38));

    // A caption outside the cycle is left as it is by a press, unlike the width key, which resets
    // to "0".
    w.design.lblComCol(3).caption = "Tavolozza";
    Press(w, 3);
    EXPECT_EQ(w.design.lblComCol(3).caption, "Tavolozza");
}

TEST_F(DrawingPanel, TheRectangleToolSwitchedOffKeepsItsFirstCorner) {
    Element& tool = w.design.lblComCol(4);
    // The first press arms the tool: caption "1" and the rectangle shape shown; a click on board
    // cell 41 then moves the caption to "2".
    Press(w, 4);
    EXPECT_EQ(tool.caption, "1");
    EXPECT_TRUE(w.design.ShpRettangolo->visible);
    lblLum_Click(w, 41);
    ASSERT_EQ(tool.caption, "2");
    // Pressing mid-rectangle switches the tool off to "R" with its normal colour and hides the
    // shape, but lblComCol(5) still holds 41; the next press re-arms at "1".
    Press(w, 4);
    EXPECT_EQ(tool.caption, "R");
    EXPECT_EQ(tool.backColor, ColourNormal);
    EXPECT_FALSE(w.design.ShpRettangolo->visible);
    EXPECT_EQ(w.design.lblComCol(5).caption, "41");
    Press(w, 4);
    EXPECT_EQ(tool.caption, "1");
}

TEST_F(DrawingPanel, CreaDrawsWhileHeldAndTheOptionsToggle) {
    const auto before = Cells(w);
    // seed(3) feeds 4000 repeatable values, so the picture drawn is the same each run and large
    // enough to change over 20 cells.
    seed(3);
    // The picture is drawn on mouse-down itself, before any release.
    lblComCol_MouseDown(w, 6);
    EXPECT_EQ(w.design.lblComCol(6).backColor, ColourPressed);
    EXPECT_GT(ChangedCells(before, w).size(), 20u);
    lblComCol_MouseUp(w, 6);
    EXPECT_EQ(w.design.lblComCol(6).backColor, ColourNormal);

    // Keys 7 and 8 are switches: a press turns ColourSelected into ColourNormal and any other
    // colour into ColourSelected, leaving the caption unchanged.
    for (int k : {7, 8}) {
        const Colour start = w.design.lblComCol(k).backColor;
        const std::string caption = w.design.lblComCol(k).caption;
        Press(w, k);
        EXPECT_EQ(w.design.lblComCol(k).backColor, start == ColourSelected ? ColourNormal : ColourSelected);
        w.design.lblComCol(k).backColor = ColourPressed;  // any other colour switches on
        Press(w, k);
        EXPECT_EQ(w.design.lblComCol(k).backColor, ColourSelected);
        EXPECT_EQ(w.design.lblComCol(k).caption, caption);
    }
}

TEST_F(DrawingPanel, AReleaseRestoresOnlyTheMomentaryKeys) {
    // With all keys 0..8 forced to ColourPressed, a lone release restores ColourNormal only on
    // keys 2, 3 and 6; the rest keep the pressed colour.
    for (int k = 0; k <= 8; ++k) w.design.lblComCol(k).backColor = ColourPressed;
    for (int k = 0; k <= 8; ++k) lblComCol_MouseUp(w, k);
    for (int k = 0; k <= 8; ++k)
        EXPECT_EQ(w.design.lblComCol(k).backColor, k == 2 || k == 3 || k == 6 ? ColourNormal : ColourPressed) << k;
}

// Count keys: one step per press, wrapping to "0" after the limit.
TEST_F(GeneratorKeys, EachCountWrapsAfterItsLimit) {
    // Each key's limit is also its top caption; starting from "0", the presses needed to reach the
    // limit must equal the limit, so each press adds exactly one. E.g. key 3: ten presses go
    // 0..10, the eleventh wraps to "0".
    const struct {
        int key;
        const char* limit;
    } cases[] = {{1, "30"}, {2, "60"}, {3, "10"}, {4, "10"}, {5, "10"}, {6, "10"}, {11, "30"}};
    for (const auto& c : cases) {
        Element& key = w.design.lblCrea(c.key);
        key.caption = "0";
        int presses = 0;
        // The 100-press cap ends the loop if a key never reaches its limit, letting the count
        // assertion fail instead of hanging.
        while (key.caption != c.limit && presses < 100) {
            lblCrea_MouseDown(w, c.key);
            EXPECT_EQ(key.backColor, ColourPressed);
            lblCrea_MouseUp(w, c.key);
            ++presses;
        }
        EXPECT_EQ(presses, std::stoi(c.limit)) << c.key;
        lblCrea_MouseDown(w, c.key);
        lblCrea_MouseUp(w, c.key);
        EXPECT_EQ(key.caption, "0") << c.key;
        EXPECT_EQ(key.backColor, ColourNormal);
        // lblCrea(0) ends up holding the number of the key last pressed.
        EXPECT_EQ(w.design.lblCrea(0).caption, std::to_string(c.key));
    }
    // A caption from a damaged file, out of range or no number, steps to "0".
    for (const char* bad : {"31", "-2", "dieci"}) {
        w.design.lblCrea(1).caption = bad;
        lblCrea_MouseDown(w, 1);
        lblCrea_MouseUp(w, 1);
        EXPECT_EQ(w.design.lblCrea(1).caption, "0") << bad;
    }
}

TEST_F(GeneratorKeys, AHeldCountKeyRepeatsEveryHundredMilliseconds) {
    // The first step comes with the mouse-down (caption "11"); a 1000 ms hold adds ten more at one
    // per 100 ms, so the release shows "21".
    lblCrea_MouseDown(w, 2);
    EXPECT_EQ(w.design.lblCrea(2).caption, "11");
    scheduler.advanceBy(1000);
    lblCrea_MouseUp(w, 2);
    EXPECT_EQ(w.design.lblCrea(2).caption, "21");
    // The release stops TmrCrea, so another second of clock time changes nothing.
    EXPECT_FALSE(w.design.TmrCrea.enabled());
    scheduler.advanceBy(1000);
    EXPECT_EQ(w.design.lblCrea(2).caption, "21");

    // A held switch or colour-count key steps once.
    for (int k : {7, 8, 9, 10}) {
        const std::string caption = w.design.lblCrea(k).caption;
        const Colour colour = w.design.lblCrea(k).backColor;
        lblCrea_MouseDown(w, k);
        const std::string pressedCaption = w.design.lblCrea(k).caption;
        const Colour pressedColour = w.design.lblCrea(k).backColor;
        scheduler.advanceBy(1000);
        EXPECT_EQ(w.design.lblCrea(k).caption, pressedCaption) << k;
        EXPECT_EQ(w.design.lblCrea(k).backColor, pressedColour) << k;
        lblCrea_MouseUp(w, k);
        if (k >= 8) {
            EXPECT_EQ(w.design.lblCrea(k).caption, caption) << k;
            EXPECT_EQ(w.design.lblCrea(k).backColor, colour == ColourSelected ? ColourNormal : ColourSelected) << k;
        }
    }
}

TEST_F(GeneratorKeys, TheColourCountCyclesWithRandomShownAsSelected) {
    Element& key = w.design.lblCrea(7);
    // Each press steps the count 2..7, then "R", then back to "2". Numeric steps show
    // ColourPressed while held and ColourNormal once released; "R" shows ColourSelected both while
    // held and after release.
    const struct {
        const char* caption;
        Colour held, released;
    } cycle[] = {{"2", ColourPressed, ColourNormal}, {"3", ColourPressed, ColourNormal},
                 {"4", ColourPressed, ColourNormal}, {"5", ColourPressed, ColourNormal},
                 {"6", ColourPressed, ColourNormal}, {"7", ColourPressed, ColourNormal},
                 {"R", ColourSelected, ColourSelected}, {"2", ColourPressed, ColourNormal}};
    for (const auto& c : cycle) {
        lblCrea_MouseDown(w, 7);
        EXPECT_EQ(key.caption, c.caption);
        EXPECT_EQ(key.backColor, c.held) << c.caption;
        lblCrea_MouseUp(w, 7);
        EXPECT_EQ(key.backColor, c.released) << c.caption;
    }
}

}  // namespace
}  // namespace lumidaro::test

namespace lumidaro::test {
namespace {

TEST_F(WindowTest, TheGeneratorsElementsStandAtTheirDesignPlaces) {
    const Design& d = w.design;
    const Element& right = w.app.FraPannello(1);
    const Element& left = w.app.FraPannello(0);
    const Element& frame = w.transform.FraTransf(1);
    // Each row gives element, expected parent, left, top, width, caption and back colour on a new
    // window; count keys sit in the transform frame FraTransf(1), lblCrea(8) and (10) in the left
    // panel.
    const struct {
        const Element* e;
        const Element* parent;
        float left, top, width;
        const char* caption;
        Colour colour;
    } cases[] = {
        {&d.lblComCol(2), &right, 105, 4095, 255, "2", ColourNormal},
        {&d.lblComCol(3), &right, 770, 4095, 735, "Disegno", ColourNormal},
        {&d.lblComCol(6), &right, 735, 4440, 735, "Crea", ColourNormal},
        {&d.lblComCol(7), &right, 120, 4440, 555, "Canc.", ColourSelected},
        {&d.lblComCol(8), &right, 1575, 4440, 555, "Modif.", ColourNormal},
        {&d.lblCrea(1), &frame, 525, 120, 255, "10", ColourNormal},
        {&d.lblCrea(6), &frame, 1470, 495, 255, "0", ColourNormal},
        {&d.lblCrea(11), &frame, 840, 300, 255, "5", ColourNormal},
        {&d.lblCrea(8), &left, 1050, 0, 255, "M", ColourSelected},
        {&d.lblCrea(10), &left, 10335, 1050, 255, "X", ColourSelected},
    };
    for (const auto& c : cases) {
        ExpectPlaced(*c.e, c.parent, c.left, c.top, c.width);
        EXPECT_EQ(c.e->caption, c.caption) << Named(*c.e);
        EXPECT_EQ(c.e->backColor, c.colour) << Named(*c.e);
    }
    // The tools and their state are out of view.
    for (const Element* e : {d.cmdDecora, d.cmdCambiaColCaselle, d.cmdColoreRnd, d.lblScelto, d.lblProva1,
                             &d.lblCrea(7), &d.lblCrea(8), &d.lblCrea(9), &d.lblCrea(10)})
        EXPECT_FALSE(effectivelyVisible(*e)) << e->name;
    // The next Break's values start as the working values.
    for (int k = 0; k <= 6; ++k) {
        // For values 0..6 the Break's copies share the board's back colours, carry their own index
        // as caption, and lblTavB matches the board's lblTav.
        EXPECT_EQ(w.breaks.lblValoreB(k).backColor, w.board.lblValore(k).backColor);
        EXPECT_EQ(w.breaks.lblValoreB(k).caption, std::to_string(k));
        EXPECT_EQ(w.breaks.lblTavB(k).caption, w.board.lblTav(k).caption);
    }
}

}  // namespace
}  // namespace lumidaro::test
