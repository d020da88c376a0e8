// The colour-change operations: which values end with which colours, with the
// palette, the board and the swatch pad kept in line, and the selection.
#include "board/palette.h"
#include "colour/colour.h"
#include "colour_test_support.h"

namespace lumidaro::test {
namespace {

// Cell i shows value i % 7 (its colours and number); pad swatch k value k.
void PaintValues(MainWindow& w) {
    Board& b = w.board;
    for (int i = 1; i <= 441; ++i) {
        const Element& v = b.lblValore(i % 7);
        PaintCell(w, i, v.backColor, v.foreColor, v.caption);
        // The display cell's caption is written again here so that ExpectConsistent can later
        // check that no colour operation changes a cell's number, only its colours.
        b.lblLum(i).caption = v.caption;
    }
    // The pad swatches start equal to their values, so the pad check in ExpectConsistent holds
    // before any operation runs.
    for (int k = 0; k <= 6; ++k) CopyColours(b.lblTotali(k), b.lblValore(k));
}

// Value k's palette entry is read from the text of lblTav(k); std::stoi throws on a caption that
// holds no number, which fails the test instead of giving a wrong entry.
int EntryOf(const MainWindow& w, int k) { return std::stoi(w.board.lblTav(k).caption); }

// Every value shows its entry's colours, exactly the values' entries carry
// the mark, and every cell and swatch shows the colours of its value.
void ExpectConsistent(const MainWindow& w) {
    const Board& b = w.board;
    std::set<int> entries, marked;
    // Each value is compared through its entry p: the value and its swatch must match palette
    // entry p, while the pad swatch is compared with the value itself.
    for (int k = 0; k <= 6; ++k) {
        const int p = EntryOf(w, k);
        entries.insert(p);
        EXPECT_EQ(b.lblValore(k).backColor, b.lblColore(p).backColor) << "value " << k;
        EXPECT_EQ(b.lblValore(k).foreColor, b.lblColore(p).foreColor) << "value " << k;
        EXPECT_EQ(b.lblSfondo(k).backColor, b.lblColore(p).backColor) << "swatch " << k;
        EXPECT_EQ(b.lblTotali(k).backColor, b.lblValore(k).backColor) << "pad " << k;
    }
    // Entries 1..104 are scanned and borderStyle 1 counts as the mark, so the marked set must
    // equal the set of entries in use: a mark left on a released entry, or one missing on a new
    // entry, fails.
    for (int p = 1; p <= 104; ++p)
        if (b.lblColore(p).borderStyle == 1) marked.insert(p);
    EXPECT_EQ(marked, entries);
    // ASSERT stops at the first wrong cell rather than reporting up to 441 failures; the display
    // and the hidden model must both carry the value's back colour.
    for (int i = 1; i <= 441; ++i) {
        const Element& v = b.lblValore(i % 7);
        ASSERT_EQ(b.lblLum(i).backColor, v.backColor) << "cell " << i;
        ASSERT_EQ(b.lblLum2(i).backColor, v.backColor) << "hidden cell " << i;
        ASSERT_EQ(b.lblLum(i).caption, v.caption) << "cell numbers stay";
    }
}

constexpr int kFree = 40, kFree2 = 41, kFree3 = 42;  // entries no value uses at design

struct Draw {
    // One scripted pick: the pick `value` out of 1..n. Here n = 101 draws a palette entry, and n
    // of 2..7 draws a value, so {5, 7} names value 4 when value 0 takes part.
    int value, n;
};

// What a value shows afterwards: the colour value `from` had before, or
// (from < 0) the colour of palette entry -from.
struct OperationCase {
    const char* name;
    int op;
    // inUse is written to lblNSc and first to key 6, whose "N" cases the names describe as leaving
    // value 0 out; there a pick p names value p itself, so {3, 6} and {5, 6} exchange values 3 and
    // 5.
    int inUse;
    const char* first;
    // The draws are scripted in order, and their count must equal platform.randomDraws, so an
    // operation that draws more or fewer times than listed fails.
    std::vector<Draw> draws;
    std::map<int, int> shows;  // values not listed keep their colours
};

// "S, seven values" expects a rotation by one: value 0 takes what value 6 had and each other k
// takes what k - 1 had. In "II, two values" the second {1, 2} repeats the first pick and is drawn
// again, so three draws are used and values 0 and 1 exchange.
const std::vector<OperationCase> kOperations = {
    {"T, two values without value 0", 1, 2, "N", {{kFree, 101}}, {{1, -kFree}}},
    {"T, three values", 1, 3, "Y", {{kFree, 101}, {kFree2, 101}, {kFree3, 101}},
     {{0, -kFree}, {1, -kFree2}, {2, -kFree3}}},
    {"T drawing another value's entry exchanges", 1, 3, "Y", {{22, 101}, {kFree2, 101}, {kFree3, 101}},
     {{0, 1}, {1, -kFree2}, {2, -kFree3}}},
    {"II, two values without value 0", 2, 2, "N", {}, {}},
    {"II, two values, an equal draw is drawn again", 2, 2, "Y", {{1, 2}, {1, 2}, {2, 2}}, {{0, 1}, {1, 0}}},
    {"II, seven values without value 0", 2, 7, "N", {{3, 6}, {5, 6}}, {{3, 5}, {5, 3}}},
    {"S, seven values", 3, 7, "Y", {}, {{0, 6}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}},
    {"S, two values without value 0", 3, 2, "N", {}, {}},
    {"S, two values", 3, 2, "Y", {}, {{0, 1}, {1, 0}}},
    {"S, four values without value 0", 3, 4, "N", {}, {{1, 3}, {2, 1}, {3, 2}}},
    {"R, two values without value 0", 10, 2, "N", {{1, 1}, {kFree, 101}}, {{1, -kFree}}},
    {"R, seven values", 10, 7, "Y", {{5, 7}, {kFree, 101}}, {{4, -kFree}}},
    {"R skips entries in use", 10, 7, "Y", {{5, 7}, {22, 101}, {6, 101}, {kFree, 101}}, {{4, -kFree}}},
    {"D, the selected value", 0, 7, "Y", {{6, 101}, {kFree, 101}}, {{3, -kFree}}},
    {"F, the background value", 4, 7, "Y", {{kFree, 101}}, {{0, -kFree}}},
};

TEST(ColourOperations, EachOperationGivesTheValuesTheirColoursAndKeepsBoardPaletteAndSelectionInLine) {
    for (const OperationCase& c : kOperations) {
        SCOPED_TRACE(c.name);
        FakePlatform platform;
        Scheduler scheduler;
        MainWindow w(platform, scheduler);
        PaintValues(w);
        w.colour.lblNSc->caption = std::to_string(c.inUse);
        w.colour.lblCambioCol(6).caption = c.first;
        for (const Draw& d : c.draws) ScriptPick(platform, d.value, d.n);
        // The colours are captured before the click because the operation overwrites lblValore,
        // and shows refers to these old colours.
        std::vector<Colour> before;
        for (int k = 0; k <= 6; ++k) before.push_back(w.board.lblValore(k).backColor);

        lblCambioCol_Click(w, c.op);

        for (int k = 0; k <= 6; ++k) {
            auto it = c.shows.find(k);
            // Each value's expectation comes from one of three sources. If the value is not
            // listed, it keeps its own old colour. {1, -kFree} means palette entry 40's colour,
            // and {0, 6} means value 6's old colour.
            const Colour expected = it == c.shows.end() ? before[static_cast<std::size_t>(k)]
                                    : it->second < 0 ? EntryColour(w, -it->second)
                                                     : before[static_cast<std::size_t>(it->second)];
            EXPECT_EQ(w.board.lblValore(k).backColor, expected) << "value " << k;
        }
        ExpectConsistent(w);
        EXPECT_EQ(platform.randomDraws, static_cast<int>(c.draws.size()));
        // The selection is checked three ways: its caption, the mark on value 3, and the swatch
        // colour. A selection restored with a stale colour therefore fails.
        EXPECT_EQ(w.board.lblValAttivo->caption, "3") << "the selection stays or comes back";
        EXPECT_EQ(w.board.lblValore(3).borderStyle, 1);
        EXPECT_EQ(w.board.lblValAttivo->backColor, w.board.lblValore(3).backColor);
        // Key 5 is expected to show the number of the last operation key clicked.
        EXPECT_EQ(w.colour.lblCambioCol(5).caption, std::to_string(c.op));
    }
}

class ColourChange : public WindowTest {
protected:
    void SetUp() override { PaintValues(w); }
    // Both references are bound to the engines of the fixture's window w, so they follow whatever
    // the tests do to it.
    ColourEngine& c = w.colour;
    Board& b = w.board;
    std::vector<Colour> valueColours() const {
        std::vector<Colour> v;
        for (int k = 0; k <= 6; ++k) v.push_back(b.lblValore(k).backColor);
        return v;
    }
    std::vector<int> highlighted() const {
        std::vector<int> on;
        // Only the keys of T, II, S and R (1, 2, 3 and 10, as in kOperations) are examined for the
        // highlight.
        for (int k : {1, 2, 3, 10})
            if (c.lblCambioCol(k).backColor == ColourSelected) on.push_back(k);
        return on;
    }
};

TEST_F(ColourChange, AnOperationKeyBecomesTheHighlightedOneAndOptionKeysLeaveTheHighlight) {
    // At construction R, key 10, is the highlighted operation.
    EXPECT_EQ(highlighted(), std::vector<int>{10});
    // T draws a palette entry, so a free one is scripted before the click.
    ScriptPick(platform, kFree, 101);
    lblCambioCol_Click(w, 1);
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    for (int k : {0, 4, 6, 9, 11}) {
        lblCambioCol_Click(w, k);
        EXPECT_EQ(highlighted(), std::vector<int>{1}) << "key " << k;
    }
    lblCambioCol_Click(w, 7);  // a register: clears the highlight and does nothing more
    EXPECT_EQ(highlighted(), std::vector<int>{});
}

TEST_F(ColourChange, RepetitionsRepeatTheRotation) {
    // One S moves each value's colour up by one (0 takes 2's, 1 takes 0's, 2 takes 1's). With key
    // 11 at 2 it runs twice, so value 0 ends with 1's colour, 1 with 2's and 2 with 0's.
    c.lblCambioCol(11).caption = "2";
    c.lblNSc->caption = "3";
    const auto before = valueColours();
    lblCambioCol_Click(w, 3);
    EXPECT_EQ(b.lblValore(0).backColor, before[1]);
    EXPECT_EQ(b.lblValore(1).backColor, before[2]);
    EXPECT_EQ(b.lblValore(2).backColor, before[0]);
    ExpectConsistent(w);
}

TEST_F(ColourChange, WithoutAFreeEntryInAHundredDrawsDAndFChangeNothing) {
    // At minute 0, second 0 the pick is floor(n * r) + 1. With r = 5.5 / 101 every draw of 101
    // gives floor(5.5) + 1 = 6, an entry already in use.
    platform.time.minute = platform.time.second = 0;
    platform.fallbackRandom = (6 - 0.5f) / 101.0f;  // entry 6, value 3's
    b.lblSfondoAttivo->caption = "5";
    const auto before = valueColours();
    lblCambioCol_Click(w, 0);
    // D is expected to stop after exactly 100 draws that all land on an entry in use.
    EXPECT_EQ(platform.randomDraws, 100);
    EXPECT_EQ(valueColours(), before);
    lblCambioCol_Click(w, 4);
    EXPECT_EQ(valueColours(), before);
    EXPECT_EQ(b.lblValAttivo->caption, "5") << "F leaves the background value selected";
}

TEST_F(ColourChange, UnderAnotherPaletteTargetTheValuesKeepColoursAndIndicesButRStillActs) {
    w.design.lblComCol(3).caption = "Titoli";
    std::vector<std::string> tav;
    for (int k = 0; k <= 6; ++k) tav.push_back(b.lblTav(k).caption);
    const auto before = valueColours();

    // Seven entries are scripted, kFree to kFree + 6, and the label's fore colour must end as the
    // last one's while no value changes.
    ScriptPick(platform, kFree, 101);
    for (int k = 1; k < 7; ++k) ScriptPick(platform, kFree + k, 101);
    lblCambioCol_Click(w, 1);
    EXPECT_EQ(valueColours(), before);
    EXPECT_EQ(w.app.lblScritteVarie(8).foreColor, EntryColour(w, kFree + 6)) << "the entry drawn last";

    lblCambioCol_Click(w, 3);
    EXPECT_EQ(valueColours(), before);
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(b.lblTav(k).caption, tav[static_cast<std::size_t>(k)]) << k;
    ExpectConsistent(w);

    // R still acts here: pick 5 of 7 names value 4, and entry kFree becomes its colour.
    ScriptPick(platform, 5, 7);
    ScriptPick(platform, kFree, 101);
    lblCambioCol_Click(w, 10);
    EXPECT_EQ(b.lblValore(4).backColor, EntryColour(w, kFree));
    ExpectConsistent(w);
}

TEST_F(ColourChange, RGivingTheSelectedValueANewColourRefreshesTheSelection) {
    ScriptPick(platform, 4, 7);  // value 3, the selected one
    ScriptPick(platform, kFree, 101);
    lblCambioCol_Click(w, 10);
    EXPECT_EQ(b.lblValAttivo->backColor, EntryColour(w, kFree));
    // A palette click on the selected value now recolours its cells.
    lblColore_Click(w, kFree2);
    ExpectConsistent(w);
}

TEST(ColourOperations, ADamagedNumberOfValuesIsUsedAsSeven) {
    // Each of these counts lies outside 2..7 or is not a number, and each must behave as seven.
    for (const char* damaged : {"1", "0", "9", "x"}) {
        SCOPED_TRACE(damaged);
        FakePlatform platform;
        Scheduler scheduler;
        MainWindow w(platform, scheduler);
        PaintValues(w);
        w.colour.lblNSc->caption = damaged;
        w.colour.lblCambioCol(6).caption = "N";
        const Colour five = w.board.lblValore(5).backColor, six = w.board.lblValore(6).backColor;
        // With key 6 at "N" the draws run over 1..6 and a pick p names value p. A count read as
        // seven thus gives six candidates, and picks 6 and 5 exchange values 6 and 5.
        ScriptPick(platform, 6, 6);  // "II": values 6 and 5 of 1..6
        ScriptPick(platform, 5, 6);
        lblCambioCol_Click(w, 2);
        EXPECT_EQ(w.board.lblValore(6).backColor, five);
        EXPECT_EQ(w.board.lblValore(5).backColor, six);
        ScriptPick(platform, 6, 6);  // "R": value 6 of 1..6
        ScriptPick(platform, kFree, 101);
        lblCambioCol_Click(w, 10);
        EXPECT_EQ(w.board.lblValore(6).backColor, EntryColour(w, kFree));
        ExpectConsistent(w);
    }
}

TEST_F(ColourChange, OptionKeysToggleAndCount) {
    Element& first = c.lblCambioCol(6);
    lblCambioCol_Click(w, 6);
    // Key 6 toggles between "Y" and "N" on each click.
    EXPECT_EQ(first.caption, "N");
    lblCambioCol_Click(w, 6);
    EXPECT_EQ(first.caption, "Y");
    lblCambioCol_Click(w, 9);
    EXPECT_EQ(c.lblCambioCol(9).backColor, ColourSelected);
    lblCambioCol_Click(w, 9);
    EXPECT_EQ(c.lblCambioCol(9).backColor, ColourNormal);
    // Key 11 counts repetitions from 1 to 6 and wraps back to 1. A caption it cannot read restarts
    // at 1.
    const std::pair<const char*, const char*> repeats[] = {{"1", "2"}, {"6", "1"}, {"x", "1"}};
    for (const auto& [before, after] : repeats) {
        c.lblCambioCol(11).caption = before;
        lblCambioCol_Click(w, 11);
        EXPECT_EQ(c.lblCambioCol(11).caption, after);
    }
    // No MouseUp follows this click, so the pressed look checked next is the one the click itself
    // leaves.
    lblCambioCol_Click(w, 5);
    EXPECT_EQ(c.lblCambioCol(5).caption, "6");
    EXPECT_EQ(c.lblCambioCol(5).backColor, ColourPressed);
}

TEST_F(ColourChange, TheNumberOfValuesStepsOnPressAndWrapsFromSevenToTwo) {
    const std::pair<const char*, const char*> cases[] = {{"7", "2"}, {"2", "3"}, {"6", "7"}, {"8", "2"}, {"", "2"}};
    for (const auto& [before, after] : cases) {
        c.lblNSc->caption = before;
        // The count steps on press, not release. 7 wraps to 2, and 8 or an empty caption also go
        // to 2; MouseUp only restores the colour.
        lblNSc_MouseDown(w);
        EXPECT_EQ(c.lblNSc->caption, after) << before;
        EXPECT_EQ(c.lblNSc->backColor, ColourPressed);
        lblNSc_MouseUp(w);
        EXPECT_EQ(c.lblNSc->backColor, ColourNormal);
    }
}

TEST_F(ColourChange, OnlyTheMomentaryKeysShowThePressedLook) {
    for (int k = 0; k <= 11; ++k) {
        const Colour before = c.lblCambioCol(k).backColor;
        lblCambioCol_MouseDown(w, k);
        // Only keys 0, 4, 6 and 11 take the pressed look. Every other key must keep the colour it
        // had, so a highlighted operation key keeps its highlight through a press.
        const bool momentary = k == 0 || k == 4 || k == 6 || k == 11;
        EXPECT_EQ(c.lblCambioCol(k).backColor, momentary ? ColourPressed : before) << k;
        lblCambioCol_MouseUp(w, k);
        EXPECT_EQ(c.lblCambioCol(k).backColor, momentary ? ColourNormal : before) << k;
    }
}

}  // namespace
}  // namespace lumidaro::test
