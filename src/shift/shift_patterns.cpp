// The 24 selectable shift patterns as data for the one step mechanism: rows
// and columns ("Campo", "Strisce", "Strisce a 3"), the diagonal fields and the
// zig-zags of cells and of 3 x 3 blocks. Each table is built once, from the
// pattern's rule and the order in which its cycles are worked; that order
// decides what the temporary holds after a step.
#include <vector>

#include "shift/shift.h"

namespace lumidaro {

namespace {

// Where the value of (r, c) comes from when values move one cell.
int FromLeft(int r, int c) { return QPos(r, Wrap9(c - 1)); }   // moving right
int FromRight(int r, int c) { return QPos(r, Wrap9(c + 1)); }  // moving left
int FromAbove(int r, int c) { return QPos(Wrap9(r - 1), c); }  // moving down
int FromBelow(int r, int c) { return QPos(Wrap9(r + 1), c); }  // moving up

// The cells of column c in the given rows, and of row r in the given columns.
std::vector<int> InColumn(int c, std::initializer_list<int> rows) {
    std::vector<int> cells;
    for (int r : rows) cells.push_back(QPos(r, c));
    return cells;
}
std::vector<int> InRow(int r, std::initializer_list<int> cols) {
    std::vector<int> cells;
    for (int c : cols) cells.push_back(QPos(r, c));
    return cells;
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr std::initializer_list<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::initializer_list<int> kOdd = {1, 3, 5, 7, 9};
constexpr std::initializer_list<int> kEven = {2, 4, 6, 8};

bool Odd(int x) { return x % 2 == 1; }
bool MiddleBand(int x) { return x >= 4 && x <= 6; }

// The row path (odd rows left to right, even rows right to left) and its
// transpose, the column path.
std::vector<int> SerpentinePath(bool byColumns) {
    std::vector<int> path;
    for (int a = 1; a <= 9; ++a)
        for (int k = 1; k <= 9; ++k) {
            const int b = Odd(a) ? k : 10 - k;
            path.push_back(byColumns ? QPos(b, a) : QPos(a, b));
        }
    return path;
}

// Blocks B(i, j) as 3(i - 1) + (j - 1), listed in the order the pictures travel.
ShiftPattern BlockPath(std::initializer_list<int> travel, bool forward) {
    ShiftPattern p;
    p.blocks = true;
    const std::vector<int> path(travel);
    p.cycles.push_back(forward ? PathForward(path) : PathBackward(path));
    return p;
}
constexpr int B11 = 0, B12 = 1, B13 = 2, B21 = 3, B22 = 4, B23 = 5, B31 = 6, B32 = 7, B33 = 8;

void Run(MainWindow& w, const ShiftPattern& p) { RunShiftStep(w, p); }

}  // namespace

void ShiftCampoOrizzontaleIn(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(InColumn(9, kAll), FromLeft);
    Run(w, p);
}

void ShiftCampoOrizzontaleOut(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(InColumn(1, kAll), FromRight);
    Run(w, p);
}

void ShiftCampoVerticaleIn(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(InRow(9, kAll), FromAbove);
    Run(w, p);
}

void ShiftCampoVerticaleOut(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(InRow(1, kAll), FromBelow);
    Run(w, p);
}

// The rows that move left come first in both directions, the columns that
// move down first in both.
void ShiftStrisceOrizzontaliIn(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InColumn(1, kEven) + InColumn(9, kOdd),
        [](int r, int c) { return Odd(r) ? FromLeft(r, c) : FromRight(r, c); });
    Run(w, p);
}

void ShiftStrisceOrizzontaliOut(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InColumn(1, kOdd) + InColumn(9, kEven),
        [](int r, int c) { return Odd(r) ? FromRight(r, c) : FromLeft(r, c); });
    Run(w, p);
}

void ShiftStrisceVerticaliIn(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InRow(9, kOdd) + InRow(1, kEven),
        [](int r, int c) { return Odd(c) ? FromAbove(r, c) : FromBelow(r, c); });
    Run(w, p);
}

void ShiftStrisceVerticaliOut(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InRow(9, kEven) + InRow(1, kOdd),
        [](int r, int c) { return Odd(c) ? FromBelow(r, c) : FromAbove(r, c); });
    Run(w, p);
}

