// The colour values of the next plain Break. The next picture is drawn in
// them before the Break starts, and the Break's end makes them the working
// values; until the first new palette they equal the working values.
#include "app/main_window.h"
#include "breaks/breaks.h"

namespace lumidaro {

void CreateColourSetB(MainWindow& w) {
    Breaks& b = w.breaks;
    const Board& board = w.board;
    ElementTree& t = w.tree;
    t.addArray(b.lblValoreB, Kind::Label, "lblValoreB", 0, 6, *w.app.FraLum2);
    t.addArray(b.lblTavB, Kind::Label, "lblTavB", 0, 6, *w.app.FraLum2);
    for (int k = 0; k <= 6; ++k) {
        Element& value = b.lblValoreB(k);
        value.caption = board.lblValore(k).caption;
        CopyColours(value, board.lblValore(k));
        b.lblTavB(k).caption = board.lblTav(k).caption;
    }
}

}  // namespace lumidaro
