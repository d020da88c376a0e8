// The sequencer's editing panel on virtual time: the step-time ladder, the
// column key, the count key, "Mem", "Pann" and the editing guard.
#include <vector>

#include "sequencer/entry_codes.h"
#include "sequencer_test_support.h"

namespace lumidaro::test {
namespace {

// Joins the gtest fixture with SeqRig, which supplies the window w, the scheduler and the element
// accessors. press and release send a key index through the same handlers a mouse uses.
class SequencerEditingTest : public ::testing::Test, public SeqRig {
protected:
    void press(int i) { lblSeq_MouseDown(w, i); }
    void release(int i) { lblSeq_MouseUp(w, i); }
    void click(int i) {
        press(i);
        release(i);
    }
};

// Lists the expected rungs: 10, then every 25 from 25 to 975 (39 rungs), every 500 from 1000 to
// 30000 (59), and every 1000 from 31000 to 60000 (30), for 1 + 39 + 59 + 30 = 129.
std::vector<long long> Ladder() {
    std::vector<long long> rungs{10};
    for (long long v = 25; v <= 975; v += 25) rungs.push_back(v);
    for (long long v = 1000; v <= 30000; v += 500) rungs.push_back(v);
    for (long long v = 31000; v <= 60000; v += 1000) rungs.push_back(v);
    return rungs;
}

TEST(StepTimeLadder, WalksTheSameRungsUpAndDown) {
    const std::vector<long long> rungs = Ladder();
    ASSERT_EQ(rungs.size(), 129u);
    for (std::size_t i = 0; i + 1 < rungs.size(); ++i) {
        // Each neighbouring pair is checked in both directions, so up and down undo each other
        // everywhere on the ladder; the two ends stay put.
        EXPECT_EQ(StepTimeRung(rungs[i], true), rungs[i + 1]) << rungs[i];
        EXPECT_EQ(StepTimeRung(rungs[i + 1], false), rungs[i]) << rungs[i + 1];
    }
    EXPECT_EQ(StepTimeRung(10, false), 10);
    EXPECT_EQ(StepTimeRung(60000, true), 60000);
}

// Times off the ladder come only from a file: they move by the same rules
// and the result stays within 10..60000.
TEST(StepTimeLadder, TimesOffTheLadderStayInRange) {
    struct Case {
        long long v, up, down;
    };
    // The expected values are taken as given: from 20 up gives 1020 and from 0 up gives 1000,
    // while down clamps both to 10. Negative input goes to 10 either way, and anything above 60000
    // goes to 60000.
    const Case cases[] = {
        {1250, 1750, 250}, {59500, 60000, 58500}, {20, 1020, 10},       {0, 1000, 10},
        {-3000, 10, 10},   {100000, 60000, 60000}, {30500, 31500, 29500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepTimeRung(c.v, true), c.up) << c.v;
        EXPECT_EQ(StepTimeRung(c.v, false), c.down) << c.v;
    }
}

TEST_F(SequencerEditingTest, StepTimeKeysMoveOneRungAndRepeatWhileHeld) {
    // A press moves one rung at once, to 2500, and the sequencer timer's interval follows the
    // caption.
    press(kSeqStepUp);
    EXPECT_EQ(key(kSeqStepUp).backColor, ColourPressed);
    EXPECT_EQ(s.stepTime().caption, "2500");
    EXPECT_EQ(s.TmrSequencer.interval(), 2500);
    // Three repeats in 350 ms carry 2500 three rungs higher: 3000, 3500, 4000.
    scheduler.advanceBy(350);  // three repeats
    release(kSeqStepUp);
    EXPECT_EQ(key(kSeqStepUp).backColor, ColourButtonFace);
    EXPECT_EQ(s.stepTime().caption, "4000");
    scheduler.advanceBy(1000);
    EXPECT_EQ(s.TmrSequencer.interval(), 4000);

    // Held at the bottom the repeat goes on without changing the time.
    s.stepTime().caption = "25";
    // 25 is one rung above 10. A 250 ms hold moves once to 10, and the later repeats leave it
    // there.
    hold(key(kSeqStepDown), 250);
    EXPECT_EQ(s.stepTime().caption, "10");
    EXPECT_EQ(s.TmrSequencer.interval(), 10);

    // A time that is not a number is left alone.
    s.stepTime().caption = "abc";
    click(kSeqStepUp);
    EXPECT_EQ(s.stepTime().caption, "abc");
    // The interval keeps the 10 set by the hold above.
    EXPECT_EQ(s.TmrSequencer.interval(), 10);
}

TEST_F(SequencerEditingTest, AStepTimeChangeWhilePlayingTakesEffectAtOnce) {
    step().caption = "1";
    play();
    scheduler.advanceBy(500);
    click(kSeqStepUp);
    // The click at 500 restarts the sequencer timer with 2500, so the next step comes 2500 ms
    // after the click and not at the old due time.
    scheduler.advanceBy(2499);
    EXPECT_EQ(step().caption, "1");
    scheduler.advanceBy(1);
    EXPECT_EQ(step().caption, "2");
    scheduler.advanceBy(2500);
    EXPECT_EQ(step().caption, "3");
}

TEST_F(SequencerEditingTest, TheColumnKeyMovesTheCursorToTheNextColumn) {
    struct Case {
        const char* before;
        const char* after;
        const char* headers;  // A, B, C
        char old, next;
    };
    // With count 3 and step 2, rows 1 to 3 of the old column turn to the in-sequence colour and
    // row 4 onward keeps its selected colour. Only row 2 of the new column is selected, and C
    // wraps round to A.
    const Case cases[] = {{"A", "B", "NSN", 'A', 'B'}, {"B", "C", "NNS", 'B', 'C'}, {"C", "A", "SNN", 'C', 'A'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SeqRig r;
        r.count().caption = "3";
        r.step().caption = "2";
        r.s.editedColumn().caption = c.before;
        for (int i = 1; i <= 24; ++i) r.entry(c.old, i).backColor = ColourSelected;
        lblSeq_MouseDown(r.w, kSeqColumn);
        EXPECT_EQ(r.s.editedColumn().backColor, ColourPressed);
        EXPECT_EQ(r.s.editedColumn().caption, c.after);
        std::string headers;
        // The header labels are checked in the order given by the headers field; S marks the
        // selected one.
        for (int i : {12, 13, 19}) headers += r.w.app.lblScritteVarie(i).backColor == ColourSelected ? 'S' : 'N';
        EXPECT_EQ(headers, c.headers);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(r.entry(c.old, i).backColor, i <= 3 ? ColourInSequence : ColourSelected) << i;
        EXPECT_EQ(r.entry(c.next, 2).backColor, ColourSelected);
        lblSeq_MouseUp(r.w, kSeqColumn);
        EXPECT_EQ(r.s.editedColumn().backColor, ColourNormal);
    }

    // Any other caption: only the key's colour changes.
    s.editedColumn().caption = "Q";
    const auto before = Everything(w);
    press(kSeqColumn);
    // Only the key itself changes.
    EXPECT_EQ(ChangedElements(before, w), std::set<std::string>{"lblSeq(3)"});
}

TEST_F(SequencerEditingTest, TheCountKeyAddsOneOnAClickAndOneEveryTickWhileHeld) {
    step().caption = "2";
    press(kSeqStepCount);
    // A press adds one at once.
    EXPECT_EQ(count().caption, "4");
    EXPECT_EQ(count().backColor, ColourPressed);
    scheduler.advanceBy(149);
    release(kSeqStepCount);
    // Holding 149 ms adds one more tick; the release stops the repeat timer.
    EXPECT_EQ(count().caption, "5");
    EXPECT_EQ(count().backColor, ColourNormal);
    EXPECT_FALSE(s.TmrStepTotali.enabled());

    hold(count(), 450);  // three ticks and the release
    EXPECT_EQ(count().caption, "9");
    for (int i = 1; i <= 24; ++i) {
        // Like the other tests, this reads each marks string as a row-number letter followed by
        // cells A, B and C. Row 2, the cursor row, keeps S in its first cell, rows up to the new
        // count 9 are in sequence and the rest are N.
        const std::string m = marks(i);
        EXPECT_EQ(m.substr(1), i == 2 ? "SQQ" : i <= 9 ? "QQQ" : "NNN") << i;
    }
}

TEST_F(SequencerEditingTest, TheCountFallsBackFrom24ToTheCurrentStep) {
    struct Case {
        const char *step, *count, *after;
    };
    // At 24 a tick sets the count to the current step (step 1 gives 2). Below 24 it only adds one,
    // so 12 becomes 13.
    const Case cases[] = {{"1", "24", "2"}, {"7", "24", "7"}, {"24", "24", "24"}, {"7", "12", "13"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + "/" + c.count);
        SeqRig r;
        r.step().caption = c.step;
        r.count().caption = c.count;
        r.s.editedColumn().caption = "B";
        // An arbitrary colour on the row numbers shows that the tick never repaints them.
        for (int i = 1; i <= 24; ++i) r.s.lblNOrdine(i).backColor = 0x123456;
        for (int i = 1; i <= 24; ++i)
            for (char col : {'A', 'B', 'C'}) r.entry(col, i).backColor = ColourSelected;
        // Runs the count repeat tick directly, with no press.
        TmrStepTotali_Timer(r.w);
        EXPECT_EQ(r.count().caption, c.after);
        const int n = std::stoi(c.after), s = std::stoi(c.step);
        for (int i = 1; i <= 24; ++i) {
            EXPECT_EQ(r.s.lblNOrdine(i).backColor, 0x123456u);
            std::string want;
            if (std::string(c.count) != "24")  // one more row: only its cells change
                want = i == n ? "QQQ" : "SSS";
            else
                want = i == s ? "QSQ" : i <= n ? "QQQ" : "NNN";
            EXPECT_EQ(r.marks(i).substr(1), want) << i;
        }
    }
}

// Releasing the count key always ends its repeat, also when timer E has
// started while it was held (a Break that restarts the animation).
TEST_F(SequencerEditingTest, ReleasingTheCountKeyWhilePlayingStopsTheRepeat) {
    press(kSeqStepCount);
    // The sequencer timer is switched on directly while the count key is held.
    s.TmrSequencer.setEnabled(true);
    scheduler.advanceBy(150);
    // The press gave 4, and the one repeat tick within 150 ms gave 5.
    EXPECT_EQ(count().caption, "5");
    release(kSeqStepCount);
    EXPECT_FALSE(s.TmrStepTotali.enabled());
    EXPECT_EQ(count().backColor, ColourNormal);
    EXPECT_EQ(count().caption, "5");
}

TEST_F(SequencerEditingTest, MemStoresTheLiveSettingOfTheEditedColumn) {
    struct Case {
        const char* column;
        bool on;
        std::function<void(SeqRig&)> live;
        const char* stored;
    };
    auto shift = [](const char* pattern, const char* direction) {
        return [=](SeqRig& r) {
            r.w.shift.lblShift->caption = pattern;
            r.w.shift.lblOraria->caption = direction;
        };
    };
    auto frames = [](const char* f1, const char* f2) {
        return [=](SeqRig& r) {
            r.frame(1).caption = f1;
            r.frame(2).caption = f2;
        };
    };
    // Column A stores the shift pattern and direction joined by a dash, and an unknown direction
    // is stored as In. B stores transform 0. C stores the frame code of the two frame directions,
    // while an unrecognised pair leaves the cell as it was. An engine that is not running stores
    // OFF.
    const Case cases[] = {
        {"A", true, shift("7", "In"), "7-In"},
        {"A", true, shift("12", "Out"), "12-Out"},
        {"A", true, shift("3", "?"), "3-In"},
        {"A", false, shift("7", "In"), "OFF"},
        {"B", true, [](SeqRig& r) { r.w.transform.lblTransf(0).caption = "4"; }, "4"},
        {"B", false, [](SeqRig&) {}, "OFF"},
        {"C", true, frames("In", "Off"), "I - X"},
        {"C", true, frames("Off", "Out"), "X - O"},
        {"C", true, frames("Out", "Sideways"), "keep"},
        {"C", false, frames("In", "In"), "OFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + (c.on ? " on " : " off ") + c.stored);
        SeqRig r;
        r.step().caption = "2";
        r.s.editedColumn().caption = c.column;
        // Engines are numbered from 1, so column A is engine 1. The running colour stands for on
        // and the pressed colour for off.
        r.engineSwitch(c.column[0] - 'A' + 1).backColor = c.on ? ColourRunning : ColourPressed;
        r.entry(c.column[0], 2).caption = "keep";
        c.live(r);
        lblSeq_MouseDown(r.w, kSeqMem);
        EXPECT_EQ(r.entry(c.column[0], 2).caption, c.stored);
        // Every case also moves the cursor one row, from 2 to 3.
        EXPECT_EQ(r.step().caption, "3");
    }
}

// "Mem" writes every frame code that playback reads, and no other.
TEST(FrameCode, MemWritesTheCodesPlaybackReads) {
    const std::string directions[] = {"Out", "In", "Off"};
    for (const std::string& f1 : directions)
        for (const std::string& f2 : directions) {
            std::string code;
            // Each of the nine direction pairs must give a code that FrameDirections turns back
            // into the same pair.
            ASSERT_TRUE(FrameCodeOf(f1, f2, code));
            const std::string* back[2];
            ASSERT_TRUE(FrameDirections(code, back)) << code;
            EXPECT_EQ(*back[0], f1);
            EXPECT_EQ(*back[1], f2);
        }
    std::string code = "kept";
    // "out" differs from "Out" only in case, and it fails; the code argument keeps its old value.
    EXPECT_FALSE(FrameCodeOf("out", "In", code));
    EXPECT_EQ(code, "kept");
}

TEST_F(SequencerEditingTest, MemAdvancesTheCursorAndWrapsAtOrPastTheCount) {
    struct Case {
        const char *step, *count;
        int from, to;
    };
    // Step 2 of 4 moves to 3. Step 4 (at the count) and step 6 (past it) wrap to 1. With count 1
    // the cursor stays on row 1.
    const Case cases[] = {{"2", "4", 2, 3}, {"4", "4", 4, 1}, {"6", "4", 6, 1}, {"1", "1", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SeqRig r;
        r.step().caption = c.step;
        r.count().caption = c.count;
        r.s.editedColumn().caption = "C";
        PaintCursor(r.s, c.from, ColourSelected, ColourSelected);
        lblSeq_MouseDown(r.w, kSeqMem);
        EXPECT_EQ(r.key(kSeqMem).backColor, ColourPressed);
        EXPECT_EQ(r.step().caption, std::to_string(c.to));
        // The old row loses its number mark and its C cell drops back to in-sequence; the new row
        // gets S on both.
        if (c.from != c.to) EXPECT_EQ(r.marks(c.from).substr(0, 1) + r.marks(c.from)[3], "NQ");
        EXPECT_EQ(r.marks(c.to).substr(0, 1) + r.marks(c.to)[3], "SS");
        lblSeq_MouseUp(r.w, kSeqMem);
        EXPECT_EQ(r.key(kSeqMem).backColor, ColourNormal);
    }
}

TEST_F(SequencerEditingTest, PannCyclesTheTableModes) {
    Element& table = w.app.FraPannello(2);
    struct Step {
        Colour colour;
        bool shown;
    };
    // Three presses cycle through selected (table shown), pressed (shown) and normal (hidden).
    // Each colour holds through the release.
    const Step steps[] = {{ColourSelected, true}, {ColourPressed, true}, {ColourNormal, false}};
    for (const Step& st : steps) {
        press(kSeqPann);
        EXPECT_EQ(s.pann().backColor, st.colour);
        EXPECT_EQ(table.visible, st.shown);
        release(kSeqPann);
        EXPECT_EQ(s.pann().backColor, st.colour);
    }
    // A colour outside the cycle is left as it is and does not bring the table back.
    s.pann().backColor = 0x123456;
    press(kSeqPann);
    EXPECT_EQ(s.pann().backColor, 0x123456u);
    EXPECT_FALSE(table.visible);
}

// "Pann" puts the table back at its fitted place only while "Hide" is armed.
TEST_F(SequencerEditingTest, PannPlacesTheTableWhileHideIsArmed) {
    struct Case {
        float width;
        bool hide;
        float left;
    };
    // With Hide armed, the left edge depends on the platform width. Without Hide the table keeps
    // its left of 210 but is still shown.
    const Case cases[] = {{20490, true, 5295}, {30720, true, 5460}, {30720, false, 210}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        SeqRig r;
        r.platform.width = c.width;
        r.w.app.lblHide->backColor = c.hide ? ColourSelected : ColourNormal;
        r.w.app.FraPannello(2).left = 210;
        lblSeq_MouseDown(r.w, kSeqPann);
        EXPECT_FLOAT_EQ(r.w.app.FraPannello(2).left, c.left);
        EXPECT_TRUE(r.w.app.FraPannello(2).visible);
    }
}

// While timer E plays, only the step-time keys act.
TEST_F(SequencerEditingTest, WhilePlayingTheEditingKeysChangeNothing) {
    play();
    const auto before = Everything(w);
    // Each editing key is held 10 ms, long enough for a repeat timer to start if it were going to.
    for (int i : {0, 3, 4, 5, 7, 9, 10, 11, 13}) {
        press(i);
        scheduler.advanceBy(10);
        release(i);
    }
    EXPECT_TRUE(ChangedElements(before, w).empty());
    // The count key started no repeat.
    EXPECT_FALSE(s.TmrStepTotali.enabled());
    click(kSeqStepUp);
    // Step time still works: one rung up to 2500.
    EXPECT_EQ(s.stepTime().caption, "2500");
}

// The step-time and current-step displays take no press, in any state.
TEST_F(SequencerEditingTest, TheDisplaysTakeNoPress) {
    const auto before = Everything(w);
    for (int i : {0, 4, 6, 8, 12}) click(i);
    EXPECT_TRUE(ChangedElements(before, w).empty());
}

}  // namespace
}  // namespace lumidaro::test
