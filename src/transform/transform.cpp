#include "transform/transform.h"

#include "app/main_window.h"
#include "board/swatch_pad.h"

namespace lumidaro {

void CreateTransformElements(MainWindow& w) {
    Transform& tr = w.transform;
    ElementTree& t = w.tree;

    t.addArray(tr.FraTransf, Kind::Frame, "FraTransf", 1, 12, w.app.FraPannello(0));
    for (int i = 1; i <= 12; ++i) {
        Element& f = tr.FraTransf(i);
        f.width = 2040;
        f.height = 855;
        f.backColor = 0xC0E0FF;
        f.visible = i == 1;
    }

    Element& frag = t.add(Kind::Label, "lblSquareOpz", tr.FraTransf(8));
    PlaceKey(frag, "Frammenta", 120, 285, 1095, 255);
    frag.toolTip = "Frammenta quadrati";
    frag.onClick = [&w](const MouseArgs&) { lblSquareOpz_Click(w); };
    tr.lblSquareOpz = &frag;
}

}  // namespace lumidaro
