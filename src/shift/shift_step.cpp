#include <stdexcept>

#include "app/main_window.h"
#include "board/board.h"
#include "shift/shift.h"

namespace lumidaro {

ShiftCycle CycleFrom(int first, const std::function<int(int)>& source) {
    ShiftCycle cycle{first};
    for (int p = source(first); p != first; p = source(p)) {
        if (cycle.size() > 81) throw std::logic_error("source is not a permutation");
        cycle.push_back(p);
    }
    return cycle;
}

ShiftPattern PatternFromRule(const std::vector<int>& parked,
                             const std::function<int(int r, int c)>& source) {
    ShiftPattern p;
    const auto of = [&](int pos) { return source(QRow(pos), QCol(pos)); };
    for (int first : parked) p.cycles.push_back(CycleFrom(first, of));
    return p;
}

ShiftCycle PathForward(const std::vector<int>& path) { return ShiftCycle(path.rbegin(), path.rend()); }

ShiftCycle PathBackward(const std::vector<int>& path) { return ShiftCycle(path.begin(), path.end()); }

std::array<int, 81> SourceTable(const ShiftPattern& pattern) {
    std::array<int, 81> src{};
    for (int p = 0; p < 81; ++p) src[p] = p;
    auto cellsOf = [&](int unit, std::vector<int>& out) {
        out.clear();
        if (!pattern.blocks) {
            out.push_back(unit);
            return;
        }
        const int bi = unit / 3, bj = unit % 3;
        for (int dr = 0; dr < 3; ++dr)
            for (int dc = 0; dc < 3; ++dc) out.push_back(QPos(3 * bi + 1 + dr, 3 * bj + 1 + dc));
    };
    std::vector<int> to, from;
    for (const ShiftCycle& cycle : pattern.cycles) {
        for (std::size_t j = 0; j < cycle.size(); ++j) {
            cellsOf(cycle[j], to);
            cellsOf(cycle[(j + 1) % cycle.size()], from);
            for (std::size_t k = 0; k < to.size(); ++k) src[to[k]] = from[k];
        }
    }
    return src;
}

namespace {

inline int BaseOf(int pos) { return 4 * pos + 1; }  // QuadrantBase of QPos

inline void Copy(Element& to, const Element& from, bool captions) {
    if (captions) to.caption = from.caption;
    to.backColor = from.backColor;
    to.foreColor = from.foreColor;
}

// Writes quadrant cell `base` from `from`, then its three mirror images from it.
inline void WriteGroup(const ElementArray& lum, int base, const Element& from, bool captions) {
    Element& q = lum(base);
    Copy(q, from, captions);
    for (int k = 1; k <= 3; ++k) Copy(lum(base + k), q, captions);
}

// Moves one cycle of n quadrant groups one place: baseAt(j) is the group of
// the cycle's j-th cell; the first is parked in `mem`, each takes the content
// of the next, and the last takes the parked content.
template <class BaseAt>
inline void MoveCycle(const ElementArray& lum, std::size_t n, BaseAt baseAt, Element& mem,
                      bool captions) {
    Copy(mem, lum(baseAt(0)), captions);
    for (std::size_t j = 0; j + 1 < n; ++j) WriteGroup(lum, baseAt(j), lum(baseAt(j + 1)), captions);
    WriteGroup(lum, baseAt(n - 1), mem, captions);
}

void StepCells(MainWindow& w, const ShiftPattern& pattern) {
    const ElementArray& lum = w.board.lblLum;
    Element& mem = *w.shift.lblMemC;
    const bool captions = ShowNumbers(w);
    for (const ShiftCycle& cycle : pattern.cycles)
        MoveCycle(lum, cycle.size(), [&](std::size_t j) { return BaseOf(cycle[j]); }, mem, captions);
}

// A block cycle is nine cell cycles side by side, one for each block cell
// (dr, dc), each parked in its own lblMemory(3dr + dc + 1); captions always move.
void StepBlocks(MainWindow& w, const ShiftPattern& pattern) {
    const ElementArray& lum = w.board.lblLum;
    for (const ShiftCycle& cycle : pattern.cycles)
        for (int dr = 0; dr < 3; ++dr)
            for (int dc = 0; dc < 3; ++dc) {
                const auto baseAt = [&](std::size_t j) {
                    const int block = cycle[j];
                    return BaseOf(QPos(3 * (block / 3) + 1 + dr, 3 * (block % 3) + 1 + dc));
                };
                MoveCycle(lum, cycle.size(), baseAt, w.shift.lblMemory(3 * dr + dc + 1), true);
            }
}

}  // namespace

void RunShiftStep(MainWindow& w, const ShiftPattern& pattern) {
    if (pattern.blocks)
        StepBlocks(w, pattern);
    else
        StepCells(w, pattern);
    ResyncHiddenGrid(w);
}

}  // namespace lumidaro
