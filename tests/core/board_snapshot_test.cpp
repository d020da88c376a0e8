/*
 * Checks the Back snapshot. TakeBackSnapshot stores the cells, the values with their entries and
 * marks, the selection and the pad, and a press on lblBack writes them back without using the
 * snapshot up. Restorable lists exactly the properties Back is expected to restore, so a test can
 * compare a whole window state against the one recorded at the snapshot. Other tests check what
 * Back leaves alone, such as number captions, grid lines, region and timers. They also check how
 * it treats damaged snapshot indices and the design shown before any snapshot, plus the pad and
 * toggle handlers.
 */
#include "board/snapshot.h"

#include "board/background.h"
#include "board/painting.h"
#include "board/palette.h"
#include "board/swatch_pad.h"
#include "board_test_support.h"
#include "design/design.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Everything that "Back" brings back.
std::vector<ElementState> Restorable(const MainWindow& w) {
    // For display cells only colours are kept; caption and border style are left as fixed
    // placeholders. Back does not restore grid lines, and it writes display numbers only while
    // numbers are shown.
    std::vector<ElementState> out;
    const Board& b = w.board;
    auto add = [&](const Element& e) {
        out.push_back({e.name, e.index, e.caption, e.backColor, e.foreColor, 0, e.borderStyle, e.visible});
    };
    for (int i = 1; i <= 441; ++i) {
        const Element& cell = b.lblLum(i);
        out.push_back({"lblLum", i, "", cell.backColor, cell.foreColor, 0, 0, true});
        add(b.lblLum2(i));
    }
    for (int k = 0; k <= 6; ++k) {
        add(b.lblValore(k));
        add(b.lblSfondo(k));
        add(b.lblTav(k));
    }
    for (int n = 1; n <= 104; ++n) add(w.board.lblColore(n));
    for (const Element* e : {b.lblValAttivo, b.lblNumAttivo, b.lblSfondoAttivo, b.lblSfondoMem}) add(*e);
    for (int k = 0; k <= 24; ++k) add(b.lblTotali(k));
    return out;
}

class Snapshot : public WindowTest {
protected:
    // A design, values and pad different from the design values, snapshotted.
    void SetUp() override {
        // The hidden model is copied from the display first, so the snapshot starts from a
        // consistent board.
        ResyncHiddenGrid(w);  // as start-up copies the display into the model
        // Value 4 paints cell groups 1 and 370 and pad swatch 3, and background 6 is chosen. Only
        // after that is the snapshot taken.
        lblValore_Click(w, 4);
        lblLum_Click(w, 1);
        lblLum_Click(w, 370);
        lblTotali_Click(w, 3);
        lblSfondo_Click(w, 6);
        TakeBackSnapshot(w);
        taken = Restorable(w);
    }
    // Changes every part of the snapshot.
    void changeEverything() {
        // Value 2 paints cell 9 and is recoloured with free entry 30. It then exchanges with entry
        // 86, value 4's, and moves pad swatch 10 and the background, so every part of the snapshot
        // differs.
        lblValore_Click(w, 2);
        lblLum_Click(w, 9);
        lblColore_Click(w, 30);  // value 2 recoloured
        lblColore_Click(w, 86);  // exchange with value 4
        lblTotali_Click(w, 10);
        lblSfondo_Click(w, 1);
        lblSfondo_Click(w, 1);
    }
    Board& b = w.board;
    std::vector<ElementState> taken;
};

TEST_F(Snapshot, BackRestoresThePictureTheValuesTheSelectionAndThePad) {
    // A pressed lblBack signals that a snapshot exists.
    EXPECT_EQ(b.lblBack->backColor, ColourPressed) << "a snapshot is taken";
    changeEverything();
    ASSERT_FALSE(Differing(Restorable(w), taken).empty());
    lblBack_MouseDown(w);
    EXPECT_EQ(Differing(Restorable(w), taken), std::set<std::string>{});
    EXPECT_EQ(b.lblBack->backColor, ColourPressed);
    lblBack_MouseUp(w);
    EXPECT_EQ(b.lblBack->backColor, ColourNormal);
    // A second press restores the same state again.
    lblBack_MouseDown(w);  // the snapshot is not used up
    EXPECT_EQ(Differing(Restorable(w), taken), std::set<std::string>{});
}

TEST_F(Snapshot, BackLeavesPadNumbersGridLinesAndRegionAlone) {
    // Switches grid lines on, picks region 2 and paints pad swatch 3 with value 5 before Back.
    lblComCol_MouseDown(w, 0);
    lblSelSfondo_Click(w, 2);
    lblValore_Click(w, 5);
    lblTotali_Click(w, 3);
    lblBack_MouseDown(w);
    // Back brings swatch 3's colour back to value 4's snapshot colour but leaves its number
    // caption at 5. The grid lines and the region caption also stay.
    EXPECT_EQ(b.lblTot(3).caption, "5");
    EXPECT_EQ(b.lblTotali(3).backColor, b.lblValoreC(4).backColor);
    EXPECT_EQ(b.lblLum(200).borderStyle, 1);
    EXPECT_EQ(b.lblSelSfondo(3).caption, "2");
}

