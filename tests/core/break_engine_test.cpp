/*
 * Checks the engine that runs a whole Break on scheduled timers. Command7_Click starts a Break,
 * locks the mode selectors and sets up TmrBreak. Each tick of TmrBreak runs one step until the end
 * tick, which unlocks the panel and then chains, pauses on TmrAspetta, restarts the animation or
 * stops. BreakRig supplies the window, a manual scheduler, tick counts and scripted random draws,
 * and its helper only() selects a single effect with its colour and direction modes. Further tests
 * cover effect order, direction and colour modes, the palette of a plain Break, the automatic
 * Break on TmrBrk and registers holding text that is not a number.
 */
#include <set>
#include <string>
#include <vector>

#include "board_test_support.h"
#include "break_rig.h"
#include "breaks/auto_break.h"
#include "breaks/break_palette.h"

namespace lumidaro::test {
namespace {

class BreakEngineTest : public ::testing::Test, public BreakRig {};

// The mode selectors and options that must be disabled while a Break runs.
const int kLocked[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 24};

// A Break takes its steps plus one end tick. The immediate effect starts at "2", giving one step
// and the end, and the horizontal one starts at "12", giving eleven steps and the end.
TEST_F(BreakEngineTest, ABreakTakesItsStepsPlusOneTickAndLocksThePanelMeanwhile) {
    struct Case {
        int effect;
        const char* colourMode;
        const char* counter;
        const char* text;
        int ticks;
    };
    const Case cases[] = {
        {12, "U", "2", "Immediato", 2},
        {12, "N", "2", "Immediato", 2},
        {1, "U", "12", "Orizzontale (Out)", 12},
        {1, "N", "12", "Orizzontale (Out)", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.effect) + c.colourMode);
        BreakRig r;
        r.only(c.effect, c.colourMode);
        // The step interval comes from this key caption, 40 ms.
        r.w.breaks.lblTmrBreak(0).caption = "40";
        Command7_Click(r.w);
        EXPECT_EQ(r.w.breaks.lblBreak->caption, c.counter);
        EXPECT_EQ(r.w.breaks.lblBreak->backColor, ColourSelected);
        EXPECT_EQ(r.mode(20).caption, c.text);
        EXPECT_EQ(r.w.breaks.TmrBreak.interval(), 40);
        EXPECT_EQ(r.mode(c.effect).backColor, ColourBreakActive);
        EXPECT_EQ(r.mode(c.effect).foreColor, 0xFFFFFFu);
        for (int i : kLocked) EXPECT_FALSE(r.mode(i).enabled) << i;
        EXPECT_FALSE(r.w.breaks.Command7->enabled);
        // Selectors 22, 23 and 16 stay usable during the Break.
        EXPECT_TRUE(r.mode(22).enabled && r.mode(23).enabled && r.mode(16).enabled);

        EXPECT_EQ(r.runToEnd(), c.ticks);
        EXPECT_EQ(r.w.breaks.lblBreak->caption, "1");
        for (int i : kLocked) EXPECT_TRUE(r.mode(i).enabled) << i;
        EXPECT_TRUE(r.w.breaks.Command7->enabled);
        // At the end the effect's selector returns to Selected with black text.
        EXPECT_EQ(r.mode(c.effect).backColor, ColourSelected);
        EXPECT_EQ(r.mode(c.effect).foreColor, 0x000000u);
    }
}

// What follows a Break, by repeat flag, pause and run state: at the end
// tick, then at the pause's tick.
TEST_F(BreakEngineTest, RepeatPauseAndRunStateDecideWhatFollows) {
    struct Case {
        bool repeat;
        const char* pause;
        bool running;
        const char* atEnd;
        const char* afterPause;
    };
    const Case cases[] = {
        {false, "0", true, "restart", "-"},    {false, "0", false, "nothing", "-"},
        {false, "500", true, "pause", "restart"}, {false, "500", false, "pause", "nothing"},
        {true, "0", true, "chain", "-"},       {true, "0", false, "chain", "-"},
        {true, "500", true, "pause", "Break"}, {true, "500", false, "pause", "Break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.repeat ? "repeat" : "once") + " pause " + c.pause + (c.running ? " running" : " stopped"));
        BreakRig r;
        // Effect 12, the immediate one, takes one step and then its end.
        r.only(12);
        // The animation is started only in the running cases.
        if (c.running) cmdGoTimer_Click(r.w);
        // Selector 21 is the repeat flag, and selector 16's caption is the pause in milliseconds.
        r.mode(21).backColor = c.repeat ? ColourSelected : ColourNormal;
        r.mode(16).caption = c.pause;
        Command7_Click(r.w);
        // Starting a Break stops the animation timer.
        ASSERT_FALSE(r.w.shift.TmrGoA.enabled());
        // A chained Break takes no snapshot: the animation did not restart.
        r.w.board.lblLum2(442).backColor = 0xABCDEF;
        r.scheduler.advanceBy(100);  // the step
        r.scheduler.advanceBy(100);  // the end
        // Reads the outcome from the timers. TmrBreak is on again with the counter reset to 2 and
        // the marker untouched for a chain. TmrAspetta is on at 500 ms for a pause, and TmrGoA is
        // on with the animation running for a restart.
        auto state = [&]() -> std::string {
            if (r.w.breaks.TmrBreak.enabled())
                return r.w.breaks.lblBreak->caption == "2" && r.w.board.lblLum2(442).backColor == 0xABCDEF ? "chain" : "?";
            if (r.w.breaks.TmrAspetta.enabled()) return r.w.breaks.TmrAspetta.interval() == 500 ? "pause" : "?";
            if (r.w.shift.TmrGoA.enabled()) return r.running() ? "restart" : "?";
            return "nothing";
        };
        EXPECT_EQ(state(), c.atEnd);
        if (std::string(c.afterPause) == "-") continue;
        r.scheduler.advanceBy(500);
        EXPECT_FALSE(r.w.breaks.TmrAspetta.enabled());
        // After the pause a repeating Break chains, and a single Break restarts or stops. The run
        // state before the Break is kept either way.
        EXPECT_EQ(state(), std::string(c.afterPause) == "Break" ? "chain" : c.afterPause);
        EXPECT_EQ(r.running(), c.running);
    }
}

// Effects 3, 7 and 12 are selected, with count 3 and colour mode U. A draw of r out of 3 picks the
// r-th selected effect, and each effect starts its counter at its own value. The colour draw of 5
// out of 7 gives value 4.
TEST_F(BreakEngineTest, RandomOrderTakesTheRthSelectedEffect) {
    struct Case {
        int r;
        int effect;
        const char* counter;
    };
    for (const Case c : {Case{1, 3, "22"}, Case{2, 7, "12"}, Case{3, 12, "2"}}) {
        BreakRig t;
        for (int i = 1; i <= 12; ++i) t.mode(i).backColor = (i == 3 || i == 7 || i == 12) ? ColourSelected : ColourNormal;
        t.mode(0).caption = "3";
        t.mode(18).caption = "U";
        t.script(7, 5);  // the colour value
        t.script(3, c.r);
        Command7_Click(t.w);
        EXPECT_EQ(t.mode(17).caption, std::to_string(c.effect)) << c.r;
        EXPECT_EQ(t.w.breaks.lblBreak->caption, c.counter) << c.r;
        EXPECT_EQ(t.w.breaks.lblColSCelto->caption, "4");
    }
}

// In Seq order the pointer moves to the next selected effect after it and wraps past 12. With only
// 5 selected, a pointer at 5 comes all the way round back to 5.
TEST_F(BreakEngineTest, SequenceOrderMovesThePointerToTheNextSelectedEffectAndWraps) {
    struct Case {
        std::set<int> selected;
        const char* pointer;
        const char* after;
    };
    const Case cases[] = {
        {{1}, "12", "1"},
        {{5}, "5", "5"},  // all the way round
        {{2, 9}, "2", "9"},
        {{1, 5}, "40", "1"},  // a pointer that names no effect counts as 12
        {{3}, "x", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        BreakRig t;
        for (int i = 1; i <= 12; ++i) t.mode(i).backColor = c.selected.count(i) ? ColourSelected : ColourNormal;
        t.mode(24).caption = "Seq";
        t.mode(25).caption = c.pointer;
        Command7_Click(t.w);
        EXPECT_EQ(t.mode(25).caption, c.after);
        EXPECT_EQ(t.mode(17).caption, c.after);
    }
}

// Alt alternates from the last direction kept in selector 15. Starting from I, the three Breaks
// run Out, In, Out, each noted as its direction and its stored letter.
TEST_F(BreakEngineTest, DirectionModes) {
    only(12, "U", "Alt");
    mode(15).caption = "I";
    std::string seen;
    for (int k = 0; k < 3; ++k) {
        Command7_Click(w);
        seen += w.breaks.lblBreak->backColor == ColourSelected ? "O" : "I";
        seen += mode(15).caption;
        runToEnd();
    }
    EXPECT_EQ(seen, "OOIIOO");

    // With O/I the direction is drawn, and the scripted draws make this Break run In.
    mode(14).caption = "O/I";
    script(7, 1);
    script(1, 1);
    script(2, 2);
    Command7_Click(w);
    EXPECT_EQ(w.breaks.lblBreak->backColor, ColourNormal);
    runToEnd();
    // A mode outside the four keeps the direction of the last Break.
    mode(14).caption = "?";
    Command7_Click(w);
    EXPECT_EQ(w.breaks.lblBreak->backColor, ColourNormal);
}

// Mode R draws the colour mode, 2 out of 3 here. The value is drawn among all seven, so a pick of
// 7 gives value 6.
TEST_F(BreakEngineTest, ColourModes) {
    // "R" draws the mode; the coloured family draws a value among all seven.
    only(1, "R");
    script(3, 2);
    script(7, 7);
    Command7_Click(w);
    EXPECT_EQ(w.breaks.lblTrans->caption, "2");
    EXPECT_EQ(w.breaks.lblColSCelto->caption, "6");
    // Mode "2" draws a new value at every tick.
    std::vector<std::string> values;
    // In colour mode 2 each tick draws again, a pick p giving value p - 1: 3, 1 and 4 give 2, 0
    // and 3.
    for (int pick : {3, 1, 4}) {
        script(7, pick);
        scheduler.advanceBy(100);
        values.push_back(w.breaks.lblColSCelto->caption);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"2", "0", "3"}));
    EXPECT_EQ(w.board.lblLum(441).backColor, w.board.lblValore(2).backColor);
    EXPECT_EQ(w.board.lblLum(221).backColor, w.board.lblValore(0).backColor);  // (6, 10)
}

// The colour draw of 4 gives value 3. Without option D the end fills the whole board with it,
// repainting cell 7 as well. With D the value becomes the background instead.
TEST_F(BreakEngineTest, TheColouredEndFillsTheBoardOrGivesTheValueTheBackground) {
    for (bool optionD : {false, true}) {
        BreakRig t;
        t.only(12, "U");
        t.mode(19).backColor = optionD ? ColourSelected : ColourNormal;
        t.mode(26).backColor = ColourNormal;
        t.script(7, 4);
        Command7_Click(t.w);
        // Something else paints cell 7 between the step and the end.
        t.scheduler.advanceBy(100);
        t.w.board.lblLum(7).backColor = 0x123456;
        t.scheduler.advanceBy(100);
        const Element& value = t.w.board.lblValore(3);
        EXPECT_EQ(t.w.board.lblSfondoAttivo->caption, optionD ? "3" : "0");
        if (!optionD) {
            EXPECT_EQ(t.w.board.lblLum(7).backColor, value.backColor);
            EXPECT_EQ(t.w.board.lblLum2(7).caption, "3");
        }
    }
}

// A plain Break draws its seven entries at the start. Those, not any change made during the Break,
// are installed at the end.
TEST_F(BreakEngineTest, ThePlainEndInstallsThePaletteOfTheBreakAndArmsTheAutomaticBreak) {
    only(12, "N");
    w.breaks.lblBrk(3).caption = "0";
    w.breaks.lblBrk(0).caption = "7000";
    const int entries[7] = {5, 17, 29, 41, 53, 65, 77};
    for (int p : entries) script(101, p);
    Command7_Click(w);
    // Something changes the working values during the Break.
    w.board.lblValore(2).backColor = 0x010203;
    w.board.lblTav(2).caption = "99";
    runToEnd();
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(w.board.lblTav(k).caption, std::to_string(entries[k]));
        EXPECT_EQ(w.board.lblValore(k).backColor, EntryColour(w, entries[k]));
        EXPECT_EQ(w.board.lblSfondo(k).foreColor, w.board.lblColore(entries[k]).foreColor);
    }
    // The 99 written into value 2's register is only text, so entry 99 never gets a mark.
    EXPECT_EQ(w.board.lblColore(99).borderStyle, 0);
    EXPECT_EQ(w.breaks.lblBrk(5).caption, "7000");
    // The automatic Break is armed with the interval from lblBrk(0), and lblBrk(5) shows it.
    EXPECT_EQ(w.breaks.TmrBrk.interval(), 7000);
}

