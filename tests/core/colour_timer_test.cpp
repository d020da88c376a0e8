// Timer F: the operation each tick runs, its re-arming, and the keys of its
// row; the second colour timer beside it.
#include "app/run_control.h"
#include "colour/colour.h"
#include "colour/colour_timer.h"
#include "colour_test_support.h"

namespace lumidaro::test {
namespace {

class ColourTimer : public WindowTest {
protected:
    ColourEngine& c = w.colour;
    // Collects which of the operation keys 0..4 and 10 are highlighted, so a test can require that
    // the operation that ran is the only one.
    std::vector<int> highlighted() const {
        std::vector<int> on;
        for (int k : {0, 1, 2, 3, 4, 10})
            if (c.lblCambioCol(k).backColor == ColourSelected) on.push_back(k);
        return on;
    }
    std::vector<Colour> valueColours() const {
        std::vector<Colour> v;
        for (int k = 0; k <= 6; ++k) v.push_back(w.board.lblValore(k).backColor);
        return v;
    }
};

// Key 9 selected makes each tick draw its operation from four: draws 1..3 run operations 1..3, and
// draw 4 runs operation 10. The number of the operation that ran is written to lblCambioCol(5),
// and any earlier highlight such as key 4 is cleared.
TEST_F(ColourTimer, WithADrawnOperationTheOneThatRanIsTheOnlyHighlightedOne) {
    c.lblCambioCol(9).backColor = ColourSelected;
    c.lblCambioCol(4).backColor = ColourSelected;
    const std::pair<int, int> draws[] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}};
    for (const auto& [draw, op] : draws) {
        ScriptPick(platform, draw, 4);
        TmrGoD_Timer(w);
        EXPECT_EQ(highlighted(), std::vector<int>{op}) << draw;
        EXPECT_EQ(c.lblCambioCol(5).caption, std::to_string(op));
    }
}

TEST_F(ColourTimer, WithoutADrawTheTickRunsTheHighlightedOperationOrD) {
    // Without key 9 the tick runs the highlighted operation, 10 by design. Its value draw of 5
    // from 7 gives value 4, and entry 40 of 101 gives that value's new colour.
    ScriptPick(platform, 5, 7);  // "R" (design highlight): value 4
    ScriptPick(platform, 40, 101);
    TmrGoD_Timer(w);
    EXPECT_EQ(c.lblCambioCol(5).caption, "10");
    EXPECT_EQ(w.board.lblValore(4).backColor, EntryColour(w, 40));

    // With nothing highlighted the tick falls back to operation 0, which recolours the selected
    // value 3 from entry 41 without a value draw.
    c.lblCambioCol(10).backColor = ColourNormal;
    ScriptPick(platform, 41, 101);
    TmrGoD_Timer(w);
    EXPECT_EQ(c.lblCambioCol(5).caption, "0") << "none highlighted: D on the selected value";
    EXPECT_EQ(w.board.lblValore(3).backColor, EntryColour(w, 41));

    // Operation 3 takes no draw here and rotates the values, so value 0 takes value 6's old
    // colour.
    c.lblCambioCol(3).backColor = ColourSelected;
    const auto before = valueColours();
    TmrGoD_Timer(w);
    EXPECT_EQ(c.lblCambioCol(5).caption, "3");
    EXPECT_EQ(w.board.lblValore(0).backColor, before[6]);
}

TEST_F(ColourTimer, TheTickRearmsItselfOnlyWhileTheAnimationRuns) {
    c.lblTmrRndCol(0).caption = "2000";
    c.TmrGoD.setEnabled(true);
    // While the animation is stopped, a tick switches timer F off instead of re-arming it.
    TmrGoD_Timer(w);
    EXPECT_FALSE(c.TmrGoD.enabled()) << "stopped: timer F stays off";

    // Once the animation runs, the go key arms timer F at the base of 2000 ms. After a tick it
    // stays armed at the same interval, which lblTmrRndCol(6) also shows.
    w.app.cmdOnOff(0).backColor = ColourRunning;
    cmdGoTimer_Click(w);
    ASSERT_TRUE(c.TmrGoD.enabled());
    EXPECT_EQ(c.TmrGoD.interval(), 2000);
    const int draws = platform.randomDraws;
    scheduler.advanceBy(2000);
    EXPECT_GT(platform.randomDraws, draws) << "it ticked";
    EXPECT_TRUE(c.TmrGoD.enabled());
    EXPECT_EQ(c.TmrGoD.interval(), 2000);
    EXPECT_EQ(c.lblTmrRndCol(6).caption, "2000");
}

