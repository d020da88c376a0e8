/*
 * Drives the Break panel in the real window and checks, tick by tick, that the board fills band by
 * band from one edge to the other. The run covers both directions and both colour modes. At the
 * end it checks that the break timer stops and that timer A and the Break button come back.
 * setUpBreak writes the panel's mode elements directly rather than clicking them. Each case starts
 * a fresh host and resets it before the next.
 */
#include "board/cells.h"
#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

class BreakWindowTest : public GuiTest {
protected:
    // Panels shown, "Hide" off, the animation running, and the Break panel
    // on "Orizzontale" alone in the given direction and colour mode.
    void setUpBreak(const char* direction, const char* colourMode) {
        startHost();
        click(QPoint(5, 5));
        click(centreOf(*w().app.lblHide));
        click(centreOf(*w().app.cmdGoTimer));
        ElementArray& m = w().breaks.lblBreakMode;
        // Any effect left selected from start-up is cleared, so element 1 is the only one chosen
        // among 1 to 12.
        for (int i = 1; i <= 12; ++i) m(i).backColor = i == 1 ? ColourSelected : ColourNormal;
        m(0).caption = "1";
        m(24).caption = "Seq";
        m(14).caption = direction;
        m(18).caption = colourMode;
        // 100 matches step's advanceBy(100), so each step is exactly one tick.
        w().breaks.lblTmrBreak(0).caption = "100";
    }

    QRgb cellAt(int row, int col) { return grab().pixel(centreOf(w().board.lblLum(CellIndex(row, col)))); }

    void step() {
        host->scheduler().advanceBy(100);
        host->settle();
    }
};

TEST_F(BreakWindowTest, BreakButtonSweepsTheBoardBandByBandAndTheAnimationRestarts) {
    struct Case {
        const char* direction;
        const char* colourMode;
        int firstRow, lastRow;
    };
    // Out swaps the first and last rows, so the sweep runs from row 10 back to row 0.
    const Case cases[] = {{"In", "U", 0, 10}, {"Out", "U", 10, 0}, {"In", "N", 0, 10}, {"Out", "N", 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + c.colourMode);
        setUpBreak(c.direction, c.colourMode);
        click(centreOf(*w().breaks.Command7));
        ASSERT_TRUE(w().breaks.TmrBreak.enabled());
        EXPECT_FALSE(w().shift.TmrGoA.enabled());
        EXPECT_FALSE(w().breaks.Command7->enabled);
        // The plain family reveals what waits in the hidden model.
        const Colour next = c.colourMode[0] == 'N'
                                ? 0x3366CC
                                : w().board.lblValore(std::stoi(w().breaks.lblColSCelto->caption)).backColor;
        // Only the plain family reads the hidden model, so it is filled with one known colour. The
        // U family uses the chosen colour value instead.
        if (c.colourMode[0] == 'N')
            for (int i = 1; i <= 441; ++i) w().board.lblLum2(i).backColor = next;
        const QRgb old = cellAt(c.lastRow, 3);
        // If the old colour already equalled next, none of the changes below could be seen.
        ASSERT_NE(old, rgbOf(next));
        ASSERT_EQ(cellAt(5, 3), old);

        step();
        EXPECT_EQ(cellAt(c.firstRow, 3), rgbOf(next));
        // The opposite edge turns on the same tick: with firstRow 0, row 20 at column 17; with
        // firstRow 10, row 10.
        EXPECT_EQ(cellAt(20 - c.firstRow, 17), rgbOf(next));
        EXPECT_EQ(cellAt(c.lastRow, 3), old);
        EXPECT_EQ(cellAt(5, 3), old);
        // Ticks 2 to 11 make eleven in all, and by then the last row has turned.
        for (int k = 2; k <= 11; ++k) step();
        EXPECT_EQ(cellAt(c.lastRow, 3), rgbOf(next));
        step();  // the end
        EXPECT_FALSE(w().breaks.TmrBreak.enabled());
        EXPECT_TRUE(w().breaks.Command7->enabled);
        EXPECT_TRUE(w().shift.TmrGoA.enabled());
        // Dropping the host lets the next case's setUpBreak start a new window.
        host.reset();
    }
}

}  // namespace
}  // namespace lumidaro::test
