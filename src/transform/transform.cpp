#include "transform/transform.h"

#include "app/main_window.h"
#include "board/swatch_pad.h"

namespace lumidaro {

void CreateTransformElements(MainWindow& w) {
    Transform& x = w.transform;
    ElementTree& t = w.tree;
    Element& left = w.app.FraPannello(0);

    t.addArray(x.FraTransf, Kind::Frame, "FraTransf", 1, 12, left);
    for (int k = 1; k <= 12; ++k) {
        Element& f = x.FraTransf(k);
        f.backColor = 0xD7F7FD;
        f.place(105, 3150, 2040, 855);
        f.visible = k == 1;
    }
    x.FraTransf(3).backColor = 0xC0E0FF;

    t.addArray(x.lblTransf, Kind::Label, "lblTransf", 0, 12, left);
    const char* captions[13] = {"1", "1", "2", "3", "4", "5", "6", "6", "6", "3", "5", "11", "12"};
    const float keyLefts[7] = {0, 105, 462, 819, 1176, 1533, 1890};
    for (int k = 0; k <= 12; ++k) {
        Element& e = x.lblTransf(k);
        StyleKey(e, captions[k], ColourNormal);
        e.width = e.height = 255;
        if (k >= 1 && k <= 6) {
            e.place(keyLefts[k], 2730, 255, 255);
        } else {
            e.visible = false;
        }
        if (k >= 8) t.reparent(e, *w.app.FraLum2);
    }
    x.lblTransf(1).backColor = ColourSelected;

    t.addArray(x.lblInterv, Kind::Label, "lblInterv", 1, 12, t.window());
    const char* intervals[13] = {"", "1000", "200", "50", "100", "80", "200", "70", "100", "80", "80", "1000", "1000"};
    for (int k = 1; k <= 12; ++k) {
        x.lblInterv(k).caption = intervals[k];
        x.lblInterv(k).visible = false;
    }

    Element& frag = t.add(Kind::Label, "lblSquareOpz", x.FraTransf(8));
    PlaceKey(frag, "Frammenta", 120, 285, 1095, 255);
    frag.toolTip = "Frammenta quadrati";
    frag.onClick = [&w](const MouseArgs&) { lblSquareOpz_Click(w); };
    x.lblSquareOpz = &frag;
}

// The mode selection comes with the transform modes' own work.
void lblTransf_Click(MainWindow&, int) {}

}  // namespace lumidaro
