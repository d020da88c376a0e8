/*
 * Checks the drawing panel's keys in the real window. Key 6 draws a picture that is
 * mirror-symmetric across both axes, uses several colours and changes from press to press. The
 * headings show dark text, and key 0 shows and hides the grid lines. Key 3 with a palette click
 * colours the contour, whose width key 2 steps. startWithPanels queues seeded random draws on the
 * fake platform, so the pictures repeat from run to run yet differ between presses.
 */
#include <random>
#include <set>

#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

class DrawingPanelWindow : public GuiTest {
protected:
    void startWithPanels() {
        startHost();
        if (!effectivelyVisible(w().app.FraPannello(1))) click(QPoint(1020, 4));
        ASSERT_TRUE(effectivelyVisible(w().app.FraPannello(1)));
        // The fixed seed gives the same draws on every run.
        std::mt19937 gen(2026);
        // The upper bound keeps every draw strictly under 1.
        std::uniform_real_distribution<float> u(0.0f, 0.999f);
        // The draws are queued before any key press. Once they are spent, nextRandom returns the
        // fallback value.
        for (int k = 0; k < 20000; ++k) platform.randoms.push_back(u(gen));
    }
    void pressKey(int k) { click(centreOf(w().design.lblComCol(k))); }
    QRgb cellPixel(const QImage& img, int row, int col) {
        return img.pixel(centreOf(w().board.lblLum(CellIndex(row, col))));
    }
    // A pixel on the left side of the contour, beside the board's first column.
    QRgb contourPixel(const QImage& img) {
        const Element& c = *w().design.ShpContour;
        // x is the contour's left edge and y is its vertical middle, both converted from twips to
        // pixels.
        return img.pixel(static_cast<int>(c.left / TwipsPerPixel), static_cast<int>((c.top + c.height / 2) / TwipsPerPixel));
    }
};

TEST_F(DrawingPanelWindow, EachCreaDrawsANewSymmetricPictureOfSeveralColours) {
    startWithPanels();
    std::vector<QRgb> previous;
    for (int run = 0; run < 3; ++run) {
        pressKey(6);
        const QImage img = grab();
        std::vector<QRgb> picture;
        std::set<QRgb> colours;
        for (int r = 0; r <= 20; ++r)
            for (int c = 0; c <= 20; ++c) {
                const QRgb px = cellPixel(img, r, c);
                picture.push_back(px);
                colours.insert(px);
                // Each cell is compared with its column mirror and its row mirror: cell (2,5)
                // against (2,15) and (18,5).
                ASSERT_EQ(px, cellPixel(img, r, 20 - c)) << run << " " << r << "," << c;
                ASSERT_EQ(px, cellPixel(img, 20 - r, c)) << run << " " << r << "," << c;
            }
        EXPECT_GE(colours.size(), 3u) << run;
        // On the first run previous is empty, so the check holds trivially. It bites on runs 1 and
        // 2.
        EXPECT_NE(picture, previous) << run;
        previous = picture;
        // The key must return to normal after it draws.
        EXPECT_EQ(w().design.lblComCol(6).backColor, ColourNormal);
    }
}

// The heading's text is drawn above the keys, as the colour panel's is.
TEST_F(DrawingPanelWindow, TheHeadingShowsAboveTheKeys) {
    startWithPanels();
    const QImage img = grab();
    auto darkPixels = [&](const Element& e) {
        float x, y;
        absolutePosition(e, x, y);
        const QRect box(static_cast<int>(x / TwipsPerPixel), static_cast<int>(y / TwipsPerPixel),
                        static_cast<int>(e.width / TwipsPerPixel), static_cast<int>(e.height / TwipsPerPixel));
        int n = 0;
        for (int py = box.top(); py <= box.bottom(); ++py)
            for (int px = box.left(); px <= box.right(); ++px) n += qGray(img.pixel(px, py)) < 80;
        return n;
    };
    EXPECT_GT(darkPixels(w().app.lblScritta(3)), 50);
    EXPECT_GT(darkPixels(w().app.lblScritta(4)), 50);
}

TEST_F(DrawingPanelWindow, GridLinesShowAndHide) {
    startWithPanels();
    const Element& centre = w().board.lblLum(441);
    float x, y;
    absolutePosition(centre, x, y);
    // This is the middle of the centre cell's top edge, where a grid line falls.
    const QPoint topEdge(static_cast<int>((x + centre.width / 2) / TwipsPerPixel), static_cast<int>(y / TwipsPerPixel));
    const QRgb plain = grab().pixel(topEdge);
    pressKey(0);
    EXPECT_EQ(grab().pixel(topEdge), qRgb(0, 0, 0));
    pressKey(0);
    EXPECT_EQ(grab().pixel(topEdge), plain);
}

TEST_F(DrawingPanelWindow, ThePaletteColoursTheContourWhoseKeyStepsItsWidth) {
    startWithPanels();
    // Three presses cycle key 3's caption. The assert below confirms it lands on "Contorno".
    for (int k = 0; k < 3; ++k) pressKey(3);
    ASSERT_EQ(w().design.lblComCol(3).caption, "Contorno");
    click(centreOf(w().board.lblColore(38)));
    const QRgb green = rgbOf(w().board.lblColore(38).backColor);
    EXPECT_EQ(contourPixel(grab()), green);
    EXPECT_EQ(w().design.lblComCol(3).backColor, ColourNormal);

    for (int k = 0; k < 6; ++k) pressKey(2);  // "3" .. "7", then "0"
    EXPECT_EQ(w().design.lblComCol(2).caption, "0");
    // With width "0" the contour no longer shows, so the left-edge pixel loses its green.
    EXPECT_NE(contourPixel(grab()), green);
    pressKey(2);
    // One more press gives a non-zero width, and the green returns.
    EXPECT_EQ(contourPixel(grab()), green);
}

}  // namespace
}  // namespace lumidaro::test
