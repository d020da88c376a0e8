// Timer A: the mode code, its selection by the pattern buttons and the
// direction key, the mode's name and interval, and the tick's dispatch.
#include "app/screen_fit.h"
#include "shift_pattern_checks.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Fixture for the timer A tests, with shortcuts into the fixture's window. Base-class members are
// built before these references are bound, so `w` already exists when they are bound.
class ShiftTimerTest : public WindowTest {
protected:
    Shift& s = w.shift;
    Element& velo = w.app.lblVelo(1);

    // Distinct speeds, so a wrong pattern number shows.
    void GiveEveryPatternItsOwnInterval() {
        for (int n = 1; n <= 12; ++n) s.lblIntervalA(n).caption = std::to_string(40 + 7 * n);
    }
    // Checks buttons 1 to 24 (button 0 is left out). Exactly button n must be ColourSelected and
    // the rest ColourNormal, so an n outside 1..24 expects no button selected.
    void ExpectOnlyButtonSelected(int n) {
        for (int i = 1; i <= 24; ++i)
            EXPECT_EQ(s.lblSposta(i).backColor, i == n ? ColourSelected : ColourNormal) << i;
    }
};

// At design time the code caption is the direction hundreds (lblCent, 200 for Out) plus the
// pattern number (lblShift 1), giving 201.
TEST_F(ShiftTimerTest, DesignState) {
    EXPECT_EQ(s.lblSomma->caption, "201");
    EXPECT_EQ(s.lblShift->caption, "1");
    EXPECT_EQ(s.lblCent->caption, "200");
    EXPECT_EQ(s.lblOraria->caption, "Out");
    EXPECT_EQ(s.lblOraria->backColor, ColourNormal);
    EXPECT_EQ(s.lblMode(1).caption, "Campo Orizzontale Out");
    EXPECT_EQ(s.lblIntervalA(0).caption, "1");
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(s.lblIntervalA(n).caption, std::to_string(100 * n));
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(s.lblSposta(i).caption, std::to_string(i));
    ExpectOnlyButtonSelected(1);
    EXPECT_FALSE(s.TmrGoA.enabled());
    EXPECT_EQ(s.TmrGoA.interval(), 500);
    // The twelve buttons are in the left panel, the other twelve out of reach.
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(effectivelyVisible(s.lblSposta(i))) << i;
    // Buttons 13 to 24, and button 0, exist but are not effectively visible.
    for (int i = 13; i <= 24; ++i) EXPECT_FALSE(effectivelyVisible(s.lblSposta(i))) << i;
    EXPECT_FALSE(effectivelyVisible(s.lblSposta(0)));
    EXPECT_EQ(w.app.lblScritteVarie(2).parent, &w.app.FraPannello(0));
    EXPECT_EQ(w.app.lblScritteVarie(2).caption, "A -Timer Shift");
    EXPECT_TRUE(effectivelyVisible(w.app.lblScritteVarie(2)));
}

// Each table entry's code is written straight into lblSomma. ShowShiftMode must then show the
// entry's name and speed and set its interval, without starting the timer.
TEST_F(ShiftTimerTest, EveryCodeShowsItsNameAndIntervalAndItsTickRunsItsPattern) {
    GiveEveryPatternItsOwnInterval();
    for (const ShiftModeCase& m : kShiftModes) {
        SCOPED_TRACE(m.code);
        s.lblSomma->caption = m.code;
        ShowShiftMode(w);
        EXPECT_EQ(s.lblMode(1).caption, m.name);
        EXPECT_EQ(velo.caption, s.lblIntervalA(m.pattern).caption);
        EXPECT_EQ(s.TmrGoA.interval(), 40 + 7 * m.pattern);
        EXPECT_FALSE(s.TmrGoA.enabled());

        // One tick is one call of the code's procedure.
        const auto expected = ObservedSource(w, m.step);
        const auto ticked = ObservedSource(w, [](MainWindow& win) { TmrGoA_Timer(win); });
        EXPECT_EQ(ticked, expected);
        EXPECT_EQ(s.lblSomma->caption, m.code);
    }
}

