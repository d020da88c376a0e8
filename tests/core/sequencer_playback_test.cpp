// Timer E's tick on virtual time: which rows it marks, which engines it
// switches and what it selects for them.
#include "sequencer_test_support.h"

namespace lumidaro::test {
namespace {

class SequencerPlaybackTest : public ::testing::Test, public SeqRig {
protected:
    // The engine switches of A, B, C: R on, P pressed (off).
    std::string switches() {
        std::string out;
        for (int k = 1; k <= 3; ++k) {
            const Colour c = engineSwitch(k).backColor;
            out += c == ColourRunning ? 'R' : c == ColourPressed ? 'P' : '?';
        }
        return out;
    }
    std::string clocks() {
        std::string out;
        out += w.shift.TmrGoA.enabled() ? 'A' : '.';
        out += w.transform.TmrGoB.enabled() ? 'B' : '.';
        out += w.colour.TmrGoC.enabled() ? 'C' : '.';
        return out;
    }
};

// The design program (count 4, current step 4) played from Go: each tick
// comes one step time after the last, plays the current row and advances.
TEST_F(SequencerPlaybackTest, TheDesignProgramPlaysRowByRowFromGo) {
    w.shift.lblOraria->caption = "In";
    w.shift.lblSomma->caption = "105";
    frame(1).caption = "In";
    frame(2).caption = "Off";
    lblTransf_Click(w, 5);
    play();
    EXPECT_EQ(marks(4), "SSSS");

    struct Tick {
        int row;           // the row played and marked
        const char* next;  // the current step after the tick
        const char* code;  // the shift mode code
        const char* switches;
        const char* clocks;
        int shiftPeriod;
    };
    const Tick ticks[] = {
        {4, "1", "105", "PRR", ".BC", 500},   // "OFF", "1", "O - O"
        {1, "2", "201", "RRR", "ABC", 100},   // "1-Out": pattern 1 Out
        {2, "3", "201", "PRR", ".BC", 100},   // "OFF"
        {3, "4", "112", "RRR", "ABC", 1200},  // "12-In"
        {4, "1", "112", "PRR", ".BC", 1200},
    };
    for (const Tick& t : ticks) {
        SCOPED_TRACE(t.row);
        scheduler.advanceBy(1999);
        ASSERT_EQ(step().caption, std::to_string(t.row));
        scheduler.advanceBy(1);
        EXPECT_EQ(step().caption, t.next);
        EXPECT_EQ(marks(t.row), "SSSS");
        EXPECT_EQ(marks(t.row == 1 ? 4 : t.row - 1), "NQQQ");
        EXPECT_EQ(w.shift.lblSomma->caption, t.code);
        EXPECT_EQ(switches(), t.switches);
        EXPECT_EQ(clocks(), t.clocks);
        EXPECT_EQ(w.shift.TmrGoA.interval(), t.shiftPeriod);
        EXPECT_EQ(frame(1).caption, "Out");
        EXPECT_EQ(frame(2).caption, "Out");
        EXPECT_EQ(frame(2).backColor, ColourSelected);
        EXPECT_EQ(w.transform.lblTransf(0).caption, "1");  // every design row plays mode 1
        EXPECT_EQ(w.shift.lblMode(2).caption, "Crea Disegno");
    }
    EXPECT_EQ(w.shift.lblOraria->caption, "In");
}

TEST_F(SequencerPlaybackTest, AOneStepProgramPlaysItsRowOnEveryTick) {
    program({{"3-Out", "OFF", "X - X"}});
    step().caption = "1";
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_EQ(step().caption, "1");
        EXPECT_EQ(marks(1), "SSSS");
        EXPECT_EQ(w.shift.lblSomma->caption, "203");
    }
}

TEST_F(SequencerPlaybackTest, ColumnAEntries) {
    struct Case {
        const char* entry;
        const char* code;       // the mode code after the tick ("205" before)
        const char* direction;  // lblOraria after the tick ("Out" before)
        bool on;
    };
    const Case cases[] = {
        {"12-In", "112", "In", true}, {"7-Out", "207", "Out", true}, {"1-In", "101", "In", true},
        {"OFF", "205", "Out", false},
        // Anything else switches engine A on and keeps its pattern.
        {"- - -", "205", "Out", true}, {"13-In", "205", "Out", true}, {"07-In", "205", "Out", true},
        {"1-in", "205", "Out", true},  {"", "205", "Out", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SeqRig r;
        r.program({{c.entry, "- - -", "- - -"}});
        r.step().caption = "1";
        r.w.shift.lblSomma->caption = "205";
        r.engineSwitch(1).backColor = c.on ? ColourPressed : ColourRunning;
        r.w.shift.TmrGoA.setEnabled(!c.on);
        r.tick();
        EXPECT_EQ(r.w.shift.lblSomma->caption, c.code);
        EXPECT_EQ(r.w.shift.lblOraria->caption, c.direction);
        EXPECT_EQ(r.engineSwitch(1).backColor, c.on ? ColourRunning : ColourPressed);
        EXPECT_EQ(r.w.shift.TmrGoA.enabled(), c.on);
    }
}

// Column B plays "1".."6" as a transform mode; any other text but "OFF"
// switches engine B on and keeps the mode, as "- - -" does.
TEST_F(SequencerPlaybackTest, ColumnBEntries) {
    struct Case {
        const char* entry;
        const char* mode;  // lblTransf(0) after the tick ("2" before)
        bool on;
    };
    const Case cases[] = {
        {"3", "3", true},     {"6", "6", true},     {"1", "1", true},     {"OFF", "2", false},
        {"- - -", "2", true}, {"7", "2", true},     {"0", "2", true},     {" 3", "2", true},
        {"03", "2", true},    {"x", "2", true},     {"off", "2", true},   {"", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SeqRig r;
        lblTransf_Click(r.w, 2);
        r.program({{"- - -", c.entry, "- - -"}});
        r.step().caption = "1";
        r.engineSwitch(2).backColor = c.on ? ColourPressed : ColourRunning;
        r.tick();
        EXPECT_EQ(r.w.transform.lblTransf(0).caption, c.mode);
        EXPECT_EQ(r.engineSwitch(2).backColor, c.on ? ColourRunning : ColourPressed);
        EXPECT_EQ(r.w.transform.TmrGoB.enabled(), c.on);
    }
}

// Played from Go, a step with "OFF" in column B stops engine B and the next
// step's mode starts it again with that mode's period.
TEST_F(SequencerPlaybackTest, AnOffStepStopsEngineBAndTheNextModeRestartsIt) {
    program({{"- - -", "OFF", "- - -"}, {"- - -", "3", "- - -"}});
    step().caption = "1";
    engineSwitch(2).backColor = ColourRunning;
    play();
    ASSERT_TRUE(w.transform.TmrGoB.enabled());
    scheduler.advanceBy(2000);
    EXPECT_FALSE(w.transform.TmrGoB.enabled());
    scheduler.advanceBy(2000);
    EXPECT_TRUE(w.transform.TmrGoB.enabled());
    EXPECT_EQ(w.transform.lblTransf(0).caption, "3");
    EXPECT_EQ(w.shift.lblMode(2).caption, "Lineare");
    EXPECT_EQ(w.transform.TmrGoB.interval(), 50);
}

TEST_F(SequencerPlaybackTest, TheNineFrameCodes) {
    struct Case {
        const char* code;
        const char* frame1;  // nullptr: the directions are kept
        const char* frame2;
    };
    const Case cases[] = {
        {"O - O", "Out", "Out"}, {"I - O", "In", "Out"},  {"X - O", "Off", "Out"},
        {"O - I", "Out", "In"},  {"I - I", "In", "In"},   {"X - I", "Off", "In"},
        {"O - X", "Out", "Off"}, {"I - X", "In", "Off"},  {"X - X", "Off", "Off"},
        // Other texts switch engine C on and keep the directions.
        {"- - -", nullptr, nullptr}, {"o - o", nullptr, nullptr}, {"O-O", nullptr, nullptr},
        {"O - Q", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SeqRig r;
        r.program({{"- - -", "- - -", c.code}});
        r.step().caption = "1";
        r.frame(1).caption = "Keep1";
        r.frame(2).caption = "Keep2";
        r.frame(1).backColor = r.frame(2).backColor = 0x123456;
        r.tick();
        EXPECT_TRUE(r.w.colour.TmrGoC.enabled());
        EXPECT_EQ(r.engineSwitch(3).backColor, ColourRunning);
        for (int k = 1; k <= 2; ++k) {
            const char* want = k == 1 ? c.frame1 : c.frame2;
            if (!want) {
                EXPECT_EQ(r.frame(k).caption, "Keep" + std::to_string(k));
                EXPECT_EQ(r.frame(k).backColor, 0x123456u);
                continue;
            }
            EXPECT_EQ(r.frame(k).caption, want) << k;
            EXPECT_EQ(r.frame(k).backColor, std::string(want) == "Off" ? ColourButtonFace : ColourSelected) << k;
        }
    }
}

// An engine switched on keeps its own period: the tick sets none.
TEST_F(SequencerPlaybackTest, KeepEntriesSwitchEnginesOnAndSetNoPeriod) {
    program({{"- - -", "- - -", "- - -"}});
    step().caption = "1";
    w.shift.TmrGoA.setInterval(333);
    w.transform.TmrGoB.setInterval(444);
    w.colour.TmrGoC.setInterval(555);
    for (int k = 1; k <= 3; ++k) engineSwitch(k).backColor = ColourPressed;
    tick();
    EXPECT_EQ(switches(), "RRR");
    EXPECT_EQ(clocks(), "ABC");
    EXPECT_EQ(w.shift.TmrGoA.interval(), 333);
    EXPECT_EQ(w.transform.TmrGoB.interval(), 444);
    EXPECT_EQ(w.colour.TmrGoC.interval(), 555);
}

// "Dis." plays its column as "OFF" without touching the entries; switched
// back, the entries play again from the next tick.
TEST_F(SequencerPlaybackTest, AColumnSwitchedOffPlaysAsOff) {
    program({{"2-In", "3", "I - I"}, {"4-In", "5", "O - O"}});
    step().caption = "1";
    for (int k = 0; k <= 2; ++k) lblDisattiva_Click(w, k);
    tick();
    EXPECT_EQ(switches(), "PPP");
    EXPECT_EQ(clocks(), "...");
    EXPECT_EQ(entry('A', 1).caption, "2-In");
    EXPECT_EQ(frame(1).caption, "Out");
    lblDisattiva_Click(w, 0);
    lblDisattiva_Click(w, 2);
    tick();
    EXPECT_EQ(switches(), "RPR");
    EXPECT_EQ(w.shift.lblSomma->caption, "104");
    EXPECT_EQ(frame(1).caption, "Out");
    tick();
    EXPECT_EQ(frame(1).caption, "In");
}

// Only a damaged file brings a current step or count that names no row:
// the tick then leaves everything as it is.
TEST_F(SequencerPlaybackTest, AStepOrCountThatNamesNoRowPlaysNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"x", "4"}, {"0", "4"}, {"25", "30"}, {"-1", "4"}, {"1", ""}, {"1", "0"}, {"1", "25"}, {"3", "1e1"},
    };
    for (const auto& [current, count] : cases) {
        SCOPED_TRACE(std::string(current) + "/" + count);
        SeqRig r;
        r.step().caption = current;
        r.count().caption = count;
        r.w.shift.TmrGoA.setEnabled(true);
        const auto before = Everything(r.w);
        r.tick();
        EXPECT_TRUE(ChangedElements(before, r.w).empty());
        EXPECT_TRUE(r.w.shift.TmrGoA.enabled());
        EXPECT_FALSE(r.w.colour.TmrGoC.enabled());
    }
}

// Past the count (a file broke the rule step <= count) the tick still plays
// the named row and then goes back to row 1.
TEST_F(SequencerPlaybackTest, AStepPastTheCountPlaysAndWrapsToOne) {
    program({{"1-In", "1", "O - O"}, {"2-In", "1", "O - O"}});
    entry('A', 5).caption = "5-Out";
    step().caption = "5";
    tick();
    EXPECT_EQ(w.shift.lblSomma->caption, "205");
    EXPECT_EQ(marks(4), "NQQQ");
    EXPECT_EQ(step().caption, "1");
}

// Switching E off and on while the animation runs plays the last step once
// more: the switch-off winds the step back, the switch-on only restarts.
TEST_F(SequencerPlaybackTest, SwitchingEOffAndOnReplaysTheLastStep) {
    program({{"1-In", "1", "O - O"}, {"2-In", "1", "O - O"}, {"3-In", "1", "O - O"}});
    step().caption = "1";
    play();
    scheduler.advanceBy(4000);
    EXPECT_EQ(w.shift.lblSomma->caption, "102");
    cmdOnOff_Click(w, 5);
    cmdOnOff_Click(w, 5);
    w.shift.lblSomma->caption = "";
    scheduler.advanceBy(2000);
    EXPECT_EQ(w.shift.lblSomma->caption, "102");
    scheduler.advanceBy(2000);
    EXPECT_EQ(w.shift.lblSomma->caption, "103");
}

}  // namespace
}  // namespace lumidaro::test
