// The palette pick: a click on a palette entry gives its colour to the target
// named by the drawing panel.
#include <string>

#include "app/main_window.h"
#include "board/board.h"
#include "board/palette.h"

namespace lumidaro {

namespace {

struct Colours {
    Colour back;
    Colour fore;
};

Colours ColoursOf(const Element& e) { return {e.backColor, e.foreColor}; }

void Apply(Element& e, const Colours& c) {
    e.backColor = c.back;
    e.foreColor = c.fore;
}

// The selected value v takes the free entry i; its old colour follows it on
// the swatch pad and on the board.
void AssignEntry(MainWindow& w, int v, int i) {
    Board& b = w.board;
    Element& entry = b.lblColore(i);
    CopyColours(*b.lblMemoCol, *b.lblValAttivo);
    const Colours old = ColoursOf(*b.lblMemoCol);
    int previous = 0;
    if (CaptionNumber(b.lblTav(v), 0, 104, previous)) b.lblColore(previous).borderStyle = 0;
    entry.borderStyle = 1;
    CopyColours(*b.lblValAttivo, entry);
    CopyColours(b.lblValore(v), *b.lblValAttivo);
    CopyColours(b.lblSfondo(v), *b.lblValAttivo);
    b.lblTav(v).caption = std::to_string(i);

    const Colours now = ColoursOf(entry);
    for (int k = 0; k <= 24; ++k)
        if (b.lblTotali(k).backColor == old.back) Apply(b.lblTotali(k), now);
    for (int c = 1; c <= 441; ++c)
        if (b.lblLum(c).backColor == old.back) RecolourCell(w, c, now.back, now.fore);
}

// The selected value v takes the entry i that another value uses; that value
// (the partner) takes v's old colour and entry. No mark changes.
void ExchangeEntry(MainWindow& w, int v, int i) {
    Board& b = w.board;
    Element& entry = b.lblColore(i);
    CopyColours(*b.lblMemoCol, *b.lblValAttivo);
    const Colours old = ColoursOf(*b.lblMemoCol);
    const Colours now = ColoursOf(entry);

    int previous = 0;
    const std::string previousText = CaptionNumber(b.lblTav(v), 0, 104, previous)
                                         ? std::to_string(previous)
                                         : b.lblTav(v).caption;
    // The partner is found by its swatch; an entry marked for no value has
    // none, and the spare element 7 takes the partner's writes.
    int partner = 7;
    for (int k = 0; k <= 6; ++k)
        if (b.lblSfondo(k).backColor == now.back) {
            partner = k;
            break;
        }
    Apply(b.lblValore(partner), old);
    Apply(b.lblSfondo(partner), old);
    b.lblTav(partner).caption = previousText;

    b.lblTav(v).caption = std::to_string(i);
    Apply(b.lblValore(v), now);
    Apply(b.lblSfondo(v), now);
    Apply(*b.lblValAttivo, now);

    for (int k = 0; k <= 24; ++k) {
        Element& swatch = b.lblTotali(k);
        if (swatch.backColor == old.back)
            Apply(swatch, now);
        else if (swatch.backColor == now.back)
            Apply(swatch, old);
    }
    for (int c = 1; c <= 441; ++c) {
        const Colour cell = b.lblLum(c).backColor;
        if (cell == now.back)
            RecolourCell(w, c, old.back, old.fore);
        else if (cell == old.back)
            RecolourCell(w, c, now.back, now.fore);
    }
}

}  // namespace

void lblColore_Click(MainWindow& w, int index) {
    Board& b = w.board;
    if (!b.lblColore.contains(index)) return;
    const Element& entry = b.lblColore(index);
    const std::string target = w.design.lblComCol(3).caption;
    if (target == "Disegno") {
        int v = 0;
        if (!CaptionNumber(*b.lblValAttivo, 0, 6, v)) return;
        if (entry.borderStyle == 0)
            AssignEntry(w, v, index);
        else
            ExchangeEntry(w, v, index);
    } else if (target == "Contorno") {
        w.design.ShpContour->borderColor = entry.backColor;
    } else if (target == "Sfondo") {
        w.form().backColor = entry.backColor;
    } else if (target == "Titoli") {
        for (int k = 7; k <= 9; ++k) w.app.lblScritteVarie(k).foreColor = entry.backColor;
    }
}

}  // namespace lumidaro
