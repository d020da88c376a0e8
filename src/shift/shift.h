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
    // (1..12) the interval of each pattern in ms; (0) the current pattern.
    ElementArray lblIntervalA;
    // The one-cell temporary of the cell patterns (shared with the frame
    // rotation of timer C) and the block temporary of the block patterns.
    Element* lblMemC = nullptr;
    ElementArray lblMemory;
};

void CreateShiftElements(MainWindow& w);

// A quadrant position (r, c), r, c = 1..9, as the number 9(r - 1) + (c - 1).
inline constexpr int QPos(int r, int c) { return 9 * (r - 1) + (c - 1); }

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

// For a permutation given as source(p) for every position, the source table.
std::array<int, 81> SourceTable(const ShiftPattern& pattern);

// One step of a pattern, ending with ResyncHiddenGrid. Cell patterns move the
// captions only while ShowNumbersOption is "Y"; block patterns always do.
void RunShiftStep(MainWindow& w, const ShiftPattern& pattern);

}  // namespace lumidaro