// Shows "104" first so a valid mode is in place. Padded text, a leading zero, pattern 13 to 24, a
// pattern of 0, no text and "In" must all leave that mode's name and its design interval of 400
// (100 × 4).
TEST_F(ShiftTimerTest, AnyOtherTextSelectsNothing) {
    for (const char* code : {" 101", "0101", "101 ", "113", "124", "213", "224", "100", "", "In"}) {
        SCOPED_TRACE(std::string("'") + code + "'");
        s.lblSomma->caption = "104";
        ShowShiftMode(w);
        s.lblSomma->caption = code;
        ShowShiftMode(w);
        EXPECT_EQ(s.lblMode(1).caption, "Campo Verticale In");
        EXPECT_EQ(velo.caption, "400");
        EXPECT_EQ(s.TmrGoA.interval(), 400);

        // The positions are painted before the snapshot, so any cell the tick moved would show as
        // a difference.
        PaintPositions(w);
        const BoardState before = Snapshot(w);
        TmrGoA_Timer(w);
        EXPECT_TRUE(Snapshot(w) == before);
    }
}

// With direction In, button 4 gives code 100 + 4 = 104 and speed 68 = 40 + 7·4. Both lblShift and
// lblIntervalA(0) take the pattern number.
TEST_F(ShiftTimerTest, PatternButtonSelectsCodeNameIntervalAndButton) {
    GiveEveryPatternItsOwnInterval();
    s.lblOraria->caption = "In";
    lblSposta_Click(w, 4);
    EXPECT_EQ(s.lblSomma->caption, "104");
    EXPECT_EQ(s.lblMode(1).caption, "Campo Verticale In");
    EXPECT_EQ(velo.caption, "68");
    EXPECT_EQ(s.TmrGoA.interval(), 68);
    ExpectOnlyButtonSelected(4);
    EXPECT_EQ(s.lblShift->caption, "4");
    EXPECT_EQ(s.lblIntervalA(0).caption, "4");
    EXPECT_EQ(s.lblCent->caption, "100");
    EXPECT_EQ(s.lblOraria->backColor, ColourNormal);
    EXPECT_FALSE(s.TmrGoA.enabled());

    // Any direction caption other than "In" is Out.
    for (const char* dir : {"Out", "in", ""}) {
        // Only the exact text "In" counts as In, so "in" and "" give 200 + 12 = 212. The direction
        // caption itself is not rewritten.
        s.lblOraria->caption = dir;
        lblSposta_Click(w, 12);
        EXPECT_EQ(s.lblSomma->caption, "212") << dir;
        EXPECT_EQ(s.lblCent->caption, "200");
        EXPECT_EQ(s.lblMode(1).caption, "Zig-Zag V a 3 Out");
        EXPECT_EQ(s.lblOraria->caption, dir);
    }
}

// Button 7 under Out gives 207. MouseDown flips to In, so lblCent becomes 100 and the code 107,
// with the speed at the design 700. MouseUp only restores the key colour. A second press brings
// back 207, and the button and register stay as they were.
TEST_F(ShiftTimerTest, DirectionKeyTogglesAndKeepsThePatternOfTheLastButton) {
    lblSposta_Click(w, 7);
    ASSERT_EQ(s.lblSomma->caption, "207");

    lblOraria_MouseDown(w);
    EXPECT_EQ(s.lblOraria->caption, "In");
    EXPECT_EQ(s.lblOraria->backColor, ColourPressed);
    EXPECT_EQ(s.lblCent->caption, "100");
    EXPECT_EQ(s.lblSomma->caption, "107");
    EXPECT_EQ(s.lblMode(1).caption, "Campo Diagonale A In");
    EXPECT_EQ(velo.caption, "700");
    lblOraria_MouseUp(w);
    EXPECT_EQ(s.lblOraria->backColor, ColourNormal);

    lblOraria_MouseDown(w);
    lblOraria_MouseUp(w);
    EXPECT_EQ(s.lblOraria->caption, "Out");
    EXPECT_EQ(s.lblSomma->caption, "207");
    ExpectOnlyButtonSelected(7);
    EXPECT_EQ(s.lblIntervalA(0).caption, "7");

    // A caption that is neither (only a file brings one) counts as Out.
    s.lblOraria->caption = "???";
    lblOraria_MouseDown(w);
    EXPECT_EQ(s.lblOraria->caption, "In");
    EXPECT_EQ(s.lblSomma->caption, "107");
}