// The palette of a plain Break: seven distinct entries of 1..101, marked and
// installed in the working values, the next Break's set and the snapshot's.
TEST_F(BreakEngineTest, RandomPaletteTakesSevenDistinctDrawableEntries) {
    Board& b = w.board;
    b.lblColore(103).borderStyle = 1;  // a grey that a click gave a value
    b.lblColore(40).borderStyle = 1;   // an old mark, free again
    for (int i = 1; i <= 441; ++i) b.lblLum(i).backColor = b.lblLum2(i).backColor = 0x0A0B0C;
    const std::vector<CellState> cells = Cells(w);
    const std::string selected = b.lblValAttivo->caption;
    for (int p : {40, 9, 9, 101, 1, 40, 60, 2, 3}) script(101, p);
    PickRandomPalette(w);
    const int expected[7] = {40, 9, 101, 1, 60, 2, 3};
    std::set<int> marked;
    for (int p = 0; p <= 104; ++p)
        if (b.lblColore(p).borderStyle == 1) marked.insert(p);
    // The marks afterwards are the seven new entries plus grey 103. The greys can never be drawn,
    // so 103 keeps its mark, and the earlier design entries lose theirs.
    EXPECT_EQ(marked, (std::set<int>{1, 2, 3, 9, 40, 60, 101, 103}));
    for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const std::string p = std::to_string(expected[k]);
        const Element& entry = b.lblColore(expected[k]);
        for (const Element* e : {&b.lblValore(k), &b.lblSfondo(k), &w.breaks.lblValoreB(k), &b.lblValoreC(k)}) {
            EXPECT_EQ(e->backColor, entry.backColor) << e->name;
            EXPECT_EQ(e->foreColor, entry.foreColor) << e->name;
        }
        EXPECT_EQ(b.lblTav(k).caption, p);
        EXPECT_EQ(w.breaks.lblTavB(k).caption, p);
        EXPECT_EQ(b.lblTavC(k).caption, p);
        EXPECT_EQ(w.breaks.lblValoreB(k).caption, b.lblValore(k).caption);
        EXPECT_EQ(b.lblValoreC(k).caption, b.lblValore(k).caption);
    }
    // Drawing the palette touches no cell and no selection, and it uses every scripted draw.
    EXPECT_EQ(Cells(w), cells);
    EXPECT_EQ(b.lblValAttivo->caption, selected);
    EXPECT_EQ(platform.randoms.size(), 0u);
}

