/*
 * Builds the 25-swatch pad, its counters and the "Sy" key. A click on a swatch copies the selected
 * value's colours onto it and the selected value's number onto the matching lblTot counter. "Sy"
 * and "Frammenta" only switch their colour between selected and normal.
 */
#include "board/swatch_pad.h"

#include "app/main_window.h"
#include "board/board.h"

namespace lumidaro {

namespace {

// "Sy" and "Frammenta": on exactly at ColourSelected; any other colour, a
// loaded one included, counts as off.
void Toggle(Element& e) { e.backColor = e.backColor == ColourSelected ? ColourNormal : ColourSelected; }

}  // namespace

void CreateSwatchPadElements(MainWindow& w) {
    Board& b = w.board;
    ElementTree& t = w.tree;

    // Beyond the 2255 twips to which start-up narrows the left panel.
    t.addArray(b.lblTotali, Kind::Label, "lblTotali", 0, 24, w.app.FraPannello(0));
    for (int i = 0; i <= 24; ++i) {
        Element& e = b.lblTotali(i);
        e.caption = std::to_string(i);
        // Five swatches per row: i = 7 lies at column 2, row 1, so x = 7140 + 720 = 7860 and y =
        // 7605 + 330 = 7935.
        e.place(7140.0f + 360.0f * static_cast<float>(i % 5), 7605.0f + 330.0f * static_cast<float>(i / 5), 255,
                255);
        e.alignment = Align::Centre;
        e.backColor = 0x00C0C000;
        e.foreColor = 0x000000;
        // i is captured by value, so each swatch reports its own index.
        e.onClick = [&w, i](const MouseArgs&) { lblTotali_Click(w, i); };
    }
    t.addArray(b.lblTot, Kind::Label, "lblTot", 0, 24, *w.app.Frame6);
    for (int i = 0; i <= 24; ++i) b.lblTot(i).caption = "0";

    b.lblSyncro = &t.add(Kind::Label, "lblSyncro", w.app.FraPannello(0));
    Element& sy = *b.lblSyncro;
    PlaceKey(sy, "Sy", 1890, 985, 255, 255);
    sy.onClick = [&w](const MouseArgs&) { lblSyncro_Click(w); };
}

void lblTotali_Click(MainWindow& w, int index) {
    Board& b = w.board;
    if (!b.lblTotali.contains(index)) return;
    CopyColours(b.lblTotali(index), *b.lblValAttivo);
    b.lblTot(index).caption = b.lblNumAttivo->caption;
}

void lblSyncro_Click(MainWindow& w) { Toggle(*w.board.lblSyncro); }

void lblSquareOpz_Click(MainWindow& w) {
    // When the "Frammenta" element is absent, the click does nothing.
    if (w.transform.lblSquareOpz) Toggle(*w.transform.lblSquareOpz);
}

}  // namespace lumidaro
