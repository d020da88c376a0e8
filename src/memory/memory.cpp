#include "memory/memory.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateMemoryElements(MainWindow& w) {
    Memory& m = w.memory;
    ElementTree& t = w.tree;
    Element& right = w.app.FraPannello(1);
    const float columns[5] = {105, 525, 945, 1365, 1785};

    m.lblNomefile = &t.add(Kind::Label, "lblNomefile", right);
    m.lblNomefile->caption = "Default";
    m.lblNomefile->transparent = true;
    m.lblNomefile->foreColor = 0x000000;
    m.lblNomefile->place(105, 8860, 2010, 300);

    t.addArray(m.lblSave, Kind::Label, "lblSave", 0, 15, right);
    for (int d = 0; d <= 9; ++d) {
        StyleKey(m.lblSave(d), std::to_string(d), ColourNormal);
        m.lblSave(d).place(columns[d % 5], d < 5 ? 9555 : 9870, 330, 255);
    }
    for (int p = 11; p <= 15; ++p) {
        StyleKey(m.lblSave(p), std::string(1, static_cast<char>('A' + p - 11)), ColourStored);
        m.lblSave(p).place(columns[p - 11], 9240, 330, 255);
    }
    m.lblSave(10).caption = "9";
    m.lblSave(10).visible = false;

    t.addArray(m.lblMemo, Kind::Label, "lblMemo", 0, 2, right);
    m.lblMemo(0).caption = "0";
    m.lblMemo(0).transparent = true;
    m.lblMemo(0).foreColor = 0x000000;
    m.lblMemo(0).alignment = Align::Centre;
    m.lblMemo(0).place(420, 10315, 570, 255);
    StyleKey(m.lblMemo(1), "-", ColourButtonFace);
    StyleKey(m.lblMemo(2), "+", ColourButtonFace);
    m.lblMemo(1).place(210, 10290, 255, 255);
    m.lblMemo(2).place(945, 10290, 255, 255);

    m.lblSelez = &t.add(Kind::Label, "lblSelez", right);
    m.lblSelez->caption = "A";
    m.lblSelez->transparent = true;
    m.lblSelez->foreColor = 0x000000;
    m.lblSelez->place(1365, 10290, 750, 255);

    m.lblCanc = &t.add(Kind::Label, "lblCanc", right);
    StyleKey(*m.lblCanc, "Canc", ColourNormal);
    m.lblCanc->place(105, 10680, 615, 255);

    t.addArray(m.lblComandiVari, Kind::Label, "lblComandiVari", 0, 2, right);
    const char* commands[3] = {"Load", "Save", "Esc"};
    for (int i = 0; i <= 2; ++i) {
        StyleKey(m.lblComandiVari(i), commands[i], ColourNormal);
        m.lblComandiVari(i).place(105 + 705.0f * static_cast<float>(i), 10680, 615, 255);
    }
    m.lblComandiVari(0).visible = false;

    m.FraMemoria = &t.add(Kind::Frame, "FraMemoria", right);
    m.FraMemoria->backColor = ColourNormal;
    m.FraMemoria->visible = false;
    m.FraMemoria->place(105, 8505, 2040, 1695);
}

}  // namespace lumidaro
