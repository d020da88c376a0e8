// Timer A and the shift patterns.
//
// Every shift pattern is data: a permutation of the 81 cells of the top-left
// quadrant given as ordered cycles. One step mechanism moves the quadrant by
// a pattern, copies every written cell at once to its three mirror images and
// ends with ResyncHiddenGrid.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Shift {
    explicit Shift(Scheduler& s) : TmrGoA(s, "TmrGoA", 500) {}

    Timer TmrGoA;
    // (1..12) the interval of each pattern in ms; (0) the pattern whose
    // interval the speed keys write, always 1..12.
    ElementArray lblIntervalA;
    // The one-cell temporary of the cell patterns (shared with the frame
    // rotation of timer C) and the block temporary of the block patterns.
    Element* lblMemC = nullptr;
    ElementArray lblMemory;

    // The mode code: "1nn" In, "2nn" Out for pattern nn = 01..12; any other
    // text runs nothing.
    Element* lblSomma = nullptr;
    // The pattern last chosen by a pattern button, and the hundreds of the
    // direction ("100" In, "200" Out). Neither is stored.
    Element* lblShift = nullptr;
    Element* lblCent = nullptr;
    // The direction key: caption "In" is In, any other text Out.
    Element* lblOraria = nullptr;
    // The pattern buttons 1..12; 13..24 lie in the hidden holder FraLum2 and
    // 0 is hidden, so no user reaches them.
    ElementArray lblSposta;
    // (1) the name of the running shift mode; (2) the transform mode's name.
    ElementArray lblMode;
};

void CreateShiftElements(MainWindow& w);

// Timer A and its mode selection.
void lblSposta_Click(MainWindow& w, int index);
void lblOraria_MouseDown(MainWindow& w);
void lblOraria_MouseUp(MainWindow& w);
void ShowShiftMode(MainWindow& w);
// After a settings or memory file was loaded: lblShift and lblCent follow
// the loaded mode code again, so the direction key turns the loaded pattern.
void RebuildShiftRegisters(MainWindow& w);
void TmrGoA_Timer(MainWindow& w);

// The 24 selectable patterns; one call is one step.
void ShiftCampoOrizzontaleIn(MainWindow& w);
void ShiftCampoOrizzontaleOut(MainWindow& w);
void ShiftStrisceOrizzontaliIn(MainWindow& w);
void ShiftStrisceOrizzontaliOut(MainWindow& w);
void ShiftStrisceHa3In(MainWindow& w);
void ShiftStrisceHa3Out(MainWindow& w);
void ShiftCampoVerticaleIn(MainWindow& w);
void ShiftCampoVerticaleOut(MainWindow& w);
void ShiftStrisceVerticaliIn(MainWindow& w);
void ShiftStrisceVerticaliOut(MainWindow& w);
void ShiftStrisceVa3In(MainWindow& w);
void ShiftStrisceVa3Out(MainWindow& w);
void ShiftCampoDiagonaleAIn(MainWindow& w);
void ShiftCampoDiagonaleAOut(MainWindow& w);
void ShiftCampoDiagonaleBIn(MainWindow& w);
void ShiftCampoDiagonaleBOut(MainWindow& w);
void ShiftZigZagOrizzontaleIn(MainWindow& w);
void ShiftZigZagOrizzontaleOut(MainWindow& w);
void ShiftZigZagVerticaleIn(MainWindow& w);
void ShiftZigZagVerticaleOut(MainWindow& w);
void ShiftZigZagHa3In(MainWindow& w);
void ShiftZigZagHa3Out(MainWindow& w);
void ShiftZigZagVa3In(MainWindow& w);
void ShiftZigZagVa3Out(MainWindow& w);

// Further patterns that no mode code selects; they can be called like the
// selectable ones.
void ShiftThreeStrandZigZagIn(MainWindow& w);
void ShiftThreeStrandZigZagOut(MainWindow& w);
void ShiftSpiralOut(MainWindow& w);
void ShiftWeave(MainWindow& w);
void ShiftRingsAlternating(MainWindow& w);
void ShiftDiagonalBands(MainWindow& w);
void ShiftBlockBands(MainWindow& w);
void ShiftStarRays(MainWindow& w);

// A quadrant position (r, c), r, c = 1..9, as the number 9(r - 1) + (c - 1).
inline constexpr int QPos(int r, int c) { return 9 * (r - 1) + (c - 1); }
inline constexpr int QRow(int pos) { return pos / 9 + 1; }
inline constexpr int QCol(int pos) { return pos % 9 + 1; }

// A row or column number taken on the 9 x 9 torus: 0 is 9 and 10 is 1.
inline constexpr int Wrap9(int x) { return (x + 8) % 9 + 1; }

// One cycle of a pattern, in walk order: cells[0] is parked first (it is the
// first to be overwritten), then cells[j] takes the content of cells[j + 1],
// and the last cell takes the parked content. So cells[j + 1] is the source
// of cells[j], and the source of the last cell is cells[0].
using ShiftCycle = std::vector<int>;

struct ShiftPattern {
    // Cell patterns: cycles of quadrant positions QPos(r, c). Block patterns:
    // cycles of 3 x 3 blocks, block (i, j), i, j = 1..3, numbered 3(i - 1) + (j - 1).
    std::vector<ShiftCycle> cycles;
    bool blocks = false;
};

// The cycle that starts at `first` and follows `source` back to `first`.
ShiftCycle CycleFrom(int first, const std::function<int(int)>& source);

// A cell pattern from its rule (the source of (r, c) as a position) and the
// parked cell of each cycle, in the order the cycles are worked. Cells that
// no listed cycle reaches stay fixed and are not written.
ShiftPattern PatternFromRule(const std::vector<int>& parked,
                             const std::function<int(int r, int c)>& source);

// The cycle that moves every value of a path one place toward its end, the
// last value to the start (the last cell is parked), and the one that moves
// them one place toward its start.
ShiftCycle PathForward(const std::vector<int>& path);
ShiftCycle PathBackward(const std::vector<int>& path);

// For a permutation given as source(p) for every position, the source table.
std::array<int, 81> SourceTable(const ShiftPattern& pattern);

// One step of a pattern, ending with ResyncHiddenGrid. Cell patterns move the
// captions only while ShowNumbersOption is "Y"; block patterns always do.
void RunShiftStep(MainWindow& w, const ShiftPattern& pattern);

}  // namespace lumidaro