// The code, name and buttons are set by hand while lblShift keeps its design "1". Toggling In to
// Out builds 200 + 1 = 201 from lblShift and leaves the button colours untouched.
TEST_F(ShiftTimerTest, TheDirectionKeyCombinesWithThePatternRegisterNotTheButtons) {
    // Code, name, button and direction set apart from the pattern register.
    s.lblSomma->caption = "105";
    s.lblMode(1).caption = "Strisce Verticali In";
    s.lblOraria->caption = "In";
    s.lblSposta(1).backColor = ColourNormal;
    s.lblSposta(5).backColor = ColourSelected;

    lblOraria_MouseDown(w);
    EXPECT_EQ(s.lblSomma->caption, "201");
    EXPECT_EQ(s.lblMode(1).caption, "Campo Orizzontale Out");
    EXPECT_EQ(s.lblSposta(5).backColor, ColourSelected);
    EXPECT_EQ(s.lblSposta(1).backColor, ColourNormal);
}

// After pattern 3, each index still writes code 200 + i and lblShift i. The name, register and 300
// ms of pattern 3 stay. The direction key gives 100 + i, and a tick finds no procedure, so the
// board stays unchanged.
TEST_F(ShiftTimerTest, HiddenButtonsSelectNothingAndKeepTheSpeedKeysOnATwelvePattern) {
    lblSposta_Click(w, 3);
    for (int i : {13, 18, 24, 0}) {
        SCOPED_TRACE(i);
        s.lblOraria->caption = "Out";
        lblSposta_Click(w, i);
        EXPECT_EQ(s.lblSomma->caption, std::to_string(200 + i));
        EXPECT_EQ(s.lblShift->caption, std::to_string(i));
        EXPECT_EQ(s.lblIntervalA(0).caption, "3");
        EXPECT_EQ(s.lblMode(1).caption, "Strisce H a 3 Out");
        EXPECT_EQ(s.TmrGoA.interval(), 300);
        // The direction key on such a pattern gives no code either.
        lblOraria_MouseDown(w);
        EXPECT_EQ(s.lblSomma->caption, std::to_string(100 + i));
        EXPECT_EQ(s.lblIntervalA(0).caption, "3");
        EXPECT_EQ(s.lblMode(1).caption, "Strisce H a 3 Out");
        PaintPositions(w);
        const BoardState before = Snapshot(w);
        TmrGoA_Timer(w);
        EXPECT_TRUE(Snapshot(w) == before);
    }
    // Indices outside the buttons are ignored.
    lblSposta_Click(w, 25);
    lblSposta_Click(w, -1);
    // "0" is left from the last loop pass (i = 0), so neither -1 nor 25 was written.
    EXPECT_EQ(s.lblShift->caption, "0");
}

// The displayed speed of 500 and the timer's 500 ms are the values held before the click. A
// non-numeric or negative interval caption replaces neither.
TEST_F(ShiftTimerTest, DamagedCaptionsNeverCrashAndChangeNothingTheyFeed) {
    // An interval that is not a number: the name shows, speed and timer stay.
    s.lblIntervalA(6).caption = "fast";
    lblSposta_Click(w, 6);
    EXPECT_EQ(s.lblMode(1).caption, "Strisce V a 3 Out");
    EXPECT_EQ(velo.caption, "500");
    EXPECT_EQ(s.TmrGoA.interval(), 500);
    s.lblIntervalA(6).caption = "-5";
    lblSposta_Click(w, 6);
    EXPECT_EQ(s.TmrGoA.interval(), 500);

    // A pattern number that is not a number: the direction still turns, the
    // code stays as it was.
    lblSposta_Click(w, 2);
    s.lblShift->caption = "x";
    // lblShift "x" cannot be combined with the new hundreds, so only the direction turns and 202
    // stays.
    lblOraria_MouseDown(w);
    EXPECT_EQ(s.lblOraria->caption, "In");
    EXPECT_EQ(s.lblSomma->caption, "202");
}

