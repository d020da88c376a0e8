/*
 * Checks the palette table and the value buttons around it. It covers where the entries sit and
 * what colours they show, how a value is selected and renumbered (also by a held key on a repeat
 * timer), and how a random free entry is given to the selected value. Each test runs on a fresh
 * WindowTest window, and a scripted random draw feeds Command1_Click and
 * AssignRandomColourToSelectedValue.
 */
#include "board/palette.h"

#include <set>

#include "board/painting.h"
#include "board/swatch_pad.h"
#include "board_test_support.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Entries 1..104 are all distinct colours, and all sit in the first panel frame.
TEST_F(WindowTest, ThePaletteHoldsItsTableAndTheValuesTheirEntries) {
    const Board& b = w.board;
    std::set<Colour> colours;
    for (int n = 1; n <= 104; ++n) {
        colours.insert(EntryColour(w, n));
        EXPECT_EQ(b.lblColore(n).parent, &w.app.FraPannello(1)) << n;
    }
    EXPECT_EQ(colours.size(), 104u);
    // The regular rows hold eight entries each. They run right to left from left 1845 to 165 in
    // steps of 240, with rows 240 apart from top 480. For example, entry 55 is the 7th of row 7:
    // left 1845 - 6*240 = 405 and top 480 + 6*240 = 1920. The last row places 101..104 apart from
    // that run.
    const struct {
        int entry;
        float left, top;
        Colour colour, number;
    } samples[] = {
        {1, 1845, 480, 0x00404080, 0xFFFFFF},    {8, 165, 480, 0x00000055, 0xFFFFFF},
        {55, 405, 1920, 0x00C0C000, 0x000000},  {96, 165, 3120, 0x002B0055, 0xFFFFFF},
        {97, 1845, 3360, 0x00FFFFFF, 0x000000},  {101, 165, 3360, 0x00000000, 0xFFFFFF},
        {102, 1125, 3360, ColourButtonFace, 0},  {104, 1365, 3360, 0x00E0E0E0, 0x000000},
        {67, 1365, 2400, 0x00C78D8D, SysButtonText},
    };
    for (const auto& s : samples) {
        const Element& e = b.lblColore(s.entry);
        EXPECT_EQ(e.left, s.left) << s.entry;
        EXPECT_EQ(e.top, s.top) << s.entry;
        EXPECT_EQ(e.backColor, s.colour) << s.entry;
        EXPECT_EQ(e.foreColor, s.number) << s.entry;
    }
    // Every value shows its entry's colours, and exactly their entries are marked.
    std::set<int> used;
    // Each value's lblTav caption must parse as an entry number, and the value shows that entry's
    // background and number colour.
    for (int k = 0; k <= 6; ++k) {
        const int n = std::stoi(b.lblTav(k).caption);
        used.insert(n);
        EXPECT_EQ(b.lblValore(k).backColor, EntryColour(w, n)) << k;
        EXPECT_EQ(b.lblValore(k).foreColor, b.lblColore(n).foreColor) << k;
        EXPECT_EQ(b.lblSfondo(k).backColor, EntryColour(w, n)) << k;
    }
    // A mark is set on exactly the entries some value uses, with none left over.
    for (int n = 1; n <= 104; ++n) EXPECT_EQ(b.lblColore(n).borderStyle, used.count(n) ? 1 : 0) << n;
}

