#include "colour/colour.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateColourEngineElements(MainWindow& w) {
    ColourEngine& c = w.colour;
    ElementTree& t = w.tree;
    Element& right = w.app.FraPannello(1);

    t.addArray(c.lblTmrRndCol, Kind::Label, "lblTmrRndCol", 0, 6, right);
    const char* captions[7] = {"1000", "-", "+", "0", "+", "", "1000"};
    for (int i = 0; i <= 6; ++i) {
        Element& e = c.lblTmrRndCol(i);
        StyleKey(e, captions[i], i == 1 || i == 2 ? ColourButtonFace : ColourNormal);
        e.visible = i <= 2;
        e.width = e.height = 255;
    }
    Element& base = c.lblTmrRndCol(0);
    base.borderStyle = 0;
    base.transparent = true;
    base.place(735, 8100, 765, 255);
    c.lblTmrRndCol(1).place(525, 8085, 255, 255);
    c.lblTmrRndCol(2).place(1470, 8085, 255, 255);
    c.lblTmrRndCol(1).fontBold = c.lblTmrRndCol(2).fontBold = true;
    c.lblTmrRndCol(3).toolTip = "Aggiunta secondi random";
    t.reparent(c.lblTmrRndCol(4), *w.app.FraLum2);

    t.addArray(c.lblIntCol, Kind::Label, "lblIntCol", 1, 13, *w.app.FraLum2);
    for (int k = 1; k <= 13; ++k) c.lblIntCol(k).caption = "0";

    t.addArray(c.lblCambioCol, Kind::Label, "lblCambioCol", 0, 11, w.app.FraPannello(1));
    for (int k = 1; k <= 11; ++k) c.lblCambioCol(k).visible = false;
    Element& d = c.lblCambioCol(0);
    PlaceKey(d, "D", 120, 6870, 255, 255);
    d.toolTip = "colore Disegno attivo";

    c.lblNSc = &t.add(Kind::Label, "lblNSc", right);
    PlaceKey(*c.lblNSc, "7", 1890, 7245, 255, 255);
    c.lblNSc->toolTip = "Numero Colori";

    t.addArray(c.lblCorniceOpzio, Kind::Label, "lblCorniceOpzio", 1, 2, w.app.FraPannello(0));
    for (int k = 1; k <= 2; ++k) {
        StyleKey(c.lblCorniceOpzio(k), "Out", ColourSelected);
        c.lblCorniceOpzio(k).visible = false;
    }
}

// The operations come with the colour engine's own work.
void lblCambioCol_Click(MainWindow&, int) {}

}  // namespace lumidaro
