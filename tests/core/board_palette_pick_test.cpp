/*
 * Checks what a click on a palette entry does to the selected value. A free entry is assigned to
 * the value, and its cells, hidden cells and pad swatches follow. An entry another value uses
 * makes the two values exchange colours and entry numbers, while the value's own entry leaves the
 * board as it is. The PalettePick fixture paints two cell groups and two pad swatches, first with
 * value 5 and then with value 2, and leaves value 2 selected, so every test starts from two
 * distinct coloured values. Further cases cover the greys, two values of one colour, the other
 * targets named by lblComCol(3), unreadable registers and routing through the element's own click.
 */
#include "board/painting.h"
#include "board/palette.h"
#include "board/swatch_pad.h"
#include "board_test_support.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// The colours values 2 and 5 hold when each test starts. Later checks use them to tell which side
// of an exchange a cell or button ended on.
constexpr Colour kValue2 = 0x000080FF, kValue5 = 0x00FF0080;

// Value 2 on the group of cell 1 and pad swatch 0, value 5 on the group of
// cell 5 and pad swatch 1; value 2 selected.
class PalettePick : public WindowTest {
protected:
    // Value 5 is painted first and value 2 last, so value 2 is the selection the picks act on. A
    // click on cell 1 or cell 5 paints a group of four: cells 1..4 for value 2 and cells 5..8 for
    // value 5.
    void SetUp() override {
        lblValore_Click(w, 5);
        lblLum_Click(w, 5);
        lblTotali_Click(w, 1);
        lblValore_Click(w, 2);
        lblLum_Click(w, 1);
        lblTotali_Click(w, 0);
        // A hidden cell that differs from its display still follows it.
        w.board.lblLum2(2).backColor = 0x010101;
    }
    Board& b = w.board;
};

// Entry 30 belongs to no value, so this is a plain assignment with no partner.
TEST_F(PalettePick, AFreeEntryRecoloursTheValueItsCellsAndPad) {
    lblColore_Click(w, 30);
    const Colour now = EntryColour(w, 30);
    for (const Element* e : {&b.lblValore(2), &b.lblSfondo(2), b.lblValAttivo, &b.lblTotali(0)})
        EXPECT_EQ(e->backColor, now) << e->name;
    // The value's register of its entry number now names the new entry.
    EXPECT_EQ(b.lblTav(2).caption, "30");
    // The mark moves from value 2's old entry 14 to entry 30.
    EXPECT_EQ(b.lblColore(14).borderStyle, 0);
    EXPECT_EQ(b.lblColore(30).borderStyle, 1);
    // lblMemoCol holds the colour value 2 had before the pick.
    EXPECT_EQ(b.lblMemoCol->backColor, kValue2);
    // The whole group of value 2 takes the colour in the display and in the hidden model, yet the
    // hidden captions keep the value's number.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(b.lblLum(k).backColor, now) << k;
        EXPECT_EQ(b.lblLum2(k).backColor, now) << k;
        EXPECT_EQ(b.lblLum2(k).caption, "2") << "the number stays";
    }
    // Value 5's cell group and pad swatch are not touched by an assignment to value 2.
    EXPECT_EQ(b.lblLum(5).backColor, kValue5);
    EXPECT_EQ(b.lblTotali(1).backColor, kValue5);
    // The pad swatch's own caption stays its index.
    EXPECT_EQ(b.lblTotali(0).caption, "0");
}