// A spread of 12 makes 13 candidates, base + 1000 * (k - 1), from 40000 to 52000. The scripted
// draw of 13 from 13 chooses the last. With spread 0 the interval is the base itself.
TEST_F(ColourTimer, TheSpreadWidensTheBaseIntoCandidatesOneSecondApart) {
    c.lblTmrRndCol(0).caption = "40000";
    c.lblTmrRndCol(3).caption = "12";
    ScriptPick(platform, 13, 13);
    SetColourTimerInterval(w);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(c.lblIntCol(k).caption, std::to_string(40000 + 1000 * (k - 1)));
    EXPECT_EQ(c.TmrGoD.interval(), 52000);
    c.lblTmrRndCol(3).caption = "0";
    SetColourTimerInterval(w);
    EXPECT_EQ(c.TmrGoD.interval(), 40000);
}

// The base walks one ladder whichever key moves it.
std::vector<int> Ladder() {
    // Steps are 50 below 1000, 100 below 10000, 500 below 30000 and 1000 up to 50000, which gives
    // 170 rungs; for example, 950 is followed by 1000 and 29500 by 30000.
    std::vector<int> v;
    for (int x = 50; x < 1000; x += 50) v.push_back(x);
    for (int x = 1000; x < 10000; x += 100) v.push_back(x);
    for (int x = 10000; x < 30000; x += 500) v.push_back(x);
    for (int x = 30000; x <= 50000; x += 1000) v.push_back(x);
    return v;
}

TEST_F(ColourTimer, HoldingTheBaseKeysWalksTheLadderToItsEndsAndStops) {
    const std::vector<int> ladder = Ladder();
    for (int key : {2, 1}) {
        const bool up = key == 2;
        c.lblTmrRndCol(0).caption = up ? "50" : "50000";
        // Key 2 walks up from 50 and key 1 down from 50000. The press itself moves one rung, so
        // the recorded values begin at the second rung.
        lblTmrRndCol_MouseDown(w, key);
        EXPECT_EQ(c.lblTmrRndCol(key).backColor, ColourPressed);
        std::vector<int> seen{std::stoi(c.lblTmrRndCol(0).caption)};
        // Five more 75 ms advances than there are rungs must leave the base parked at the far end,
        // proving the repeat stops there.
        for (std::size_t k = 0; k < ladder.size() + 5; ++k) {
            scheduler.advanceBy(75);
            const int v = std::stoi(c.lblTmrRndCol(0).caption);
            if (v != seen.back()) seen.push_back(v);
        }
        std::vector<int> expected(ladder.begin() + 1, ladder.end());
        if (!up) expected.assign(ladder.rbegin() + 1, ladder.rend());
        EXPECT_EQ(seen, expected) << "key " << key;
        // The base ends as the second colour timer's interval without enabling that timer.
        EXPECT_EQ(c.TmrRandomColori.interval(), expected.back());
        EXPECT_FALSE(c.TmrRandomColori.enabled());
        lblTmrRndCol_MouseUp(w, key);
        EXPECT_EQ(c.lblTmrRndCol(key).backColor, ColourButtonFace);
        EXPECT_FALSE(c.TmrScorriRndCol.enabled());
    }
}

