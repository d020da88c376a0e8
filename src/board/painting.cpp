/*
 * Turns clicks on display cells into painting. lblLum_Click records the index in lblIndex, then
 * either hands the click to the rectangle tool or paints the cell's mirror group, and possibly its
 * diagonal partner, with the selected value or the active background. The rectangle tool keeps its
 * state in two design-panel labels: lblComCol(4) caption "1" awaits a first corner and "2" a
 * second, while lblComCol(5) holds the first corner's index.
 */
#include "board/painting.h"

#include <string>

#include "app/main_window.h"
#include "board/board.h"

namespace lumidaro {

namespace {

// Paints the four cells of quadrant group `base` with colour value v.
void PaintGroupWithValue(MainWindow& w, int base, int v) {
    PaintGroup(w, base, w.board.lblValore(v));
}

}  // namespace

void CreatePaintingElements(MainWindow& w) {
    Board& b = w.board;
    b.lblIndex = &w.tree.add(Kind::Label, "lblIndex", *w.app.Frame2);
    b.lblIndex->caption = "0";
    for (int i = 1; i <= 441; ++i) b.lblLum(i).onClick = [&w, i](const MouseArgs&) { lblLum_Click(w, i); };
}

void lblLum_Click(MainWindow& w, int index) {
    Board& b = w.board;
    // Written before the range check because RectangleToolClick reads the cell from here.
    b.lblIndex->caption = std::to_string(index);
    if (index < 1 || index > 441) return;  // no board cell, nor a rectangle corner
    // One decision for every cell of the click, taken on the clicked cell.
    const bool erase = b.lblLum(index).backColor == b.lblValAttivo->backColor;
    if (w.design.lblComCol(4).backColor != ColourNormal) {
        RectangleToolClick(w);
        return;
    }

    const int base = MirrorGroup(index);
    const int size = index == 441 ? 1 : 4;
    int partner = 0;
    // Cells past the quadrants always ask for a partner, which only border row and column groups
    // have. Quadrant cells ask only with option (3) "D": clicking cell 7 then paints groups 5 and
    // 37.
    if (index > 324 || b.lblVoceOpzioni(3).caption == "D") partner = DiagonalPartnerBase(base);

    Colour back, fore;
    std::string number;
    if (erase) {
        int s = 0;
        // Erasing needs a readable active background 0..6; otherwise the click paints nothing.
        if (!CaptionNumber(*b.lblSfondoAttivo, 0, 6, s)) return;
        back = b.lblSfondo(s).backColor;
        fore = b.lblSfondo(s).foreColor;
        number = b.lblValore(s).caption;
    } else {
        back = b.lblValAttivo->backColor;
        fore = b.lblValAttivo->foreColor;
        number = b.lblNumAttivo->caption;
    }
    for (int k = base; k < base + size; ++k) PaintCell(w, k, back, fore, number);
    if (partner)
        for (int k = partner; k < partner + 4; ++k) PaintCell(w, k, back, fore, number);
}

void RectangleToolClick(MainWindow& w) {
    Board& b = w.board;
    Element& key = w.design.lblComCol(4);
    Element& firstCorner = w.design.lblComCol(5);
    int i = 0, v = 0;
    // Only the first cell of a quadrant group counts as a corner; any other cell is ignored.
    if (!CaptionNumber(*b.lblIndex, 1, 441, i) || !IsQuadrantBase(i)) return;
    if (!CaptionNumber(*b.lblValAttivo, 0, 6, v)) return;

    if (key.caption == "1") {
        firstCorner.caption = b.lblIndex->caption;
        PaintGroupWithValue(w, i, v);
        key.caption = "2";
        return;
    }
    int first = 0;
    if (!CaptionNumber(firstCorner, 1, 441, first) || !IsQuadrantBase(first)) return;
    // CellPosition of a base gives its top-left quadrant position. So corners 1 and 41, at (1, 1)
    // and (2, 2), fill bases 1, 37, 5 and 41 in that order, repainting the first corner.
    ForEachGroupInBox(first, i, [&](int base) { PaintGroupWithValue(w, base, v); });
    // The tool stays armed; the next click starts a new rectangle.
    key.caption = "1";
}

}  // namespace lumidaro
