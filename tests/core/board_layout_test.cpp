/*
 * Checks where the board's elements sit, both at design and after screen fitting. It covers each
 * listed element's parent panel, position, size and visibility, that the hidden registers stay
 * invisible, and which elements ScaleMainFormToScreen scales.
 */
#include "app/screen_fit.h"
#include "board_test_support.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Each row gives an element, its expected parent panel, design left, top, width, height and
// visible flag.
TEST_F(WindowTest, ThePanelsHoldTheBoardsElementsAtTheirDesignPlaces) {
    const Board& b = w.board;
    const Element& left = w.app.FraPannello(0);
    const Element& right = w.app.FraPannello(1);
    const struct {
        const Element* e;
        const Element* parent;
        float left, top, width, height;
        bool visible;
    } cases[] = {
        {&b.lblValore(6), &right, 1890, 5265, 255, 255, true},
        {&b.lblSfondo(2), &right, 710, 5670, 255, 255, true},
        {&b.lblSelSfondo(0), &right, 827, 6030, 615, 255, true},
        {&b.lblSelSfondo(1), &right, 120, 6030, 615, 255, true},
        {&b.lblSelSfondo(2), &right, 1535, 6030, 615, 255, true},
        {&b.lblColore(0), &right, 3120, 480, 315, 315, false},
        {b.lblBack, &left, 120, 10680, 615, 255, true},
        {&b.lblTotali(0), &left, 7140, 7605, 255, 255, true},
        {&b.lblTotali(24), &left, 8580, 8925, 255, 255, true},
        {&b.lblPiù(6), &left, 8400, 6405, 255, 255, false},
        {b.Command1, &w.form(), 11040, 120, 975, 375, false},
        {&w.design.lblComCol(0), &right, 445, 4095, 255, 255, true},
        {&w.design.lblComCol(4), &right, 1575, 4095, 570, 255, true},
        {&w.colour.lblCambioCol(0), &right, 120, 6870, 255, 255, true},
    };
    // Command1 is the one case placed on the form rather than on a panel.
    for (const auto& c : cases) {
        ExpectPlaced(*c.e, c.parent, c.left, c.top, c.width);
        EXPECT_EQ(c.e->height, c.height) << Named(*c.e);
        EXPECT_EQ(c.e->visible, c.visible) << Named(*c.e);
    }
    // State that nothing shows.
    for (const Element* e : {b.lblValAttivo, b.lblNumAttivo, b.lblMemoCol, b.lblValClick, b.lblSfondoAttivo,
                             b.lblSfondoMem, b.lblClickSfondo, &b.lblSelSfondo(3), &b.lblTav(0), b.lblIndex,
                             &b.lblTot(0), &b.lblCopia(1), &b.lblValoreC(0), &b.lblTavC(0), &b.lblTotaliC(0),
                             &w.design.lblComCol(1), &w.design.lblComCol(5), &b.lblValore(7), &b.lblSfondo(7),
                             w.transform.lblSquareOpz})
        EXPECT_FALSE(effectivelyVisible(*e)) << e->name;
}

TEST_F(WindowTest, ScreenFittingScalesThePanelsElementsButNotThePadOrTheHiddenKeys) {
    // Going by the expected numbers, this screen scales left positions by 1.25 and top positions
    // by 0.9375, so 1845 becomes 2306.25 and 480 becomes 450.
    platform.width = 19200;
    platform.height = 10800;
    const Board& b = w.board;
    ScaleMainFormToScreen(w);
    // A panel element at left 120 lands at 150 (120 × 1.25). The hidden lblValore(7) keeps a zero
    // position yet its font grows. lblSelSfondo(3), lblTotali and lblPiù keep both position and
    // font.
    const struct {
        const Element* e;
        float left, top, fontSize;
    } cases[] = {
        {&b.lblColore(1), 1845 * 1.25f, 480 * 0.9375f, 8.25f * 1.2f},
        {&b.lblValore(0), 150, 5265 * 0.9375f, 8.25f * 1.2f},
        {&b.lblValore(7), 0, 0, 8.25f * 1.2f},
        {&b.lblSelSfondo(2), 1535 * 1.25f, 6030 * 0.9375f, 8.25f * 1.2f},
        {b.lblBack, 150, 10680 * 0.9375f, 8.25f * 1.2f},
        {&w.colour.lblCambioCol(0), 150, 6870 * 0.9375f, 8.25f * 1.2f},
        {&b.lblTotali(0), 7140, 7605, 8.25f},
        {&b.lblPiù(0), 6720, 6405, 8.25f},
        {&b.lblSelSfondo(3), 0, 0, 8.25f},
    };
    for (const auto& c : cases) {
        const std::string what = c.e->name + "(" + std::to_string(c.e->index) + ")";
        EXPECT_FLOAT_EQ(c.e->left, c.left) << what;
        EXPECT_FLOAT_EQ(c.e->top, c.top) << what;
        EXPECT_FLOAT_EQ(c.e->fontSize, c.fontSize) << what;
    }
    // The option label's width scales horizontally too: 1095 × 1.25.
    EXPECT_FLOAT_EQ(w.transform.lblSquareOpz->width, 1095 * 1.25f);
}

}  // namespace
}  // namespace lumidaro::test
