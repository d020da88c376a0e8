// Every Break effect through the one step, in both families and both
// directions: which cells each call paints, what the hidden model holds
// after it, and whether a symmetric picture stays symmetric.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/cells.h"
#include "break_test_support.h"
#include "breaks/break_effects.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

struct StepCase {
    int effect;
    bool coloured;
    bool out;
};

std::string CaseName(const ::testing::TestParamInfo<StepCase>& info) {
    std::string name = "E" + std::to_string(info.param.effect);
    name += info.param.coloured ? "Coloured" : "Plain";
    name += info.param.out ? "Out" : "In";
    return name;
}

// Effects 1..lastEffect in both families and directions.
std::vector<StepCase> Cases(int lastEffect) {
    std::vector<StepCase> cases;
    for (int n = 1; n <= lastEffect; ++n)
        for (bool coloured : {false, true})
            for (bool out : {false, true}) cases.push_back({n, coloured, out});
    return cases;
}

std::set<int> ExpectedCells(const ExpectedEffect& e, int group) {
    std::set<int> cells;
    for (int i = 1; i <= CellCount; ++i) {
        const RowCol p = CellPosition(i);
        if (e.group(p.row, p.col) == group) cells.insert(i);
    }
    return cells;
}

constexpr Colour kChosen = 0x00ABCDEF;  // the colour of value 3, which no old cell has

class BreakSteps : public WindowTest, public ::testing::WithParamInterface<StepCase> {
protected:
    const ExpectedEffect& expected() const { return kExpectedEffects[GetParam().effect - 1]; }
    const BreakEffect& effect() const { return *FindBreakEffect(GetParam().effect); }

    void SetUp() override {
        ASSERT_NE(FindBreakEffect(GetParam().effect), nullptr);
        w.board.lblValore(3).backColor = kChosen;
        w.breaks.lblColSCelto->caption = "3";
        for (int i = 1; i <= CellCount; ++i) {
            w.board.lblLum2(i).backColor = 0x200000u + static_cast<Colour>(i);
            w.board.lblLum2(i).foreColor = 0x300000u + static_cast<Colour>(i);
        }
        w.breaks.lblBreak->caption = std::to_string(expected().steps + 1);
    }

    // The old picture: every cell a colour of its own.
    void paintOld() {
        for (int i = 1; i <= CellCount; ++i) {
            w.board.lblLum(i).backColor = 0x100000u + static_cast<Colour>(i);
            w.board.lblLum(i).foreColor = 0x400000u + static_cast<Colour>(i);
        }
    }

    // One call on the old picture: the cells it painted.
    std::set<int> paintedByOneCall() {
        paintOld();
        const std::vector<CellState> hiddenBefore = Hidden();
        RunBreakStep(w, effect(), GetParam().out, GetParam().coloured);
        std::set<int> painted;
        for (int i = 1; i <= CellCount; ++i)
            if (w.board.lblLum(i).backColor != 0x100000u + static_cast<Colour>(i)) painted.insert(i);
        if (!GetParam().coloured) EXPECT_EQ(Hidden(), hiddenBefore) << "a plain step wrote the hidden model";
        return painted;
    }

    struct CellState {
        Colour back, fore;
        bool operator==(const CellState&) const = default;
    };
    std::vector<CellState> Hidden() const {
        std::vector<CellState> out;
        for (int i = 1; i <= CellCount; ++i) out.push_back({w.board.lblLum2(i).backColor, w.board.lblLum2(i).foreColor});
        return out;
    }
};

// From the start value, N calls: call j leaves the counter at N + 1 - j and
// paints, In, group N + 1 - j, Out, group j; each cell once over the Break.
// The coloured family leaves the hidden model equal to the display after
// every call, whatever step it is.
TEST_P(BreakSteps, EachCallPaintsItsGroupOnce) {
    const ExpectedEffect& e = expected();
    const int n = e.steps;
    std::multiset<int> everyPaint;
    for (int j = 1; j <= n; ++j) {
        const std::set<int> painted = paintedByOneCall();
        EXPECT_EQ(w.breaks.lblBreak->caption, std::to_string(n + 1 - j));
        const int group = GetParam().out || e.number == 12 ? j : n + 1 - j;
        EXPECT_EQ(painted, ExpectedCells(e, group)) << e.name << " call " << j;
        everyPaint.insert(painted.begin(), painted.end());
        if (GetParam().coloured) EXPECT_TRUE(HiddenEqualsDisplay(w)) << e.name << " call " << j;
    }
    for (int i = 1; i <= CellCount; ++i) EXPECT_EQ(everyPaint.count(i), 1u) << e.name << " cell " << i;
}