// When every draw returns entry 1, the search stops after 1000 tries. Only value 0 gets an entry,
// and values 1..6 are left with entry 0 and its colour.
TEST_F(BreakEngineTest, RandomPaletteGivesUpAfterAThousandDraws) {
    platform.fallbackRandom = 0.0f;  // entry 1 every time
    PickRandomPalette(w);
    EXPECT_EQ(platform.randomDraws, 1000);
    EXPECT_EQ(w.board.lblTav(0).caption, "1");
    EXPECT_EQ(w.board.lblTav(6).caption, "0");
    EXPECT_EQ(w.board.lblValore(6).backColor, w.board.lblColore(0).backColor);
}

// The automatic Break and a pending pause stop when a Break starts; the
// restart at its end arms the automatic Break again.
TEST_F(BreakEngineTest, AStartStopsTheAutomaticBreakAndAPendingPause) {
    // cmdOnOff(4) shown as running switches the automatic Break on when the animation starts.
    only(12);
    w.app.cmdOnOff(4).backColor = ColourRunning;
    cmdGoTimer_Click(w);
    ASSERT_TRUE(w.breaks.TmrBrk.enabled());
    w.breaks.TmrAspetta.setInterval(50);
    w.breaks.TmrAspetta.setEnabled(true);
    Command7_Click(w);
    EXPECT_FALSE(w.breaks.TmrBrk.enabled());
    EXPECT_FALSE(w.breaks.TmrAspetta.enabled());
    runToEnd();
    EXPECT_EQ(ticks["TmrAspetta"], 0);
    EXPECT_EQ(ticks["TmrBrk"], 0);
    EXPECT_TRUE(w.breaks.TmrBrk.enabled());
}

