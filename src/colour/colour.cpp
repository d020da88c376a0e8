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
        e.caption = captions[i];
        e.foreColor = 0x000000;
        e.alignment = Align::Centre;
        e.visible = i <= 2;
        e.width = e.height = 255;
    }
    Element& base = c.lblTmrRndCol(0);
    base.transparent = true;
    base.left = 735;
    base.top = 8100;
    base.width = 765;
    for (int i : {1, 2}) {
        Element& key = c.lblTmrRndCol(i);
        key.backColor = ColourButtonFace;
        key.borderStyle = 1;
        key.fontBold = true;
        key.top = 8085;
    }
    c.lblTmrRndCol(1).left = 525;
    c.lblTmrRndCol(2).left = 1470;
    c.lblTmrRndCol(3).backColor = ColourNormal;
    c.lblTmrRndCol(3).toolTip = "Aggiunta secondi random";
    t.reparent(c.lblTmrRndCol(4), *w.app.FraLum2);

    t.addArray(c.lblIntCol, Kind::Label, "lblIntCol", 1, 13, *w.app.FraLum2);
    for (int k = 1; k <= 13; ++k) c.lblIntCol(k).caption = "0";
}

}  // namespace lumidaro
