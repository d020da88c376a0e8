/*
 * Checks the speed ladder functions and the press-and-hold speed keys of rows A, B and C.
 * SpeedStepDown and SpeedStepUp are tested alone. The fixture maps each row to its engine timer,
 * and its hold helper drives the fake scheduler one millisecond at a time for 20 s. Holding a key
 * steps the row's display through TmrVeloPiù, with TmrScorriPiù shortening the repeat. Release
 * applies the display to the engine timer and stores it in the pattern or mode interval captions.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/run_control.h"
#include "app/speed.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Ladder: steps of 10 up to 100, 25 up to 500, 50 up to 1000, 100 up to 10000 and 500 up to 30000.
// The direction picks the range at a boundary: 100 goes down to 90 and up to 125. An off-ladder
// value moves by its range's step only if the result stays in that range: 480 goes down to 455 but
// up stays 480, since 505 > 500. 5, 31000 and -40 never move.
TEST(SpeedLadder, StepsByRangeAndLeavesOffLadderValues) {
    struct Case {
        int v, down, up;
    };
    const Case cases[] = {
        {10, 10, 20},        {20, 10, 30},          {90, 80, 100},        {100, 90, 125},
        {125, 100, 150},     {475, 450, 500},       {500, 475, 550},      {550, 500, 600},
        {950, 900, 1000},    {1000, 950, 1100},     {1100, 1000, 1200},   {9900, 9800, 10000},
        {10000, 9900, 10500}, {10500, 10000, 11000}, {29500, 29000, 30000}, {30000, 29500, 30000},
        // Off the ladder.
        {5, 5, 5},           {15, 15, 25},          {95, 85, 95},         {105, 105, 130},
        {480, 455, 480},     {520, 520, 570},       {975, 925, 975},      {1050, 1050, 1150},
        {9950, 9850, 9950},  {10200, 10200, 10700}, {29800, 29300, 29800}, {31000, 31000, 31000},
        {-40, -40, -40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpeedStepDown(c.v), c.down) << c.v;
        EXPECT_EQ(SpeedStepUp(c.v), c.up) << c.v;
    }
}

class SpeedTest : public WindowTest {
protected:
    Element& display(int row) { return w.app.lblVelo(row); }
    Timer& engine(int row) {
        // Row 1 is engine A and row 2 engine B. Any other row, including 3, is engine C.
        return row == 1 ? w.shift.TmrGoA : row == 2 ? w.transform.TmrGoB : w.colour.TmrGoC;
    }

    // Holds a key until its display stops changing and returns every value it
    // showed, checking after each one what the engine's timer holds.
    std::vector<std::string> hold(bool minus, int row, const std::function<void(int value)>& eachStep) {
        // Each changed caption is recorded and passed to eachStep. The loop always runs 20000 ms,
        // so the list ends where the display stopped changing.
        if (minus)
            lblMenoTmr_MouseDown(w, row);
        else
            lblPiùTmr_MouseDown(w, row);
        std::vector<std::string> seen;
        std::string last = display(row).caption;
        for (int ms = 0; ms < 20000; ++ms) {
            scheduler.advanceBy(1);
            if (display(row).caption != last) {
                last = display(row).caption;
                seen.push_back(last);
                eachStep(std::stoi(last));
            }
        }
        if (minus)
            lblMenoTmr_MouseUp(w, row);
        else
            lblPiùTmr_MouseUp(w, row);
        return seen;
    }

    static std::vector<std::string> range(int from, int to, int step) {
        std::vector<std::string> v;
        // The range includes both ends, and the sign of step picks the comparison: range(475, 100,
        // -25) is 475, 450, …, 100.
        for (int x = from; step > 0 ? x <= to : x >= to; x += step) v.push_back(std::to_string(x));
        return v;
    }
    static std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> v;
        for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
        return v;
    }
};

// Each new speed on row A is written to the running timer A at once. The countdown also restarts:
// due = now + v. The walk goes from 475 in steps of 25 to 100, then in steps of 10 down to 10,
// where it stops.
TEST_F(SpeedTest, HoldingMinusOnRowAWalksDownToTenAndTimerAFollowsEachStep) {
    cmdGoTimer_Click(w);  // timer A runs
    Timer& a = w.shift.TmrGoA;
    const auto seen = hold(true, 1, [&](int v) {
        ASSERT_EQ(a.interval(), v);
        ASSERT_EQ(a.due(), scheduler.now() + v) << "each setting restarts the countdown";
    });
    EXPECT_EQ(seen, join({range(475, 100, -25), range(90, 10, -10)}));
    EXPECT_EQ(display(1).caption, "10");
}

// During the hold, timer C keeps the 1234 set here. Only the release applies the final 30000.
TEST_F(SpeedTest, HoldingPlusOnRowCWalksUpTo30000AndTimerCWaitsForTheRelease) {
    Timer& c = w.colour.TmrGoC;
    c.setInterval(1234);
    lblPiùTmr_MouseDown(w, 3);
    std::vector<std::string> seen;
    std::string last = display(3).caption;
    for (int ms = 0; ms < 20000; ++ms) {
        scheduler.advanceBy(1);
        if (display(3).caption != last) seen.push_back(last = display(3).caption);
        ASSERT_EQ(c.interval(), 1234);
    }
    EXPECT_EQ(seen, join({range(90, 100, 10), range(125, 500, 25), range(550, 1000, 50), range(1100, 10000, 100),
                          range(10500, 30000, 500)}));
    lblPiùTmr_MouseUp(w, 3);
    EXPECT_EQ(c.interval(), 30000);
}

// 105 cannot go down, since 80 < 100. Going up it reaches 480 and stops, since 505 > 500. Likewise
// 12 reaches 92 and stops, since 102 > 100, and the ends 10 and 30000 never move.
TEST_F(SpeedTest, OffLadderDisplaysStepUntilTheyFallBetweenRanges) {
    const struct {
        const char* start;
        bool minus;
        std::vector<std::string> seen;
    } cases[] = {
        {"105", true, {}},
        {"105", false, range(130, 480, 25)},
        {"12", true, {}},
        {"12", false, range(22, 92, 10)},
        {"10", true, {}},
        {"30000", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + (c.minus ? " -" : " +"));
        display(3).caption = c.start;
        EXPECT_EQ(hold(c.minus, 3, [](int) {}), c.seen);
    }
}

TEST_F(SpeedTest, PressAndHoldRepeatsFasterTheLongerItIsHeld) {
    Timer& step = w.app.TmrVeloPiù;
    Timer& accel = w.app.TmrScorriPiù;
    int steps = 0;
    // Wraps the repeat timer's tick to count steps, then runs the original tick.
    step.onTick = [&, old = step.onTick] {
        ++steps;
        old();
    };
    display(2).caption = "10";
    lblPiùTmr_MouseDown(w, 2);
    EXPECT_EQ(w.app.lblPiùTmr(2).backColor, ColourPressed);
    EXPECT_EQ(w.app.lblIndexTmr->caption, "2");
    scheduler.advanceBy(69);
    EXPECT_EQ(steps, 0) << "the press itself makes no step";
    scheduler.advanceBy(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(display(2).caption, "20");
    EXPECT_EQ(step.interval(), 68);

    // The accelerator ticks every 70 ms and takes 2 ms off the step interval. After 33 ticks (2310
    // ms) the interval is 70 − 66 = 4.
    scheduler.advanceBy(2310 - 70);  // 33 accelerator ticks
    EXPECT_EQ(step.interval(), 4);
    EXPECT_TRUE(accel.enabled());
    scheduler.advanceBy(70);  // the 34th stops it
    EXPECT_FALSE(accel.enabled());
    EXPECT_EQ(accel.interval(), 70);
    const int before = steps;
    scheduler.advanceBy(400);
    // 400 ms at one step per 4 ms is 100 steps.
    EXPECT_EQ(steps - before, 100) << "one step every 4 ms";

    lblPiùTmr_MouseUp(w, 2);
    EXPECT_FALSE(step.enabled());
    EXPECT_EQ(step.interval(), 70);
    EXPECT_FALSE(accel.enabled());
    EXPECT_EQ(accel.interval(), 70);
    EXPECT_EQ(w.app.lblPiùTmr(2).backColor, ColourButtonFace);

    // Pressed again, the key starts slow.
    const int atRelease = steps;
    lblPiùTmr_MouseDown(w, 2);
    scheduler.advanceBy(69);
    EXPECT_EQ(steps, atRelease);
    scheduler.advanceBy(1);
    EXPECT_EQ(steps, atRelease + 1);
    lblPiùTmr_MouseUp(w, 2);
}

// Releasing a minus key resets every minus key to ButtonFace and leaves the plus keys pressed.
TEST_F(SpeedTest, ReleaseResetsEveryKeyOfItsKindOnly) {
    for (int r = 1; r <= 3; ++r) w.app.lblMenoTmr(r).backColor = w.app.lblPiùTmr(r).backColor = ColourPressed;
    lblMenoTmr_MouseDown(w, 3);
    lblMenoTmr_MouseUp(w, 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(w.app.lblMenoTmr(r).backColor, ColourButtonFace) << r;
        EXPECT_EQ(w.app.lblPiùTmr(r).backColor, ColourPressed) << r;
    }
    EXPECT_EQ(w.app.lblIndexTmr->caption, "3") << "the row stays after the release";
}

// The release applies the display to the row's timer and keeps it with the
// current shift pattern or transform mode.
TEST_F(SpeedTest, ReleaseStoresTheSpeed) {
    struct Case {
        const char* name;
        int row;
        Colour syncro;
        const char* pattern;
        const char* mode;
        std::vector<int> patternsChanged;
        int modeChanged;  // 0: none
    };
    // Each case presses and releases with no time passing, so no step happens and 4321 is applied
    // as set. With Sy on, row A writes all twelve pattern intervals. Otherwise row A writes only
    // pattern lblIntervalA(0), when that is 1 to 12. Row B writes only the current mode's
    // interval, and row C writes none.
    const Case cases[] = {
        {"row A, Sy off, pattern 3", 1, ColourNormal, "3", "1", {3}, 0},
        {"row A, Sy on", 1, ColourSelected, "3", "1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0},
        {"row A, Sy off, no current pattern", 1, ColourNormal, "13", "1", {}, 0},
        {"row A, Sy off, damaged pattern", 1, ColourNormal, "x", "1", {}, 0},
        {"row B, mode 4", 2, ColourNormal, "3", "4", {}, 4},
        {"row B, mode 7", 2, ColourNormal, "3", "7", {}, 7},
        {"row B, no mode", 2, ColourNormal, "3", "0", {}, 0},
        {"row C", 3, ColourSelected, "3", "4", {}, 0},
    };
    for (bool minus : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (minus ? " -" : " +"));
            // Each case gets its own platform, scheduler and window, so no case sees another's
            // captions.
            FakePlatform p;
            Scheduler s;
            MainWindow win(p, s);
            win.board.lblSyncro->backColor = c.syncro;
            win.shift.lblIntervalA(0).caption = c.pattern;
            win.transform.lblTransf(0).caption = c.mode;
            win.app.lblVelo(c.row).caption = "4321";
            if (minus) {
                lblMenoTmr_MouseDown(win, c.row);
                lblMenoTmr_MouseUp(win, c.row);
            } else {
                lblPiùTmr_MouseDown(win, c.row);
                lblPiùTmr_MouseUp(win, c.row);
            }
            Timer& t = c.row == 1 ? win.shift.TmrGoA : c.row == 2 ? win.transform.TmrGoB : win.colour.TmrGoC;
            EXPECT_EQ(t.interval(), 4321);
            for (int i = 1; i <= 12; ++i) {
                const bool changed = std::find(c.patternsChanged.begin(), c.patternsChanged.end(), i) !=
                                     c.patternsChanged.end();
                EXPECT_EQ(win.shift.lblIntervalA(i).caption == "4321", changed) << "pattern " << i;
                EXPECT_EQ(win.transform.lblInterv(i).caption == "4321", i == c.modeChanged) << "mode " << i;
            }
        }
}

// With all engines marked running and started, a row-3 release restarts every engine's countdown
// from now. Engine A, once switched off, stays off.
TEST_F(SpeedTest, ReleaseRestartsTheRunningEnginesOnlyWhileEngineBRuns) {
    for (int k = 0; k <= 5; ++k) w.app.cmdOnOff(k).backColor = ColourRunning;
    cmdGoTimer_Click(w);
    scheduler.advanceBy(250);
    lblMenoTmr_MouseDown(w, 3);
    lblMenoTmr_MouseUp(w, 3);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(engine(row).enabled()) << row;
        EXPECT_EQ(engine(row).due(), scheduler.now() + engine(row).interval()) << row;
    }

    // Engine A switched off stays off.
    cmdOnOff_Click(w, 1);
    lblPiùTmr_MouseDown(w, 2);
    lblPiùTmr_MouseUp(w, 2);
    EXPECT_FALSE(engine(1).enabled());
    EXPECT_TRUE(engine(2).enabled());

    // With engine B off, or stopped, no timer is switched on or off.
    cmdOnOff_Click(w, 2);
    lblPiùTmr_MouseDown(w, 3);
    lblPiùTmr_MouseUp(w, 3);
    EXPECT_FALSE(engine(1).enabled());
    EXPECT_FALSE(engine(2).enabled());
    EXPECT_TRUE(engine(3).enabled());
    cmdGoTimer_Click(w);
    for (int row = 1; row <= 3; ++row) {
        lblMenoTmr_MouseDown(w, row);
        lblMenoTmr_MouseUp(w, row);
        EXPECT_FALSE(engine(row).enabled()) << row;
    }
}

TEST_F(SpeedTest, ADisplayThatIsNotANumberIsNeverStepped) {
    // Only a damaged file brings such a display: the keys leave it as it is,
    // and the release applies it only when a timer can take it.
    const struct {
        const char* display;
        int applied;
    } cases[] = {{"abc", 321}, {"", 321}, {"1e3", 321}, {"-40000", 321}, {"40000", 40000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        for (bool minus : {true, false}) {
            display(1).caption = c.display;
            w.shift.TmrGoA.setInterval(321);
            EXPECT_TRUE(hold(minus, 1, [](int) {}).empty());
            EXPECT_EQ(display(1).caption, c.display);
            EXPECT_EQ(w.shift.TmrGoA.interval(), c.applied);
        }
    }
}

}  // namespace
}  // namespace lumidaro::test
