#include "colour/colour.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateColourEngineElements(MainWindow& w) {
    ColourEngine& c = w.colour;
    w.tree.addArray(c.lblCambioCol, Kind::Label, "lblCambioCol", 0, 0, w.app.FraPannello(1));
    Element& d = c.lblCambioCol(0);
    PlaceKey(d, "D", 120, 6870, 255, 255);
    d.toolTip = "colore Disegno attivo";
}

}  // namespace lumidaro
