// Random recolouring of quadrant groups in a chosen colour, the random pick
// of that colour from a short colour list, and a check that finds the first
// cell where the display and the hidden model differ.
#include <climits>
#include <string>

#include "app/main_window.h"
#include "board/board.h"
#include "board/random.h"
#include "design/design.h"

namespace lumidaro {

namespace {

// A pass gives up after this many drawn cells that already showed the
// chosen colour.
constexpr int kTriesPerPass = 10;

// Entries 1..7 of the colour list can be drawn; the count itself lies in 8.
constexpr int kColourListSize = 7;

// Paints quadrant group `base` in the chosen colour, display and hidden
// model alike, the hidden model taking the chosen caption as it stands.
void PaintWithChosen(MainWindow& w, int base) {
    PaintGroup(w, base, *w.design.lblScelto);
}

// One pass: a random quadrant group that does not show the chosen colour yet
// is painted; after a miss a new colour is drawn and a new cell tried.
void RecolourPass(MainWindow& w) {
    RetryDraw(kTriesPerPass, [&w] {
        PickRandomCell(w);
        int c = 0;
        if (CaptionNumber(*w.design.lblCasRnd, 1, 321, c) &&
            w.board.lblLum(c).backColor != w.design.lblScelto->backColor) {
            PaintWithChosen(w, c);
            return true;
        }
        PickRandomColourR2(w);
        return false;
    });
}

}  // namespace

void cmdCambiaColCaselle_Click(MainWindow& w) { RecolourRandomCells(w); }
void cmdColoreRnd_Click(MainWindow& w) { PickRandomColourR2(w); }

void RecolourRandomCells(MainWindow& w) {
    int passes = 0;
    if (!CaptionNumber(*w.design.lblNumCambioCas, INT_MIN, INT_MAX, passes)) return;
    for (int k = 1; k <= passes; ++k) RecolourPass(w);
}

void PickRandomCell(MainWindow& w) {
    w.design.lblCasRnd->caption = std::to_string(4 * RandomPick(w, 81) - 3);
}

// With a list count outside 1..7 there is nothing to draw from, and the
// chosen colour stays.
void PickRandomColourR2(MainWindow& w) {
    Design& d = w.design;
    int n = 0;
    if (!CaptionNumber(d.lblColR2(8), 1, kColourListSize, n)) return;
    const Element& entry = d.lblColR2(RandomPick(w, n));
    d.lblScelto->caption = entry.caption;
    CopyColours(*d.lblScelto, entry);
}

void cmdDisegnaRettangoli2_Click(MainWindow& w) {
    Design& d = w.design;
    d.lblProva1->caption.clear();
    d.lblProva2->caption.clear();
    for (int i = 1; i <= 441; ++i) {
        const Element& shown = w.board.lblLum(i);
        const Element& model = w.board.lblLum2(i);
        const char what = shown.caption != model.caption     ? 'C'
                          : shown.backColor != model.backColor ? 'B'
                          : shown.foreColor != model.foreColor ? 'F'
                                                               : '\0';
        if (what == '\0') continue;
        d.lblProva1->caption = std::to_string(i);
        d.lblProva2->caption.assign(1, what);
        return;
    }
}

}  // namespace lumidaro
