/*
 * Checks the 21 × 21 board's numbering and the helpers built on it. These are CellPosition and
 * CellIndex as inverse maps, the mirror groups of four cells and their diagonal partners, the
 * random pick rule, and the hidden grid's resync from the display colours.
 */
#include <set>

#include "board/board.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Indexes 1..441 must map one-to-one onto rows and columns 0..20, and CellIndex must undo
// CellPosition.
TEST(CellIndex, EveryIndexHasItsOwnPositionAndComesBack) {
    std::set<std::pair<int, int>> seen;
    for (int i = 1; i <= 441; ++i) {
        const RowCol p = CellPosition(i);
        ASSERT_GE(p.row, 0);
        ASSERT_LE(p.row, 20);
        ASSERT_GE(p.col, 0);
        ASSERT_LE(p.col, 20);
        EXPECT_TRUE(seen.insert({p.row, p.col}).second) << "index " << i;
        EXPECT_EQ(CellIndex(p.row, p.col), i);
    }
    EXPECT_EQ(seen.size(), 441u);
}

TEST(CellIndex, SamplePositions) {
    // Quadrant groups fill 1..324 four at a time. The centre row and column hold 325..364 and 441,
    // the outer ring holds 365..436, and the corners hold 437..440.
    const struct {
        int index, row, col;
    } cases[] = {{441, 10, 10}, {437, 0, 0}, {325, 0, 10}, {328, 10, 0}, {365, 0, 1},  {401, 1, 0},
                 {1, 1, 1},     {2, 1, 19},  {3, 19, 19},  {4, 19, 1},   {321, 9, 9},  {438, 0, 20},
                 {439, 20, 20}, {440, 20, 0}, {326, 10, 20}, {327, 20, 10}};
    for (const auto& c : cases) EXPECT_EQ(CellPosition(c.index), (RowCol{c.row, c.col})) << c.index;
}

// Within a row, the cells run in from each edge towards column 10 in steps of four, with the two
// halves mirrored about that column.
TEST(CellIndex, TellingRowsMatch) {
    const int row0[21] = {437, 365, 369, 373, 377, 381, 385, 389, 393, 397, 325,
                          398, 394, 390, 386, 382, 378, 374, 370, 366, 438};
    const int row1[21] = {401, 1, 5, 9, 13, 17, 21, 25, 29, 33, 329, 34, 30, 26, 22, 18, 14, 10, 6, 2, 402};
    const int row9[21] = {433, 289, 293, 297, 301, 305, 309, 313, 317, 321, 361,
                          322, 318, 314, 310, 306, 302, 298, 294, 290, 434};
    const int row10[21] = {328, 332, 336, 340, 344, 348, 352, 356, 360, 364, 441,
                           362, 358, 354, 350, 346, 342, 338, 334, 330, 326};
    const int row11[21] = {436, 292, 296, 300, 304, 308, 312, 316, 320, 324, 363,
                           323, 319, 315, 311, 307, 303, 299, 295, 291, 435};
    const int row20[21] = {440, 368, 372, 376, 380, 384, 388, 392, 396, 400, 327,
                           399, 395, 391, 387, 383, 379, 375, 371, 367, 439};
    const struct {
        int row;
        const int* cells;
    } rows[] = {{0, row0}, {1, row1}, {9, row9}, {10, row10}, {11, row11}, {20, row20}};
    for (const auto& r : rows)
        for (int col = 0; col <= 20; ++col) EXPECT_EQ(CellIndex(r.row, col), r.cells[col]) << r.row << "," << col;
}

TEST(MirrorGroups, GroupsAndPartners) {
    // MirrorGroup returns the first index of the cell's group: 438 gives 437, 327 gives 325, 324
    // gives 321, and the centre 441 gives itself.
    EXPECT_EQ(MirrorGroup(441), 441);
    EXPECT_EQ(MirrorGroup(438), 437);
    EXPECT_EQ(MirrorGroup(327), 325);
    EXPECT_EQ(MirrorGroup(1), 1);
    EXPECT_EQ(MirrorGroup(324), 321);
    // DiagonalPartnerBase pairs groups both ways (5 with 37, 365 with 401). It gives 0 where there
    // is no partner, as for diagonal group 41 and cross cell 325.
    EXPECT_EQ(DiagonalPartnerBase(5), 37);
    EXPECT_EQ(DiagonalPartnerBase(37), 5);
    EXPECT_EQ(DiagonalPartnerBase(41), 0);
    EXPECT_EQ(DiagonalPartnerBase(365), 401);
    EXPECT_EQ(DiagonalPartnerBase(401), 365);
    EXPECT_EQ(DiagonalPartnerBase(325), 0);
    // Every quadrant group is mirrored about both centre lines.
    for (int b = 1; b <= 321; b += 4) {
        const RowCol p = CellPosition(b);
        EXPECT_EQ(CellPosition(b + 1), (RowCol{p.row, 20 - p.col}));
        EXPECT_EQ(CellPosition(b + 2), (RowCol{20 - p.row, 20 - p.col}));
        EXPECT_EQ(CellPosition(b + 3), (RowCol{20 - p.row, p.col}));
        EXPECT_EQ(QuadrantBase(p.row, p.col), b);
    }
}

