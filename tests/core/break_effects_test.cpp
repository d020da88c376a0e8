/*
 * Checks the single steps of the Break effects. RunBreakStep paints one band of cells and counts
 * the lblBreak register down. A plain step copies hidden cells into the display, while a coloured
 * step paints the chosen value and then rebuilds the hidden model from the display. The
 * BreakStepTest fixture makes every hidden cell distinct and every display cell alike, so each
 * test can see exactly which cells a step touched and where their colours came from. Further tests
 * check the band table of the horizontal effect, the immediate effect, dispatch by procedure name
 * and a counter that is not a number.
 */
#include <set>
#include <string>
#include <vector>

#include "board/cells.h"
#include "board_test_support.h"
#include "breaks/break_effects.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Every display cell shows 0x000001 with caption "d"; every hidden cell has
// its own colours and caption, so a copied cell is recognisable.
class BreakStepTest : public WindowTest {
protected:
    // Hidden colours are 0x100000 + i and 0x200000 + i with caption h followed by i, so a copied
    // cell reveals its source index.
    void SetUp() override {
        for (int i = 1; i <= 441; ++i) {
            Element& cell = w.board.lblLum(i);
            cell.backColor = cell.foreColor = 0x000001;
            cell.caption = "d";
            Element& model = w.board.lblLum2(i);
            model.backColor = 0x100000u + static_cast<Colour>(i);
            model.foreColor = 0x200000u + static_cast<Colour>(i);
            model.caption = "h" + std::to_string(i);
        }
    }

    // A display cell counts as changed when its background is no longer the fixture's 0x000001.
    std::set<int> DisplayCellsChanged() {
        std::set<int> out;
        for (int i = 1; i <= 441; ++i)
            if (w.board.lblLum(i).backColor != 0x000001) out.insert(i);
        return out;
    }

    // Effect 1 is the horizontal one.
    const BreakEffect& Orizzontale() { return *FindBreakEffect(1); }
};

// The cells of the given board rows.
std::set<int> CellsOfRows(const std::set<int>& rows) {
    std::set<int> out;
    for (int i = 1; i <= 441; ++i)
        if (rows.count(CellPosition(i).row)) out.insert(i);
    return out;
}

// Band b (1..11) is rows 11 - b and 9 + b; outside 1..11 there is none.
std::set<int> BandRows(int b) {
    if (b < 1 || b > 11) return {};
    return {11 - b, 9 + b};
}

// Counter c paints band c - 1 going In and band 13 - c going Out. For example, "12" paints band 11
// In and band 1 Out, and "7" paints band 6 either way. Counters that give a band outside 1..11,
// such as "1" and "13", paint nothing but still count down.
TEST_F(BreakStepTest, OrizzontalePaintsExactlyItsBandInBothFamiliesAndDirections) {
    struct Case {
        const char* counter;
        const char* after;
        int inBand, outBand;
    };
    const Case cases[] = {
        {"12", "11", 11, 1}, {"7", "6", 6, 6}, {"2", "1", 1, 11}, {"1", "0", 0, 0}, {"13", "12", 0, 0},
    };
    for (const Case& c : cases)
        for (bool out : {false, true})
            for (bool coloured : {false, true}) {
                SCOPED_TRACE(std::string(c.counter) + (out ? " Out" : " In") + (coloured ? " coloured" : " plain"));
                // Each combination starts again from the fixture's cells.
                SetUp();
                w.breaks.lblBreak->caption = c.counter;
                // Coloured steps paint value 5.
                w.breaks.lblColSCelto->caption = "5";
                const std::vector<ElementState> before = Everything(w);

                RunBreakStep(w, Orizzontale(), out, coloured);

                EXPECT_EQ(w.breaks.lblBreak->caption, c.after);
                const std::set<int> band = CellsOfRows(BandRows(out ? c.outBand : c.inBand));
                EXPECT_EQ(DisplayCellsChanged(), band);
                const Element& value = w.board.lblValore(5);
                for (int i : band) {
                    const Element& cell = w.board.lblLum(i);
                    const Element& source = coloured ? value : w.board.lblLum2(i);
                    if (!coloured) EXPECT_EQ(cell.backColor, 0x100000u + static_cast<Colour>(i));
                    EXPECT_EQ(cell.backColor, source.backColor);
                    EXPECT_EQ(cell.foreColor, source.foreColor);
                    EXPECT_EQ(cell.caption, "d");  // numbers are off
                }
                // Plain steps only read the hidden model; coloured ones rebuild
                // it from the display, also when they paint nothing.
                std::set<std::string> expected{"lblBreak"};
                for (int i : band) expected.insert("lblLum(" + std::to_string(i) + ")");
                // A coloured step copies every display cell into the hidden model, so all 441
                // hidden cells count as changed.
                if (coloured)
                    for (int i = 1; i <= 441; ++i) {
                        expected.insert("lblLum2(" + std::to_string(i) + ")");
                        EXPECT_EQ(w.board.lblLum2(i).backColor, w.board.lblLum(i).backColor);
                        EXPECT_EQ(w.board.lblLum2(i).foreColor, w.board.lblLum(i).foreColor);
                    }
                EXPECT_EQ(ChangedElements(before, w), expected);
            }
}

