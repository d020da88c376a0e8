// Support for the Break tests. The groups of every effect as the tests
// expect them, written apart from the program's own rules: the simple
// effects by their distance rule, the zig-zags by their block tables and the
// spiral by its rectangles.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "app/main_window.h"
#include "board/board.h"

namespace lumidaro::test {

struct ExpectedEffect {
    int number;        // as the Break panel numbers it
    const char* name;  // as the Break panel names it
    int steps;         // N; a Break starts its counter at N + 1
    int (*group)(int row, int col);
};

inline int Dist(int x) { return std::abs(x - 10); }

// Blocks of 7 rows x 3 columns, [row / 7][col / 3].
inline constexpr int kZigZagVertBlocks[3][7] = {
    {11, 6, 5, 2, 3, 8, 9},
    {10, 7, 4, 1, 4, 7, 10},
    {9, 8, 3, 2, 5, 6, 11},
};

// Blocks of 3 rows x 7 columns, [row / 3][col / 7].
inline constexpr int kZigZagOrizzBlocks[7][3] = {
    {11, 10, 9}, {6, 7, 8}, {5, 4, 3}, {2, 1, 2}, {3, 4, 5}, {8, 7, 6}, {9, 10, 11},
};

// The spiral's groups 1..13, each one rectangle: rows r0..r1, columns c0..c1.
struct Rect {
    int r0, r1, c0, c1;
};
inline constexpr Rect kSpiralRects[13] = {
    {9, 11, 9, 11},  {6, 8, 9, 14},   {9, 14, 12, 14}, {12, 14, 6, 11}, {6, 11, 6, 8},
    {3, 5, 6, 17},   {6, 17, 15, 17}, {15, 17, 3, 14}, {3, 14, 3, 5},   {0, 2, 3, 20},
    {3, 20, 18, 20}, {18, 20, 0, 17}, {0, 17, 0, 2},
};

inline int SpiralByRect(int r, int c) {
    for (int f = 0; f < 13; ++f) {
        const Rect& q = kSpiralRects[f];
        if (r >= q.r0 && r <= q.r1 && c >= q.c0 && c <= q.c1) return f + 1;
    }
    return 0;
}

// The twelve effects in the panel's order.
inline constexpr ExpectedEffect kExpectedEffects[12] = {
    {1, "Orizzontale", 11, [](int r, int) { return Dist(r) + 1; }},
    {2, "Verticale", 11, [](int, int c) { return Dist(c) + 1; }},
    {3, "Diagonale A", 21, [](int r, int c) { return std::abs(r + c - 20) + 1; }},
    {4, "Diagonale B", 21, [](int r, int c) { return std::abs(r - c) + 1; }},
    {5, "Cornici", 11, [](int r, int c) { return std::max(Dist(r), Dist(c)) + 1; }},
    {6, "Rombi", 21, [](int r, int c) { return Dist(r) + Dist(c) + 1; }},
    {7, "Croci", 11, [](int r, int c) { return std::min(Dist(r), Dist(c)) + 1; }},
    {8, "Sant'Andrea", 11, [](int r, int c) { return std::min(std::abs(r - c), std::abs(r + c - 20)) + 1; }},
    {9, "Zig-Zag Orizz.", 11, [](int r, int c) { return kZigZagOrizzBlocks[r / 3][c / 7]; }},
    {10, "Zig-Zag Vert.", 11, [](int r, int c) { return kZigZagVertBlocks[r / 7][c / 3]; }},
    {11, "Spirale", 13, SpiralByRect},
    {12, "Immediato", 1, [](int, int) { return 1; }},
};

// True when every hidden cell has the colours of its display cell.
inline bool HiddenEqualsDisplay(const MainWindow& w) {
    for (int i = 1; i <= 441; ++i)
        if (w.board.lblLum2(i).backColor != w.board.lblLum(i).backColor ||
            w.board.lblLum2(i).foreColor != w.board.lblLum(i).foreColor)
            return false;
    return true;
}

}  // namespace lumidaro::test
