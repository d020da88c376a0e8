#include "colour/colour.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateColourEngineElements(MainWindow& w) {
    ColourEngine& c = w.colour;
    w.tree.addArray(c.lblCambioCol, Kind::Label, "lblCambioCol", 0, 0, w.app.FraPannello(1));
    Element& d = c.lblCambioCol(0);
    d.caption = "D";
    d.toolTip = "colore Disegno attivo";
    d.left = 120;
    d.top = 6870;
    d.width = d.height = 255;
    d.borderStyle = 1;
    d.alignment = Align::Centre;
    d.backColor = ColourNormal;
    d.foreColor = 0x000000;
}

}  // namespace lumidaro