TEST_F(ColourTimer, AtAnEndStopOrOnADamagedBaseAPressChangesNothingAndStartsNoRepeat) {
    // A press beyond an end stop, down at 50 or up at 50000, or a press on a base that is not a
    // number, leaves the base unchanged and arms no repeat. The key is still drawn pressed.
    const std::pair<const char*, int> cases[] = {{"50", 1}, {"50000", 2}, {"abc", 2}};
    for (const auto& [base, key] : cases) {
        c.lblTmrRndCol(0).caption = base;
        lblTmrRndCol_MouseDown(w, key);
        EXPECT_EQ(c.lblTmrRndCol(0).caption, base);
        EXPECT_FALSE(c.TmrScorriRndCol.enabled());
        EXPECT_EQ(c.lblTmrRndCol(key).backColor, ColourPressed);
        lblTmrRndCol_MouseUp(w, key);
    }
    // Off the ladder a base moves by the step of its range, or not at all.
    c.lblTmrRndCol(0).caption = "975";
    // 975 is off the ladder: down subtracts its range's step of 50 to give 925, and a later up
    // press adds it back to 975.
    lblTmrRndCol_MouseDown(w, 1);
    EXPECT_EQ(c.lblTmrRndCol(0).caption, "925");
    lblTmrRndCol_MouseUp(w, 1);
    lblTmrRndCol_MouseDown(w, 2);
    lblTmrRndCol_MouseUp(w, 2);
    EXPECT_EQ(c.lblTmrRndCol(0).caption, "975");
}

TEST_F(ColourTimer, TheSpreadKeyCountsToTwelveAndWraps) {
    Element& spread = c.lblTmrRndCol(3);
    spread.caption = "11";
    // The press counts 11 to 12 at once; one 240 ms repeat then wraps 12 to 1, and after release
    // the count stays at 1.
    lblTmrRndCol_MouseDown(w, 3);
    EXPECT_EQ(spread.caption, "12");
    EXPECT_EQ(spread.backColor, ColourPressed);
    scheduler.advanceBy(240);
    EXPECT_EQ(spread.caption, "1");
    lblTmrRndCol_MouseUp(w, 3);
    EXPECT_EQ(spread.backColor, ColourNormal);
    scheduler.advanceBy(240);
    EXPECT_EQ(spread.caption, "1");
}

TEST_F(ColourTimer, TheSecondTimerRunsOperationsZeroToFourOnAllSevenValues) {
    // The second timer must stay enabled after its ticks; no run state is set here.
    c.TmrRandomColori.setEnabled(true);
    // "R" highlighted and no draw: operation 0, a free entry for the selected value.
    ScriptPick(platform, 40, 101);
    TmrRandomColori_Timer(w);
    EXPECT_EQ(w.board.lblValore(3).backColor, EntryColour(w, 40));
    EXPECT_TRUE(c.TmrRandomColori.enabled());

    // Rotation without value 0: values 1..6 whatever the number in use.
    c.lblNSc->caption = "3";
    // Key 6 at "N" leaves value 0 out: values 1..6 rotate, with 1 taking 6's old colour, even
    // though lblNSc says 3.
    c.lblCambioCol(6).caption = "N";
    c.lblCambioCol(3).backColor = ColourSelected;
    const auto before = valueColours();
    TmrRandomColori_Timer(w);
    EXPECT_EQ(w.board.lblValore(0).backColor, before[0]);
    EXPECT_EQ(w.board.lblValore(1).backColor, before[6]);
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(w.board.lblValore(k).backColor, before[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(c.lblCambioCol(5).caption, "10") << "the operation register is not written";

    // A pair without value 0 leaves the background value out.
    c.lblCambioCol(3).backColor = ColourNormal;
    // Key 9 draws the operation: 3 of 5 gives operation 2, which swaps two drawn values. Draws
    // that land on background value 2 are repeated, so a = 4 and b = 6 swap colours while value 2
    // is untouched.
    c.lblCambioCol(9).backColor = ColourSelected;
    w.board.lblSfondoAttivo->caption = "2";
    const auto now = valueColours();
    ScriptPick(platform, 3, 5);  // operation 2
    ScriptPick(platform, 3, 7);  // a = 2, the background value: drawn again
    ScriptPick(platform, 5, 7);  // a = 4
    ScriptPick(platform, 3, 7);  // b = 2: drawn again
    ScriptPick(platform, 7, 7);  // b = 6
    TmrRandomColori_Timer(w);
    EXPECT_EQ(w.board.lblValore(4).backColor, now[6]);
    EXPECT_EQ(w.board.lblValore(6).backColor, now[4]);
    EXPECT_EQ(w.board.lblValore(2).backColor, now[2]);
    EXPECT_EQ(w.board.lblValAttivo->caption, "3");
}

}  // namespace
}  // namespace lumidaro::test