// Entry 78 is value 5's, so picking it for value 2 swaps the two values.
TEST_F(PalettePick, AnEntryInUseExchangesTheTwoValues) {
    // Collects the border style of every entry 0..104, to show that an exchange moves no mark.
    const auto marks = [&] {
        std::vector<int> m;
        for (int n = 0; n <= 104; ++n) m.push_back(b.lblColore(n).borderStyle);
        return m;
    };
    const auto before = marks();
    lblColore_Click(w, 78);  // value 5's entry
    EXPECT_EQ(b.lblValore(2).backColor, kValue5);
    // The number colour travels with the background: white on value 5's colour, black on value
    // 2's.
    EXPECT_EQ(b.lblValore(2).foreColor, 0xFFFFFFu);
    EXPECT_EQ(b.lblSfondo(2).backColor, kValue5);
    EXPECT_EQ(b.lblValore(5).backColor, kValue2);
    EXPECT_EQ(b.lblValore(5).foreColor, 0x000000u);
    EXPECT_EQ(b.lblSfondo(5).backColor, kValue2);
    // The entry numbers swap as well, 14 and 78 trading places.
    EXPECT_EQ(b.lblTav(2).caption, "78");
    EXPECT_EQ(b.lblTav(5).caption, "14");
    EXPECT_EQ(b.lblValAttivo->backColor, kValue5);
    // Both entries stay in use after the swap, so every mark is as before.
    EXPECT_EQ(marks(), before);
    // Each group takes the other value's colour, while the hidden captions keep the numbers they
    // had. Cells 1..4 still read 2 and cells 5..8 still read 5.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(b.lblLum(k).backColor, kValue5) << k;
        EXPECT_EQ(b.lblLum2(k).caption, "2") << k;
        EXPECT_EQ(b.lblLum(k + 4).backColor, kValue2) << k;
        EXPECT_EQ(b.lblLum2(k + 4).caption, "5") << k;
    }
    // Pad swatches are exchanged along with the cells.
    EXPECT_EQ(b.lblTotali(0).backColor, kValue5);
    EXPECT_EQ(b.lblTotali(1).backColor, kValue2);
}

// Hidden cell 2 is first brought back to the value's colour. Any rewrite of the group with its own
// colour then leaves no trace, and lblMemoCol is the only element that differs.
TEST_F(PalettePick, TheValuesOwnEntryChangesNothing) {
    b.lblLum2(2).backColor = kValue2;
    const auto before = Everything(w);
    lblColore_Click(w, 14);
    EXPECT_EQ(ChangedElements(before, w), std::set<std::string>{"lblMemoCol"});
}

// Grey entry 102 starts free, so value 2 takes it by plain assignment.
TEST_F(PalettePick, AMarkedGreyThatNoValueUsesIsTakenWithoutPartner) {
    lblColore_Click(w, 102);  // value 2 takes the button face
    ASSERT_EQ(b.lblValore(2).backColor, ColourButtonFace);
    ASSERT_EQ(b.lblLum(1).backColor, ColourButtonFace);
    // A random palette gives value 2 another entry and leaves the grey marked.
    b.lblValore(2).backColor = b.lblSfondo(2).backColor = EntryColour(w, 40);
    b.lblTav(2).caption = "40";
    b.lblColore(40).borderStyle = 1;
    lblValore_Click(w, 5);
    // Value 5 picks grey 102, which is still marked though no value now uses it. No value has a
    // matching entry, so value 5 takes the grey on its own.
    lblColore_Click(w, 102);
    EXPECT_EQ(b.lblValore(5).backColor, ColourButtonFace);
    EXPECT_EQ(b.lblTav(5).caption, "102");
    EXPECT_EQ(b.lblColore(78).borderStyle, 1) << "the previous entry keeps its mark";
    EXPECT_EQ(b.lblValore(7).backColor, kValue5);
    EXPECT_EQ(b.lblSfondo(7).backColor, kValue5);
    EXPECT_EQ(b.lblTav(7).caption, "78");
    // Value 5's group 5..8 takes the grey.
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(b.lblLum(k).backColor, ColourButtonFace) << k;
    // The cells of the old grey value also held the grey: they swap over.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(b.lblLum(k).backColor, kValue5) << k;
}