// Pattern 1 runs at its design 100 ms. positionAt(p) reads the colour at cell p's first lamp and
// returns the position that colour was painted for.
TEST_F(ShiftTimerTest, RunningTimerStepsOncePerIntervalAndTakesANewIntervalAtOnce) {
    lblSposta_Click(w, 1);
    ASSERT_EQ(s.TmrGoA.interval(), 100);
    const auto src = ObservedSource(w, ShiftCampoOrizzontaleOut);  // what one tick does
    PaintPositions(w);
    s.TmrGoA.setEnabled(true);
    auto positionAt = [&](int p) { return PositionOfColour(w.board.lblLum(4 * p + 1).backColor); };

    scheduler.advanceBy(99);
    EXPECT_EQ(positionAt(QPos(1, 1)), QPos(1, 1));
    scheduler.advanceBy(1);
    EXPECT_EQ(positionAt(QPos(1, 1)), src[QPos(1, 1)]);
    scheduler.advanceBy(100);
    // Two ticks apply the one-tick source map twice.
    EXPECT_EQ(positionAt(QPos(1, 1)), src[src[QPos(1, 1)]]);

    // A new selection while running: new pattern and interval from the next tick.
    s.lblOraria->caption = "In";
    // The click restarts the countdown at pattern 4's 400 ms. Nothing moves by 399 ms, although
    // the old 100 ms tick would have been due 100 ms after the click.
    lblSposta_Click(w, 4);
    EXPECT_TRUE(s.TmrGoA.enabled());
    PaintPositions(w);
    scheduler.advanceBy(399);
    EXPECT_EQ(positionAt(QPos(2, 1)), QPos(2, 1));
    scheduler.advanceBy(1);
    EXPECT_EQ(positionAt(QPos(2, 1)), QPos(1, 1));
}

TEST_F(ShiftTimerTest, TheSelectionKeysAreScaledWithTheLayoutAndTheStateIsNot) {
    // Sizes scale by width and height, e.g. lblSposta(1) is 255 wide and 255 high before fitting:
    // 255 × 1.25 = 318.75 and 255 × 0.9375 = 239.0625.
    platform.width = 19200;  // width factor 1.25, height 0.9375, font 1.2
    platform.height = 10800;
    ScaleMainFormToScreen(w);
    struct Fitted {
        const Element& e;
        float left, top, width, height;
    };
    const Fitted fitted[] = {
        {s.lblSposta(1), 131.25f, 773.4375f, 318.75f, 239.0625f},
        {s.lblSposta(12), 1993.75f, 1082.8125f, 318.75f, 239.0625f},
        {s.lblSposta(24), 6956.25f, 6932.8125f, 318.75f, 239.0625f},  // hidden, scaled all the same
        {*s.lblOraria, 2100, 1476.5625f, 600, 239.0625f},
        {s.lblMode(1), 150, 393.75f, 2418.75f, 239.0625f},
        {w.app.lblScritteVarie(2), 131.25f, 112.5f, 2418.75f, 239.0625f},
    };
    for (const Fitted& f : fitted) {
        SCOPED_TRACE(f.e.name + "(" + std::to_string(f.e.index) + ")");
        EXPECT_FLOAT_EQ(f.e.left, f.left);
        EXPECT_FLOAT_EQ(f.e.top, f.top);
        EXPECT_FLOAT_EQ(f.e.width, f.width);
        EXPECT_FLOAT_EQ(f.e.height, f.height);
        EXPECT_FLOAT_EQ(f.e.fontSize, 8.25f * 1.2f);
    }
    // The code and interval captions keep their 8.25 font, unlike the keys.
    EXPECT_FLOAT_EQ(s.lblSomma->fontSize, 8.25f);
    EXPECT_FLOAT_EQ(s.lblIntervalA(1).fontSize, 8.25f);
}

}  // namespace
}  // namespace lumidaro::test
