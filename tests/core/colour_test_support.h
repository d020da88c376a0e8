// Helpers for the colour engine's tests: scripted draws, a board with a
// colour of its own on every mirror group, and the frames' geometry.
#pragma once

#include <map>
#include <vector>

#include "board/cells.h"
#include "board_test_support.h"
#include "window_fixture.h"

namespace lumidaro::test {

// Makes the next RandomPick(n) return `value` (clock at minute 0, second 0).
inline void ScriptPick(FakePlatform& platform, int value, int n) {
    platform.time.minute = 0;
    platform.time.second = 0;
    platform.randoms.push_back((static_cast<float>(value) - 0.5f) / static_cast<float>(n));
}

inline Colour GroupColour(int group) { return 0x00100000u + static_cast<Colour>(group); }

// Every cell shows the colour of its mirror group, with the group's number
// as caption on the display and in the hidden model.
inline void PaintGroupColours(MainWindow& w) {
    for (int i = 1; i <= 441; ++i) {
        const int g = MirrorGroup(i);
        for (Element* e : {&w.board.lblLum(i), &w.board.lblLum2(i)}) {
            e->backColor = GroupColour(g);
            e->foreColor = GroupColour(g) + 0x1000;
            e->caption = std::to_string(g);
        }
    }
}

inline int GroupAt(int row, int col) { return MirrorGroup(CellIndex(row, col)); }

// The colours of the display cells 1..441 (index 0 unused).
inline std::vector<Colour> DisplayColours(const MainWindow& w) {
    std::vector<Colour> c(442, 0);
    for (int i = 1; i <= 441; ++i) c[static_cast<std::size_t>(i)] = w.board.lblLum(i).backColor;
    return c;
}

}  // namespace lumidaro::test
