/*
 * Tests the random picture generators: CreaDisegno paints both the display and the hidden model,
 * and CreateHiddenDesign paints only the hidden model for the next picture. Each test sets the
 * seven block counts and then scripts the random draws in the order the generator takes them. The
 * expected draw count and the groups found in each colour pin down that order: rectangle corners
 * and slot, the cross centre and groups, the border pre-fills and groups. Randomised runs also
 * check mirror symmetry and that the model agrees with the display.
 */
#include "board/painting.h"
#include "board/palette.h"
#include "design_test_support.h"

namespace lumidaro::test {
namespace {

using Generator = DesignTest;

// A mirror group is four consecutive cells starting at its base number; the box, cross and border
// expectations are built from these.
std::set<int> Group(int base) { return Range(base, base + 3); }

// The cells of the display and of the hidden model whose colour is `c`.
std::set<int> ShownIn(const MainWindow& w, Colour c) {
    std::set<int> out;
    for (int i = 1; i <= 441; ++i)
        if (w.board.lblLum(i).backColor == c) out.insert(i);
    return out;
}
std::set<int> ModelIn(const MainWindow& w, Colour c) {
    std::set<int> out;
    for (int i = 1; i <= 441; ++i)
        if (w.board.lblLum2(i).backColor == c) out.insert(i);
    return out;
}

TEST_F(Generator, OneRectangleDrawsItsCornersThenItsSlotAndFillsTheBoxThroughTheTool) {
    // Only the first count, the rectangles', is 1. Corners are drawn from 81 quadrant positions in
    // rows of nine, so 11 is row 2, column 2 and 1 is row 1, column 1. The slot draw of 5 from 7
    // gives slot 4, and the box spans groups 1, 5, 37 and 41.
    counts({"1", "0", "0", "0", "0", "0", "0"});
    // Corners (2, 2) and (1, 1), given the other way round, then slot 4.
    pick(81, 11);
    pick(81, 1);
    pick(7, 5);
    CreaDisegno(w);
    EXPECT_EQ(platform.randomDraws, 3);
    const std::set<int> box = Join(Join(Group(1), Group(5)), Join(Group(37), Group(41)));
    EXPECT_EQ(ShownIn(w, value(4).backColor), box);
    EXPECT_EQ(ModelIn(w, value(4).backColor), box);
    EXPECT_EQ(w.board.lblLum2(41).caption, "4");
    // The tool ends off with the generator's first corner, and the value
    // selected on entry is selected again.
    EXPECT_EQ(w.design.lblComCol(4).caption, "R");
    EXPECT_EQ(w.design.lblComCol(4).backColor, ColourNormal);
    EXPECT_EQ(w.design.lblComCol(5).caption, "41");
    EXPECT_FALSE(w.design.ShpRettangolo->visible);
    EXPECT_EQ(w.board.lblValAttivo->caption, "3");
}

// With colour count "R" the rectangle draws its own K before its slot, and the cross block takes
// one more draw even with a count of 0. That gives 2 corners + K + slot + 1 = 5 draws, against 3
// for a fixed count of 3.
TEST_F(Generator, OneRectangleOfTheNextPictureDrawsItsOwnColourCountBeforeItsSlot) {
    const struct {
        const char* colourCount;
        int draws;
    } cases[] = {{"R", 5}, {"3", 3}};  // "R" draws once more before the cross
    for (const auto& c : cases) {
        ScriptedWindow sw;
        MainWindow& win = sw.w;
        FakePlatform& p = sw.platform;
        SetCounts(win, {"1", "0", "0", "0", "0", "0", "0"});
        win.design.lblCrea(7).caption = c.colourCount;
        win.breaks.lblValoreB(2).backColor = 0x123456;
        sw.pick(81, 1);
        // Draw 21 of 81 is row 3, column 3, so the box covers the 3 x 3 groups from
        // QuadrantBase(1, 1) to QuadrantBase(3, 3).
        sw.pick(81, 21);                   // (3, 3)
        if (c.draws == 5) sw.pick(6, 2);  // K = 3
        // With K = 3, the draw of 3 from 3 picks slot 2, whose colour comes from lblValoreB(2).
        sw.pick(3, 3);                     // slot 2
        const auto before = Everything(win);
        CreateHiddenDesign(win);
        EXPECT_EQ(p.randomDraws, c.draws) << c.colourCount;
        std::set<int> box;
        for (int r = 1; r <= 3; ++r)
            for (int col = 1; col <= 3; ++col) box = Join(box, Group(QuadrantBase(r, col)));
        EXPECT_EQ(ModelIn(win, 0x123456), box) << c.colourCount;
        EXPECT_EQ(win.board.lblLum2(1).caption, "2");
        EXPECT_EQ(ShownIn(win, 0x123456), std::set<int>{}) << "the display is not touched";
        // Any changed element must be a hidden-model cell.
        for (const std::string& name : ChangedElements(before, win)) EXPECT_EQ(name.rfind("lblLum2(", 0), 0u) << name;
    }
}

TEST_F(Generator, TheCrossStartsWithAPossibleCentreInTheValueSelectedLast) {
    // The third count is the cross's. Drawing 2 of 2 takes the centre, which counts toward the
    // two, so only one cross group follows. The centre takes the selected value 3 without a slot
    // draw.
    counts({"0", "0", "2", "0", "0", "0", "0"});
    pick(2, 2);  // the centre, in the value selected on entry (3)
    pick(7, 6);  // slot 5
    pick(9, 4);  // cross group 341
    CreaDisegno(w);
    EXPECT_EQ(platform.randomDraws, 3);
    EXPECT_EQ(ShownIn(w, value(3).backColor), std::set<int>{441});
    EXPECT_EQ(ShownIn(w, value(5).backColor), Group(341));
}

// In the hidden generator the centre's slot is drawn whether or not the centre is painted. With
// the centre one group follows (5 draws); without it two groups follow (7 draws), each with its
// own slot draw.
TEST_F(Generator, TheNextPicturesCrossDrawsASlotForTheCentreEvenWhenItIsNotPainted) {
    const struct {
        int centre;
        std::set<int> inSlot2, inSlot4;
    } cases[] = {
        {2, {441}, Group(361)},
        {1, {}, Join(Group(361), Group(329))},
    };
    for (const auto& c : cases) {
        ScriptedWindow sw;
        MainWindow& win = sw.w;
        FakePlatform& p = sw.platform;
        SetCounts(win, {"0", "0", "2", "0", "0", "0", "0"});
        // Clear is off, so only the drawn groups can carry the slot colours checked below.
        win.design.lblCrea(10).backColor = ColourNormal;  // no clear
        win.breaks.lblValoreB(2).backColor = 0x222222;
        win.breaks.lblValoreB(4).backColor = 0x444444;
        sw.pick(6, 4);         // K = 5, drawn before the cross
        sw.pick(2, c.centre);  // the centre or not
        sw.pick(5, 3);         // its slot 2, drawn in either case
        sw.pick(5, 5);         // slot 4
        sw.pick(9, 9);         // group 361
        sw.pick(5, 5);         // (only without the centre) slot 4
        sw.pick(9, 1);         // group 329
        CreateHiddenDesign(win);
        EXPECT_EQ(p.randomDraws, c.centre == 2 ? 5 : 7);
        EXPECT_EQ(ModelIn(win, 0x222222), c.inSlot2);
        EXPECT_EQ(ModelIn(win, 0x444444), c.inSlot4);
    }
}

TEST_F(Generator, ABorderCountOfOneCanEndBelowZeroAfterBothPreFills) {
    // The fifth count is the border's. Both pre-fills are drawn, corners and arm ends, and they
    // paint groups 437 and 325 even though the count is only 1. No border group is drawn after
    // them.
    counts({"0", "0", "0", "0", "1", "0", "0"});
    pick(3, 1);  // corners
    pick(3, 1);  // arm ends
    CreaDisegno(w);
    EXPECT_EQ(platform.randomDraws, 2) << "no border group follows";
    EXPECT_EQ(ShownIn(w, value(3).backColor), Join(Group(437), Group(325)));

    platform.randoms.clear();
    platform.randomDraws = 0;
    w.design.lblCrea(7).caption = "2";
    pick(3, 1);
    pick(3, 1);
    CreateHiddenDesign(w);
    EXPECT_EQ(platform.randomDraws, 2);
    EXPECT_EQ(ModelIn(w, valueB(1).backColor), Join(Group(437), Group(325))) << "pre-fills take value 1";
}

TEST_F(Generator, ABorderGroupBringsItsColumnPartnerInBothGenerators) {
    counts({"0", "0", "0", "0", "1", "0", "0"});
    pick(3, 2);
    pick(3, 3);
    pick(7, 7);  // slot 6
    // Slot 6 paints border-row group 369 together with its column partner 405, the group 36 cells
    // further on.
    pick(9, 2);  // border-row group 369 and its column partner 405
    CreaDisegno(w);
    EXPECT_EQ(ShownIn(w, value(6).backColor), Join(Group(369), Group(405)));

    // Seven colours let the same slot draw of 7 from 7 reach slot 6 in the hidden model.
    w.design.lblCrea(7).caption = "7";
    pick(3, 2);
    pick(3, 3);
    pick(7, 7);
    pick(9, 2);
    CreateHiddenDesign(w);
    EXPECT_EQ(ModelIn(w, valueB(6).backColor), Join(Group(369), Group(405)));
}

// How many random numbers one run takes when no count has a random extra.
TEST_F(Generator, FixedCountsDrawNoRandomExtra) {
    // Two rectangles take three draws each, two corners and a slot, so 6 in all. In the hidden
    // generator "R" adds a K per rectangle plus the cross's colour count, 6 + 3 = 9. "Modif." with
    // key 9 adds one operation draw to CreaDisegno only.
    const struct {
        const char* rect;
        const char* singles;
        const char* colourCount;
        bool modifWithA;
        int creaDraws, hiddenDraws;
    } cases[] = {
        {"0", "0", "3", false, 0, 0},
        {"0", "0", "R", false, 0, 1},  // the colour count of the cross
        {"2", "0", "3", false, 6, 6},
        {"2", "0", "R", false, 6, 9},
        {"0", "0", "3", true, 1, 0},   // "Modif." with "A" draws the operation
    };
    for (const auto& c : cases) {
        FakePlatform p;
        Scheduler s;
        MainWindow win(p, s);
        SetCounts(win, {c.rect, "0", "0", "0", "0", "0", c.singles});
        win.design.lblCrea(7).caption = c.colourCount;
        if (c.modifWithA) {
            win.design.lblComCol(8).backColor = ColourSelected;
            win.colour.lblCambioCol(9).backColor = ColourSelected;
        }
        CreaDisegno(win);
        EXPECT_EQ(p.randomDraws, c.creaDraws) << c.rect << " " << c.colourCount;
        p.randomDraws = 0;
        CreateHiddenDesign(win);
        EXPECT_EQ(p.randomDraws, c.hiddenDraws) << c.rect << " " << c.colourCount;
    }
}

TEST_F(Generator, ClearAloneLeavesTheBackgroundEverywhereAndOnlyTheToolChanges) {
    // With every count at 0 the run clears all 441 cells of the display and the model to value 0.
    // Apart from cells, only the tool key and its outline change, turning the tool off, and value
    // 2, selected on entry, is selected again.
    counts({"0", "0", "0", "0", "0", "0", "0"});
    lblValore_Click(w, 5);
    lblLum_Click(w, 100);
    lblComCol_MouseDown(w, 4);  // the tool on: "1", the outline shown
    lblValore_Click(w, 2);
    const auto before = Everything(w);
    CreaDisegno(w);
    EXPECT_EQ(ShownIn(w, value(0).backColor).size(), 441u);
    EXPECT_EQ(ModelIn(w, value(0).backColor).size(), 441u);
    std::set<std::string> changed;
    for (const std::string& name : ChangedElements(before, w))
        if (name.rfind("lblLum", 0) != 0) changed.insert(name);
    EXPECT_EQ(changed, (std::set<std::string>{"lblComCol(4)", "ShpRettangolo"}));
    EXPECT_EQ(w.board.lblValAttivo->caption, "2");
}

// Over many random runs and settings: every mirror group is one colour, a
// border row group matches its column partner, and the hidden model agrees
// with the display.
TEST_F(Generator, EveryRunIsSymmetricAndTheModelMatchesTheDisplay) {
    // Settings come from a generator with a fixed seed so any failure repeats. The platform's
    // draws come from seed(s), and the same sequence is replayed in the second window.
    std::mt19937 settings(7);
    auto upTo = [&settings](int n) { return std::to_string(std::uniform_int_distribution<int>(0, n)(settings)); };
    FakePlatform nextPlatform;
    Scheduler nextScheduler;
    MainWindow next(nextPlatform, nextScheduler);
    for (unsigned s = 1; s <= 150; ++s) {
        const std::string numbers = s % 3 == 0 ? "Y" : "N";
        // Key 1 toggles the shown-numbers option, so it is pressed only when the current option
        // differs from this run's.
        if (w.board.lblVoceOpzioni(2).caption != numbers) lblComCol_MouseDown(w, 1);
        w.design.lblComCol(7).backColor = s % 4 == 0 ? ColourNormal : ColourSelected;
        w.colour.lblNSc->caption = std::to_string(2 + s % 6);
        const std::string c[7] = {upTo(30), upTo(60), upTo(10), upTo(10), upTo(10), upTo(10), upTo(30)};
        counts({c[0].c_str(), c[1].c_str(), c[2].c_str(), c[3].c_str(), c[4].c_str(), c[5].c_str(), c[6].c_str()});
        seed(s);
        const std::deque<float> randoms = platform.randoms;
        CreaDisegno(w);
        // A cell must match its mirror group's first cell. The model must match the display in
        // both colours, and captions appear only with numbers shown. Cells 365..400 must also
        // match the cell 36 further on.
        for (int i = 1; i <= 441; ++i) {
            const Element& shown = w.board.lblLum(i);
            const Element& model = w.board.lblLum2(i);
            const Element& first = w.board.lblLum(MirrorGroup(i));
            ASSERT_EQ(shown.backColor, first.backColor) << "seed " << s << " cell " << i;
            ASSERT_EQ(model.backColor, shown.backColor) << "seed " << s << " cell " << i;
            ASSERT_EQ(model.foreColor, shown.foreColor) << "seed " << s << " cell " << i;
            ASSERT_EQ(shown.caption, numbers == "Y" ? model.caption : "") << "seed " << s << " cell " << i;
            if (i >= 365 && i <= 400) ASSERT_EQ(shown.backColor, w.board.lblLum(i + 36).backColor) << s;
        }

        // The next picture, in a window of its own: it leaves the display
        // behind on purpose.
        for (int k = 1; k <= 11; ++k) next.design.lblCrea(k).caption = w.design.lblCrea(k).caption;
        // The next picture copies the counts but varies its colour count between "R" and 2..7, and
        // turns clear off in every fifth run.
        next.design.lblCrea(7).caption = s % 2 ? "R" : std::to_string(2 + s % 6);
        next.design.lblCrea(10).backColor = s % 5 == 0 ? ColourNormal : ColourSelected;
        nextPlatform.randoms = randoms;
        CreateHiddenDesign(next);
        for (int i = 1; i <= 441; ++i) {
            const Element& model = next.board.lblLum2(i);
            ASSERT_EQ(model.backColor, next.board.lblLum2(MirrorGroup(i)).backColor) << "seed " << s << " cell " << i;
            if (i >= 365 && i <= 400) ASSERT_EQ(model.backColor, next.board.lblLum2(i + 36).backColor) << s;
        }
    }
}

TEST_F(Generator, TheNextPictureChangesOnlyTheHiddenModel) {
    for (unsigned s = 1; s <= 20; ++s) {
        counts({"10", "10", "3", "5", "3", "5", "5"});
        seed(s);
        const auto before = Everything(w);
        CreateHiddenDesign(w);
        // Only hidden-model cells 1..441 may change; substr(8) skips the prefix "lblLum2(" so stoi
        // reads the index.
        for (const std::string& name : ChangedElements(before, w)) {
            ASSERT_EQ(name.rfind("lblLum2(", 0), 0u) << name;
            ASSERT_LE(std::stoi(name.substr(8)), 441) << name;
        }
    }
}

TEST_F(Generator, TheSettingsFileCannotMakeItDrawOutOfRange) {
    // A count that is no count leaves its block out; the other blocks run.
    counts({"x", "10", "1", "0", "0", "0", "0"});
    // The count "x" leaves the rectangle block out, so all three draws belong to the cross: no
    // centre, slot 1, group 329.
    pick(2, 1);  // no centre
    pick(7, 2);  // slot 1
    pick(9, 1);  // cross group 329
    CreaDisegno(w);
    EXPECT_EQ(platform.randomDraws, 3);
    EXPECT_EQ(ShownIn(w, value(1).backColor), Group(329));

    const struct {
        const char* k;
        const char* selected;
    } invalid[] = {{"9", "3"}, {"1", "3"}, {"", "3"}, {"7", "7"}, {"7", "-1"}};
    for (const auto& c : invalid) {
        FakePlatform p;
        Scheduler s;
        MainWindow win(p, s);
        win.colour.lblNSc->caption = c.k;
        win.board.lblValAttivo->caption = c.selected;
        const auto before = Everything(win);
        CreaDisegno(win);
        EXPECT_EQ(ChangedElements(before, win), std::set<std::string>{}) << c.k << " " << c.selected;
        EXPECT_EQ(p.randomDraws, 0);
    }

    // A count beyond its key's limit is no count either.
    counts({"31", "0", "0", "0", "0", "0", "31"});
    platform.randomDraws = 0;
    CreaDisegno(w);
    EXPECT_EQ(platform.randomDraws, 0);
}

}  // namespace
}  // namespace lumidaro::test