// The design selects value 3. Selecting value 5 therefore moves the key border from value 3 to
// value 5 and rewrites only the two registers.
TEST_F(WindowTest, SelectingAValueSetsTheRegistersAndTheKeyBorderOnly) {
    const Board& b = w.board;
    auto before = Everything(w);
    lblValore_Click(w, 5);
    EXPECT_EQ(b.lblValAttivo->caption, "5");
    EXPECT_EQ(b.lblValAttivo->backColor, 0x00FF0080u);
    EXPECT_EQ(b.lblValAttivo->foreColor, 0x00FFFFFFu);
    EXPECT_EQ(b.lblNumAttivo->caption, "5");
    EXPECT_EQ(ChangedElements(before, w),
              (std::set<std::string>{"lblValAttivo", "lblNumAttivo", "lblValore(3)", "lblValore(5)"}));
    EXPECT_EQ(b.lblValore(5).borderStyle, 1);
    EXPECT_EQ(b.lblValore(3).borderStyle, 0);

    before = Everything(w);
    // Selecting the value already selected changes no element.
    lblValore_Click(w, 5);  // the value already selected
    EXPECT_TRUE(ChangedElements(before, w).empty());
}

// Writing the selected-value register directly leaves the number register at its design caption.
// Only a selection copies the number.
TEST_F(WindowTest, TheNumberRegisterKeepsItsDesignValueUntilASelection) {
    w.board.lblValAttivo->caption = "6";  // as a settings file may select
    EXPECT_EQ(w.board.lblNumAttivo->caption, "3");
}

// Renumbering adds one and wraps from 6 to 0, and the value's colour is left alone.
TEST_F(WindowTest, RenumberingStepsTheNumberAndWrapsAfterSix) {
    Board& b = w.board;
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"6", "0"}, {"2", "3"}, {"0", "1"}};
    for (const auto& c : cases) {
        b.lblValore(4).caption = c.from;
        lblPiù_Click(w, 4);
        EXPECT_EQ(b.lblValore(4).caption, c.to) << c.from;
        EXPECT_EQ(b.lblValore(4).backColor, 0x00FF00FFu) << "the colour stays";
    }
}

// Value 2 is given cell group 1..4 and pad swatch 7, then renumbered from 2 to 3. Its hidden cells
// and its swatch's number caption take the new number, while cell 5 and swatch 8, painted with no
// value, keep their captions.
TEST_F(WindowTest, ARenumberedValueGivesItsCellsAndPadSwatchesTheNewNumber) {
    Board& b = w.board;
    lblValore_Click(w, 2);
    lblLum_Click(w, 1);
    lblTotali_Click(w, 7);
    b.lblLum(2).caption = "x";  // numbers are off: the display caption stays
    lblPiù_Click(w, 2);
    EXPECT_EQ(b.lblValore(2).caption, "3");
    // The selected register keeps the value's index 2, and the number register shows its new
    // number 3.
    EXPECT_EQ(b.lblValAttivo->caption, "2");
    EXPECT_EQ(b.lblNumAttivo->caption, "3");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(b.lblLum2(k).caption, "3") << k;
    EXPECT_EQ(b.lblLum2(5).caption, "");
    // With numbers off, the display caption of cell 2 is not rewritten.
    EXPECT_EQ(b.lblLum(2).caption, "x");
    EXPECT_EQ(b.lblTot(7).caption, "3");
    EXPECT_EQ(b.lblTot(8).caption, "0");
}

// The press highlights the key and stores the value in lblValClick. Over 450 ms the repeat fires
// at 200 and 400, so the number goes 2 → 3 → 4.
TEST_F(WindowTest, AHeldRenumberKeyRepeatsEvery200Milliseconds) {
    Board& b = w.board;
    lblValore_Click(w, 2);
    lblPiù_MouseDown(w, 2);
    EXPECT_EQ(b.lblPiù(2).backColor, ColourSelected);
    EXPECT_EQ(b.lblValClick->caption, "2");
    scheduler.advanceBy(450);
    EXPECT_EQ(b.lblValore(2).caption, "4");
    EXPECT_EQ(b.lblNumAttivo->caption, "4");
    // Release stops TmrColori, and the click that follows adds the one last step, 4 → 5. No later
    // repeat follows, so the number is still 5 after another second.
    lblPiù_MouseUp(w, 2);
    lblPiù_Click(w, 2);
    EXPECT_EQ(b.lblPiù(2).backColor, ColourNormal);
    EXPECT_FALSE(b.TmrColori.enabled());
    scheduler.advanceBy(1000);
    EXPECT_EQ(b.lblValore(2).caption, "5");
}

