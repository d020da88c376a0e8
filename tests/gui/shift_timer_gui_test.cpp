// Timer A in the real window: the pattern buttons and the direction key
// choose a mode while stopped, its name shows, and after Go the painted
// picture moves one step per interval and stays symmetric.
#include "fake_platform.h"
#include "gui_fixture.h"
#include "shift_pattern_checks.h"

namespace lumidaro::test {
namespace {

TEST_F(GuiTest, EveryPatternButtonInEitherDirectionAnimatesThePictureAtItsInterval) {
    startHost();
    MainWindow& win = w();
    click(QPoint(5, 5));  // the window starts running: a click stops it and shows the panels
    ASSERT_TRUE(effectivelyVisible(win.app.FraPannello(0)));
    Shift& s = win.shift;
    // A headless twin tells what one tick of a mode does to the quadrant.
    FakePlatform twinPlatform;
    Scheduler twinScheduler;
    MainWindow twin(twinPlatform, twinScheduler);

    for (const ShiftModeCase& m : kShiftModes) {
        SCOPED_TRACE(m.code);
        // A painted picture: a colour of its own for every quadrant group.
        for (int p = 0; p < 81; ++p)
            for (int k = 0; k < 4; ++k) win.board.lblLum(4 * p + 1 + k).backColor = PositionColour(p);
        host->settle();

        const std::string direction = m.code[0] == '1' ? "In" : "Out";
        if (s.lblOraria->caption != direction) click(centreOf(*s.lblOraria));
        EXPECT_EQ(s.lblOraria->backColor, ColourNormal);
        click(centreOf(s.lblSposta(m.pattern)));
        ASSERT_EQ(s.lblSomma->caption, m.code);
        EXPECT_EQ(s.lblMode(1).caption, m.name);
        EXPECT_TRUE(effectivelyVisible(s.lblMode(1)));
        EXPECT_EQ(win.app.lblVelo(1).caption, std::to_string(100 * m.pattern));
        EXPECT_EQ(s.lblSposta(m.pattern).backColor, ColourSelected);

        twin.shift.lblSomma->caption = m.code;
        const auto src = ObservedSource(twin, [](MainWindow& t) { TmrGoA_Timer(t); });

        click(centreOf(*win.app.cmdGoTimer));
        ASSERT_TRUE(s.TmrGoA.enabled());
        host->scheduler().advanceBy(100 * m.pattern - 1);
        host->settle();
        QImage img = grab();
        for (int p = 0; p < 81; ++p)
            ASSERT_EQ(img.pixel(centreOf(win.board.lblLum(4 * p + 1))), rgbOf(PositionColour(p))) << p;

        host->scheduler().advanceBy(1);
        host->settle();
        img = grab();
        for (int p = 0; p < 81; ++p)
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(img.pixel(centreOf(win.board.lblLum(4 * p + 1 + k))), rgbOf(PositionColour(src[p])))
                    << "group " << p << " cell " << k;
        click(QPoint(5, 5));
        ASSERT_FALSE(s.TmrGoA.enabled());
    }
}

}  // namespace
}  // namespace lumidaro::test
