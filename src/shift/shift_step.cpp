#include <stdexcept>

#include "app/main_window.h"
#include "board/board.h"
#include "shift/shift.h"

namespace lumidaro {

void CreateShiftElements(MainWindow& w) {
    Shift& s = w.shift;
    ElementTree& t = w.tree;
    t.addArray(s.lblIntervalA, Kind::Label, "lblIntervalA", 0, 12, t.window());
    for (int i = 0; i <= 12; ++i) {
        Element& e = s.lblIntervalA(i);
        e.visible = false;
        e.caption = i == 0 ? "1" : std::to_string(100 * i);
    }
    s.lblMemC = &t.add(Kind::Label, "lblMemC", *w.app.FraLum2);
    s.lblMemC->backColor = 0xFFFFFF;
    t.addArray(s.lblMemory, Kind::Label, "lblMemory", 0, 9, *w.app.Frame4);
}

ShiftCycle CycleFrom(int first, const std::function<int(int)>& source) {
    ShiftCycle cycle{first};
    for (int p = source(first); p != first; p = source(p)) {
        if (cycle.size() > 81) throw std::logic_error("source is not a permutation");
        cycle.push_back(p);
    }
    return cycle;
}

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

// Writes one content into quadrant cell `base` and its three mirror images.
inline void WriteGroup(const ElementArray& lum, int base, const std::string& caption,
                       Colour back, Colour fore, bool captions) {
    for (int k = 0; k < 4; ++k) {
        Element& e = lum(base + k);
        if (captions) e.caption = caption;
        e.backColor = back;
        e.foreColor = fore;
    }
}

void StepCells(MainWindow& w, const ShiftPattern& pattern) {
    const ElementArray& lum = w.board.lblLum;
    Element& mem = *w.shift.lblMemC;
    const bool captions = ShowNumbers(w);
    for (const ShiftCycle& cycle : pattern.cycles) {
        const Element& first = lum(BaseOf(cycle.front()));
        if (captions) mem.caption = first.caption;
        mem.backColor = first.backColor;
        mem.foreColor = first.foreColor;
        for (std::size_t j = 0; j + 1 < cycle.size(); ++j) {
            const Element& src = lum(BaseOf(cycle[j + 1]));
            WriteGroup(lum, BaseOf(cycle[j]), src.caption, src.backColor, src.foreColor, captions);
        }
        WriteGroup(lum, BaseOf(cycle.back()), mem.caption, mem.backColor, mem.foreColor, captions);
    }
}

void StepBlocks(MainWindow& w, const ShiftPattern& pattern) {
    const ElementArray& lum = w.board.lblLum;
    const ElementArray& mem = w.shift.lblMemory;
    auto cellBase = [](int block, int dr, int dc) {
        return BaseOf(QPos(3 * (block / 3) + 1 + dr, 3 * (block % 3) + 1 + dc));
    };
    for (const ShiftCycle& cycle : pattern.cycles) {
        for (int dr = 0; dr < 3; ++dr)
            for (int dc = 0; dc < 3; ++dc) {
                const Element& src = lum(cellBase(cycle.front(), dr, dc));
                Element& m = mem(3 * dr + dc + 1);
                m.caption = src.caption;
                m.backColor = src.backColor;
                m.foreColor = src.foreColor;
            }
        for (std::size_t j = 0; j + 1 < cycle.size(); ++j)
            for (int dr = 0; dr < 3; ++dr)
                for (int dc = 0; dc < 3; ++dc) {
                    const Element& src = lum(cellBase(cycle[j + 1], dr, dc));
                    WriteGroup(lum, cellBase(cycle[j], dr, dc), src.caption, src.backColor,
                               src.foreColor, true);
                }
        for (int dr = 0; dr < 3; ++dr)
            for (int dc = 0; dc < 3; ++dc) {
                const Element& m = mem(3 * dr + dc + 1);
                WriteGroup(lum, cellBase(cycle.back(), dr, dc), m.caption, m.backColor,
                           m.foreColor, true);
            }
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