INSTANTIATE_TEST_SUITE_P(AllEffects, BreakSteps, ::testing::ValuesIn(Cases(12)), CaseName);

// The effects with groups; every step of "Immediato" paints the whole board.
class GeometricBreakSteps : public BreakSteps {};

// A counter that names no step paints nothing; the coloured family still
// brings the hidden model level with the display.
TEST_P(GeometricBreakSteps, ACounterOutsideTheStepsPaintsNothing) {
    for (int before : {1, 0, expected().steps + 2}) {
        w.breaks.lblBreak->caption = std::to_string(before);
        EXPECT_TRUE(paintedByOneCall().empty()) << before;
        EXPECT_EQ(w.breaks.lblBreak->caption, std::to_string(before - 1));
        if (GetParam().coloured) EXPECT_TRUE(HiddenEqualsDisplay(w)) << before;
    }
}

INSTANTIATE_TEST_SUITE_P(AllEffects, GeometricBreakSteps, ::testing::ValuesIn(Cases(11)), CaseName);

// The cell that stands for i in a symmetric picture: its image in the top
// left quarter (mirrors about the centre row and column), or the first of it
// and its image under the half turn.
int MirrorPartner(int i) {
    const RowCol p = CellPosition(i);
    return CellIndex(std::min(p.row, 20 - p.row), std::min(p.col, 20 - p.col));
}
int HalfTurnPartner(int i) {
    const RowCol p = CellPosition(i);
    return std::min(i, CellIndex(20 - p.row, 20 - p.col));
}

// A picture symmetric the way an effect's groups are stays so after every
// step: no group splits a set of mirror images (or a half-turn pair).
TEST(BreakStepSymmetry, SymmetricPicturesStaySymmetric) {
    struct Case {
        int effect;
        int (*partner)(int);
    };
    const Case cases[] = {{1, MirrorPartner}, {2, MirrorPartner},   {3, HalfTurnPartner}, {4, HalfTurnPartner},
                          {5, MirrorPartner}, {6, MirrorPartner},   {7, MirrorPartner},   {8, MirrorPartner},
                          {9, HalfTurnPartner}, {10, HalfTurnPartner}};
    for (const Case& c : cases)
        for (bool coloured : {false, true})
            for (bool out : {false, true}) {
                FakePlatform platform;
                Scheduler scheduler;
                MainWindow w{platform, scheduler};
                for (int i = 1; i <= CellCount; ++i) {
                    w.board.lblLum(i).backColor = 0x100000u + static_cast<Colour>(c.partner(i));
                    w.board.lblLum2(i).backColor = 0x200000u + static_cast<Colour>(c.partner(i));
                }
                w.breaks.lblColSCelto->caption = "2";
                const BreakEffect& e = *FindBreakEffect(c.effect);
                w.breaks.lblBreak->caption = std::to_string(e.steps + 1);
                for (int j = 1; j <= e.steps; ++j) {
                    RunBreakStep(w, e, out, coloured);
                    for (int i = 1; i <= CellCount; ++i)
                        ASSERT_EQ(w.board.lblLum(i).backColor, w.board.lblLum(c.partner(i)).backColor)
                            << e.name << (coloured ? " coloured" : " plain") << (out ? " Out" : " In")
                            << " call " << j << " cell " << i;
                }
            }
}

// The table gives each effect the number, name and steps of the panel.
TEST(BreakEffectTable, NumbersNamesAndSteps) {
    for (const ExpectedEffect& e : kExpectedEffects) {
        const BreakEffect* row = FindBreakEffect(e.number);
        ASSERT_NE(row, nullptr) << e.number;
        EXPECT_STREQ(row->name, e.name);
        EXPECT_EQ(row->steps, e.steps) << e.name;
    }
}

}  // namespace
}  // namespace lumidaro::test
