#include "design/design.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateDesignElements(MainWindow& w) {
    Design& d = w.design;
    ElementTree& t = w.tree;
    Element& form = t.window();

    d.ShpContour = &t.add(Kind::Shape, "ShpContour", form);
    Element& contour = *d.ShpContour;
    contour.left = 2625;
    contour.top = 725;
    contour.width = 10110;
    contour.height = 10095;
    contour.borderWidth = 2;
    contour.borderColor = 0x000000;

    d.ShpRettangolo = &t.add(Kind::Shape, "ShpRettangolo", form);
    Element& rect = *d.ShpRettangolo;
    rect.left = 3120;
    rect.top = 1200;
    rect.width = rect.height = 4335;
    rect.borderWidth = 2;
    rect.borderColor = 0x000000;
    rect.visible = false;

    t.addArray(d.lblComCol, Kind::Label, "lblComCol", 0, 8, w.app.FraPannello(1));
    static const char* captions[9] = {"L", "N", "2", "Disegno", "R", "1", "", "", ""};
    for (int i = 0; i <= 8; ++i) {
        Element& e = d.lblComCol(i);
        e.caption = captions[i];
        e.backColor = ColourNormal;
        e.foreColor = 0x000000;
        e.alignment = Align::Centre;
        e.borderStyle = 1;
        e.width = e.height = 255;
        e.visible = false;  // placed by the drawing panel
    }
    d.lblComCol(3).toolTip = "Utilizzo Gamma colori";
    d.lblComCol(4).toolTip = "Disegna rettangoli";
}

}  // namespace lumidaro
