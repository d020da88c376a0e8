// The sequencer's cursor, column and clear keys on virtual time; they act
// while the sequencer plays as well.
#include "sequencer_test_support.h"

namespace lumidaro::test {
namespace {

// SeqRig supplies the window, the scheduler and the accessors; the fixture adds nothing to them.
class SequencerKeysTest : public ::testing::Test, public SeqRig {};

TEST_F(SequencerKeysTest, HeldCursorKeysStepEvery100ms) {
    struct Case {
        int key;
        const char* from;
        const char* count;
        std::vector<std::string> steps;
    };
    // Key 1 steps forward and key 0 steps back, each wrapping within 1..count. From 6, past a
    // count of 4, forward goes to 1 and back walks down through 5 and 4.
    const Case cases[] = {
        {1, "3", "4", {"4", "1", "2", "3"}},
        {0, "1", "4", {"4", "3", "2", "1", "4"}},
        {1, "6", "4", {"1", "2"}},  // past the count (a damaged file): forward wraps
        {0, "6", "4", {"5", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " from " + c.from);
        SeqRig r;
        r.step().caption = c.from;
        r.count().caption = c.count;
        Element& k = r.s.lblAvanza(c.key);
        k.onMouseDown({});
        EXPECT_EQ(k.backColor, ColourPressed);
        // There is no step within the first 99 ms of the press; after that, each further 100 ms
        // brings one step.
        r.scheduler.advanceBy(99);
        EXPECT_EQ(r.step().caption, c.from);
        for (const std::string& want : c.steps) {
            r.scheduler.advanceBy(100);
            EXPECT_EQ(r.step().caption, want);
        }
        k.onMouseUp({});
        EXPECT_EQ(k.backColor, ColourButtonFace);
        // Releasing the key also disarms its repeat timer.
        EXPECT_FALSE(r.s.TmrAvanza.enabled());
    }
}

TEST_F(SequencerKeysTest, AClickShorterThanATickLeavesTheStep) {
    hold(s.lblAvanza(1), 99);
    // A 99 ms hold ends before the first tick, so the step stays at 4 and nothing stays armed.
    EXPECT_EQ(step().caption, "4");
    scheduler.advanceBy(1000);
    EXPECT_EQ(step().caption, "4");
}

// A cursor step recolours only the row numbers and the edited cells of the
// old and the new row.
TEST_F(SequencerKeysTest, ACursorStepMovesOnlyTheCursorMarks) {
    s.editedColumn().caption = "B";
    step().caption = "2";
    PaintCursor(s, 2, ColourSelected, ColourSelected);
    s.lblAvanza(1).backColor = ColourPressed;
    const auto before = Everything(w);
    // The repeat tick is called directly while key 1 shows as pressed, and the step moves from 2
    // to 3.
    TmrAvanza_Timer(w);
    EXPECT_EQ(ChangedElements(before, w),
              (std::set<std::string>{"lblSeq(4)", "lblNOrdine(2)", "lblTmrB(2)", "lblNOrdine(3)", "lblTmrB(3)"}));
    EXPECT_EQ(marks(2), "NQQQ");
    EXPECT_EQ(marks(3), "SQSQ");

    // A step or count that names no row moves nothing.
    count().caption = "99";
    const auto frozen = Everything(w);
    TmrAvanza_Timer(w);
    EXPECT_TRUE(ChangedElements(frozen, w).empty());
}

// Moved while the sequencer plays, the cursor names the row the next tick
// plays; the row playing keeps its marks until then.
TEST_F(SequencerKeysTest, TheCursorChoosesTheNextRowPlayed) {
    program({{"1-In", "1", "O - O"}, {"2-In", "1", "O - O"}, {"3-In", "1", "O - O"}, {"4-In", "1", "O - O"}});
    step().caption = "1";
    play();
    // After one 2000 ms step, row 1 has played and the cursor names row 2.
    scheduler.advanceBy(2000);  // plays 1, names 2
    s.lblAvanza(1).onMouseDown({});
    // One 100 ms step while held moves the named row from 2 to 3, so row 2 is skipped.
    scheduler.advanceBy(100);  // names 3
    s.lblAvanza(1).onMouseUp({});
    // Row 1 is still the row playing and keeps all its marks.
    EXPECT_EQ(marks(1), "SSSS");
    scheduler.advanceBy(1900);
    EXPECT_EQ(w.shift.lblSomma->caption, "103");
    // By 4000 ms row 3 has played and the cursor names row 4.
    EXPECT_EQ(step().caption, "4");
}

TEST_F(SequencerKeysTest, ColumnSwitchesDisableTheirCellsAndKeepTheEntries) {
    for (int k = 0; k <= 2; ++k) {
        SCOPED_TRACE(k);
        lblDisattiva_Click(w, k);
        EXPECT_EQ(s.lblDisattiva(k).backColor, ColourSelected);
        // Every cell of the switched column is disabled, while the next column stays enabled.
        for (int i = 1; i <= 24; ++i) ASSERT_FALSE(s.column(k)(i).enabled);
        if (k < 2) EXPECT_TRUE(s.column(k + 1)(1).enabled);
        lblDisattiva_Click(w, k);
        EXPECT_EQ(s.lblDisattiva(k).backColor, ColourNormal);
        for (int i = 1; i <= 24; ++i) ASSERT_TRUE(s.column(k)(i).enabled);
    }
    // The entries survive both clicks: A3 still reads 12-In.
    EXPECT_EQ(entry('A', 3).caption, "12-In");
}

TEST_F(SequencerKeysTest, ClearKeysWriteOffIntoTheirColumns) {
    struct Case {
        std::function<void(MainWindow&)> click;
        const char* cleared;
    };
    // Each of the three column clear keys clears its own column, and lblNOrdine(25) clears all
    // three. Row number 3 and Mem clear nothing.
    const Case cases[] = {
        {[](MainWindow& m) { lblSeq_Click(m, kSeqClearA); }, "A"},
        {[](MainWindow& m) { lblSeq_Click(m, kSeqClearB); }, "B"},
        {[](MainWindow& m) { lblSeq_Click(m, kSeqClearC); }, "C"},
        {[](MainWindow& m) { lblNOrdine_Click(m, 25); }, "ABC"},
        {[](MainWindow& m) { lblNOrdine_Click(m, 3); }, ""},
        {[](MainWindow& m) { lblSeq_Click(m, kSeqMem); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        SeqRig r;
        lblDisattiva_Click(r.w, 1);  // a switched-off column is cleared as well
        std::set<std::string> expected;
        for (char col : std::string(c.cleared))
            for (int i = 1; i <= 24; ++i)
                if (r.entry(col, i).caption != "OFF") expected.insert(std::string("lblTmr") + col + "(" + std::to_string(i) + ")");
        const auto before = Everything(r.w);
        c.click(r.w);
        EXPECT_EQ(ChangedElements(before, r.w), expected);
        for (char col : std::string(c.cleared))
            for (int i = 1; i <= 24; ++i) ASSERT_EQ(r.entry(col, i).caption, "OFF");
    }
}

// A clear while playing takes effect at the next tick.
TEST_F(SequencerKeysTest, ClearingWhilePlayingSwitchesTheEnginesOffNextTick) {
    step().caption = "1";
    play();
    scheduler.advanceBy(2000);
    // After one step, engine 2 runs; the clear shows only at the next step, which switches it and
    // its timer off.
    ASSERT_EQ(engineSwitch(2).backColor, ColourRunning);
    lblSeq_Click(w, kSeqClearB);
    scheduler.advanceBy(2000);
    EXPECT_EQ(engineSwitch(2).backColor, ColourPressed);
    EXPECT_FALSE(w.transform.TmrGoB.enabled());
    // The program clear then stops all three engines and their timers at the following step.
    lblNOrdine_Click(w, 25);
    scheduler.advanceBy(2000);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(engineSwitch(k).backColor, ColourPressed) << k;
    EXPECT_FALSE(w.shift.TmrGoA.enabled());
    EXPECT_FALSE(w.colour.TmrGoC.enabled());
}

TEST_F(SequencerKeysTest, TheProgramClearKeyShowsItsPress) {
    Element& c = s.lblNOrdine(25);
    // Only lblNOrdine(25) shows a press. A row number such as 3 changes nothing on press or
    // release.
    c.onMouseDown({});
    EXPECT_EQ(c.backColor, ColourPressed);
    c.onMouseUp({});
    EXPECT_EQ(c.backColor, ColourNormal);
    const auto before = Everything(w);
    s.lblNOrdine(3).onMouseDown({});
    s.lblNOrdine(3).onMouseUp({});
    EXPECT_TRUE(ChangedElements(before, w).empty());
}

}  // namespace
}  // namespace lumidaro::test
