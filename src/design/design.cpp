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

    // The keys the board needs: grid lines, the rectangle tool, the numbers
    // switch (never shown, in the left panel beyond its visible width) and
    // the rectangle's first corner (beyond the right panel's visible width).
    Element& grid = d.lblComCol(0);
    grid.toolTip = "Linee delle caselle";
    grid.left = 445;
    grid.top = 4095;
    grid.visible = true;
    Element& rectangle = d.lblComCol(4);
    rectangle.left = 1575;
    rectangle.top = 4095;
    rectangle.width = 570;
    rectangle.visible = true;
    Element& numbers = d.lblComCol(1);
    numbers.toolTip = "Numeri delle caselle";
    t.reparent(numbers, w.app.FraPannello(0));
    numbers.left = 6720;
    numbers.top = 6750;
    Element& corner = d.lblComCol(5);
    corner.left = 2640;
    corner.top = 4095;
    t.addArray(d.lblCrea, Kind::Label, "lblCrea", 0, 11, *w.app.FraLum2);

    for (int i = 0; i <= 8; ++i)
        d.lblComCol(i).onMouseDown = [&w, i](const MouseArgs&) { lblComCol_MouseDown(w, i); };
}

void lblComCol_MouseDown(MainWindow& w, int index) {
    Design& d = w.design;
    Board& b = w.board;
    if (!d.lblComCol.contains(index)) return;
    Element& key = d.lblComCol(index);
    switch (index) {
        case 0: {
            const bool on = key.backColor != ColourSelected;
            key.backColor = on ? ColourSelected : ColourNormal;
            for (int i = 1; i <= 441; ++i) b.lblLum(i).borderStyle = on ? 1 : 0;
            break;
        }
        case 1: {
            const bool on = key.backColor != ColourSelected;
            key.backColor = on ? ColourSelected : ColourNormal;
            b.lblVoceOpzioni(2).caption = on ? "Y" : "N";
            for (int i = 1; i <= 441; ++i) b.lblLum(i).caption = on ? b.lblLum2(i).caption : "";
            break;
        }
        case 4: {
            const bool on = key.backColor != ColourSelected;
            key.backColor = on ? ColourSelected : ColourNormal;
            key.caption = on ? "1" : "R";
            d.ShpRettangolo->visible = on;
            break;
        }
        default:
            break;
    }
}

// The generators come with the design generator's own work.
void CreaDisegno(MainWindow&) {}
void CreateHiddenDesign(MainWindow&) {}

}  // namespace lumidaro
