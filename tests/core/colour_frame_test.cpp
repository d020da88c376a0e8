// The frame rotations of timer C: where every group's colours go in one step,
// the parked cell, the random entry, and the clock that runs both frames.
#include "colour/colour.h"
#include "colour_test_support.h"

namespace lumidaro::test {
namespace {

// Cell 441 serves both as a group key in the source maps and as the display cell read for the
// centre colour. It is one of the ten positions of the cross frame.
constexpr int kCentre = 441;

// Distances 1..9 give the nine arm groups of column 10. With the centre they make a ring of ten
// positions, so ten steps in one direction bring the cross back.
int Arm(int d) { return GroupAt(10 - d, 10); }         // A(d), d = 1..9 from the centre
int RingRow(int d) { return GroupAt(0, 10 - d); }      // border row at distance d from the side's middle
int RingColumn(int d) { return GroupAt(10 - d, 0); }   // border column likewise
// P(c) for c = 1..9, with the midpoint group standing in as P(0), forms the border's ring of ten.
// Q(c) and the corners only repeat P(c) and the midpoints.
int BorderRow(int c) { return GroupAt(0, c); }         // P(c), c = 1..9 from the corner
int BorderColumn(int c) { return GroupAt(c, 0); }      // Q(c)
const int kMidpoints = GroupAt(0, 10);
const int kCorners = GroupAt(0, 0);

// Group -> the group whose old colour it shows after one step.
using Sources = std::map<int, int>;

// Out moves colours away from the centre: A(1) takes the centre's colour, A(d) takes A(d-1), and
// the centre takes A(9). In reverses every link. With sync, each ring row and column group at
// distance d copies the source of A(d), and the midpoints and corners copy the centre's source.
Sources CrossSources(bool out, bool sync) {
    Sources s;
    for (int d = 1; d <= 9; ++d) s[Arm(d)] = out ? (d == 1 ? kCentre : Arm(d - 1)) : (d == 9 ? kCentre : Arm(d + 1));
    s[kCentre] = out ? Arm(9) : Arm(1);
    if (sync) {
        for (int d = 1; d <= 9; ++d) s[RingRow(d)] = s[RingColumn(d)] = s[Arm(d)];
        s[kMidpoints] = s[kCorners] = s[kCentre];
    }
    return s;
}

// Out gives P(c) the colour of P(c+1), gives P(9) the midpoints' colour and gives the midpoints
// P(1)'s, so P(3) shows P(4)'s old colour. In gives P(c) the colour of P(c-1) and gives the
// midpoints P(9)'s.
Sources BorderSources(bool out) {
    Sources s;
    const auto p = [](int c) { return c == 0 ? kMidpoints : BorderRow(c); };
    for (int c = 0; c <= 9; ++c) s[p(c)] = out ? p(c == 9 ? 0 : c + 1) : p(c == 0 ? 9 : c - 1);
    for (int c = 1; c <= 9; ++c) s[BorderColumn(c)] = s[BorderRow(c)];
    s[kCorners] = s[kMidpoints];
    return s;
}

struct FrameCase {
    const char* name;
    void (*rotate)(MainWindow&);
    int key;  // the direction key the rotation reads
    bool out;
    Sources sources;
    // After one step lblMemC must hold this group's old colour. In the random test, the cells
    // sourced from this group receive the drawn value instead.
    int parked;  // the group whose colours leave the frame into lblMemC
};

// Both cross rotations read direction key 1, the border rotation key 2; each frame is checked Out
// and In.
std::vector<FrameCase> Cases() {
    return {
        {"cross Out", RotateCrossFrame, 1, true, CrossSources(true, false), Arm(9)},
        {"cross In", RotateCrossFrame, 1, false, CrossSources(false, false), kCentre},
        {"synchronised cross Out", RotateCrossFrameSync, 1, true, CrossSources(true, true), Arm(9)},
        {"synchronised cross In", RotateCrossFrameSync, 1, false, CrossSources(false, true), kCentre},
        {"border Out", RotateBorderFrame, 2, true, BorderSources(true), BorderRow(1)},
        {"border In", RotateBorderFrame, 2, false, BorderSources(false), kMidpoints},
    };
}

class Frames : public WindowTest {
protected:
    void SetUp() override {
        PaintGroupColours(w);
        w.colour.lblRandomC->backColor = ColourNormal;
    }
    void setDirection(const FrameCase& c, const char* direction) {
        w.colour.lblCorniceOpzio(c.key).caption = direction;
    }
    // The colour each display cell should show after one step from `before`.
    static Colour Expected(const FrameCase& c, const std::vector<Colour>& before, int i) {
        // A group absent from the map keeps its old colour. A group in the map shows its source's
        // GroupColour, which is the source's old colour because PaintGroupColours paints every
        // cell by its group.
        auto it = c.sources.find(MirrorGroup(i));
        return it == c.sources.end() ? before[static_cast<std::size_t>(i)] : GroupColour(it->second);
    }
};

TEST_F(Frames, OneStepMovesEveryGroupOfTheFrameOnePlaceAndNothingElse) {
    for (const FrameCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        PaintGroupColours(w);
        setDirection(c, c.out ? "Out" : "In");
        const auto before = DisplayColours(w);
        const auto hidden = Cells(w);
        c.rotate(w);
        for (int i = 1; i <= 441; ++i) ASSERT_EQ(w.board.lblLum(i).backColor, Expected(c, before, i)) << "cell " << i;
        EXPECT_EQ(w.shift.lblMemC->backColor, GroupColour(c.parked));
        const auto after = Cells(w);
        // Every entry of Cells from position 441 onward must be unchanged after the rotation.
        EXPECT_TRUE(std::equal(after.begin() + 441, after.end(), hidden.begin() + 441))
            << "the hidden model waits for the clock";
        EXPECT_EQ(platform.randomDraws, 0) << "no draw with the random option off";
    }
}

TEST_F(Frames, TenStepsRestoreTheFrameAndAnOutStepIsUndoneByAnInStep) {
    for (const FrameCase& c : Cases()) {
        // Only Out cases start the loop; the same frame is then driven In as well.
        if (!c.out) continue;
        SCOPED_TRACE(c.name);
        PaintGroupColours(w);
        // The synchronised ring only repeats the cross: it is restored once
        // it has been written by a first step.
        setDirection(c, "Out");
        // This first step writes the synchronised ring from the cross. Before it, the ring holds
        // its own group colours, so the reference picture is taken after it.
        c.rotate(w);
        const auto start = DisplayColours(w);
        // Each frame is a cycle of ten positions, so ten steps in either direction must restore
        // the start.
        for (int k = 0; k < 10; ++k) c.rotate(w);
        EXPECT_EQ(DisplayColours(w), start) << "ten Out steps";
        setDirection(c, "In");
        for (int k = 0; k < 10; ++k) c.rotate(w);
        EXPECT_EQ(DisplayColours(w), start) << "ten In steps";
        setDirection(c, "Out");
        c.rotate(w);
        setDirection(c, "In");
        c.rotate(w);
        EXPECT_EQ(DisplayColours(w), start) << "Out then In";
    }
}

TEST_F(Frames, AnyOtherDirectionChangesNothingNotEvenTheParkedCell) {
    for (const FrameCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A marker colour in the parked cell shows whether a rotation with an unknown direction
        // writes it.
        w.shift.lblMemC->backColor = 0x123456;
        // Only the exact captions "Out" and "In" move a frame; "Off", lowercase "out" and an empty
        // caption must leave every element unchanged.
        for (const char* direction : {"Off", "out", ""}) {
            setDirection(c, direction);
            const auto before = Everything(w);
            c.rotate(w);
            EXPECT_EQ(ChangedElements(before, w), std::set<std::string>{}) << direction;
        }
    }
}

TEST_F(Frames, ARandomValueEntersWhereTheParkedColoursWouldAndTheirCaptionComesToo) {
    ColourEngine& e = w.colour;
    e.lblRandomC->backColor = ColourSelected;
    e.lblRndC(0).caption = "1";
    e.lblColCornice->caption = "2";
    // Numbers are shown, so the drawn value's caption is expected on the entering cells too.
    w.board.lblVoceOpzioni(2).caption = "Y";
    const Element& drawn = w.board.lblValore(1);
    for (const FrameCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        PaintGroupColours(w);
        setDirection(c, c.out ? "Out" : "In");
        const auto before = DisplayColours(w);
        // The chance draw of 1 from 1 triggers the random entry; the second draw then picks the
        // colour value.
        ScriptPick(platform, 1, 1);
        ScriptPick(platform, 2, 2);  // value 1
        c.rotate(w);
        for (int i = 1; i <= 441; ++i) {
            auto it = c.sources.find(MirrorGroup(i));
            // A cell is entering when its source is the parked group. It receives the drawn
            // value's back colour, fore colour and caption instead of the parked colour.
            const bool entering = it != c.sources.end() && it->second == c.parked;
            const Element& cell = w.board.lblLum(i);
            if (entering) {
                ASSERT_EQ(cell.backColor, drawn.backColor) << i;
                ASSERT_EQ(cell.foreColor, drawn.foreColor) << i;
                ASSERT_EQ(cell.caption, drawn.caption) << i;
            } else {
                ASSERT_EQ(cell.backColor, Expected(c, before, i)) << i;
            }
        }
        // lblMemC still takes the parked colour, although that colour does not re-enter the frame.
        EXPECT_EQ(w.shift.lblMemC->backColor, GroupColour(c.parked)) << "the colour that dropped out";
        EXPECT_EQ(e.lblNumCas->caption, "1");
        EXPECT_EQ(e.lblScegliColTmr->backColor, drawn.backColor);
        // Both scripted numbers must be consumed, proving exactly the chance draw and the colour
        // draw were taken.
        EXPECT_TRUE(platform.randoms.empty()) << "one chance draw and one colour draw";
    }
}

TEST_F(Frames, AChanceDrawOtherThanOneMovesTheFrameAsWithoutTheOption) {
    ColourEngine& e = w.colour;
    e.lblRandomC->backColor = ColourSelected;
    e.lblRndC(0).caption = "5";
    const FrameCase c = Cases()[0];
    setDirection(c, "Out");
    const auto before = DisplayColours(w);
    // A chance draw of 3 from 5 is not 1, so the step is the plain rotation. Only that one draw is
    // taken, and lblScegliColTmr keeps caption "0".
    ScriptPick(platform, 3, 5);
    c.rotate(w);
    for (int i = 1; i <= 441; ++i) ASSERT_EQ(w.board.lblLum(i).backColor, Expected(c, before, i)) << i;
    EXPECT_EQ(e.lblNumCas->caption, "3");
    EXPECT_EQ(e.lblScegliColTmr->caption, "0") << "no colour drawn";
    EXPECT_EQ(platform.randomDraws, 1);
}

TEST_F(Frames, OnlyTheFirstCellOfASourceGroupIsReadAndCaptionsMoveOnlyWithNumbersShown) {
    Board& b = w.board;
    for (const char* numbers : {"N", "Y"}) {
        SCOPED_TRACE(numbers);
        PaintGroupColours(w);
        b.lblVoceOpzioni(2).caption = numbers;
        const int a1 = Arm(1), p9 = BorderRow(9);
        // The stray colours sit in later cells of the source groups. Since every cell of A(2) and
        // P(8) must come out in the group colour, the rotation reads only the first cell of each
        // source group.
        b.lblLum(a1 + 2).backColor = 0x0000AA;  // a stray cell in A(1)
        b.lblLum(p9 + 3).backColor = 0x0000BB;  // and in P(9)
        w.colour.lblCorniceOpzio(1).caption = "Out";
        w.colour.lblCorniceOpzio(2).caption = "Out";
        RotateCrossFrame(w);
        RotateBorderFrame(w);
        for (int k = 0; k <= 3; ++k) {
            EXPECT_EQ(b.lblLum(Arm(2) + k).backColor, GroupColour(a1)) << "A(2) cell " << k;
            EXPECT_EQ(b.lblLum(BorderRow(8) + k).backColor, GroupColour(p9)) << "P(8) cell " << k;
            const std::string caption = b.lblLum(Arm(2) + k).caption;
            // With numbers shown, a cell's caption follows the moved colour and becomes A(1)'s
            // group number. Otherwise it keeps the number A(2) was painted with.
            EXPECT_EQ(caption, std::string(numbers) == "Y" ? std::to_string(a1) : std::to_string(Arm(2)));
        }
        // The border Out step parks P(1), whose number reaches lblMemC only with numbers shown.
        // The caption is cleared so the next pass starts empty.
        EXPECT_EQ(w.shift.lblMemC->caption, std::string(numbers) == "Y" ? std::to_string(BorderRow(1)) : "");
        w.shift.lblMemC->caption = "";
    }
}

TEST_F(Frames, TheSynchronisedCrossMakesTheRingRepeatTheCross) {
    for (const char* direction : {"Out", "In"}) {
        SCOPED_TRACE(direction);
        PaintGroupColours(w);
        w.colour.lblCorniceOpzio(1).caption = direction;
        RotateCrossFrameSync(w);
        const Board& b = w.board;
        for (int d = 1; d <= 9; ++d) {
            const Colour arm = b.lblLum(Arm(d)).backColor;
            // These six cells are the ring positions at distance d on the four sides. Each must
            // show the arm cell A(d)'s new colour, and the two midpoints and two corners checked
            // below must show the centre's.
            for (int cell : {CellIndex(0, 10 - d), CellIndex(0, 10 + d), CellIndex(20, 10 - d), CellIndex(10 - d, 0),
                             CellIndex(10 + d, 20), CellIndex(10 - d, 20)})
                EXPECT_EQ(b.lblLum(cell).backColor, arm) << d;
        }
        const Colour centre = b.lblLum(kCentre).backColor;
        for (int cell : {CellIndex(0, 10), CellIndex(10, 0), CellIndex(0, 0), CellIndex(20, 20)})
            EXPECT_EQ(b.lblLum(cell).backColor, centre);
    }
}

}  // namespace
}  // namespace lumidaro::test
