#include "board/snapshot.h"
#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

class BoardEditing : public GuiTest {
protected:
    // Starts the window and makes sure the side panels show: when start-up
    // hides them, a click on the bare window brings them back.
    void startWithPanels() {
        startHost();
        if (!effectivelyVisible(w().app.FraPannello(1))) click(QPoint(1020, 4));
        ASSERT_TRUE(effectivelyVisible(w().app.FraPannello(1)));
        host->settle();
    }
    QRgb pixelOf(const QImage& img, const Element& e) { return img.pixel(centreOf(e)); }
    // A pixel near the bottom-left corner, clear of the caption and the border.
    QRgb fillOf(const QImage& img, const Element& e) {
        float x, y;
        absolutePosition(e, x, y);
        return img.pixel(static_cast<int>(x / TwipsPerPixel) + 3, static_cast<int>((y + e.height) / TwipsPerPixel) - 3);
    }
    Board& b() { return w().board; }
};

TEST_F(BoardEditing, AClickedCellShowsWithItsThreeMirrorImages) {
    startWithPanels();
    const QRgb before = pixelOf(grab(), b().lblLum(6));
    click(centreOf(b().lblLum(6)));
    const QImage img = grab();
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(pixelOf(img, b().lblLum(k)), rgbOf(0x000000FF)) << "cell " << k;
    EXPECT_EQ(pixelOf(img, b().lblLum(9)), before);
    EXPECT_EQ(pixelOf(img, b().lblLum(37)), before);
}

TEST_F(BoardEditing, AUserPaintsRecoloursSetsABackgroundAndGoesBack) {
    startWithPanels();
    TakeBackSnapshot(w());  // the start of the animation takes it
    const QRgb design = pixelOf(grab(), b().lblLum(1));

    click(centreOf(b().lblValore(5)));
    click(centreOf(b().lblLum(1)));
    QImage img = grab();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(pixelOf(img, b().lblLum(k)), rgbOf(0x00FF0080)) << k;

    click(centreOf(b().lblColore(38)));  // a free green
    img = grab();
    EXPECT_EQ(fillOf(img, b().lblValore(5)), rgbOf(0x0000FF00));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(pixelOf(img, b().lblLum(k)), rgbOf(0x0000FF00)) << k;

    click(centreOf(b().lblSelSfondo(2)));  // "Tutto"
    click(centreOf(b().lblSfondo(3)));     // a new background
    img = grab();
    EXPECT_EQ(pixelOf(img, b().lblLum(441)), rgbOf(0x000000FF));
    EXPECT_EQ(pixelOf(img, b().lblLum(200)), rgbOf(0x000000FF));
    EXPECT_EQ(pixelOf(img, b().lblLum(1)), rgbOf(0x0000FF00));

    press(centreOf(*b().lblBack));
    QApplication::processEvents();
    EXPECT_EQ(b().lblBack->backColor, ColourPressed);
    release(centreOf(*b().lblBack));
    img = grab();
    EXPECT_EQ(b().lblBack->backColor, ColourNormal);
    for (int k : {1, 2, 3, 4, 200, 441}) EXPECT_EQ(pixelOf(img, b().lblLum(k)), design) << k;
    EXPECT_EQ(fillOf(img, b().lblValore(5)), rgbOf(0x00FF0080));
}

}  // namespace
}  // namespace lumidaro::test