TEST_F(BreakEngineTest, WithTheAutomaticBreakOnBreaksFollowOneAnother) {
    only(1, "U", "Alt");
    w.app.cmdOnOff(4).backColor = ColourRunning;
    w.breaks.lblBrk(0).caption = "2000";
    w.breaks.lblBrk(3).caption = "0";
    cmdGoTimer_Click(w);
    // Each cycle is a 2000 ms wait plus twelve 100 ms ticks of the horizontal Break. Three cycles,
    // 9600 ms, give three automatic starts and 36 step ticks.
    scheduler.advanceBy(3 * (2000 + 12 * 100));
    EXPECT_EQ(ticks["TmrBrk"], 3);
    EXPECT_EQ(ticks["TmrBreak"], 36);
    EXPECT_TRUE(running());
}

// No Break runs forever, whatever a damaged file left in the registers.
TEST_F(BreakEngineTest, EveryBreakEnds) {
    struct Case {
        const char* effect;
        const char* counter;
        int ticks;
    };
    // Each case sets the effect and counter directly and starts TmrBreak by hand. Text that is not
    // a number, or a counter of 1 or less, ends after a single tick.
    const Case cases[] = {
        {"99", "5", 5},      // no such effect: blank steps
        {"2", "12", 12},     // a geometric effect from its start value
        {"1", "abc", 1},     // a counter that is not a number
        {"1", "-3", 1},
        {"1", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + " " + c.counter);
        BreakRig t;
        t.mode(17).caption = c.effect;
        t.w.breaks.lblBreak->caption = c.counter;
        t.w.breaks.TmrBreak.setInterval(100);
        t.w.breaks.TmrBreak.setEnabled(true);
        EXPECT_EQ(t.runToEnd(), c.ticks);
    }
}

