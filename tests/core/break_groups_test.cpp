// The geometry of the geometric Break effects, cell by cell: the program's
// rules against the groups written apart in the tests, against the cell
// lists and sizes the effects are known by, and at a few telling cells.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "board/cells.h"
#include "break_test_support.h"
#include "breaks/break_groups.h"

namespace lumidaro {
namespace {

using test::kExpectedEffects;

// Pairs a panel number with the function that maps a grid cell, by row and column, to the group
// that effect puts it in.
struct GroupRule {
    int effect;  // panel number
    int (*group)(int row, int col);
};

// Only panels 2 to 11 have a rule here, so every test in this file passes only those numbers to
// Rule.
const GroupRule kRules[] = {
    {2, VerticaleGroup},   {3, DiagonaleAGroup},  {4, DiagonaleBGroup},  {5, CorniciGroup},
    {6, RombiGroup},       {7, CrociGroup},       {8, SantAndreaGroup},  {9, ZigZagOrizzGroup},
    {10, ZigZagVertGroup}, {11, SpiraleGroup},
};

// Linear search over kRules that returns the effect's group function, or nullptr for an unlisted
// number; callers call the result at once, so they must ask only for listed effects.
int (*Rule(int effect))(int, int) {
    for (const GroupRule& g : kRules)
        if (g.effect == effect) return g.group;
    return nullptr;
}

// Checks the program's rule against the group function written separately in the test support,
// over every cell of the board.
TEST(BreakGroups, EveryCellFallsInTheGroupTheTestsExpect) {
    for (const GroupRule& g : kRules) {
        // kExpectedEffects is indexed from zero, so panel 2's expectations sit at index 1.
        const test::ExpectedEffect& e = kExpectedEffects[g.effect - 1];
        // Rows and columns run 0 to 20 inclusive, 21 by 21 = 441 cells; ASSERT stops at the first
        // mismatch, so only one bad cell is reported.
        for (int r = 0; r <= 20; ++r)
            for (int c = 0; c <= 20; ++c)
                ASSERT_EQ(g.group(r, c), e.group(r, c)) << e.name << " at (" << r << ", " << c << ")";
    }
}

// Group sizes, group 1 first; they add up to 441 in every effect.
TEST(BreakGroups, GroupSizes) {
    // Centre cell, then ring d of 8d cells for d = 1..10: 1 + 8·55 = 441.
    const std::vector<int> frames = {1, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80};
    // The first group holds 41 cells; the other ten shrink by 8 each, from 76 to 4, and add 400
    // more.
    const std::vector<int> crosses = {41, 76, 68, 60, 52, 44, 36, 28, 20, 12, 4};
    // 21 cells in group 1 and 42 in each of the ten others: 21 + 420 = 441.
    const std::vector<int> blocks = {21, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42};
    std::vector<int> bands = {21};
    // The 21-cell main diagonal first, then for each offset d the two diagonals of 21 − d cells
    // each, e.g. d = 1 gives 40 and d = 20 gives 2.
    for (int d = 1; d <= 20; ++d) bands.push_back(2 * (21 - d));
    const std::pair<int, std::vector<int>> cases[] = {
        {2, blocks},
        {3, bands},
        {4, bands},
        {5, frames},
        {6, {1, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 40, 36, 32, 28, 24, 20, 16, 12, 8, 4}},
        {7, crosses},
        {8, crosses},
        {9, blocks},
        {10, blocks},
        {11, {9, 18, 18, 18, 18, 36, 36, 36, 36, 54, 54, 54, 54}},
    };
    // Rombi and Spirale sizes are listed inline; Spirale adds 9 + 4·18 + 4·36 + 4·54 = 441.
    for (const auto& [effect, sizes] : cases) {
        // One counter per expected group; groups are numbered from 1, so group f is counted at f −
        // 1.
        std::vector<int> counted(sizes.size(), 0);
        for (int r = 0; r <= 20; ++r)
            for (int c = 0; c <= 20; ++c) {
                const int f = Rule(effect)(r, c);
                // The two bounds checks keep counted[f - 1] inside the vector before it is
                // incremented.
                ASSERT_GE(f, 1) << effect;
                ASSERT_LE(f, static_cast<int>(sizes.size())) << effect;
                ++counted[f - 1];
            }
        EXPECT_EQ(counted, sizes) << kExpectedEffects[effect - 1].name;
    }
}

// Cell-index ranges lo..hi; a single index as {i, i}.
using Ranges = std::initializer_list<std::pair<int, int>>;

// Expands each inclusive range into a set; overlapping ranges merge, and a range with lo > hi adds
// nothing.
std::set<int> Cells(Ranges ranges) {
    std::set<int> s;
    for (auto [lo, hi] : ranges)
        for (int i = lo; i <= hi; ++i) s.insert(i);
    return s;
}

// Whole mirror groups of four, each named by its first index.
std::set<int> MirrorGroups(std::initializer_list<int> bases) {
    std::set<int> s;
    for (int b : bases)
        for (int k = 0; k < (b == 441 ? 1 : 4); ++k) s.insert(b + k);
    return s;
}

// Walks cell indices 1..CellCount, turns each into a row and column with CellPosition, and keeps
// those the effect's rule puts in group f, so groups can be compared in index space.
std::set<int> CellsOfGroup(int effect, int f) {
    std::set<int> s;
    for (int i = 1; i <= CellCount; ++i) {
        const RowCol p = CellPosition(i);
        if (Rule(effect)(p.row, p.col) == f) s.insert(i);
    }
    return s;
}

// The groups by cell index, where the index scheme makes them least obvious:
// the central cross, the border rows and columns, the corners.
TEST(BreakGroups, GroupsHoldTheCellsTheirListsName) {
    struct Case {
        int effect, group;
        std::set<int> cells;
    };
    // Each case names the full expected membership of one group of one effect.
    const Case cases[] = {
        {5, 2, Cells({{321, 324}, {361, 364}})},
        {5, 10, Cells({{1, 40}, {73, 76}, {109, 112}, {145, 148}, {181, 184}, {217, 220}, {253, 256},
                       {289, 292}, {329, 332}})},
        {5, 11, Cells({{325, 328}, {365, 440}})},
        {6, 2, Cells({{361, 364}})},
        {6, 11, Cells({{33, 36}, {65, 68}, {97, 100}, {129, 132}, {161, 164}, {193, 196}, {225, 228},
                       {257, 260}, {289, 292}, {325, 328}})},
        {6, 12, Cells({{29, 32}, {61, 64}, {93, 96}, {125, 128}, {157, 160}, {189, 192}, {221, 224},
                       {253, 256}, {397, 400}, {433, 436}})},
        {6, 20, Cells({{365, 368}, {401, 404}})},
        {6, 21, Cells({{437, 440}})},
        {7, 1, Cells({{325, 364}, {441, 441}})},
        {7, 10, Cells({{1, 4}, {365, 368}, {401, 404}})},
        {7, 11, Cells({{437, 440}})},
        {8, 1, MirrorGroups({1, 41, 81, 121, 161, 201, 241, 281, 321, 437, 441})},
        {8, 9, MirrorGroups({33, 289, 333, 393, 429})},
        {8, 10, MirrorGroups({329, 397, 433})},
        {8, 11, MirrorGroups({325})},
        {9, 1, Cells({{313, 324}, {354, 354}, {356, 356}, {358, 358}, {360, 364}, {441, 441}})},
        {9, 10, Cells({{25, 36}, {61, 72}, {325, 325}, {327, 327}, {329, 329}, {331, 331}, {333, 333},
                       {335, 335}, {389, 400}})},
        {10, 1, Cells({{249, 252}, {285, 288}, {321, 324}, {353, 353}, {355, 355}, {357, 357},
                       {359, 359}, {361, 364}, {441, 441}})},
        {10, 4, Cells({{237, 248}, {273, 284}, {309, 320}, {350, 350}, {352, 352}, {354, 354},
                       {356, 356}, {358, 358}, {360, 360}})},
        {11, 1, Cells({{321, 324}, {361, 364}, {441, 441}})},
        {3, 21, Cells({{437, 437}, {439, 439}})},
        {3, 20, Cells({{365, 365}, {367, 367}, {401, 401}, {403, 403}})},
        {4, 21, Cells({{438, 438}, {440, 440}})},
    };
    // Set equality fails on any missing or extra index, not only on a wrong count.
    for (const Case& k : cases)
        EXPECT_EQ(CellsOfGroup(k.effect, k.group), k.cells)
            << kExpectedEffects[k.effect - 1].name << " group " << k.group;
}

// Corners, the centre and the borders of blocks.
TEST(BreakGroups, SpotCells) {
    struct Spot {
        int effect, row, col, group;
    };
    // Each spot is effect, row, column and expected group, chosen at corners, the centre and block
    // edges.
    const Spot spots[] = {
        {2, 5, 0, 11},   {2, 0, 10, 1},   {2, 20, 9, 2},
        {3, 0, 20, 1},   {3, 10, 10, 1},  {3, 0, 0, 21},   {3, 20, 20, 21}, {3, 0, 10, 11},
        {4, 0, 0, 1},    {4, 0, 20, 21},  {4, 20, 0, 21},  {4, 0, 10, 11},  {4, 9, 10, 2},
        {5, 10, 10, 1},  {5, 0, 7, 11},   {5, 12, 8, 3},
        {6, 10, 10, 1},  {6, 0, 10, 11},  {6, 0, 9, 12},   {6, 0, 0, 21},
        {7, 10, 0, 1},   {7, 9, 9, 2},    {7, 20, 20, 11}, {7, 9, 0, 2}, 
        {8, 10, 10, 1},  {8, 0, 0, 1},    {8, 0, 10, 11},  {8, 10, 20, 11}, {8, 3, 5, 3},
        // Zig-Zag Orizz.: blocks of 3 rows x 7 columns.
        {9, 9, 6, 2},    {9, 9, 7, 1},    {9, 9, 13, 1},   {9, 9, 14, 2},   {9, 8, 7, 4},
        {9, 11, 7, 1},   {9, 12, 7, 4},   {9, 2, 13, 10},  {9, 2, 14, 9},   {9, 2, 0, 11},
        {9, 3, 0, 6},    {9, 0, 0, 11},   {9, 20, 20, 11}, {9, 0, 20, 9},   {9, 20, 0, 9},
        {9, 12, 13, 4},
        // Zig-Zag Vert.: blocks of 7 rows x 3 columns.
        {10, 0, 0, 11},  {10, 20, 20, 11}, {10, 0, 20, 9}, {10, 20, 0, 9},  {10, 10, 10, 1},
        {10, 7, 9, 1},   {10, 6, 9, 2},   {10, 7, 8, 4},   {10, 13, 12, 4}, {10, 0, 3, 6},
        {10, 0, 2, 11},  {10, 1, 1, 11},  {10, 19, 19, 11}, {10, 1, 19, 9}, {10, 19, 1, 9},
        // Spirale: the corners end the four outer strips.
        {11, 0, 0, 13},  {11, 0, 20, 10}, {11, 20, 20, 11}, {11, 20, 0, 12}, {11, 10, 10, 1},
        {11, 8, 8, 5},   {11, 8, 14, 2},  {11, 14, 14, 3},  {11, 14, 6, 4},  {11, 17, 2, 13},
        {11, 18, 2, 12}, {11, 2, 3, 10},  {11, 2, 2, 13},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(Rule(s.effect)(s.row, s.col), s.group)
            << kExpectedEffects[s.effect - 1].name << " at (" << s.row << ", " << s.col << ")";
}

}  // namespace
}  // namespace lumidaro