// Bands of three: rows (columns) 1-3 and 7-9 one way, 4-6 the other; the
// lines are worked in the order 1..9.
void ShiftStrisceHa3In(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InColumn(9, {1, 2, 3}) + InColumn(1, {4, 5, 6}) + InColumn(9, {7, 8, 9}),
        [](int r, int c) { return MiddleBand(r) ? FromRight(r, c) : FromLeft(r, c); });
    Run(w, p);
}

void ShiftStrisceHa3Out(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InColumn(1, {1, 2, 3}) + InColumn(9, {4, 5, 6}) + InColumn(1, {7, 8, 9}),
        [](int r, int c) { return MiddleBand(r) ? FromLeft(r, c) : FromRight(r, c); });
    Run(w, p);
}

void ShiftStrisceVa3In(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InRow(9, {1, 2, 3}) + InRow(1, {4, 5, 6}) + InRow(9, {7, 8, 9}),
        [](int r, int c) { return MiddleBand(c) ? FromBelow(r, c) : FromAbove(r, c); });
    Run(w, p);
}

void ShiftStrisceVa3Out(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InRow(1, {1, 2, 3}) + InRow(9, {4, 5, 6}) + InRow(1, {7, 8, 9}),
        [](int r, int c) { return MiddleBand(c) ? FromAbove(r, c) : FromBelow(r, c); });
    Run(w, p);
}

// The diagonal fields shift the whole quadrant on its torus; every wrapped
// diagonal is one cycle.
void ShiftCampoDiagonaleAIn(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InColumn(9, {9, 8, 7, 6, 5, 4, 3, 2, 1}),
        [](int r, int c) { return QPos(Wrap9(r - 1), Wrap9(c - 1)); });
    Run(w, p);
}

void ShiftCampoDiagonaleAOut(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InRow(1, kAll), [](int r, int c) { return QPos(Wrap9(r + 1), Wrap9(c + 1)); });
    Run(w, p);
}

void ShiftCampoDiagonaleBIn(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InColumn(9, kAll), [](int r, int c) { return QPos(Wrap9(r + 1), Wrap9(c - 1)); });
    Run(w, p);
}

void ShiftCampoDiagonaleBOut(MainWindow& w) {
    static const ShiftPattern p = PatternFromRule(
        InRow(9, kAll), [](int r, int c) { return QPos(Wrap9(r - 1), Wrap9(c + 1)); });
    Run(w, p);
}

// The cell zig-zags: one cycle through all 81 cells along a serpentine path.
void ShiftZigZagOrizzontaleIn(MainWindow& w) {
    static const ShiftPattern p{{PathForward(SerpentinePath(false))}};
    Run(w, p);
}

void ShiftZigZagOrizzontaleOut(MainWindow& w) {
    static const ShiftPattern p{{PathBackward(SerpentinePath(false))}};
    Run(w, p);
}

void ShiftZigZagVerticaleIn(MainWindow& w) {
    static const ShiftPattern p{{PathForward(SerpentinePath(true))}};
    Run(w, p);
}

void ShiftZigZagVerticaleOut(MainWindow& w) {
    static const ShiftPattern p{{PathBackward(SerpentinePath(true))}};
    Run(w, p);
}

// The block zig-zags move whole 3 x 3 blocks along a serpentine of blocks.
void ShiftZigZagHa3In(MainWindow& w) {
    static const ShiftPattern p = BlockPath({B11, B12, B13, B23, B22, B21, B31, B32, B33}, true);
    Run(w, p);
}

void ShiftZigZagHa3Out(MainWindow& w) {
    static const ShiftPattern p = BlockPath({B11, B12, B13, B23, B22, B21, B31, B32, B33}, false);
    Run(w, p);
}

void ShiftZigZagVa3In(MainWindow& w) {
    static const ShiftPattern p = BlockPath({B11, B21, B31, B32, B22, B12, B13, B23, B33}, true);
    Run(w, p);
}

void ShiftZigZagVa3Out(MainWindow& w) {
    static const ShiftPattern p = BlockPath({B11, B21, B31, B32, B22, B12, B13, B23, B33}, false);
    Run(w, p);
}

}  // namespace lumidaro