TEST_F(BreakEngineTest, TheStartKeepsTheStepIntervalWithinTheKeysRange) {
    only(12);
    // The key's caption is clamped to 10..1000 ms, so 5 and -40 give 10 and 5000 gives 1000. The
    // cases share one window, and an empty caption after 250 keeps 250.
    const std::pair<const char*, int> cases[] = {{"abc", 1000}, {"5", 10}, {"-40", 10}, {"5000", 1000}, {"250", 250}, {"", 250}};
    for (const auto& [caption, interval] : cases) {
        w.breaks.lblTmrBreak(0).caption = caption;
        Command7_Click(w);
        EXPECT_EQ(w.breaks.TmrBreak.interval(), interval) << caption;
        runToEnd();
    }
}

// A pause that is text, negative or zero sets no TmrAspetta, so the animation restarts at once.
TEST_F(BreakEngineTest, APauseThatIsNotAWholePositiveNumberIsNoPause) {
    for (const char* pause : {"abc", "-250", "0"}) {
        BreakRig t;
        t.only(12);
        cmdGoTimer_Click(t.w);
        t.mode(16).caption = pause;
        Command7_Click(t.w);
        t.runToEnd();
        EXPECT_FALSE(t.w.breaks.TmrAspetta.enabled()) << pause;
        EXPECT_TRUE(t.w.shift.TmrGoA.enabled()) << pause;
    }
}

