// Timer C's clock and the keys of its block.
#include "app/run_control.h"
#include "colour/colour.h"
#include "colour_test_support.h"

namespace lumidaro::test {
namespace {

class FrameOptions : public WindowTest {
protected:
    ColourEngine& c = w.colour;
};

TEST_F(FrameOptions, ATickWithBothFramesOffStillResynchronisesTheHiddenModel) {
    PaintGroupColours(w);
    c.lblCorniceOpzio(1).caption = "Off";
    c.lblCorniceOpzio(2).caption = "Off";
    // Cell 1 gets value 4's colour on the display only. The tick must copy that colour into the
    // hidden model and name it there as value 4.
    w.board.lblLum(1).backColor = w.board.lblValore(4).backColor;
    const auto display = DisplayColours(w);
    TmrGoC_Timer(w);
    EXPECT_EQ(DisplayColours(w), display);
    EXPECT_EQ(w.board.lblLum2(1).backColor, w.board.lblValore(4).backColor);
    EXPECT_EQ(w.board.lblLum2(1).caption, "4");
}

TEST_F(FrameOptions, ATickMovesTheCrossThenTheRingThenTheHiddenModel) {
    // The random switch is off on both windows, so no random draw can make the ticked window
    // differ from the twin.
    c.lblRandomC->backColor = ColourNormal;
    for (bool sync : {false, true}) {
        SCOPED_TRACE(sync);
        c.lblSyn->backColor = sync ? ColourSelected : ColourButtonFace;
        // A twin steps the frames one by one.
        FakePlatform twinPlatform;
        Scheduler twinScheduler;
        MainWindow twin(twinPlatform, twinScheduler);
        for (MainWindow* m : {&w, &twin}) {
            PaintGroupColours(*m);
            m->colour.lblCorniceOpzio(1).caption = "In";
            m->colour.lblCorniceOpzio(2).caption = "Out";
        }
        twin.colour.lblRandomC->backColor = ColourNormal;
        // The sync variant of the cross rotation is the one expected when lblSyn is selected;
        // ColourButtonFace counts as off.
        if (sync)
            RotateCrossFrameSync(twin);
        else
            RotateCrossFrame(twin);
        RotateBorderFrame(twin);
        ResyncHiddenGrid(twin);
        TmrGoC_Timer(w);
        EXPECT_EQ(Cells(w), Cells(twin));
    }
}

TEST_F(FrameOptions, TheClockTicksAtItsSpeedWhileTheAnimationRuns) {
    PaintGroupColours(w);
    w.app.cmdOnOff(3).backColor = ColourRunning;
    w.app.lblVelo(3).caption = "80";
    c.lblRandomC->backColor = ColourNormal;
    const Colour a9 = w.board.lblLum(329).backColor;
    cmdGoTimer_Click(w);
    ASSERT_TRUE(c.TmrGoC.enabled());
    // At 79 every cell still has its group colour, so the first tick must come at exactly 80, the
    // speed read from lblVelo(3).
    scheduler.advanceBy(79);
    EXPECT_EQ(w.board.lblLum(441).backColor, GroupColour(441));
    scheduler.advanceBy(1);
    EXPECT_EQ(w.board.lblLum(441).backColor, a9) << "the outermost arm colour re-enters at the centre";
}

TEST_F(FrameOptions, TheDirectionKeyCyclesAndWithSyncCopiesItselfToTheOtherKey) {
    Element& k1 = c.lblCorniceOpzio(1);
    Element& k2 = c.lblCorniceOpzio(2);
    k1.caption = "Off";
    k1.backColor = ColourButtonFace;  // as the sequencer leaves it
    // Each press moves Off to Out, Out to In and In to Off, and Off takes ColourNormal. The key
    // starts from the button-face look, so the first press shows it changes the colour too.
    const std::pair<const char*, Colour> cycle[] = {
        {"Out", ColourSelected}, {"In", ColourSelected}, {"Off", ColourNormal}, {"Out", ColourSelected}};
    for (const auto& [caption, colour] : cycle) {
        lblCorniceOpzio_MouseDown(w, 1);
        EXPECT_EQ(k1.caption, caption);
        EXPECT_EQ(k1.backColor, colour);
        EXPECT_EQ(k2.caption, "Out") << "without sync the other key stays";
    }
    k1.caption = "bogus";
    // A caption outside the cycle is left as it is.
    lblCorniceOpzio_MouseDown(w, 1);
    EXPECT_EQ(k1.caption, "bogus");

    c.lblSyn->backColor = ColourSelected;
    k1.caption = "In";
    k1.backColor = ColourSelected;
    lblCorniceOpzio_MouseDown(w, 2);  // Out -> In, copied to key 1
    EXPECT_EQ(k2.caption, "In");
    EXPECT_EQ(k1.caption, "In");
    lblCorniceOpzio_MouseDown(w, 1);  // In -> Off on both
    EXPECT_EQ(k2.caption, "Off");
    EXPECT_EQ(k2.backColor, ColourNormal);
}

TEST_F(FrameOptions, TheRandomSwitchToggles) {
    lblRandomC_Click(w);
    EXPECT_EQ(c.lblRandomC->backColor, ColourNormal);
    lblRandomC_Click(w);
    EXPECT_EQ(c.lblRandomC->backColor, ColourSelected);
}

// The odds caption runs 1..36: key 2 steps up and wraps 36 to 1, while keys 1 and 0 step down and
// 1 wraps to 36. An unreadable or out-of-range caption goes to 1.
TEST_F(FrameOptions, TheOddsKeysStepAndWrapAndADamagedCaptionGoesToTheBottom) {
    struct Case {
        const char* before;
        int key;
        const char* after;
    };
    const Case cases[] = {
        {"36", 2, "1"}, {"1", 1, "36"}, {"5", 2, "6"}, {"5", 1, "4"}, {"5", 0, "4"},
        {"abc", 2, "1"}, {"0", 1, "1"}, {"99", 2, "1"},
    };
    for (const Case& k : cases) {
        c.lblRndC(0).caption = k.before;
        lblRndC_MouseDown(w, k.key);
        EXPECT_EQ(c.lblRndC(0).caption, k.after) << k.before << " key " << k.key;
        EXPECT_EQ(c.lblRndC(k.key).backColor, ColourPressed);
        lblRndC_MouseUp(w, k.key);
        EXPECT_EQ(c.lblRndC(k.key).backColor, ColourButtonFace);
    }
}

TEST_F(FrameOptions, HoldingTheUpKeyRepeatsEveryTenthOfASecondUntilRelease) {
    c.lblRndC(0).caption = "30";
    // The press itself gives 31, then ten repeats in 1000 go 32, 33, 34, 35, 36, 1, 2, 3, 4, 5.
    // After release the caption stays at 5.
    lblRndC_MouseDown(w, 2);
    scheduler.advanceBy(1000);
    EXPECT_EQ(c.lblRndC(0).caption, "5") << "31 with the press, ten more steps past 36";
    lblRndC_MouseUp(w, 2);
    scheduler.advanceBy(1000);
    EXPECT_EQ(c.lblRndC(0).caption, "5");
}

TEST_F(FrameOptions, TheColourCountStepsOnReleaseFromSevenToTwo) {
    const std::pair<const char*, const char*> cases[] = {{"7", "2"}, {"2", "3"}, {"6", "7"}, {"9", "2"}, {"x", "2"}};
    for (const auto& [before, after] : cases) {
        c.lblColCornice->caption = before;
        // The count changes only on release: the press shows the pressed look and leaves the
        // caption as it was.
        lblColCornice_MouseDown(w);
        EXPECT_EQ(c.lblColCornice->backColor, ColourPressed);
        EXPECT_EQ(c.lblColCornice->caption, before);
        lblColCornice_MouseUp(w);
        EXPECT_EQ(c.lblColCornice->backColor, ColourNormal);
        EXPECT_EQ(c.lblColCornice->caption, after) << before;
    }
}

TEST_F(FrameOptions, RandomFrameColoursComeFromTheFirstKValues) {
    c.lblColCornice->caption = "2";
    for (int draw = 1; draw <= 2; ++draw) {
        // With a count of 2, pick 1 gives value 0 and pick 2 gives value 1; the caption holds the
        // value's number.
        ScriptPick(platform, draw, 2);
        PickFrameColour(w);
        EXPECT_EQ(c.lblScegliColTmr->backColor, w.board.lblValore(draw - 1).backColor);
        EXPECT_EQ(c.lblScegliColTmr->caption, std::to_string(draw - 1));
    }
}

// Counts from a damaged file are used as their design values: odds 1 in 2,
// colours from all seven values.
TEST_F(FrameOptions, DamagedCountsDrawWithTheirDesignValues) {
    const char* damaged[] = {"0", "-3", "37", "abc", ""};
    for (const char* text : damaged) {
        c.lblRndC(0).caption = text;
        c.lblColCornice->caption = text;
        // Pick 2 of 2 is shown as "2" only if a damaged odds count draws over two. Likewise, pick
        // 7 of 7 gives value 6 only if a damaged colour count draws over seven.
        ScriptPick(platform, 2, 2);
        PickFrameColourChance(w);
        EXPECT_EQ(c.lblNumCas->caption, "2") << text;
        ScriptPick(platform, 7, 7);
        PickFrameColour(w);
        EXPECT_EQ(c.lblScegliColTmr->backColor, w.board.lblValore(6).backColor) << text;
    }
    c.lblColCornice->caption = "8";  // would reach the hidden spare value
    // A pick of 7 out of 7 still gives value 6, so a count of 8 draws over seven values too.
    ScriptPick(platform, 7, 7);
    PickFrameColour(w);
    EXPECT_EQ(c.lblScegliColTmr->backColor, w.board.lblValore(6).backColor);
}

}  // namespace
}  // namespace lumidaro::test
