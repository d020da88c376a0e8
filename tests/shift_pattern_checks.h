// Checks that every shift pattern must pass, whatever its permutation.
//
// ObservedSource paints every quadrant position in a colour of its own (the
// mirrors alike), runs one step and reads back where each colour came from,
// so a pattern's permutation is measured on the board itself and can be
// compared with the pattern's own tables.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "app/main_window.h"
#include "board/board.h"
#include "shift/shift.h"

namespace lumidaro::test {

using StepFn = std::function<void(MainWindow&)>;

// A colour of its own for quadrant position p (0..80); caption = p as text.
inline Colour PositionColour(int p) { return 0x010000u + static_cast<Colour>(p) * 0x0101u; }

inline int PositionOfColour(Colour c) {
    const Colour d = c - 0x010000u;
    if (c < 0x010000u || d % 0x0101u != 0) return -1;
    const int p = static_cast<int>(d / 0x0101u);
    return p >= 0 && p < 81 ? p : -1;
}

// Paints every quadrant group in its position colour, fore colour and caption;
// when `asymmetric`, the three mirrors get other colours.
inline void PaintPositions(MainWindow& w, bool asymmetric = false) {
    for (int p = 0; p < 81; ++p) {
        const int base = 4 * p + 1;
        for (int k = 0; k < 4; ++k) {
            Element& e = w.board.lblLum(base + k);
            e.backColor = (asymmetric && k > 0) ? 0xF00000u + static_cast<Colour>(p * 4 + k) : PositionColour(p);
            e.foreColor = 0x000001u + static_cast<Colour>(p);
            e.caption = std::to_string(p);
        }
    }
}

// The source of each quadrant position under one step: after the step,
// position p holds what source[p] held before. -1 where the colour is foreign.
inline std::array<int, 81> ObservedSource(MainWindow& w, const StepFn& step) {
    PaintPositions(w);
    step(w);
    std::array<int, 81> src{};
    for (int p = 0; p < 81; ++p) src[p] = PositionOfColour(w.board.lblLum(4 * p + 1).backColor);
    return src;
}

inline bool IsPermutation(const std::array<int, 81>& src) {
    std::array<bool, 81> seen{};
    for (int s : src) {
        if (s < 0 || s >= 81 || seen[s]) return false;
        seen[s] = true;
    }
    return true;
}

// The smallest k > 0 for which k steps give every position back (0 if none up to 10000).
inline int PeriodOf(const std::array<int, 81>& src) {
    std::array<int, 81> cur{};
    for (int p = 0; p < 81; ++p) cur[p] = p;
    for (int k = 1; k <= 10000; ++k) {
        std::array<int, 81> next{};
        for (int p = 0; p < 81; ++p) next[p] = cur[src[p]];
        cur = next;
        bool identity = true;
        for (int p = 0; p < 81 && identity; ++p) identity = cur[p] == p;
        if (identity) return k;
    }
    return 0;
}

// The step contract every pattern keeps, checked on the board:
// cells 325..441 untouched, mirrors copied, captions moved only as allowed,
// the hidden model resynchronised.
inline void CheckStepContract(MainWindow& w, const StepFn& step, bool alwaysMovesCaptions,
                              const std::string& name) {
    SCOPED_TRACE(name);
    for (const char* numbers : {"N", "Y"}) {
        SCOPED_TRACE(std::string("ShowNumbersOption ") + numbers);
        w.board.lblVoceOpzioni(2).caption = numbers;
        PaintPositions(w, /*asymmetric=*/true);
        for (int i = 325; i <= 441; ++i) {
            w.board.lblLum(i).backColor = 0x00AA0000u + static_cast<Colour>(i);
            w.board.lblLum(i).caption = "c" + std::to_string(i);
        }
        std::array<std::string, 325> captionsBefore;
        std::array<Colour, 325> colourBefore;
        for (int i = 1; i <= 324; ++i) {
            captionsBefore[i] = w.board.lblLum(i).caption;
            colourBefore[i] = w.board.lblLum(i).backColor;
        }
        const std::string memCaption = "mem-before";
        w.shift.lblMemC->caption = memCaption;
        step(w);
        for (int i = 325; i <= 441; ++i) {
            ASSERT_EQ(w.board.lblLum(i).backColor, 0x00AA0000u + static_cast<Colour>(i)) << i;
            ASSERT_EQ(w.board.lblLum(i).caption, "c" + std::to_string(i)) << i;
        }
        const bool captionsMove = alwaysMovesCaptions || std::string(numbers) == "Y";
        for (int b = 1; b <= 321; b += 4) {
            const Element& q = w.board.lblLum(b);
            const bool written = q.backColor != colourBefore[b];
            for (int k = 1; k <= 3; ++k) {
                const Element& m = w.board.lblLum(b + k);
                if (written) {
                    // A written cell is copied at once to its three mirrors.
                    ASSERT_EQ(m.backColor, q.backColor) << b + k;
                    ASSERT_EQ(m.foreColor, q.foreColor) << b + k;
                    if (captionsMove) ASSERT_EQ(m.caption, q.caption) << b + k;
                } else {
                    // A fixed cell is not written, and neither are its mirrors.
                    ASSERT_EQ(m.backColor, colourBefore[b + k]) << b + k;
                }
                if (!captionsMove) ASSERT_EQ(m.caption, captionsBefore[b + k]) << b + k;
            }
            if (!captionsMove) ASSERT_EQ(q.caption, captionsBefore[b]) << b;
        }
        if (!captionsMove && !alwaysMovesCaptions) EXPECT_EQ(w.shift.lblMemC->caption, memCaption);
        for (int i = 1; i <= 441; ++i) {
            ASSERT_EQ(w.board.lblLum2(i).backColor, w.board.lblLum(i).backColor) << i;
            ASSERT_EQ(w.board.lblLum2(i).foreColor, w.board.lblLum(i).foreColor) << i;
        }
    }
    w.board.lblVoceOpzioni(2).caption = "N";
}

// Quadrant cell rc (two digits, row then column, each 1..9) as a position.
inline int Rc(int rc) { return QPos(rc / 10, rc % 10); }

// What one display cell shows; a whole board of them, cells 1..441.
struct ShownCell {
    std::string caption;
    Colour back = 0, fore = 0;
    bool operator==(const ShownCell&) const = default;
};
using BoardState = std::array<ShownCell, 442>;

inline BoardState Snapshot(const MainWindow& w) {
    BoardState s{};
    for (int i = 1; i <= 441; ++i) {
        const Element& e = w.board.lblLum(i);
        s[i] = {e.caption, e.backColor, e.foreColor};
    }
    return s;
}

// The 24 shift modes: code, name shown, pattern number and procedure.
struct ShiftModeCase {
    const char* code;
    const char* name;
    int pattern;
    StepFn step;
};

inline const ShiftModeCase kShiftModes[] = {
    {"101", "Campo Orizzontale In", 1, ShiftCampoOrizzontaleIn},
    {"201", "Campo Orizzontale Out", 1, ShiftCampoOrizzontaleOut},
    {"102", "Strisce Orizzontali In", 2, ShiftStrisceOrizzontaliIn},
    {"202", "Strisce Orizzontali Out", 2, ShiftStrisceOrizzontaliOut},
    {"103", "Strisce H a 3 In", 3, ShiftStrisceHa3In},
    {"203", "Strisce H a 3 Out", 3, ShiftStrisceHa3Out},
    {"104", "Campo Verticale In", 4, ShiftCampoVerticaleIn},
    {"204", "Campo Verticale Out", 4, ShiftCampoVerticaleOut},
    {"105", "Strisce Verticali In", 5, ShiftStrisceVerticaliIn},
    {"205", "Strisce Verticali Out", 5, ShiftStrisceVerticaliOut},
    {"106", "Strisce V a 3 In", 6, ShiftStrisceVa3In},
    {"206", "Strisce V a 3 Out", 6, ShiftStrisceVa3Out},
    {"107", "Campo Diagonale A In", 7, ShiftCampoDiagonaleAIn},
    {"207", "Campo Diagonale A Out", 7, ShiftCampoDiagonaleAOut},
    {"108", "Campo Diagonale B In", 8, ShiftCampoDiagonaleBIn},
    {"208", "Campo Diagonale B Out", 8, ShiftCampoDiagonaleBOut},
    {"109", "Zig-Zag Orizzontale In", 9, ShiftZigZagOrizzontaleIn},
    {"209", "Zig-Zag Orizzontale Out", 9, ShiftZigZagOrizzontaleOut},
    {"110", "Zig-Zag Verticale In", 10, ShiftZigZagVerticaleIn},
    {"210", "Zig-Zag Verticale Out", 10, ShiftZigZagVerticaleOut},
    {"111", "Zig-Zag H a 3 In", 11, ShiftZigZagHa3In},
    {"211", "Zig-Zag H a 3 Out", 11, ShiftZigZagHa3Out},
    {"112", "Zig-Zag V a 3 In", 12, ShiftZigZagVa3In},
    {"212", "Zig-Zag V a 3 Out", 12, ShiftZigZagVa3Out},
};

// Which quadrant position's old content lblMemC holds after one step.
inline int MemCPosition(MainWindow& w, const StepFn& step) {
    PaintPositions(w);
    w.shift.lblMemC->backColor = 0xFFFFFF;
    step(w);
    return PositionOfColour(w.shift.lblMemC->backColor);
}

}  // namespace lumidaro::test