// An unreadable count falls back to the number of selected effects, two here, so the draw of 2
// picks effect 9.
TEST_F(BreakEngineTest, ACountThatIsNotANumberCountsTheSelectedEffects) {
    for (int i = 1; i <= 12; ++i) mode(i).backColor = (i == 4 || i == 9) ? ColourSelected : ColourNormal;
    mode(0).caption = "due";
    mode(18).caption = "U";
    script(7, 1);
    script(2, 2);
    Command7_Click(w);
    EXPECT_EQ(mode(17).caption, "9");
}

// The chosen value is made 9 after the first tick. The end then paints no cell, and with D it sets
// no background either.
TEST_F(BreakEngineTest, AChosenValueOutsideTheSevenLeavesTheEndsBoardAlone) {
    for (bool optionD : {false, true}) {
        BreakRig t;
        t.only(12, "U");
        t.mode(19).backColor = optionD ? ColourSelected : ColourNormal;
        t.mode(26).backColor = ColourNormal;
        Command7_Click(t.w);
        t.scheduler.advanceBy(100);
        t.w.breaks.lblColSCelto->caption = "9";
        for (int i = 1; i <= 441; ++i) t.w.board.lblLum(i).backColor = 0x0A0B0C;
        const std::vector<CellState> cells = Cells(t.w);
        t.scheduler.advanceBy(100);
        EXPECT_FALSE(t.w.breaks.TmrBreak.enabled());
        // With "D" the new design comes all the same, without a background.
        if (!optionD) EXPECT_EQ(Cells(t.w), cells);
        EXPECT_EQ(t.w.board.lblSfondoAttivo->caption, "0");
    }
}

// Stop and start during a Break once armed the automatic Break, which then
// ran a second Break over the first.
TEST_F(BreakEngineTest, GoTwiceDuringABreakDoesNotStartTheAutomaticBreakOverIt) {
    // Effects 1 and 5 are selected with no pause. Steps and the automatic Break both run at 1000
    // ms, and Go is clicked twice 1500 ms into the first Break.
    for (int i = 1; i <= 12; ++i) mode(i).backColor = (i == 1 || i == 5) ? ColourSelected : ColourNormal;
    mode(0).caption = "2";
    mode(16).caption = "0";
    w.breaks.lblTmrBreak(0).caption = "1000";
    w.app.cmdOnOff(4).backColor = ColourRunning;
    w.breaks.lblBrk(0).caption = "1000";
    w.breaks.lblBrk(3).caption = "0";
    cmdGoTimer_Click(w);
    Command7_Click(w);
    const std::string effect = mode(17).caption;
    scheduler.advanceBy(1500);
    cmdGoTimer_Click(w);
    cmdGoTimer_Click(w);
    ASSERT_TRUE(running());
    EXPECT_FALSE(w.breaks.TmrBrk.enabled());
    int counter = 12;
    // Every 250 ms at most one selector may show the active colour, and the counter may never
    // rise. A rise would mean a second Break had started over the first.
    while (w.breaks.TmrBreak.enabled()) {
        scheduler.advanceBy(250);
        int active = 0;
        for (int i = 1; i <= 12; ++i) active += mode(i).backColor == ColourBreakActive;
        ASSERT_LE(active, 1);
        const int now = std::stoi(w.breaks.lblBreak->caption);
        ASSERT_LE(now, counter);
        counter = now;
    }
    EXPECT_EQ(ticks["TmrBrk"], 0);
    EXPECT_EQ(mode(17).caption, effect);
    // The end's restart arms it, and it starts the next Break.
    EXPECT_TRUE(w.breaks.TmrBrk.enabled());
    // One automatic tick after the end starts the next Break.
    scheduler.advanceBy(1000);
    EXPECT_EQ(ticks["TmrBrk"], 1);
    EXPECT_TRUE(w.breaks.TmrBreak.enabled());
}