// Entry 22 is value 1's. After this line values 1 and 3 share one colour and one entry number.
TEST_F(PalettePick, TwoValuesOfOneColourExchangeAsOne) {
    // Value 3 takes value 1's colour and entry, as a settings file can hold.
    b.lblValore(3).backColor = b.lblSfondo(3).backColor = EntryColour(w, 22);
    b.lblTav(3).caption = "22";
    // Cells 9..12 are painted with value 3 and cells 13..16 with value 1, so both groups hold the
    // shared colour.
    lblValore_Click(w, 3);
    lblLum_Click(w, 9);
    lblValore_Click(w, 1);
    lblLum_Click(w, 13);
    // Value 5 picks the shared entry 22.
    lblValore_Click(w, 5);
    lblColore_Click(w, 22);
    // Only value 1 takes value 5's colour; value 3 keeps the shared colour.
    EXPECT_EQ(b.lblValore(1).backColor, kValue5) << "the lower value is the partner";
    EXPECT_EQ(b.lblValore(3).backColor, EntryColour(w, 22));
    // The cells are matched by colour, not by which value painted them. Both groups 9..12 and
    // 13..16 held colour 22, so all of them take value 5's colour.
    for (int k : {9, 12, 13, 16}) EXPECT_EQ(b.lblLum(k).backColor, kValue5) << k;
    // Value 5's own group 5..8 takes entry 22's colour.
    for (int k : {5, 8}) EXPECT_EQ(b.lblLum(k).backColor, EntryColour(w, 22)) << k;
}

// The caption of lblComCol(3) chooses what a palette click colours. "disegno" stands for the
// values and here changes nothing, because entry 61 is picked while value 2 already has it from
// earlier cases.
TEST_F(PalettePick, OtherTargetsColourTheContourTheWindowOrTheTitles) {
    const Colour entry = EntryColour(w, 61);
    const struct {
        const char* target;
        std::set<std::string> changed;
    } cases[] = {
        {"Contorno", {"ShpContour"}},
        {"Sfondo", {"frmLumidaro20"}},
        {"Titoli", {"lblScritteVarie(7)", "lblScritteVarie(8)", "lblScritteVarie(9)"}},
        {"disegno", {}},
    };
    // A fresh before-state for each case limits the comparison to that click alone.
    for (const auto& c : cases) {
        w.design.lblComCol(3).caption = c.target;
        const auto before = Everything(w);
        lblColore_Click(w, 61);
        EXPECT_EQ(ChangedElements(before, w), c.changed) << c.target;
    }
    EXPECT_EQ(w.design.ShpContour->borderColor, entry);
    EXPECT_EQ(w.form().backColor, entry);
    // Each title label takes the entry's background as its text colour.
    for (int k = 7; k <= 9; ++k) EXPECT_EQ(w.app.lblScritteVarie(k).foreColor, entry) << "the colour, not the number colour";
}

// An empty selected-value register makes the pick change nothing at all.
TEST_F(PalettePick, DamagedRegistersNeverBreakThePick) {
    b.lblValAttivo->caption = "";
    auto before = Everything(w);
    lblColore_Click(w, 30);
    EXPECT_TRUE(ChangedElements(before, w).empty());

    // An entry number that does not parse still lets value 2 take entry 30. Entry 14 keeps its
    // mark because the old number cannot be read.
    b.lblValAttivo->caption = "2";
    b.lblTav(2).caption = "abc";
    lblColore_Click(w, 30);  // assignment: no old mark to clear
    EXPECT_EQ(b.lblTav(2).caption, "30");
    EXPECT_EQ(b.lblColore(14).borderStyle, 1);
    // In an exchange the partner takes the unreadable number text unchanged, together with value
    // 2's colour, which is entry 30's.
    b.lblTav(2).caption = "abc";
    lblColore_Click(w, 78);  // exchange: the partner takes the text as it is
    EXPECT_EQ(b.lblTav(5).caption, "abc");
    EXPECT_EQ(b.lblValore(5).backColor, EntryColour(w, 30));
}

// The palette element's own click handler reaches the same pick, with an empty event argument.
TEST_F(PalettePick, TheWindowRoutesAPaletteClick) {
    b.lblColore(30).onClick({});
    EXPECT_EQ(b.lblTav(2).caption, "30");
}

}  // namespace
}  // namespace lumidaro::test
