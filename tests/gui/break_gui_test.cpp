// Breaks in the real window: each effect selected alone on the Break panel
// runs to its end in both families and directions, the board shows the new
// picture or the chosen value, and the animation starts again.
#include "app/run_control.h"
#include "breaks/break_effects.h"
#include "breaks/breaks.h"
#include "fake_platform.h"
#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

TEST_F(GuiTest, EachEffectAloneRunsToTheEndInBothFamiliesAndDirectionsThenTheAnimationRestarts) {
    startHost();
    MainWindow& win = w();
    Breaks& b = win.breaks;
    click(QPoint(5, 5));  // the window starts running: a click stops it and shows the panels
    click(centreOf(*win.app.lblHide));  // and the panels stay while it runs
    auto clickMode = [&](int i) { click(centreOf(b.lblBreakMode(i))); };
    auto cycleTo = [&](int i, const std::string& caption) {
        for (int k = 0; k < 4 && b.lblBreakMode(i).caption != caption; ++k) clickMode(i);
        ASSERT_EQ(b.lblBreakMode(i).caption, caption);
    };
    // "All" on, then off: only "Immediato" stays selected.
    if (b.lblBreakMode(kBreakAll).backColor == ColourNormal) clickMode(kBreakAll);
    clickMode(kBreakAll);
    if (b.lblBreakMode(kBreakOptionD).backColor == ColourSelected) clickMode(kBreakOptionD);
    int selected = 12;
    const int stepMs = std::stoi(b.lblTmrBreak(0).caption);

    for (int n = 1; n <= 12; ++n) {
        if (n != selected) {
            clickMode(n);
            clickMode(selected);
            selected = n;
        }
        ASSERT_EQ(b.lblBreakMode(kBreakCount).caption, "1");
        const BreakEffect& effect = *FindBreakEffect(n);
        for (const char* family : {"U", "N"})
            for (const char* direction : {"In", "Out"}) {
                SCOPED_TRACE(std::string(effect.name) + " " + family + " " + direction);
                cycleTo(kBreakColourMode, family);
                cycleTo(kBreakDirection, direction);
                click(centreOf(*win.app.cmdGoTimer));
                ASSERT_TRUE(AnimationRunning(win));
                // An old picture that no colour value shows, and another in
                // the hidden model (a plain Break draws its own over it).
                for (int i = 1; i <= 441; ++i) {
                    win.board.lblLum(i).backColor = 0x100000u + static_cast<Colour>(i);
                    win.board.lblLum2(i).backColor = 0x200000u + static_cast<Colour>(i);
                }
                click(centreOf(*b.Command7));
                ASSERT_TRUE(b.TmrBreak.enabled());
                ASSERT_EQ(b.lblBreakMode(kBreakCurrent).caption, std::to_string(n));

                host->scheduler().advanceBy(static_cast<std::int64_t>(effect.steps) * stepMs);
                host->settle();
                const QImage img = grab();
                const bool coloured = std::string(family) == "U";
                const Colour chosen = win.board.lblValore(std::stoi(b.lblColSCelto->caption)).backColor;
                for (int i = 1; i <= 441; ++i) {
                    const Colour expected = coloured ? chosen : win.board.lblLum2(i).backColor;
                    ASSERT_EQ(img.pixel(centreOf(win.board.lblLum(i))), rgbOf(expected)) << "cell " << i;
                }
                EXPECT_FALSE(win.shift.TmrGoA.enabled());

                host->scheduler().advanceBy(stepMs);
                host->settle();
                EXPECT_FALSE(b.TmrBreak.enabled());
                EXPECT_TRUE(AnimationRunning(win));
                EXPECT_TRUE(win.shift.TmrGoA.enabled());
                click(centreOf(*win.app.cmdGoTimer));
                ASSERT_FALSE(AnimationRunning(win));
            }
    }
}

}  // namespace
}  // namespace lumidaro::test
