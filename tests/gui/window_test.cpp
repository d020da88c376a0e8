/*
 * Renders the real window offscreen and checks the grabbed pixels: after start, every one of the
 * 441 cells shows the design colour at its place, and painting a cell's back colour then settling
 * changes what that cell shows.
 */
#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

TEST_F(GuiTest, TheBoardShowsEveryCellInItsDesignColourAtItsPlace) {
    startHost();
    QImage img = grab();
    ASSERT_EQ(img.width(), 1024);
    ASSERT_EQ(img.height(), 768);
    for (int i = 1; i <= 441; ++i) {
        const RowCol p = CellPosition(i);
        // The cell centre in twips is converted to pixels; for row 0, column 0 this gives
        // (2887/15, 967/15) = (192, 64).
        const QPoint c((2640 + 480 * p.col + 247) / 15, (720 + 480 * p.row + 247) / 15);
        ASSERT_EQ(img.pixel(c), rgbOf(0x00C0C000)) << "cell " << i;
    }
}

TEST_F(GuiTest, PaintedCellsShowTheirColourAtTheirPlace) {
    startHost();
    w().board.lblLum(1).backColor = 0x0000FF;
    w().board.lblLum(441).backColor = 0xFF0000;
    host->settle();
    QImage img = grab();
    // Colour keeps red in its low byte, so 0x0000FF reads back as pure red.
    EXPECT_EQ(img.pixel(centreOf(w().board.lblLum(1))), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(centreOf(w().board.lblLum(441))), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(centreOf(w().board.lblLum(5))), rgbOf(0x00C0C000));
}

}  // namespace
}  // namespace lumidaro::test
