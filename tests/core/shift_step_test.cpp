#include "shift_pattern_checks.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// A pattern that turns row 1 right by one and leaves everything else alone,
// and a block pattern that swaps the top two blocks.
ShiftPattern RowOneRight() {
    ShiftPattern p;
    p.cycles.push_back(CycleFrom(QPos(1, 9), [](int q) { return q == QPos(1, 1) ? QPos(1, 9) : q - 1; }));
    return p;
}

ShiftPattern SwapTopBlocks() {
    ShiftPattern p;
    p.blocks = true;
    p.cycles.push_back({0, 1});
    return p;
}

TEST_F(WindowTest, CellPatternMovesItsCyclesAndParksTheFirstCell) {
    const ShiftPattern pattern = RowOneRight();
    const StepFn step = [&](MainWindow& win) { RunShiftStep(win, pattern); };
    const auto src = ObservedSource(w, step);
    ASSERT_TRUE(IsPermutation(src));
    EXPECT_EQ(src[QPos(1, 1)], QPos(1, 9));
    EXPECT_EQ(src[QPos(1, 5)], QPos(1, 4));
    EXPECT_EQ(src[QPos(2, 5)], QPos(2, 5));
    EXPECT_EQ(PeriodOf(src), 9);
    EXPECT_EQ(SourceTable(pattern), src);
    EXPECT_EQ(MemCPosition(w, step), QPos(1, 9));
    CheckStepContract(w, step, false, "row one right");
}

TEST_F(WindowTest, BlockPatternMovesWholeBlocksWithTheirCaptions) {
    const ShiftPattern pattern = SwapTopBlocks();
    const StepFn step = [&](MainWindow& win) { RunShiftStep(win, pattern); };
    const auto src = ObservedSource(w, step);
    ASSERT_TRUE(IsPermutation(src));
    EXPECT_EQ(src[QPos(1, 1)], QPos(1, 4));
    EXPECT_EQ(src[QPos(3, 6)], QPos(3, 3));
    EXPECT_EQ(src[QPos(4, 4)], QPos(4, 4));
    EXPECT_EQ(SourceTable(pattern), src);
    // The parked block is block 0, cell (dr, dc) in lblMemory(3dr + dc + 1).
    EXPECT_EQ(PositionOfColour(w.shift.lblMemory(9).backColor), QPos(3, 3));
    CheckStepContract(w, step, true, "swap top blocks");
}

}  // namespace
}  // namespace lumidaro::test
