// The cell index scheme of the 21 x 21 board.
//
// Cells are numbered 1..441 in groups of four mirror images rather than row
// by row: 1..324 the four 9 x 9 quadrants, 325..364 the arms of the central
// cross, 365..400 the border rows, 401..436 the border columns, 437..440 the
// corners and 441 the centre. Rows and columns run 0..20 from the top left.
#pragma once

#include <algorithm>

namespace lumidaro {

inline constexpr int CellCount = 441;

struct RowCol {
    int row = 0;
    int col = 0;
    bool operator==(const RowCol&) const = default;
};

// The board position of cell index i (1..441).
RowCol CellPosition(int i);

// The cell index of board position (row, col), both 0..20.
int CellIndex(int row, int col);

// The first index of the mirror group of i; 441 stands alone.
inline int MirrorGroup(int i) { return i == 441 ? 441 : i - ((i - 1) % 4); }

// The first index of the group of quadrant cell (r, c), r, c = 1..9.
inline int QuadrantBase(int r, int c) { return 36 * (r - 1) + 4 * (c - 1) + 1; }

// True for the 81 quadrant bases 1, 5, .., 321.
inline bool IsQuadrantBase(int i) { return i >= 1 && i <= 321 && i % 4 == 1; }

// The base of the group that mirrors group base b about the main diagonal:
// quadrant (r, c) pairs with (c, r), a border row group with the border
// column group of the same number. 0 when the group has no partner (the
// quadrant diagonal, the cross, the corners and the centre).
int DiagonalPartnerBase(int b);

// Calls fn(base) for every quadrant group in the box whose opposite corners
// are the quadrant groups `first` and `last` (both included): the box the
// rectangle tool fills, column by column.
template <class Fn>
void ForEachGroupInBox(int first, int last, Fn&& fn) {
    const RowCol a = CellPosition(first), z = CellPosition(last);
    for (int c = std::min(a.col, z.col); c <= std::max(a.col, z.col); ++c)
        for (int r = std::min(a.row, z.row); r <= std::max(a.row, z.row); ++r) fn(QuadrantBase(r, c));
}

}  // namespace lumidaro