TEST(RandomPickRule, WorkedExamples) {
    // This is the same result RandomPick gives below: a draw of 0.25 at minute 30, second 0 picks
    // 6 of 7.
    EXPECT_EQ(RandomPickRule(0.25f, 30, 0, 7), 6);
    EXPECT_EQ(RandomPickRule(0.0f, 0, 59, 7), 1);
    EXPECT_EQ(RandomPickRule(0.5f, 10, 20, 81), 28);
}

// For any draw below 1 and any minute and second, the result stays within 1..n, and n = 1 always
// gives 1.
TEST(RandomPickRule, AlwaysInRange) {
    const float rs[] = {0.0f, 0.1f, 0.5f, 0.999999f};
    for (int n : {1, 2, 7, 81, 104, 32767})
        for (float r : rs)
            for (int m = 0; m < 60; m += 7)
                for (int s = 0; s < 60; s += 3) {
                    const int v = RandomPickRule(r, m, s, n);
                    ASSERT_GE(v, 1);
                    ASSERT_LE(v, n);
                    if (n == 1) ASSERT_EQ(v, 1);
                }
}

TEST_F(WindowTest, RandomPickDrawsOneValueAndReadsTheClock) {
    platform.randoms = {0.25f};
    platform.time.minute = 30;
    platform.time.second = 0;
    EXPECT_EQ(RandomPick(w, 7), 6);
    EXPECT_EQ(platform.randomDraws, 1);
}

// Values 2 and 5 share a colour, so the hidden caption takes the lower value, 2. A colour that no
// value has, or that only value 7 has, leaves the caption alone.
TEST_F(WindowTest, ResyncTakesTheLowerValueOfASharedColour) {
    Board& b = w.board;
    b.lblValore(2).backColor = 0x123456;
    b.lblValore(5).backColor = 0x123456;
    b.lblValore(7).backColor = 0x654321;
    b.lblLum(10).backColor = 0x123456;
    b.lblLum(10).foreColor = 0xFFFFFF;
    b.lblLum(11).backColor = 0xABCDEF;  // no value has it
    b.lblLum2(11).caption = "keep";
    b.lblLum(12).backColor = 0x654321;  // only the spare has it
    b.lblLum2(12).caption = "spare";
    b.lblLum(10).caption = "9";  // the display caption is never read
    ResyncHiddenGrid(w);
    EXPECT_EQ(b.lblLum2(10).caption, "2");
    EXPECT_EQ(b.lblLum2(10).backColor, 0x123456u);
    EXPECT_EQ(b.lblLum2(10).foreColor, 0xFFFFFFu);
    EXPECT_EQ(b.lblLum2(11).caption, "keep");
    EXPECT_EQ(b.lblLum2(11).backColor, 0xABCDEFu);
    EXPECT_EQ(b.lblLum2(12).caption, "spare");
    // The design board is value 0's colour everywhere.
    EXPECT_EQ(b.lblLum2(441).caption, "0");
    EXPECT_EQ(b.lblLum2(442).caption, "");  // the snapshot is not touched
}

TEST_F(WindowTest, DesignValues) {
    const Board& b = w.board;
    EXPECT_EQ(b.lblLum(1).left, 3120.0f);
    EXPECT_EQ(b.lblLum(1).top, 1200.0f);
    EXPECT_EQ(b.lblLum(441).left, 2640.0f + 4800.0f);
    EXPECT_EQ(b.lblLum(1).backColor, 0x00C0C000u);
    EXPECT_EQ(b.lblLum(0).parent, w.app.Frame2);
    EXPECT_EQ(b.lblVoceOpzioni(2).caption, "N");
    EXPECT_EQ(b.lblVoceOpzioni(3).caption, "S");
    EXPECT_EQ(b.lblValore(6).foreColor, 0x00FFFFFFu);
    EXPECT_EQ(b.lblTav(4).caption, "86");
}

}  // namespace
}  // namespace lumidaro::test