// Cell indices are not laid out row by row. Band 1 is the even cells 326..364 plus 441, 21 in all.
// Band k from 2 to 10 uses r = 11 - k: for k = 2, r = 9, which gives 289..324, 433..436, 361 and
// 363, making 42 cells or two rows. Band 11 is 365..400, 437..440, 325 and 327.
TEST_F(BreakStepTest, BandsCoverTheBoardOnceAndMatchTheCellIndexTable) {
    std::multiset<int> all;
    for (int k = 1; k <= 11; ++k) {
        const std::vector<int>& cells = BreakGroupCells(Orizzontale(), k);
        all.insert(cells.begin(), cells.end());
        std::set<int> expected;
        if (k == 1) {
            for (int i = 326; i <= 364; i += 2) expected.insert(i);
            expected.insert(441);
        } else if (k == 11) {
            expected = Join(Join(Range(365, 400), Range(437, 440)), {325, 327});
        } else {
            const int r = 11 - k;
            expected = Join(Range(36 * (r - 1) + 1, 36 * r), Range(401 + 4 * (r - 1), 404 + 4 * (r - 1)));
            expected.insert({325 + 4 * r, 327 + 4 * r});
        }
        EXPECT_EQ(std::set<int>(cells.begin(), cells.end()), expected) << "band " << k;
    }
    // 441 entries that together make the set 1..441 prove that every cell falls in exactly one
    // band.
    EXPECT_EQ(all.size(), 441u);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), Range(1, 441));
    EXPECT_TRUE(BreakGroupCells(Orizzontale(), 0).empty());
    EXPECT_TRUE(BreakGroupCells(Orizzontale(), 12).empty());
}

// Option 2 set to Y switches numbers on. Eleven plain steps from "12" cover bands 11..1 in either
// direction and end at "1".
TEST_F(BreakStepTest, ElevenStepsRevealTheWholeHiddenPictureWithNumbers) {
    w.board.lblVoceOpzioni(2).caption = "Y";
    for (bool out : {false, true}) {
        SetUp();
        w.breaks.lblBreak->caption = "12";
        for (int s = 0; s < 11; ++s) RunBreakStep(w, Orizzontale(), out, false);
        EXPECT_EQ(w.breaks.lblBreak->caption, "1");
        for (int i = 1; i <= 441; ++i) {
            EXPECT_EQ(w.board.lblLum(i).backColor, w.board.lblLum2(i).backColor);
            EXPECT_EQ(w.board.lblLum(i).caption, w.board.lblLum2(i).caption);
        }
    }
}

// The step Out from "12" paints band 1, which holds cell 441, with value 5. The display shows 5,
// but the hidden model is rebuilt by colour and takes the first value with that colour, value 2.
TEST_F(BreakStepTest, ColouredStepsTakeTheFirstValueOfEqualColourAndShowNumbersWhenAsked) {
    w.board.lblVoceOpzioni(2).caption = "Y";
    w.board.lblValore(2).backColor = w.board.lblValore(5).backColor;
    w.breaks.lblBreak->caption = "12";
    w.breaks.lblColSCelto->caption = "5";
    RunBreakStep(w, Orizzontale(), true, true);
    EXPECT_EQ(w.board.lblLum(441).caption, "5");
    EXPECT_EQ(w.board.lblLum2(441).caption, "2");
}