// The first two scripted draws land on entries in use and are drawn again, so the third draw, free
// entry 10, is taken.
TEST_F(WindowTest, ARandomFreeEntryGoesToTheValueWithTheBorder) {
    Board& b = w.board;
    ScriptEntryDraw(platform, 55);  // in use
    ScriptEntryDraw(platform, 22);  // in use
    ScriptEntryDraw(platform, 10);  // free
    b.lblLum(1).backColor = 0x000000FF;
    // The register is set to 0, but value 3 still carries the design's key border and so receives
    // the entry. The register is then set back to 3.
    b.lblValAttivo->caption = "0";  // the key border, not the register, decides
    Command1_Click(w);
    EXPECT_EQ(platform.randomDraws, 3);
    EXPECT_EQ(w.colour.lblCambioCol(0).backColor, ColourSelected);
    EXPECT_EQ(b.lblValAttivo->caption, "3");
    EXPECT_EQ(b.lblValAttivo->backColor, 0x005480ABu);
    EXPECT_EQ(b.lblValore(3).backColor, 0x005480ABu);
    EXPECT_EQ(b.lblSfondo(3).backColor, 0x005480ABu);
    EXPECT_EQ(b.lblTav(3).caption, "10");
    EXPECT_EQ(b.lblColore(10).borderStyle, 1);
    // Value 3's previous entry 6 loses its mark.
    EXPECT_EQ(b.lblColore(6).borderStyle, 0);
    EXPECT_EQ(b.lblLum(1).backColor, 0x000000FFu) << "cells are not repainted";
}

// All of 1..101 are marked. The 99 scripted draws cycle through 1..99 and are all refused, so the
// 100th draw, 70, is kept although value 6 uses it.
TEST_F(WindowTest, WithoutAFreeEntryTheLastDrawIsUsedAndTheGreysNeverDrawn) {
    Board& b = w.board;
    for (int n = 1; n <= 101; ++n) b.lblColore(n).borderStyle = 1;
    for (int d = 0; d < 99; ++d) ScriptEntryDraw(platform, 1 + d % 101);
    ScriptEntryDraw(platform, 70);  // value 6's entry
    ScriptEntryDraw(platform, 30);  // never reached
    AssignRandomColourToSelectedValue(w);
    // Drawing stops at 100 tries, so entry 30 is never reached.
    EXPECT_EQ(platform.randomDraws, 100);
    EXPECT_EQ(b.lblValore(3).backColor, b.lblValore(6).backColor);
    EXPECT_EQ(b.lblTav(3).caption, "70");
    EXPECT_EQ(b.lblColore(6).borderStyle, 0);
    // Draws range over 1..101 only, so the greys 102..104 are never drawn or marked.
    for (int n = 102; n <= 104; ++n) EXPECT_EQ(b.lblColore(n).borderStyle, 0) << n;
}

// Value 4 is made to share value 3's entry 6. Reassigning value 3 still clears the mark on 6.
TEST_F(WindowTest, TheOldEntryLosesItsMarkEvenWhenShared) {
    Board& b = w.board;
    b.lblTav(4).caption = "6";  // value 4 shares value 3's entry
    ScriptEntryDraw(platform, 10);
    AssignRandomColourToSelectedValue(w);
    EXPECT_EQ(b.lblColore(6).borderStyle, 0);
    // When value 3's old number cannot be read, no mark is cleared. Entry 10 stays marked, and
    // value 3 still takes entry 11.
    b.lblTav(3).caption = "?";  // damaged: no mark is cleared, nothing breaks
    ScriptEntryDraw(platform, 11);
    AssignRandomColourToSelectedValue(w);
    EXPECT_EQ(b.lblColore(10).borderStyle, 1);
    EXPECT_EQ(b.lblTav(3).caption, "11");
}

}  // namespace
}  // namespace lumidaro::test
