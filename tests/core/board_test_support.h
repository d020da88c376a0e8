// Small helpers for the board's tests: snapshots of the cells and of every
// element, and scripted palette draws.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "board/board.h"
#include "fake_platform.h"

namespace lumidaro::test {

struct CellState {
    Colour back, fore;
    std::string caption;
    bool operator==(const CellState&) const = default;
};

// Display cells 1..441 followed by hidden cells 1..441.
inline std::vector<CellState> Cells(const MainWindow& w) {
    std::vector<CellState> out;
    for (const ElementArray* a : {&w.board.lblLum, &w.board.lblLum2})
        for (int i = 1; i <= 441; ++i) out.push_back({(*a)(i).backColor, (*a)(i).foreColor, (*a)(i).caption});
    return out;
}

// The cells whose display or hidden state differs from `before`.
inline std::set<int> ChangedCells(const std::vector<CellState>& before, const MainWindow& w) {
    const std::vector<CellState> now = Cells(w);
    std::set<int> changed;
    for (std::size_t k = 0; k < now.size(); ++k)
        if (!(now[k] == before[k])) changed.insert(static_cast<int>(k % 441) + 1);
    return changed;
}

inline std::set<int> Range(int lo, int hi) {
    std::set<int> s;
    for (int i = lo; i <= hi; ++i) s.insert(i);
    return s;
}

inline std::set<int> Join(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Every property of every element that the board's handlers can write.
struct ElementState {
    std::string name;
    int index;
    std::string caption;
    Colour back, fore, border;
    int borderStyle;
    bool visible;
    bool operator==(const ElementState&) const = default;
};

inline std::vector<ElementState> Everything(const MainWindow& w) {
    std::vector<ElementState> out;
    for (const Element& e : w.tree.all())
        out.push_back({e.name, e.index, e.caption, e.backColor, e.foreColor, e.borderColor, e.borderStyle, e.visible});
    return out;
}

// The names of the elements whose states differ, e.g. "lblTav(3)".
inline std::set<std::string> Differing(const std::vector<ElementState>& a, const std::vector<ElementState>& b) {
    std::set<std::string> out;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (!(a[k] == b[k])) out.insert(a[k].index < 0 ? a[k].name : a[k].name + "(" + std::to_string(a[k].index) + ")");
    return out;
}

inline std::set<std::string> ChangedElements(const std::vector<ElementState>& before, const MainWindow& w) {
    return Differing(before, Everything(w));
}

// Makes the next RandomPick(101) draw entry p (clock at minute 0, second 0).
inline void ScriptEntryDraw(FakePlatform& platform, int p) {
    platform.time.minute = 0;
    platform.time.second = 0;
    platform.randoms.push_back((static_cast<float>(p) - 0.5f) / 101.0f);
}

inline Colour EntryColour(const MainWindow& w, int n) { return w.board.lblColore(n).backColor; }

}  // namespace lumidaro::test