// The automatic Break's tick, switched on while a Break runs or its pause
// waits, starts nothing.
TEST_F(BreakEngineTest, TheAutomaticBreakNeverRunsOverABreakOrItsPause) {
    // The automatic Break is switched on either mid-Break or during the 5000 ms pause that follows
    // one.
    for (bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "pause" : "running");
        BreakRig r;
        r.only(1);
        r.mode(16).caption = waiting ? "5000" : "0";
        r.w.breaks.lblTmrBreak(0).caption = "1000";
        r.w.breaks.lblBrk(0).caption = "1000";
        r.w.breaks.lblBrk(3).caption = "0";
        cmdGoTimer_Click(r.w);
        Command7_Click(r.w);
        if (waiting) r.runToEnd();
        ASSERT_EQ(r.w.breaks.TmrAspetta.enabled(), waiting);
        const std::string counter = r.w.breaks.lblBreak->caption;
        cmdOnOff_Click(r.w, 4);
        ASSERT_TRUE(r.w.breaks.TmrBrk.enabled());
        // Its one tick starts nothing and switches itself off. The running Break ticks only once
        // more, and a pending pause keeps waiting with the counter untouched.
        r.scheduler.advanceBy(1000);
        EXPECT_EQ(r.ticks["TmrBrk"], 1);
        EXPECT_FALSE(r.w.breaks.TmrBrk.enabled());
        EXPECT_EQ(r.ticks["TmrBreak"], waiting ? 12 : 1);
        EXPECT_EQ(r.w.breaks.TmrAspetta.enabled(), waiting);
        if (waiting) EXPECT_EQ(r.w.breaks.lblBreak->caption, counter);
    }
}

// The end turns only a selector back from red; an option a stored file left
// red stays red, and so switched on or off as it was.
TEST_F(BreakEngineTest, TheEndUnlocksTheOptionsWithoutChangingTheirColour) {
    // Options 18, 19 and 24 are left showing the active colour before the start.
    only(12);
    for (int i : {18, 19, 24}) mode(i).backColor = ColourBreakActive;
    Command7_Click(w);
    runToEnd();
    for (int i : {18, 19, 24}) {
        EXPECT_TRUE(mode(i).enabled) << i;
        EXPECT_EQ(mode(i).backColor, ColourBreakActive) << i;
    }
    // Only the effect's own selector goes back to Selected.
    EXPECT_EQ(mode(12).backColor, ColourSelected);
}

// The running effect is its register's text: "05" is no effect, so the
// Break only counts down and ends, painting nothing.
TEST_F(BreakEngineTest, TheEffectIsReadAsTextAndAnyOtherTextPaintsNothing) {
    for (const char* effect : {"5", "05", " 5", "5 ", "+5", "5.0"}) {
        SCOPED_TRACE(std::string("[") + effect + "]");
        BreakRig t;
        // Hidden cells are all 0x0A0B0C, so a plain step of effect 5 visibly changes the display
        // cells.
        t.w.breaks.lblTrans->caption = "3";
        for (int i = 1; i <= 441; ++i) t.w.board.lblLum2(i).backColor = 0x0A0B0C;
        const std::vector<CellState> cells = Cells(t.w);
        t.mode(17).caption = effect;
        t.w.breaks.lblBreak->caption = "12";
        t.w.breaks.TmrBreak.setInterval(100);
        t.w.breaks.TmrBreak.setEnabled(true);
        // All six texts give twelve ticks, but only the exact text 5 changes any cell.
        EXPECT_EQ(t.runToEnd(), 12);
        EXPECT_EQ(Cells(t.w) == cells, std::string(effect) != "5");
    }
}

// Command8 stops TmrBreak before any tick. No end runs, so Command7 stays disabled and the counter
// stays at 12.
TEST_F(BreakEngineTest, StopTmrStopsTheStepClockOnly) {
    only(1);
    Command7_Click(w);
    Command8_Click(w);
    EXPECT_FALSE(w.breaks.TmrBreak.enabled());
    EXPECT_FALSE(w.breaks.Command7->enabled);
    EXPECT_EQ(w.breaks.lblBreak->caption, "12");
}

}  // namespace
}  // namespace lumidaro::test
