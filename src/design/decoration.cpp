// The plus-shaped decoration: five quadrant cells around a random centre in
// rows and columns 2..8, in a random value 0..3, with their mirror images;
// the hidden model is then rebuilt from the display.
#include "app/main_window.h"
#include "board/board.h"
#include "design/design.h"

namespace lumidaro {

namespace {

// The arms around the centre's group base: the centre, toward the outer
// edge in its column, toward the central column, toward the central row,
// toward the outer edge in its row.
constexpr int kArms[5] = {0, -36, 4, 36, -4};

}  // namespace

void cmdDecora_Click(MainWindow& w) { Decora(w); }

void Decora(MainWindow& w) {
    Board& b = w.board;
    const int p = RandomPick(w, 49);
    const int centre = QuadrantBase(2 + (p - 1) / 7, 2 + (p - 1) % 7);
    const int v = RandomPick(w, 4) - 1;

    Element& deco = w.design.lblDeco(0);
    deco.caption = b.lblValore(v).caption;
    CopyColours(deco, b.lblValore(v));

    for (int m = 0; m <= 3; ++m)
        for (int arm : kArms) {
            Element& cell = b.lblLum(centre + arm + m);
            if (ShowNumbers(w)) cell.caption = deco.caption;
            CopyColours(cell, deco);
        }
    ResyncHiddenGrid(w);
}

}  // namespace lumidaro