// A chosen value outside 0..6 or unreadable paints nothing. The counter still drops, and the
// hidden model is still rebuilt from the display.
TEST_F(BreakStepTest, ColouredStepWithAChosenValueOutsideTheSevenPaintsNothingButResyncs) {
    for (const char* chosen : {"7", "-1", "x"}) {
        SCOPED_TRACE(chosen);
        SetUp();
        w.breaks.lblBreak->caption = "12";
        w.breaks.lblColSCelto->caption = chosen;
        RunBreakStep(w, Orizzontale(), false, true);
        EXPECT_EQ(w.breaks.lblBreak->caption, "11");
        EXPECT_TRUE(DisplayCellsChanged().empty());
        EXPECT_EQ(w.board.lblLum2(1).backColor, 0x000001u);
    }
}

// The immediate effect paints all 441 cells at every step, whatever the counter.
TEST_F(BreakStepTest, ImmediatoPaintsTheWholeBoardAtEveryStep) {
    const BreakEffect& immediato = *FindBreakEffect(kImmediato);
    w.breaks.lblBreak->caption = "3";
    RunBreakStep(w, immediato, true, false);
    EXPECT_EQ(DisplayCellsChanged(), Range(1, 441));
    EXPECT_EQ(w.breaks.lblBreak->caption, "2");

    // The coloured step writes the chosen value's own number into the hidden
    // model, although value 2 has the same colour.
    SetUp();
    w.board.lblValore(2).backColor = w.board.lblValore(5).backColor;
    w.breaks.lblColSCelto->caption = "5";
    RunBreakStep(w, immediato, false, true);
    EXPECT_EQ(w.breaks.lblBreak->caption, "1");
    for (int i = 1; i <= 441; ++i) {
        EXPECT_EQ(w.board.lblLum(i).backColor, w.board.lblValore(5).backColor);
        EXPECT_EQ(w.board.lblLum(i).caption, "d");
        EXPECT_EQ(w.board.lblLum2(i).caption, "5");
    }
}

TEST_F(BreakStepTest, EveryProcedureNameRunsOneStep) {
    // Eleven stems, two directions and two families give 44 names, and the two immediate ones make
    // 46.
    const char* stems[] = {"Orizzontale", "Verticale", "DiagonaleA", "DiagonaleB", "Cornici",   "Rombi",
                           "Croci",       "SantAndrea", "ZigZagOrizz", "ZigZagVert", "Spirale"};
    std::vector<std::string> names{"BreakImmediato", "BreakImmediatoColore"};
    for (const char* s : stems)
        for (const char* d : {"In", "Out"})
            for (const char* f : {"", "Colore"}) names.push_back(std::string("Break") + s + d + f);
    ASSERT_EQ(names.size(), 46u);
    w.breaks.lblBreak->caption = "100";
    int counter = 100;
    // Each name runs exactly one step, so the counter drops by one per call from 100.
    for (const std::string& n : names) {
        EXPECT_TRUE(RunBreakProcedure(w, n)) << n;
        EXPECT_EQ(w.breaks.lblBreak->caption, std::to_string(--counter)) << n;
    }
    // A name outside the list is refused.
    EXPECT_FALSE(RunBreakProcedure(w, "BreakImmediatoIn"));
}

// An unreadable counter makes both kinds of step change no element at all.
TEST_F(BreakStepTest, ACounterThatIsNotANumberMakesTheStepDoNothing) {
    w.breaks.lblBreak->caption = "dodici";
    const std::vector<ElementState> before = Everything(w);
    RunBreakStep(w, Orizzontale(), false, false);
    RunBreakStep(w, *FindBreakEffect(kImmediato), false, false);
    EXPECT_TRUE(ChangedElements(before, w).empty());
}

}  // namespace
}  // namespace lumidaro::test
