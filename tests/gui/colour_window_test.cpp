// Timers C and F in the real window: the keys of their blocks sit where they
// are seen, the frames move at the interval shown, and timer F changes a
// colour value on its own.
#include "board/cells.h"
#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

class ColourWindowTest : public GuiTest {
protected:
    void stopAndKeepPanels() {
        startHost();
        click(QPoint(5, 5));  // it starts running: a click stops it and shows the panels
        click(centreOf(*w().app.lblHide));
        ASSERT_EQ(w().app.lblHide->backColor, ColourNormal);
    }
    // A point inside an element clear of its border and caption.
    QRgb pixelOf(const Element& e) {
        float x, y;
        absolutePosition(e, x, y);
        return grab().pixel(static_cast<int>(x / TwipsPerPixel) + 3, static_cast<int>(y / TwipsPerPixel) + 3);
    }
    static Colour GroupColour(int g) { return 0x00200000u + static_cast<Colour>(g) * 0x101u; }
};

TEST_F(ColourWindowTest, TheCrossAndTheRingCycleTheirColoursAtTheIntervalShown) {
    stopAndKeepPanels();
    MainWindow& win = w();
    ColourEngine& c = win.colour;
    EXPECT_EQ(pixelOf(c.lblCorniceOpzio(1)), rgbOf(ColourSelected));
    click(centreOf(*c.lblRandomC));
    EXPECT_EQ(pixelOf(*c.lblRandomC), rgbOf(ColourNormal));
    click(centreOf(win.app.cmdOnOff(3)));
    ASSERT_EQ(win.app.cmdOnOff(3).backColor, ColourRunning);
    for (int i = 325; i <= 441; ++i) win.board.lblLum(i).backColor = GroupColour(MirrorGroup(i));

    click(centreOf(*win.app.cmdGoTimer));
    ASSERT_TRUE(c.TmrGoC.enabled());
    host->scheduler().advanceBy(79);  // the design speed display reads 80
    host->settle();
    const auto at = [&](int row, int col) { return grab().pixel(centreOf(win.board.lblLum(CellIndex(row, col)))); };
    EXPECT_EQ(at(10, 10), rgbOf(GroupColour(441)));
    host->scheduler().advanceBy(1);
    host->settle();
    EXPECT_EQ(at(10, 10), rgbOf(GroupColour(329))) << "the outermost arm colour re-enters at the centre";
    EXPECT_EQ(at(9, 10), rgbOf(GroupColour(441)));
    EXPECT_EQ(at(0, 10), rgbOf(GroupColour(365))) << "the ring: the corner-side colour re-enters at the middle";
    EXPECT_EQ(at(0, 0), rgbOf(GroupColour(365)));
    EXPECT_EQ(at(0, 9), rgbOf(GroupColour(325)));
    EXPECT_EQ(at(9, 0), rgbOf(GroupColour(325)));
}

TEST_F(ColourWindowTest, DirectionKeysCycleInTheWindow) {
    stopAndKeepPanels();
    Element& key = w().colour.lblCorniceOpzio(2);
    click(centreOf(key));
    EXPECT_EQ(key.caption, "In");
    click(centreOf(key));
    EXPECT_EQ(key.caption, "Off");
    EXPECT_EQ(pixelOf(key), rgbOf(ColourNormal));
}

TEST_F(ColourWindowTest, TimerFChangesAColourValueAfterItsBaseInterval) {
    stopAndKeepPanels();
    MainWindow& win = w();
    ColourEngine& c = win.colour;
    click(centreOf(win.app.cmdOnOff(0)));
    press(centreOf(c.lblTmrRndCol(1)));
    release(centreOf(c.lblTmrRndCol(1)));
    ASSERT_EQ(c.lblTmrRndCol(0).caption, "950");
    // With "R" highlighted and the fixed draws, value 3 takes entry 51.
    const Colour before = win.board.lblValore(3).backColor;
    const Colour entry = win.board.lblColore(51).backColor;
    EXPECT_EQ(pixelOf(win.board.lblValore(3)), rgbOf(before));
    click(centreOf(*win.app.cmdGoTimer));
    ASSERT_TRUE(c.TmrGoD.enabled());
    host->scheduler().advanceBy(949);
    host->settle();
    EXPECT_EQ(pixelOf(win.board.lblValore(3)), rgbOf(before));
    host->scheduler().advanceBy(1);
    host->settle();
    EXPECT_EQ(pixelOf(win.board.lblValore(3)), rgbOf(entry));
    EXPECT_TRUE(c.TmrGoD.enabled()) << "re-armed while running";
}

TEST_F(ColourWindowTest, TheColourChangeKeysRunTheirOperationsWhereTheyAreShown) {
    stopAndKeepPanels();
    MainWindow& win = w();
    ColourEngine& c = win.colour;
    click(centreOf(c.lblCambioCol(3)));  // "S"
    EXPECT_EQ(pixelOf(c.lblCambioCol(3)), rgbOf(ColourSelected));
    EXPECT_EQ(pixelOf(c.lblCambioCol(10)), rgbOf(ColourNormal));
    press(centreOf(*c.lblNSc));
    EXPECT_EQ(pixelOf(*c.lblNSc), rgbOf(ColourPressed));
    release(centreOf(*c.lblNSc));
    EXPECT_EQ(c.lblNSc->caption, "2");
    EXPECT_TRUE(effectivelyVisible(win.app.lblScritta(3)));
    EXPECT_EQ(win.app.lblScritta(3).caption, "Random Colori");
}

}  // namespace
}  // namespace lumidaro::test