// Value 4 takes grey 103 after the snapshot, which frees entry 86.
TEST_F(Snapshot, AGreyChosenSinceKeepsItsMark) {
    lblValore_Click(w, 4);
    lblColore_Click(w, 103);
    ASSERT_EQ(b.lblColore(86).borderStyle, 0);
    lblBack_MouseDown(w);
    // Back marks entry 86 again but does not clear the grey's mark, and value 4 returns to its
    // snapshot colour.
    EXPECT_EQ(b.lblColore(103).borderStyle, 1);
    EXPECT_EQ(b.lblColore(86).borderStyle, 1);
    EXPECT_EQ(b.lblValore(4).backColor, 0x00FF00FFu);
    EXPECT_EQ(b.lblSfondo(4).backColor, 0x00FF00FFu);
}

// With numbers off, Back restores the hidden caption of cell 1 but leaves the display caption as
// the test set it.
TEST_F(Snapshot, DisplayNumbersAreWrittenOnlyWhileShown) {
    changeEverything();
    b.lblLum(1).caption = "x";
    lblBack_MouseDown(w);
    EXPECT_EQ(b.lblLum(1).caption, "x");
    EXPECT_EQ(b.lblLum2(1).caption, "4");
    // With numbers on, Back writes the numbers into the display as well.
    lblComCol_MouseDown(w, 1);  // numbers on
    changeEverything();
    lblBack_MouseDown(w);
    EXPECT_EQ(b.lblLum(1).caption, "4");
    EXPECT_EQ(b.lblLum(325).caption, "6");
}

// A running animation timer keeps both its enabled state and its next due time across Back.
TEST_F(Snapshot, BackTouchesNoTimer) {
    w.shift.TmrGoA.setEnabled(true);
    scheduler.advanceBy(120);
    const auto due = w.shift.TmrGoA.due();
    lblBack_MouseDown(w);
    lblBack_MouseUp(w);
    EXPECT_TRUE(w.shift.TmrGoA.enabled());
    EXPECT_EQ(w.shift.TmrGoA.due(), due);
}

// The snapshot's entry number for value 2 is emptied, and two lblCopia captions are made
// unreadable or negative.
TEST_F(Snapshot, DamagedIndicesInTheSnapshotSkipTheirMarksAndBorders) {
    b.lblTavC(2).caption = "";
    b.lblCopia(1).caption = "x";
    b.lblCopia(4).caption = "-1";
    lblBack_MouseDown(w);
    // The unreadable number leaves entry 14 unmarked, while entry 6 is still marked.
    EXPECT_EQ(b.lblColore(14).borderStyle, 0);
    EXPECT_EQ(b.lblColore(6).borderStyle, 1);
    // With the bad lblCopia indices, Back puts a border on no value or background button. It still
    // restores the cells.
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(b.lblValore(k).borderStyle, 0) << k;
        EXPECT_EQ(b.lblSfondo(k).borderStyle, 0) << k;
    }
    EXPECT_EQ(b.lblLum(1).backColor, 0x00FF00FFu);
}

// With no snapshot taken, Back writes the design back. That means cell 1's design colour, value
// 1's design colour and entry 22, and selection 3.
TEST_F(WindowTest, BeforeTheFirstSnapshotBackRestoresTheDesign) {
    lblValore_Click(w, 1);
    lblLum_Click(w, 1);
    lblColore_Click(w, 30);
    lblBack_MouseDown(w);
    EXPECT_EQ(w.board.lblLum(1).backColor, 0x00C0C000u);
    EXPECT_EQ(w.board.lblValore(1).backColor, 0x0000FFFFu);
    EXPECT_EQ(w.board.lblValAttivo->caption, "3");
    EXPECT_EQ(w.board.lblColore(22).borderStyle, 1);
    EXPECT_EQ(w.board.lblColore(30).borderStyle, 0);
}

// A pad click copies the selected value's colours onto the swatch and its number into lblTot. The
// swatch's own caption stays its index, and the second click replaces value 2 with value 5.
TEST_F(WindowTest, ThePadTakesTheSelectedValueAndKeepsItsCaption) {
    Board& b = w.board;
    lblValore_Click(w, 2);
    lblTotali_Click(w, 7);
    lblValore_Click(w, 5);
    lblTotali_Click(w, 7);
    EXPECT_EQ(b.lblTotali(7).backColor, 0x00FF0080u);
    EXPECT_EQ(b.lblTotali(7).foreColor, 0x00FFFFFFu);
    EXPECT_EQ(b.lblTot(7).caption, "5");
    EXPECT_EQ(b.lblTotali(7).caption, "7");
    // The last swatch, 24, answers through its own click handler.
    b.lblTotali(24).onClick({});
    EXPECT_EQ(b.lblTot(24).caption, "5");
}

// Both toggles switch to Selected from any colour but Selected, including an arbitrary one, and
// only Selected goes back to Normal.
TEST_F(WindowTest, TheTogglesSwitchOnOnlyFromSelected) {
    for (Element* e : {w.board.lblSyncro, w.transform.lblSquareOpz}) {
        const struct {
            Colour from, to;
        } cases[] = {{ColourNormal, ColourSelected}, {ColourSelected, ColourNormal}, {0x123456, ColourSelected}};
        for (const auto& c : cases) {
            e->backColor = c.from;
            e->onClick({});
            EXPECT_EQ(e->backColor, c.to) << e->name << " from " << c.from;
        }
    }
}

}  // namespace
}  // namespace lumidaro::test
