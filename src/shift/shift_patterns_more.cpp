// Further shift patterns that no mode code selects: the three-strand zig-zag
// and its inverse, the spiral, the weave, the alternating rings, the diagonal
// bands, the block bands and the star of rays. They are data for the same
// step mechanism as the selectable patterns; cells that a pattern keeps in
// place belong to no cycle and are never written.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "shift/shift.h"

namespace lumidaro {

namespace {

// Quadrant cells written rc (row, column), as positions.
std::vector<int> Cells(std::initializer_list<int> rcs) {
    std::vector<int> cells;
    for (int rc : rcs) cells.push_back(QPos(rc / 10, rc % 10));
    return cells;
}

// A path that starts at (r, c) and runs in straight legs: 'L', 'R', 'U' or
// 'D' (toward column 1, column 9, row 1, row 9) and a number of cells.
std::vector<int> Walk(int r, int c, std::initializer_list<std::pair<char, int>> legs) {
    std::vector<int> path{QPos(r, c)};
    for (const auto& [dir, count] : legs)
        for (int k = 0; k < count; ++k) {
            r += dir == 'D' ? 1 : dir == 'U' ? -1 : 0;
            c += dir == 'R' ? 1 : dir == 'L' ? -1 : 0;
            path.push_back(QPos(r, c));
        }
    return path;
}

// Three strands of 27 cells from column 1 (rows 1..3) to column 9 (rows 7..9).
const std::vector<int>& Strand(int n) {
    static const std::vector<int> strands[3] = {
        Walk(1, 1, {{'R', 8}, {'D', 5}, {'L', 6}, {'D', 1}, {'R', 6}}),
        Walk(2, 1, {{'R', 7}, {'D', 3}, {'L', 6}, {'D', 3}, {'R', 7}}),
        Walk(3, 1, {{'R', 6}, {'D', 1}, {'L', 6}, {'D', 5}, {'R', 8}}),
    };
    return strands[n - 1];
}

// The next cell of the same parity in 1..9 one way or the other, wrapping
// from one end of its parity class to the other.
int TwoOn(int x) { return x + 2 <= 9 ? x + 2 : (x % 2 == 1 ? 1 : 2); }
int TwoBack(int x) { return x - 2 >= 1 ? x - 2 : (x % 2 == 1 ? 9 : 8); }

// Ring m = min(r, c, 10 - r, 10 - c); odd rings turn counter-clockwise on the
// screen, even rings clockwise.
int RingSource(int r, int c) {
    const int lo = std::min(std::min(r, c), std::min(10 - r, 10 - c)), hi = 10 - lo;
    if (lo % 2 == 1) {  // down the left side, right along the bottom, up, left
        if (c == lo && r > lo) return QPos(r - 1, c);
        if (r == hi && c > lo) return QPos(r, c - 1);
        if (c == hi && r < hi) return QPos(r + 1, c);
        return QPos(r, c + 1);
    }
    if (r == lo && c > lo) return QPos(r, c - 1);  // right along the top, down, left, up
    if (c == hi && r > lo) return QPos(r - 1, c);
    if (r == hi && c < hi) return QPos(r, c + 1);
    return QPos(r + 1, c);
}

// The diagonal rays through 55 move inward, the runs between them outward.
int StarSource(int r, int c) {
    const int dr = r - 5, dc = c - 5, ar = std::abs(dr), ac = std::abs(dc);
    if (ar == ac) {
        if (ar == 0) return QPos(5, 5);
        const int k = ar < 4 ? ar + 1 : 1;  // the innermost value goes to the corner
        return QPos(5 + (dr > 0 ? k : -k), 5 + (dc > 0 ? k : -k));
    }
    if (ar > ac) {  // along column c, away from row 5
        if (dr < 0) return QPos(r == 4 - ac ? 1 : r + 1, c);
        return QPos(r == 6 + ac ? 9 : r - 1, c);
    }
    if (dc < 0) return QPos(r, c == 4 - ar ? 1 : c + 1);  // along row r, away from column 5
    return QPos(r, c == 6 + ar ? 9 : c - 1);
}

// Corner rows turn toward column 1 over columns 1-3 and 7-9; middle columns
// toward row 9 over rows 1-3 and 7-9; the side blocks turn their columns
// down and the centre block its rows left, each in three.
int BlockBandSource(int r, int c) {
    const auto outer = [](int x) { return x <= 3 || x >= 7; };
    if (outer(r) && outer(c)) return QPos(r, c == 9 ? 1 : c == 3 ? 7 : c + 1);
    if (outer(r)) return QPos(r == 1 ? 9 : r == 7 ? 3 : r - 1, c);
    if (outer(c)) return QPos(r == 4 ? 6 : r - 1, c);
    return QPos(r, c == 6 ? 4 : c + 1);
}

void Run(MainWindow& w, const ShiftPattern& p) { RunShiftStep(w, p); }

}  // namespace

void ShiftThreeStrandZigZagIn(MainWindow& w) {
    static const ShiftPattern p{{PathForward(Strand(3)), PathForward(Strand(2)), PathForward(Strand(1))}};
    Run(w, p);
}

void ShiftThreeStrandZigZagOut(MainWindow& w) {
    static const ShiftPattern p{{PathBackward(Strand(1)), PathBackward(Strand(2)), PathBackward(Strand(3))}};
    Run(w, p);
}

// From the middle cell 55 counter-clockwise out to the corner 11.
void ShiftSpiralOut(MainWindow& w) {
    static const ShiftPattern p{{PathForward(Walk(5, 5, {{'L', 1}, {'D', 1}, {'R', 2}, {'U', 2}, {'L', 3}, {'D', 3},
                                                        {'R', 4}, {'U', 4}, {'L', 5}, {'D', 5}, {'R', 6}, {'U', 6},
                                                        {'L', 7}, {'D', 7}, {'R', 8}, {'U', 8}, {'L', 8}}))}};
    Run(w, p);
}

// Cells with r + c even move two columns left, the others two rows down.
void ShiftWeave(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        Cells({11, 31, 51, 71, 91, 22, 42, 62, 82, 92, 94, 96, 98, 81, 83, 85, 87, 89}),
        [](int r, int c) { return (r + c) % 2 == 0 ? QPos(r, TwoOn(c)) : QPos(TwoBack(r), c); });
    Run(w, p);
}

void ShiftRingsAlternating(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(Cells({11, 28, 33, 46}), RingSource);
    Run(w, p);
}

// Wrapped diagonals d = (c - r) mod 9: d = 0, 1, 2, 7, 8 move up-left, the
// others down-right.
void ShiftDiagonalBands(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        Cells({11, 12, 13, 69, 59, 49, 39, 18, 19}), [](int r, int c) {
            const int d = ((c - r) % 9 + 9) % 9;
            const bool outward = d <= 2 || d >= 7;
            return outward ? QPos(Wrap9(r + 1), Wrap9(c + 1)) : QPos(Wrap9(r - 1), Wrap9(c - 1));
        });
    Run(w, p);
}

void ShiftBlockBands(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        Cells({11, 21, 31, 44, 54, 64, 71, 81, 91, 94, 95, 96, 61, 62, 63, 67, 68, 69}), BlockBandSource);
    Run(w, p);
}

void ShiftStarRays(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        Cells({44, 46, 64, 66, 13, 93, 17, 97, 31, 71, 38, 78, 15, 95, 59, 51, 14, 16, 94, 96, 41, 61, 49, 69}),
        StarSource);
    Run(w, p);
}

}  // namespace lumidaro
