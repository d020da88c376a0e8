/*
 * Run control is checked here: the Go button, the six on/off switches and the engine timers they
 * enable, the random periods of timer F and the automatic Break, the sequencer pointer's rewind,
 * and the panel and key changes at start and stop. Rig builds a window on a fake platform and a
 * virtual-time Scheduler, then wraps every timer's tick handler so ticks are counted by timer
 * name. Tests click, advance the scheduler and read back timer states, colours and the tick map.
 * Case tables build a fresh Rig per case so no state crosses between cases, while single tests use
 * the Rig that RunControlTest inherits. "Running" means only that Go shows ColourRunning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/run_control.h"
#include "breaks/auto_break.h"
#include "colour/colour_timer.h"
#include "app/main_window.h"
#include "fake_platform.h"

namespace lumidaro::test {
namespace {

// A window on virtual time that counts the ticks of every timer; a case
// table builds a fresh one per case.
struct Rig {
    // platform and scheduler are declared before w because w is built from them.
    FakePlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};

    Rig() {
        // With the clock at minute 0, second 0 the random pick of 1..n is
        // floor(n * r) + 1.
        platform.time.minute = 0;
        platform.time.second = 0;
        // Each handler keeps the previous one and calls it after counting. Both capture this, so a
        // Rig must stay where it was built.
        for (Timer* t : scheduler.timers()) {
            t->onTick = [this, t, old = t->onTick] {
                ++ticks[t->name()];
                if (old) old();
            };
        }
    }

    Element& go() { return *w.app.cmdGoTimer; }
    Element& sw(int k) { return w.app.cmdOnOff(k); }
    // Run state is read only from the Go colour, never from the timers.
    bool running() { return go().backColor == ColourRunning; }

    // Which engine clocks are enabled, in the order A B C F, automatic Break
    // (R) and E; a dot for each one that is off.
    std::string clocks() {
        // F is TmrGoD. For example, "A....E" means TmrGoA and TmrSequencer are enabled and the
        // rest are off.
        const Timer* t[6] = {&w.shift.TmrGoA,     &w.transform.TmrGoB, &w.colour.TmrGoC,
                             &w.colour.TmrGoD,    &w.breaks.TmrBrk,    &w.sequencer.TmrSequencer};
        const char* names = "ABCFRE";
        std::string s;
        for (int i = 0; i < 6; ++i) s += t[i]->enabled() ? names[i] : '.';
        return s;
    }

    void allSwitches(Colour c) {
        // Switches are indexed 0 to 5. From the cases below, 0 drives F, 1 A, 2 B, 3 C, 4 the
        // automatic Break and 5 the sequencer.
        for (int k = 0; k <= 5; ++k) sw(k).backColor = c;
    }

    // Keyed by Timer::name(). A timer that never ticked has no entry, so an empty map means no
    // tick at all.
    std::map<std::string, int> ticks;
};

// Inherits Rig so test bodies use w, sw(), ticks and scheduler directly.
class RunControlTest : public ::testing::Test, public Rig {};

TEST_F(RunControlTest, EveryClockStartsDisabledAtItsDesignInterval) {
    // TmrAspetta and TmrGoD have a design interval of 0; their real periods are set when they are
    // armed.
    const std::pair<const char*, int> clocks[] = {
        {"TmrGoA", 500},       {"TmrGoB", 100},      {"TmrGoC", 1000},        {"TmrBreak", 3000},
        {"TmrBrk", 3000},      {"TmrAspetta", 0},    {"TmrSequencer", 2000},  {"TmrGoD", 0},
        {"TmrVeloMeno", 70},   {"TmrVeloPiù", 70},   {"TmrScorriMeno", 70},   {"TmrScorriPiù", 70},
    };
    for (const auto& [name, interval] : clocks) {
        const Timer* t = scheduler.find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->interval(), interval) << name;
        EXPECT_FALSE(t->enabled()) << name;
    }
}

// The run-control cases in virtual time: what is set up, what the user does,
// which clocks are then enabled.
TEST_F(RunControlTest, EngineClocksFollowGoAndTheSwitches) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> act;
        const char* clocks;
        bool running;
    };
    const auto go = [](Rig& t) { cmdGoTimer_Click(t.w); };
    // With design switches only A runs. Go starts even with every switch off, and a second Go
    // stops all. A switch clicked while stopped only changes its colour until the next Go. Turning
    // on switch 5 while running also starts A when switch 1 is off.
    const Case cases[] = {
        {"design switches: only A", go, "A.....", true},
        {"every switch on", [](Rig& t) { t.allSwitches(ColourRunning); cmdGoTimer_Click(t.w); },
         "ABCFRE", true},
        {"every switch off: running, nothing enabled",
         [](Rig& t) { t.allSwitches(ColourPressed); cmdGoTimer_Click(t.w); }, "......", true},
        {"go twice stops everything",
         [](Rig& t) {
             t.allSwitches(ColourRunning);
             cmdGoTimer_Click(t.w);
             cmdGoTimer_Click(t.w);
         },
         "......", false},
        {"switch 5 on while running with switch 1 off starts A too",
         [](Rig& t) {
             t.sw(1).backColor = ColourPressed;
             cmdGoTimer_Click(t.w);
             cmdOnOff_Click(t.w, 5);
         },
         "A....E", true},
        {"switch turned on while stopped: colour only",
         [](Rig& t) {
             cmdOnOff_Click(t.w, 2);
             cmdOnOff_Click(t.w, 0);
         },
         "......", false},
        {"switch turned on while stopped joins at the next Go",
         [](Rig& t) {
             cmdOnOff_Click(t.w, 2);
             cmdOnOff_Click(t.w, 0);
             cmdGoTimer_Click(t.w);
         },
         "AB.F..", true},
        {"each switch on while running adds its engine",
         [](Rig& t) {
             t.allSwitches(ColourPressed);
             cmdGoTimer_Click(t.w);
             for (int k : {0, 2, 3, 4}) cmdOnOff_Click(t.w, k);
         },
         ".BCFR.", true},
        {"switch off while running removes only its engine",
         [](Rig& t) {
             t.allSwitches(ColourRunning);
             cmdGoTimer_Click(t.w);
             cmdOnOff_Click(t.w, 3);
             cmdOnOff_Click(t.w, 5);
         },
         "AB.FR.", true},
        {"any other Go colour stops",
         [](Rig& t) {
             t.allSwitches(ColourRunning);
             cmdGoTimer_Click(t.w);
             t.go().backColor = ColourSelected;
             cmdGoTimer_Click(t.w);
         },
         "......", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Rig per case, so switch colours and timers from the previous case cannot carry
        // over.
        Rig fresh;
        c.act(fresh);
        EXPECT_EQ(fresh.clocks(), c.clocks);
        EXPECT_EQ(fresh.running(), c.running);
    }
}

// With switch 1 off, A stays silent for 2000 ms. Switch 5 then starts A at 500 ms, which ticks at
// 500, 1000 and 1500, so 3 ticks by 1999. The sequencer's first tick comes at 2000.
TEST_F(RunControlTest, SwitchFiveStartsTimerAUntilTheSequencerDecides) {
    sw(1).backColor = ColourPressed;
    cmdGoTimer_Click(w);
    scheduler.advanceBy(2000);
    EXPECT_EQ(ticks["TmrGoA"], 0);
    cmdOnOff_Click(w, 5);
    scheduler.advanceBy(1999);
    EXPECT_EQ(ticks["TmrGoA"], 3);  // 500 ms each
    EXPECT_EQ(ticks["TmrSequencer"], 0);
    scheduler.advanceBy(1);
    EXPECT_EQ(ticks["TmrSequencer"], 1);
}

// Both periods are drawn at every Go, even with all switches off. Timer F: base 2000, spread 3
// gives 4 candidates, and floor(4 * 0.8) + 1 = 4 picks 5000. Break: base 4000, spread 2 gives 3
// candidates, and floor(3 * 0.5) + 1 = 2 picks 5000. The randoms are used in that order.
TEST_F(RunControlTest, GoWithEverySwitchOffStillDrawsBothRandomIntervals) {
    allSwitches(ColourPressed);
    w.colour.lblTmrRndCol(0).caption = "2000";
    w.colour.lblTmrRndCol(3).caption = "3";
    w.breaks.lblBrk(0).caption = "4000";
    w.breaks.lblBrk(3).caption = "2";
    platform.randoms = {0.8f, 0.5f};  // candidate 4 of 4, candidate 2 of 3
    w.board.lblLum2(5).backColor = 0x123456;
    w.board.lblBack->backColor = ColourNormal;
    cmdGoTimer_Click(w);
    EXPECT_TRUE(running());
    // The "Back" snapshot is taken all the same.
    EXPECT_EQ(w.board.lblLum2(441 + 5).backColor, 0x123456u);
    EXPECT_EQ(w.board.lblBack->backColor, ColourPressed);
    EXPECT_EQ(platform.randomDraws, 2);
    EXPECT_EQ(w.colour.TmrGoD.interval(), 5000);
    EXPECT_EQ(w.breaks.TmrBrk.interval(), 5000);
    scheduler.advanceBy(60000);
    // Neither timer is enabled, so a minute passes with no tick at all.
    EXPECT_TRUE(ticks.empty());
}

// The speed captions become the intervals at Go. In 2100 ms, A ticks floor(2100 / 300) = 7 times,
// B floor(2100 / 700) = 3 and C floor(2100 / 90) = 23.
TEST_F(RunControlTest, GoTakesTheSpeedDisplaysAndRestartsTheCountdowns) {
    allSwitches(ColourRunning);
    w.app.lblVelo(1).caption = "300";
    w.app.lblVelo(2).caption = "700";
    w.app.lblVelo(3).caption = "90";
    cmdGoTimer_Click(w);
    EXPECT_EQ(w.shift.TmrGoA.interval(), 300);
    EXPECT_EQ(w.transform.TmrGoB.interval(), 700);
    EXPECT_EQ(w.colour.TmrGoC.interval(), 90);
    scheduler.advanceBy(2100);
    EXPECT_EQ(ticks["TmrGoA"], 7);
    EXPECT_EQ(ticks["TmrGoB"], 3);
    EXPECT_EQ(ticks["TmrGoC"], 23);
}

// A Break, or the pause after it, that is under way when the animation is
// stopped runs to its end: no stop touches their clocks.
TEST_F(RunControlTest, AStopLeavesTheBreakAndItsPauseRunning) {
    // Stops by Go (0), by a window click (1) and by a key (2). The last two stop because Hide is
    // armed by design.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        Rig t;
        cmdGoTimer_Click(t.w);
        t.w.breaks.TmrBreak.setEnabled(true);
        t.w.breaks.TmrAspetta.setInterval(1000);
        t.w.breaks.TmrAspetta.setEnabled(true);
        if (how == 0) cmdGoTimer_Click(t.w);
        if (how == 1) t.w.onFormClick();
        if (how == 2) t.w.onFormKeyDown();
        ASSERT_FALSE(t.running());
        EXPECT_TRUE(t.w.breaks.TmrBreak.enabled());
        EXPECT_TRUE(t.w.breaks.TmrAspetta.enabled());
        t.scheduler.advanceBy(3000);
        // TmrBreak keeps its 3000 ms design interval, so one tick falls in the 3000 ms.
        EXPECT_EQ(t.ticks["TmrBreak"], 1);
        // The pause ends at its own tick.
        EXPECT_EQ(t.ticks["TmrAspetta"], 1);
    }
}

// Each switch turned on while running reads its own speed row into its timer: switch k uses
// lblVelo(k) for k from 1 to 3.
TEST_F(RunControlTest, SwitchOnWhileRunningTakesTheSpeedDisplay) {
    allSwitches(ColourPressed);
    cmdGoTimer_Click(w);
    const struct {
        int k;
        int row;
        Timer* timer;
    } rows[] = {{1, 1, &w.shift.TmrGoA}, {2, 2, &w.transform.TmrGoB}, {3, 3, &w.colour.TmrGoC}};
    for (const auto& r : rows) {
        w.app.lblVelo(r.row).caption = "250";
        cmdOnOff_Click(w, r.k);
        EXPECT_EQ(r.timer->interval(), 250) << r.k;
        EXPECT_TRUE(r.timer->enabled()) << r.k;
    }
    // A switch hands the keyboard to the Go button.
    w.focus = nullptr;
    cmdOnOff_Click(w, 4);
    EXPECT_EQ(w.focus, w.app.cmdGoTimer);
}

// Turning any switch off clears both the repeat flag, lblBreakMode(21), and its lamp,
// lblSpiaBreak. Go with the flag set has lit the lamp, which the assertion confirms.
TEST_F(RunControlTest, TurningAnySwitchOffEndsTheBreakRepeat) {
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        Rig t;
        t.allSwitches(ColourRunning);
        t.w.breaks.lblBreakMode(21).backColor = ColourSelected;
        cmdGoTimer_Click(t.w);
        ASSERT_EQ(t.w.breaks.lblSpiaBreak->backColor, ColourSelected);
        cmdOnOff_Click(t.w, k);
        EXPECT_EQ(t.sw(k).backColor, ColourPressed);
        EXPECT_EQ(t.w.breaks.lblBreakMode(21).backColor, ColourNormal);
        EXPECT_EQ(t.w.breaks.lblSpiaBreak->backColor, ColourNormal);
    }
    // Turning a switch on leaves the repeat alone.
    allSwitches(ColourPressed);
    w.breaks.lblBreakMode(21).backColor = ColourSelected;
    cmdOnOff_Click(w, 4);
    EXPECT_EQ(w.breaks.lblBreakMode(21).backColor, ColourSelected);
}

// Go copies the lit lamp into the flag. A stop clears the flag but keeps the lamp, so the next Go
// sets the flag again.
TEST_F(RunControlTest, TheRepeatLampCarriesTheRepeatAcrossAStop) {
    Element& flag = w.breaks.lblBreakMode(21);
    Element& lamp = *w.breaks.lblSpiaBreak;
    lamp.backColor = ColourSelected;  // either one turns both on
    cmdGoTimer_Click(w);
    EXPECT_EQ(flag.backColor, ColourSelected);
    cmdGoTimer_Click(w);
    EXPECT_EQ(flag.backColor, ColourNormal);
    EXPECT_EQ(lamp.backColor, ColourSelected);
    cmdGoTimer_Click(w);
    EXPECT_EQ(flag.backColor, ColourSelected);

    // Without the lamp a stop leaves the flag alone.
    lamp.backColor = ColourNormal;
    // This click is a stop with the lamp off, and the flag stays set.
    cmdGoTimer_Click(w);
    EXPECT_EQ(flag.backColor, ColourSelected);
}

// The sequencer's pointer goes back one row at every stop and when switch 5
// is turned off; the row stays marked in the edited column.
TEST_F(RunControlTest, StepPointerRewind) {
    struct Case {
        const char* pointer;
        const char* count;
        const char* column;
        const char* expected;
        bool recoloured;  // the two other columns of the row turn in-sequence
    };
    // The pointer is lblSeq(4), the count lblSeq(5) and the column lblSeq(3). It steps back one
    // and wraps from 1 to the count, as 1/4 goes to 4. It is left alone unless 1 <= pointer <=
    // count <= 24. A column other than A, B or C still rewinds but recolours nothing.
    const Case cases[] = {
        {"3", "4", "A", "2", true}, {"1", "4", "B", "4", true},  {"1", "24", "C", "24", true},
        {"24", "24", "A", "23", true}, {"2", "4", "Z", "1", false},
        // A damaged file: the pointer stays as it is.
        {"x", "4", "A", "x", false}, {"1", "x", "A", "1", false}, {"1", "30", "A", "1", false},
        {"0", "4", "A", "0", false}, {"26", "24", "A", "26", false},
    };
    for (bool bySwitch : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.pointer) + "/" + c.count + " " + c.column + (bySwitch ? " switch" : " stop"));
            Rig t;
            Sequencer& s = t.w.sequencer;
            s.lblSeq(4).caption = c.pointer;
            s.lblSeq(5).caption = c.count;
            s.lblSeq(3).caption = c.column;
            for (int i = 0; i <= 24; ++i)
                for (ElementArray* a : {&s.lblNOrdine, &s.lblTmrA, &s.lblTmrB, &s.lblTmrC})
                    (*a)(i).backColor = ColourSelected;
            // Two routes: turning switch 5 off while stopped, or a start and stop by Go.
            if (bySwitch) {
                t.sw(5).backColor = ColourRunning;
                cmdOnOff_Click(t.w, 5);
            } else {
                cmdGoTimer_Click(t.w);  // the sequencer's switch is off
                cmdGoTimer_Click(t.w);
            }
            EXPECT_EQ(s.lblSeq(4).caption, c.expected);
            if (!c.recoloured) {
                for (int i = 0; i <= 24; ++i) ASSERT_EQ(s.lblTmrA(i).backColor, ColourSelected);
                continue;
            }
            const int row = std::stoi(c.expected);
            const std::string col = c.column;
            EXPECT_EQ(s.lblTmrA(row).backColor, col == "A" ? ColourSelected : ColourInSequence);
            EXPECT_EQ(s.lblTmrB(row).backColor, col == "B" ? ColourSelected : ColourInSequence);
            EXPECT_EQ(s.lblTmrC(row).backColor, col == "C" ? ColourSelected : ColourInSequence);
            EXPECT_EQ(s.lblNOrdine(row).backColor, ColourSelected);
        }
    }
}

// With pointer 2 and count 3, rows 1 to 3 are in sequence and row 2 is selected in all four
// columns. Start does not move the pointer.
TEST_F(RunControlTest, StartWithTheSequencerRecoloursTheStepTable) {
    Sequencer& s = w.sequencer;
    for (int i = 1; i <= 24; ++i)
        for (ElementArray* a : {&s.lblNOrdine, &s.lblTmrA, &s.lblTmrB, &s.lblTmrC}) (*a)(i).backColor = 0x123456;
    s.lblSeq(4).caption = "2";
    s.lblSeq(5).caption = "3";
    sw(5).backColor = ColourRunning;
    cmdGoTimer_Click(w);
    for (int i = 1; i <= 24; ++i) {
        SCOPED_TRACE(i);
        const Colour entries = i == 2 ? ColourSelected : i <= 3 ? ColourInSequence : ColourNormal;
        EXPECT_EQ(s.lblNOrdine(i).backColor, i == 2 ? ColourSelected : ColourNormal);
        EXPECT_EQ(s.lblTmrA(i).backColor, entries);
        EXPECT_EQ(s.lblTmrB(i).backColor, entries);
        EXPECT_EQ(s.lblTmrC(i).backColor, entries);
    }
    EXPECT_EQ(s.lblSeq(4).caption, "2");

    // A count beyond the table (a damaged file) marks no row in sequence but
    // still starts the sequencer.
    cmdGoTimer_Click(w);
    s.lblSeq(5).caption = "40";
    s.lblSeq(4).caption = "3";
    cmdGoTimer_Click(w);
    EXPECT_EQ(s.lblTmrA(1).backColor, ColourNormal);
    EXPECT_EQ(s.lblTmrA(3).backColor, ColourSelected);
    EXPECT_TRUE(s.TmrSequencer.enabled());
}

// lblSeq(11) chooses how the step table behaves. With ColourNormal it stays hidden. With
// ColourSelected it is hidden while running and shown at 2730 after the stop. With ColourPressed
// it is always shown, and Hide moves it left while running. At width 20490, both positions are
// 2565 right of those at 15360.
TEST_F(RunControlTest, PanelsAndTheStepTableAtStartAndStop) {
    struct Case {
        Colour pann;
        bool hide;
        float width, height;
        bool tableShownRunning;
        float tableLeftRunning;
        bool tableShownStopped;
        float tableLeftStopped;
    };
    const Case cases[] = {
        {ColourNormal, true, 15360, 11520, false, 210, false, 210},
        {ColourSelected, true, 15360, 11520, false, 2730, true, 2730},
        {ColourPressed, true, 15360, 11520, true, 210, true, 2730},
        {ColourPressed, false, 15360, 11520, true, 2730, true, 2730},
        {ColourPressed, true, 20490, 11520, true, 2775, true, 5295},
        {ColourPressed, true, 30720, 11520, true, 420, true, 5460},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.pann << std::dec << " hide " << c.hide << " " << c.width);
        Rig t;
        t.platform.width = c.width;
        t.platform.height = c.height;
        Element& table = t.w.app.FraPannello(2);
        // The table's visibility starts out matching its mode, as at load.
        table.visible = c.pann != ColourNormal;
        t.w.sequencer.lblSeq(11).backColor = c.pann;
        t.w.app.lblHide->backColor = c.hide ? ColourSelected : ColourNormal;
        cmdGoTimer_Click(t.w);
        EXPECT_EQ(t.w.app.FraPannello(0).visible, !c.hide);
        EXPECT_EQ(t.w.app.FraPannello(1).visible, !c.hide);
        EXPECT_EQ(table.visible, c.tableShownRunning);
        EXPECT_EQ(table.left, c.tableLeftRunning);
        cmdGoTimer_Click(t.w);
        // A stop by the Go button leaves the side panels as they are.
        EXPECT_EQ(t.w.app.FraPannello(0).visible, !c.hide);
        EXPECT_EQ(table.visible, c.tableShownStopped);
        EXPECT_EQ(table.left, c.tableLeftStopped);
    }
}

// While running, the memory keys that change or save slots are disabled, while the decade display
// and Esc (command 2) stay usable. At stop, the rectangle outline comes back only if the rectangle
// tool, lblComCol(4), is selected.
TEST_F(RunControlTest, MemoryKeysAndTheRectangleOutlineFollowTheRunState) {
    Memory& m = w.memory;
    std::vector<Element*> keys{m.lblCanc, &m.lblMemo(1), &m.lblMemo(2), &m.lblComandiVari(0),
                               &m.lblComandiVari(1)};
    for (int i = 0; i <= 15; ++i) keys.push_back(&m.lblSave(i));
    w.design.lblComCol(4).backColor = ColourSelected;
    w.design.ShpRettangolo->visible = true;
    cmdGoTimer_Click(w);
    for (Element* k : keys) EXPECT_FALSE(k->enabled) << k->name << k->index;
    EXPECT_TRUE(m.lblMemo(0).enabled);
    EXPECT_TRUE(m.lblComandiVari(2).enabled);
    EXPECT_FALSE(w.design.ShpRettangolo->visible);
    cmdGoTimer_Click(w);
    for (Element* k : keys) EXPECT_TRUE(k->enabled) << k->name << k->index;
    EXPECT_TRUE(w.design.ShpRettangolo->visible);

    // With the rectangle tool off a stop leaves the outline hidden.
    w.design.lblComCol(4).backColor = ColourNormal;
    cmdGoTimer_Click(w);
    cmdGoTimer_Click(w);
    EXPECT_FALSE(w.design.ShpRettangolo->visible);
}

TEST_F(RunControlTest, WindowClickAndKeyShowThePanelsAndStopOnlyWhenHiddenAndRunning) {
    struct Case {
        const char* name;
        bool start;
        bool hide;
        bool acts;
    };
    const Case cases[] = {
        {"running, hide armed", true, true, true},
        {"stopped, hide armed", false, true, false},
        {"running, hide off", true, false, false},
    };
    // Only a running window with Hide armed reacts. It shows both panels, stops and gives the
    // keyboard to Go. In every other case the focus stays null.
    for (bool byKey : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byKey ? " key" : " click"));
            Rig t;
            if (c.start) cmdGoTimer_Click(t.w);
            t.w.app.lblHide->backColor = c.hide ? ColourSelected : ColourNormal;
            t.w.app.FraPannello(0).visible = t.w.app.FraPannello(1).visible = false;
            t.w.focus = nullptr;
            if (byKey)
                t.w.onFormKeyDown();
            else
                t.w.onFormClick();
            EXPECT_EQ(t.w.app.FraPannello(0).visible, c.acts);
            EXPECT_EQ(t.w.app.FraPannello(1).visible, c.acts);
            EXPECT_EQ(t.running(), c.start && !c.acts);
            EXPECT_EQ(t.w.shift.TmrGoA.enabled(), c.start && !c.acts);
            EXPECT_EQ(t.w.focus, c.acts ? t.w.app.cmdGoTimer : nullptr);
        }
}

// Hide is selected by design. A click toggles it between selected and normal, and any other colour
// becomes selected. It only takes effect at the next start.
TEST_F(RunControlTest, HideTogglesAndActsOnlyAtTheNextStart) {
    Element& hide = *w.app.lblHide;
    EXPECT_EQ(hide.backColor, ColourSelected);
    lblHide_Click(w);
    EXPECT_EQ(hide.backColor, ColourNormal);
    cmdGoTimer_Click(w);
    EXPECT_TRUE(w.app.FraPannello(0).visible);
    lblHide_Click(w);
    EXPECT_EQ(hide.backColor, ColourSelected);
    EXPECT_TRUE(w.app.FraPannello(0).visible);  // nothing until the next start
    go().backColor = ColourButtonFace;          // the restart after a Break
    cmdGoTimer_Click(w);
    EXPECT_FALSE(w.app.FraPannello(0).visible);
    hide.backColor = 0x123456;
    lblHide_Click(w);
    EXPECT_EQ(hide.backColor, ColourSelected);
}

// Label3 toggles FraLum2, and Label7 shows FraRandom.
TEST_F(RunControlTest, DeveloperTogglesSwitchTheHolderFrames) {
    EXPECT_FALSE(w.app.FraLum2->visible);
    Label3_Click(w);
    EXPECT_TRUE(w.app.FraLum2->visible);
    Label3_Click(w);
    EXPECT_FALSE(w.app.FraLum2->visible);
    Label7_Click(w);
    EXPECT_TRUE(w.app.FraRandom->visible);
}

TEST_F(RunControlTest, ASpeedDisplayThatIsNotANumberLeavesItsTimer) {
    w.shift.TmrGoA.setInterval(400);
    // Text, empty, negative and a value beyond int all leave the interval at 400, but the timer
    // still starts. The final Go stops it so the next pass starts again.
    for (const char* bad : {"abc", "", "-5", "99999999999"}) {
        w.app.lblVelo(1).caption = bad;
        cmdGoTimer_Click(w);
        EXPECT_EQ(w.shift.TmrGoA.interval(), 400) << bad;
        EXPECT_TRUE(w.shift.TmrGoA.enabled()) << bad;
        // Off then on while running rereads the caption through the switch path.
        cmdOnOff_Click(w, 1);
        cmdOnOff_Click(w, 1);
        EXPECT_EQ(w.shift.TmrGoA.interval(), 400) << bad;
        EXPECT_TRUE(w.shift.TmrGoA.enabled()) << bad;
        cmdGoTimer_Click(w);
    }
}

// A spread of 0 leaves one candidate, so the timer ticks at 3000 ms. That tick switches it off and
// starts TmrBreak, and it does not tick again during the next 1000 ms.
TEST_F(RunControlTest, TheAutomaticBreakTimerSwitchesItselfOff) {
    sw(4).backColor = ColourRunning;
    w.breaks.lblBrk(3).caption = "0";
    cmdGoTimer_Click(w);
    ASSERT_TRUE(w.breaks.TmrBrk.enabled());
    scheduler.advanceBy(3000);
    EXPECT_EQ(ticks["TmrBrk"], 1);
    EXPECT_FALSE(w.breaks.TmrBrk.enabled());
    // It started a Break, during which it stays off.
    EXPECT_TRUE(w.breaks.TmrBreak.enabled());
    scheduler.advanceBy(1000);
    EXPECT_EQ(ticks["TmrBrk"], 1);
}

// Both random periods: base, base + 1000, ... and one drawn; sums beyond a
// 16-bit integer are plain numbers.
TEST_F(RunControlTest, RandomIntervalsOfTimerFAndTheAutomaticBreak) {
    struct Arm {
        const char* name;
        std::function<void(MainWindow&)> call;
        Element& base;
        Element& spread;
        ElementArray& candidates;
        Element& drawn;
        Timer& timer;
    };
    Breaks& b = w.breaks;
    ColourEngine& c = w.colour;
    // Both arming functions are driven through the same fields: base, spread, candidate list,
    // drawn caption and timer.
    const Arm arms[] = {
        {"break", ArmAutoBreakTimer, b.lblBrk(0), b.lblBrk(3), b.lblIntBrk, b.lblBrk(5), b.TmrBrk},
        {"colour", SetColourTimerInterval, c.lblTmrRndCol(0), c.lblTmrRndCol(3), c.lblIntCol, c.lblTmrRndCol(6),
         c.TmrGoD},
    };
    struct Case {
        const char* base;
        const char* spread;
        float random;
        int interval;  // -1: nothing drawn, the timer keeps 777
        const char* last;
    };
    // The pick is floor((n + 1) * r) + 1 among base + 1000 * i. For 3000/2, r = 0.99 gives
    // floor(2.97) + 1 = 3, so 5000. For 50000/12, r = 0.99 picks the 13th, 62000. For 100/12, r =
    // 0.5 picks the 7th, 6100, and the last is 12100. For -3000/1, the list is filled up to -2000
    // but the timer keeps 777.
    const Case cases[] = {
        {"3000", "2", 0.0f, 3000, "5000"},   {"3000", "2", 0.99f, 5000, "5000"},
        {"50000", "12", 0.99f, 62000, "62000"}, {"100", "12", 0.5f, 6100, "12100"},
        {"40000", "0", 0.7f, 40000, nullptr}, {"abc", "2", 0.0f, -1, nullptr},
        {"3000", "x", 0.0f, -1, nullptr},     {"3000", "40", 0.0f, -1, nullptr},
        {"-3000", "1", 0.0f, -1, "-2000"},
    };
    for (const Arm& a : arms)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(a.name) + " " + k.base + "/" + k.spread);
            // Every candidate is marked "old" so any write shows.
            for (int i = a.candidates.lo(); i <= a.candidates.hi(); ++i) a.candidates(i).caption = "old";
            a.timer.setInterval(777);
            a.timer.setEnabled(false);
            a.base.caption = k.base;
            a.spread.caption = k.spread;
            platform.randoms = {k.random};
            a.call(w);
            // Arming sets the period only; it never enables the timer.
            EXPECT_FALSE(a.timer.enabled());
            EXPECT_EQ(a.base.caption, k.base);
            EXPECT_EQ(a.spread.caption, k.spread);
            if (k.interval < 0) {
                EXPECT_EQ(a.timer.interval(), 777);
                if (!k.last) EXPECT_EQ(a.candidates(1).caption, "old");
                continue;
            }
            EXPECT_EQ(a.timer.interval(), k.interval);
            EXPECT_EQ(a.drawn.caption, std::to_string(k.interval));
            EXPECT_EQ(a.candidates(1).caption, k.base);
            const int n = std::stoi(k.spread);
            if (k.last) EXPECT_EQ(a.candidates(n + 1).caption, k.last);
            // Only spread + 1 candidates are written. The contains check skips lists that have no
            // entry at n + 2.
            if (a.candidates.contains(n + 2)) EXPECT_EQ(a.candidates(n + 2).caption, "old");
        }
}

}  // namespace
}  // namespace lumidaro::test
