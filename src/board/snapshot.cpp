/*
 * Keeps a copy of the picture, the colour set, the selection and the swatch pad so that the "Back"
 * key can restore them. The picture's copy sits in the upper half of lblLum2: hidden model cell k
 * (1..441) is stored at 441 + k. The other state goes into the parallel arrays lblValoreC,
 * lblTavC, lblCopia and lblTotaliC. CreateSnapshotElements builds these arrays and seeds them from
 * the design board. TakeBackSnapshot refreshes them from the hidden model, and the press on "Back"
 * copies everything back and repaints the board.
 */
#include "board/snapshot.h"

#include "app/main_window.h"
#include "board/board.h"

namespace lumidaro {

namespace {

// Caption and colours together, for elements whose number or text must come back along with their
// colour.
void CopyAll(Element& to, const Element& from) {
    to.caption = from.caption;
    CopyColours(to, from);
}

// The snapshot of the colour set, the selection and the swatch pad.
void SaveValuesSelectionAndPad(Board& b) {
    // The seven values keep their captions, and lblTav keeps the palette entry number each value
    // uses.
    for (int k = 0; k <= 6; ++k) {
        CopyAll(b.lblValoreC(k), b.lblValore(k));
        b.lblTavC(k).caption = b.lblTav(k).caption;
    }
    // Only lblCopia(1) keeps colours; slots 2..4 keep captions alone.
    CopyAll(b.lblCopia(1), *b.lblValAttivo);
    b.lblCopia(2).caption = b.lblNumAttivo->caption;
    b.lblCopia(3).caption = b.lblSfondoMem->caption;
    b.lblCopia(4).caption = b.lblSfondoAttivo->caption;
    for (int k = 0; k <= 24; ++k) CopyColours(b.lblTotaliC(k), b.lblTotali(k));
}

}  // namespace

void CreateSnapshotElements(MainWindow& w) {
    Board& b = w.board;
    ElementTree& t = w.tree;
    Element& holder = *w.app.FraLum2;

    Element& back = t.add(Kind::Label, "lblBack", w.app.FraPannello(0));
    PlaceKey(back, "Back", 120, 10680, 615, 255);
    back.toolTip = "Disegno precedente";
    back.onMouseDown = [&w](const MouseArgs&) { lblBack_MouseDown(w); };
    back.onMouseUp = [&w](const MouseArgs&) { lblBack_MouseUp(w); };
    b.lblBack = &back;

    t.addArray(b.lblValoreC, Kind::Label, "lblValoreC", 0, 6, holder);
    t.addArray(b.lblTavC, Kind::Label, "lblTavC", 0, 6, holder);
    t.addArray(b.lblCopia, Kind::Label, "lblCopia", 1, 4, holder);
    t.addArray(b.lblTotaliC, Kind::Label, "lblTotaliC", 0, 24, holder);
    // Until the first start of the animation the snapshot holds the design
    // board, values, selection and pad.
    for (int k = 1; k <= 441; ++k) CopyColours(b.lblLum2(441 + k), b.lblLum(k));
    SaveValuesSelectionAndPad(b);
}

void TakeBackSnapshot(MainWindow& w) {
    Board& b = w.board;
    b.lblBack->backColor = ColourPressed;
    SaveValuesSelectionAndPad(b);
    // The copy comes from the hidden model rather than the display, captions included: cell 1 goes
    // to 442 and cell 441 to 882.
    for (int k = 1; k <= 441; ++k) CopyAll(b.lblLum2(441 + k), b.lblLum2(k));
}

void lblBack_MouseDown(MainWindow& w) {
    Board& b = w.board;
    b.lblBack->backColor = ColourPressed;

    for (int k = 0; k <= 6; ++k) {
        CopyAll(b.lblValore(k), b.lblValoreC(k));
        b.lblTav(k).caption = b.lblTavC(k).caption;
        CopyColours(b.lblSfondo(k), b.lblValoreC(k));
    }

    // The marks of the greys 102..104 are left as they are.
    for (int n = 1; n <= 101; ++n) b.lblColore(n).borderStyle = 0;
    // Every entry that a restored lblTav names in 0..104 is marked again; a caption that is not
    // such a number marks nothing. The value and background borders are cleared so that only the
    // restored selections get one.
    for (int k = 0; k <= 6; ++k) {
        int entry = 0;
        if (CaptionNumber(b.lblTav(k), 0, 104, entry)) b.lblColore(entry).borderStyle = 1;
        b.lblValore(k).borderStyle = 0;
        b.lblSfondo(k).borderStyle = 0;
    }

    CopyAll(*b.lblValAttivo, b.lblCopia(1));
    b.lblNumAttivo->caption = b.lblCopia(2).caption;
    b.lblSfondoMem->caption = b.lblCopia(3).caption;
    b.lblSfondoAttivo->caption = b.lblCopia(4).caption;
    int selected = 0, background = 0;
    if (CaptionNumber(*b.lblValAttivo, 0, 6, selected)) b.lblValore(selected).borderStyle = 1;
    if (CaptionNumber(*b.lblSfondoAttivo, 0, 6, background)) b.lblSfondo(background).borderStyle = 1;

    // The model is restored first, then each display cell is painted from it.
    for (int k = 1; k <= 441; ++k) {
        Element& model = b.lblLum2(k);
        CopyAll(model, b.lblLum2(441 + k));
        PaintCell(w, k, model.backColor, model.foreColor, model.caption);
    }

    for (int k = 0; k <= 24; ++k) CopyColours(b.lblTotali(k), b.lblTotaliC(k));
}

void lblBack_MouseUp(MainWindow& w) { w.board.lblBack->backColor = ColourNormal; }

}  // namespace lumidaro
