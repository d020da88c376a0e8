/*
 * Checks the background swatches. Clicking a new swatch recolours the cells that show the old
 * background within the chosen region, clicking the active swatch again floods the whole region,
 * and the region buttons only set the region register. Each test compares cell colours and
 * captions before and after clicks made through the window's handlers.
 */
#include "board/background.h"

#include "board/painting.h"
#include "board/palette.h"
#include "board_test_support.h"
#include "design/design.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Display colours of values 0, 2 and 5 as the window starts.
constexpr Colour kValue0 = 0x00C0C000, kValue2 = 0x000080FF, kValue5 = 0x00FF0080;

// A design with value 5 on a quadrant group (1..4) and on a cross group
// (329..332); every other cell shows the background, value 0.
class Background : public WindowTest {
protected:
    void SetUp() override {
        lblValore_Click(w, 5);
        lblLum_Click(w, 1);
        lblLum_Click(w, 329);
    }
    Board& b = w.board;
};

// Cells 325..441 are the frame. The four frame cells painted with value 5 keep their colour and
// the rest swap from value 0 to value 2. lblClickSfondo reads 0 for a replacement and 1 for a
// flood.
TEST_F(Background, ANewSwatchReplacesTheOldBackgroundInTheFrameOnly) {
    const auto before = Cells(w);
    lblSfondo_Click(w, 2);  // region "Cornice" at design
    std::set<int> expected = Range(325, 441);
    for (int k = 329; k <= 332; ++k) expected.erase(k);
    EXPECT_EQ(ChangedCells(before, w), expected);
    for (int k : expected) {
        EXPECT_EQ(b.lblLum(k).backColor, kValue2) << k;
        EXPECT_EQ(b.lblLum2(k).backColor, kValue2) << k;
        EXPECT_EQ(b.lblLum2(k).caption, "2") << k;
    }
    EXPECT_EQ(b.lblSfondoAttivo->caption, "2");
    EXPECT_EQ(b.lblSfondoMem->caption, "2");
    EXPECT_EQ(b.lblClickSfondo->caption, "0");
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(b.lblSfondo(k).borderStyle, k == 2 ? 1 : 0) << k;
}

TEST_F(Background, TheActiveSwatchFloodsItsRegion) {
    const struct {
        int region;
        std::set<int> flooded;
    } cases[] = {{0, Range(1, 324)}, {1, Range(325, 441)}, {2, Range(1, 441)}};
    for (const auto& c : cases) {
        FakePlatform p;
        Scheduler s;
        MainWindow win(p, s);
        lblValore_Click(win, 5);
        lblLum_Click(win, 1);
        lblLum_Click(win, 329);
        lblSelSfondo_Click(win, c.region);
        const auto before = Cells(win);
        lblSfondo_Click(win, 0);
        EXPECT_EQ(win.board.lblClickSfondo->caption, "1");
        for (int k : c.flooded) {
            EXPECT_EQ(win.board.lblLum(k).backColor, kValue0) << k;
            EXPECT_EQ(win.board.lblLum2(k).caption, "0") << k;
        }
        for (int k = 1; k <= 441; ++k)
            if (!c.flooded.count(k)) EXPECT_EQ(win.board.lblLum(k).backColor, before[k - 1].back) << k;
    }
}

TEST_F(Background, TheRegionButtonsOnlyChooseTheNextRegion) {
    const auto before = Cells(w);
    lblSelSfondo_Click(w, 0);
    EXPECT_TRUE(ChangedCells(before, w).empty());
    EXPECT_EQ(b.lblSelSfondo(3).caption, "0");
    EXPECT_EQ(b.lblSelSfondo(0).backColor, ColourSelected);
    EXPECT_EQ(b.lblSelSfondo(1).backColor, ColourNormal);
    EXPECT_EQ(b.lblSelSfondo(2).backColor, ColourNormal);
    // Index 3 is the hidden region register, not a button, so clicking it keeps region 0.
    lblSelSfondo_Click(w, 3);  // no such button
    EXPECT_EQ(b.lblSelSfondo(3).caption, "0");
    // With region 0, cell 5 changes to value 2, cell 1 keeps value 5 and frame cell 325 stays on
    // value 0.
    lblSfondo_Click(w, 2);
    EXPECT_EQ(b.lblLum(5).backColor, kValue2);
    EXPECT_EQ(b.lblLum(1).backColor, kValue5);
    EXPECT_EQ(b.lblLum(325).backColor, kValue0);
}

TEST_F(Background, TwoValuesOfOneColourOnlyRenumberTheCells) {
    // Value 4 and swatch 4 take value 0's colour. The swap therefore changes no colour, and only
    // the hidden and shown captions of the frame cells become 4.
    b.lblValore(4).backColor = b.lblSfondo(4).backColor = kValue0;
    lblComCol_MouseDown(w, 1);  // numbers on
    lblSfondo_Click(w, 4);
    EXPECT_EQ(b.lblLum(325).backColor, kValue0);
    EXPECT_EQ(b.lblLum2(325).caption, "4");
    EXPECT_EQ(b.lblLum(325).caption, "4");
    EXPECT_EQ(b.lblLum2(5).caption, "");  // outside the region
}

TEST_F(Background, TheRegistersDecideNotTheHighlights) {
    // The border on swatch 3 and "Tutto" highlighted, the registers unchanged.
    b.lblSfondo(0).borderStyle = 0;
    b.lblSfondo(3).borderStyle = 1;
    b.lblSelSfondo(1).backColor = ColourNormal;
    b.lblSelSfondo(2).backColor = ColourSelected;
    lblSfondo_Click(w, 0);
    EXPECT_EQ(b.lblClickSfondo->caption, "1");
    for (int k = 325; k <= 441; ++k) EXPECT_EQ(b.lblLum(k).backColor, kValue0) << k;
    EXPECT_EQ(b.lblLum(1).backColor, kValue5);
}

TEST_F(Background, ThePreviousBackgroundIsFoundByItsColourNow) {
    lblValore_Click(w, 0);
    lblColore_Click(w, 30);  // value 0 and its cells take entry 30
    // Value 0 now shows entry 30, so the frame cells carrying that colour are recoloured, while
    // quadrant cell 5 keeps it.
    lblSfondo_Click(w, 2);
    EXPECT_EQ(b.lblLum(325).backColor, kValue2);
    EXPECT_EQ(b.lblLum(5).backColor, EntryColour(w, 30));
}

TEST_F(Background, DamagedRegistersRecolourNothing) {
    b.lblSfondoMem->caption = "q";
    auto before = Cells(w);
    // An unreadable previous-swatch register stops the recolouring, yet the new swatch is still
    // recorded.
    lblSfondo_Click(w, 3);
    EXPECT_TRUE(ChangedCells(before, w).empty());
    EXPECT_EQ(b.lblSfondoMem->caption, "3");
    b.lblSelSfondo(3).caption = "7";
    lblSfondo_Click(w, 3);
    EXPECT_TRUE(ChangedCells(before, w).empty());
    // Swatch 7 lies outside the swatches 0..6, so the active register stays 3.
    lblSfondo_Click(w, 7);
    EXPECT_EQ(b.lblSfondoAttivo->caption, "3");
}

TEST_F(Background, TheWindowRoutesSwatchAndRegionClicks) {
    b.lblSelSfondo(2).onClick({});
    b.lblSfondo(6).onClick({});
    EXPECT_EQ(b.lblSelSfondo(3).caption, "2");
    EXPECT_EQ(b.lblSfondoAttivo->caption, "6");
}

}  // namespace
}  // namespace lumidaro::test
