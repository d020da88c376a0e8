// Timer B in the real window: a mode key shows the mode's name, option
// frame and speed; after Go with engine B on, the painted picture changes
// one interval later and stays symmetric.
#include "fake_platform.h"
#include "app/run_control.h"
#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

TEST_F(GuiTest, EveryQuadrantModeAnimatesThePictureAtItsIntervalAndKeepsItSymmetric) {
    startHost();
    MainWindow& win = w();
    click(QPoint(5, 5));  // stop and show the panels
    click(centreOf(win.app.cmdOnOff(1)));  // engine A off: only timer B moves the picture
    click(centreOf(win.app.cmdOnOff(2)));  // engine B on
    ASSERT_TRUE(EngineOn(win, 2));
    Transform& x = win.transform;

    struct Mode {
        int key;
        const char* name;
        int frame;
        int interval;
    };
    const Mode modes[] = {{2, "Angoli", 7, 200}, {3, "Lineare", 9, 50}, {4, "Traccia", 3, 100},
                          {5, "Aggrega", 10, 80}, {6, "Scambia", 2, 200}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        for (int p = 0; p < 81; ++p) {
            const Element& v = win.board.lblValore((3 * p + 1) % 7);
            for (int k = 1; k <= 4; ++k) PaintCell(win, 4 * p + k, v.backColor, v.foreColor, v.caption);
        }
        click(centreOf(x.lblTransf(m.key)));
        EXPECT_EQ(win.shift.lblMode(2).caption, m.name);
        EXPECT_EQ(win.app.lblVelo(2).caption, std::to_string(m.interval));
        float fx, fy;
        absolutePosition(x.FraTransf(m.frame), fx, fy);
        QImage img = grab();
        EXPECT_EQ(img.pixel(QPoint(static_cast<int>(fx / TwipsPerPixel) + 2, static_cast<int>(fy / TwipsPerPixel) + 2)),
                  rgbOf(0xC0E0FF));
        absolutePosition(x.lblTransf(m.key), fx, fy);  // the key, clear of its border and caption
        EXPECT_EQ(img.pixel(QPoint(static_cast<int>(fx / TwipsPerPixel) + 3, static_cast<int>(fy / TwipsPerPixel) + 3)),
                  rgbOf(ColourSelected));

        click(centreOf(*win.app.cmdGoTimer));
        ASSERT_TRUE(x.TmrGoB.enabled());
        host->scheduler().advanceBy(m.interval - 1);
        host->settle();
        const QImage before = grab();
        host->scheduler().advanceBy(1);
        host->settle();
        img = grab();

        int changed = 0;
        for (int g = 1; g <= 321; g += 4) {
            const QRgb base = img.pixel(centreOf(win.board.lblLum(g)));
            changed += base != before.pixel(centreOf(win.board.lblLum(g)));
            for (int k = 1; k <= 3; ++k)
                ASSERT_EQ(img.pixel(centreOf(win.board.lblLum(g + k))), base) << "group " << g << " cell " << k;
        }
        EXPECT_GT(changed, 0);
        for (int i = 1; i <= 441; ++i) ASSERT_EQ(win.board.lblLum2(i).backColor, win.board.lblLum(i).backColor) << i;
        click(QPoint(5, 5));
        ASSERT_FALSE(x.TmrGoB.enabled());
    }
}

}  // namespace
}  // namespace lumidaro::test
