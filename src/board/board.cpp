/*
 * Creates the board's cell arrays and calls each subsystem's creator. It also holds the helpers
 * that keep the display cells lblLum and the hidden model lblLum2 in step. Painting writes both
 * through PaintCell, RecolourCell or PaintGroup, so the model keeps every cell's number even while
 * the display hides it. ResyncHiddenGrid rebuilds the model from the display, and RandomPick turns
 * one generator value and the clock into an integer 1..n.
 */
#include "board/board.h"

#include <cmath>

#include "app/main_window.h"
#include "board/background.h"
#include "board/painting.h"
#include "board/palette.h"
#include "board/snapshot.h"
#include "board/swatch_pad.h"

namespace lumidaro {

void CreateBoardElements(MainWindow& w) {
    Board& b = w.board;
    ElementTree& t = w.tree;
    Element& form = t.window();

    // Cells sit on a 480 pitch but are 495 wide and high, so neighbours overlap by 15. Cell 441,
    // at row 10 and column 10, lands at left 7440, top 5520.
    t.addArray(b.lblLum, Kind::Label, "lblLum", 0, 441, form);
    for (int i = 0; i <= 441; ++i) {
        Element& e = b.lblLum(i);
        e.backColor = 0x00C0C000;
        e.foreColor = 0x00000000;
        e.alignment = Align::Centre;
        e.fontName = "Arial";
        e.fontSize = 18;
        e.fontBold = true;
        e.width = e.height = 495;
        if (i == 0) {
            t.reparent(e, *w.app.Frame2);
            continue;
        }
        const RowCol p = CellPosition(i);
        e.left = 2640.0f + 480.0f * static_cast<float>(p.col);
        e.top = 720.0f + 480.0f * static_cast<float>(p.row);
    }

    t.addArray(b.lblLum2, Kind::Label, "lblLum2", 0, 882, *w.app.FraLum2);
    for (int i = 0; i <= 882; ++i) {
        Element& e = b.lblLum2(i);
        e.width = e.height = 255;
    }

    t.addArray(b.lblVoceOpzioni, Kind::Label, "lblVoceOpzioni", 0, 3, form);
    for (int i = 0; i <= 3; ++i) b.lblVoceOpzioni(i).visible = false;
    // Option (2) starts as "N", so numbers are hidden. Option (3) starts as "S", which is not "D",
    // so quadrant clicks start without a diagonal partner.
    b.lblVoceOpzioni(2).caption = "N";
    b.lblVoceOpzioni(3).caption = "S";

    CreatePaletteElements(w);
    CreateBackgroundElements(w);
    // CreatePaintingElements attaches click handlers to lblLum(1..441), so it must run after that
    // array is created above.
    CreatePaintingElements(w);
    CreateSwatchPadElements(w);
    CreateSnapshotElements(w);
}

bool ShowNumbers(const MainWindow& w) { return w.board.lblVoceOpzioni(2).caption == "Y"; }

void PaintCell(MainWindow& w, int k, Colour back, Colour fore, const std::string& number) {
    RecolourCell(w, k, back, fore);
    w.board.lblLum2(k).caption = number;
    if (ShowNumbers(w)) w.board.lblLum(k).caption = number;
}

// Writes cells base..base+3, so base must be the first index of a four-cell group.
void PaintGroup(MainWindow& w, int base, const Element& from) {
    for (int k = base; k <= base + 3; ++k) PaintCell(w, k, from.backColor, from.foreColor, from.caption);
}

void RecolourCell(MainWindow& w, int k, Colour back, Colour fore) {
    Element& cell = w.board.lblLum(k);
    Element& model = w.board.lblLum2(k);
    cell.backColor = model.backColor = back;
    cell.foreColor = model.foreColor = fore;
}

void ResyncHiddenGrid(MainWindow& w) {
    const Board& b = w.board;
    // The values do not change during the loop, so their colours are read once.
    Colour valueColour[7];
    const Element* value[7];
    for (int k = 0; k <= 6; ++k) {
        value[k] = &b.lblValore(k);
        valueColour[k] = value[k]->backColor;
    }
    Element* const* lum = b.lblLum.begin();    // index 0 first
    Element* const* lum2 = b.lblLum2.begin();  // index 0 first
    for (int i = 1; i <= 441; ++i) {
        const Element& cell = *lum[i];
        Element& model = *lum2[i];
        model.backColor = cell.backColor;
        model.foreColor = cell.foreColor;
        // A cell takes the number of the first value 0..6 whose colour equals its background, so
        // with two equal colours the lower index wins. A cell that matches no value keeps its old
        // model number.
        for (int k = 0; k <= 6; ++k) {
            if (valueColour[k] == cell.backColor) {
                // Assign only on a change: the numbers rarely change, and a
                // first-character test skips the library compare.
                const std::string& number = value[k]->caption;
                const bool same = model.caption.size() == number.size() &&
                                  (number.size() == 1 ? model.caption[0] == number[0]
                                                      : model.caption == number);
                if (!same) model.caption = number;
                break;
            }
        }
    }
}

int RandomPickRule(float r, int minute, int second, int n) {
    // With r = 0.25 at minute 0, second 0 and n = 4: t = 0.25, x = 1, pick 2. With r = 0 at second
    // 59 and n = 6: t ≈ -0.967, x = -6, reduced 0, pick 1.
    const double t = (static_cast<double>(r) + minute / 60.0) - second / 61.0;
    const double x = std::floor(n * t);
    // Modulo taken with floor, so a negative x still lands in 0..n-1.
    const double reduced = x - n * std::floor(x / n);
    return static_cast<int>(reduced) + 1;
}

int RandomPick(MainWindow& w, int n) {
    // Returning early keeps n = 0 out of the rule's division by n.
    if (n < 1) return 1;
    const float r = w.platform.nextRandom();
    const int m = w.platform.now().minute;
    const int s = w.platform.now().second;
    return RandomPickRule(r, m, s, n);
}

}  // namespace lumidaro
