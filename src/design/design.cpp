// The elements of the design generator and its tools, at their design
// values and places. The tools' buttons lie in frames the window never shows
// or beyond the left panel's visible width, as do their state labels.
#include "design/design.h"

#include <cstddef>

#include "app/main_window.h"

namespace lumidaro {

namespace {

// One key's design; SetUpKeys gives every key the height 255, so only left, top and width vary. A
// null parent leaves the key in the frame its array was created in.
struct KeyDesign {
    const char* caption;
    Colour colour;
    Element* parent;  // null: the drawing panel (the right panel)
    float left, top, width;
    bool shown;
    const char* toolTip;
};

using KeyHandler = void (*)(MainWindow&, int);

// Gives each key of an array, 0 up, its design (a key with a parent of its
// own moves there) and its press and release handlers.
template <std::size_t N>
void SetUpKeys(MainWindow& w, ElementArray& keys, const KeyDesign (&design)[N], KeyHandler down,
               KeyHandler up) {
    // i is captured by value in both handlers, so each key reports its own index to the shared
    // down and up handlers. keys(i) must exist for every i in 0..N-1, so each array's created
    // range has to match its design table.
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const KeyDesign& k = design[i];
        Element& e = keys(i);
        // The key is reparented before it is placed, so it ends up in the given parent at the
        // listed place.
        if (k.parent) w.tree.reparent(e, *k.parent);
        StyleKey(e, k.caption, k.colour);
        e.place(k.left, k.top, k.width, 255);
        e.visible = k.shown;
        e.toolTip = k.toolTip;
        // The handlers hold a reference to the window, which must outlive the keys.
        e.onMouseDown = [&w, i, down](const MouseArgs&) { down(w, i); };
        e.onMouseUp = [&w, i, up](const MouseArgs&) { up(w, i); };
    }
}

void CreateDrawingPanel(MainWindow& w) {
    Design& d = w.design;
    ElementTree& t = w.tree;
    Element& right = w.app.FraPannello(1);
    t.addArray(d.lblComCol, Kind::Label, "lblComCol", 0, 8, right);
    // Nine designs for the indices 0..8 created just above. Key 1 moves to the left panel and
    // starts hidden, as does key 5.
    const KeyDesign keys[9] = {
        {"L", ColourNormal, nullptr, 445, 4095, 255, true, "Linee delle caselle"},
        {"N", ColourNormal, &w.app.FraPannello(0), 6720, 6750, 255, false, "Numeri delle caselle"},
        {"2", ColourNormal, nullptr, 105, 4095, 255, true, "Spessore contorno schema"},
        {"Disegno", ColourNormal, nullptr, 770, 4095, 735, true, "Utilizzo Gamma colori"},
        {"R", ColourNormal, nullptr, 1575, 4095, 570, true, "Disegna rettangoli"},
        {"1", ColourNormal, nullptr, 2640, 4095, 255, false, ""},
        {"Crea", ColourNormal, nullptr, 735, 4440, 735, true, "Nuovo disegno"},
        {"Canc.", ColourSelected, nullptr, 120, 4440, 555, true, "Cancella"},
        {"Modif.", ColourNormal, nullptr, 1575, 4440, 555, true, "Modifica Palette"},
    };
    SetUpKeys(w, d.lblComCol, keys, lblComCol_MouseDown, lblComCol_MouseUp);
    ShowHeading(w, 4, "Strumenti disegno", 0, 3720, 2205);

    d.ShpContour = &t.add(Kind::Shape, "ShpContour", t.window());
    d.ShpContour->place(2625, 725, 10110, 10095);
    // The contour key's starting caption "2" matches this width. A first press of that key steps
    // it to 3.
    d.ShpContour->borderWidth = 2;  // the width the contour key's "2" stands for
    d.ShpContour->borderColor = 0x000000;

    // ShpRettangolo starts hidden; the rectangle key (4) shows it while that key is switched on.
    d.ShpRettangolo = &t.add(Kind::Shape, "ShpRettangolo", t.window());
    d.ShpRettangolo->place(3120, 1200, 4335, 4335);
    d.ShpRettangolo->borderWidth = 2;
    d.ShpRettangolo->borderColor = 0x000000;
    d.ShpRettangolo->visible = false;
}

// The generator keys lblCrea 0..11 live in the first transform frame. Keys 8, 9 and 10 move to the
// left panel and, like key 7, start hidden.
void CreateGeneratorKeys(MainWindow& w) {
    Design& d = w.design;
    ElementTree& t = w.tree;
    Element& frame = w.transform.FraTransf(1);
    Element& left = w.app.FraPannello(0);
    t.addArray(d.lblCrea, Kind::Label, "lblCrea", 0, 11, frame);
    // Twelve designs for the indices 0..11 created just above.
    const KeyDesign keys[12] = {
        {"0", ColourPressed, nullptr, 3840, 120, 255, true, ""},
        {"10", ColourNormal, nullptr, 525, 120, 255, true, "N° Rettangoli Quadro"},
        {"10", ColourNormal, nullptr, 525, 495, 255, true, "N° Rettangoli Random aggiuntivi"},
        {"0", ColourNormal, nullptr, 1155, 120, 255, true, "N° Pixel Croce centrale"},
        {"0", ColourNormal, nullptr, 1155, 495, 255, true, "N° Pixel Random Croce aggiuntivi"},
        {"0", ColourNormal, nullptr, 1470, 120, 255, true, "N° Pixel Cornice"},
        {"0", ColourNormal, nullptr, 1470, 495, 255, true, "N° Pixel Random Cornice  aggiuntivi"},
        {"R", ColourNormal, nullptr, 1890, 0, 255, false, "Numero colori Palette"},
        {"M", ColourSelected, &left, 1050, 0, 255, false, "Modifica i colori"},
        {"10", ColourNormal, &left, 8505, 4725, 255, false, "N° Rettangoli Quadro"},
        {"X", ColourSelected, &left, 10335, 1050, 255, false, "Cancella Tutto"},
        {"5", ColourNormal, nullptr, 840, 300, 255, true, "N° Pixel Singoli Quadro"},
    };
    SetUpKeys(w, d.lblCrea, keys, lblCrea_MouseDown, lblCrea_MouseUp);
    // The repeat timer's tick is wired here; Design's constructor has already given it its
    // interval of 100.
    d.TmrCrea.onTick = [&w] { TmrCrea_Timer(w); };

    // The row labels: base counts above, bounds of the random extras below.
    const struct {
        int index;
        const char* caption;
        float left, top;
    } rows[2] = {{14, "m:", 105, 140}, {15, "+R:", 135, 525}};
    for (const auto& r : rows) {
        Element& e = w.app.lblScritteVarie(r.index);
        t.reparent(e, frame);
        e.place(r.left, r.top, 330, 225);
        e.caption = r.caption;
        e.foreColor = 0x000000;
        e.visible = true;
    }
}

// Every button is 375 high. The click handler captures the window by reference and the click
// function by value.
Element& Button(MainWindow& w, const char* name, const char* caption, Element& parent, float left,
                float top, float width, void (*click)(MainWindow&)) {
    Element& e = w.tree.add(Kind::Button, name, parent);
    e.caption = caption;
    e.place(left, top, width, 375);
    e.onClick = [&w, click](const MouseArgs&) { click(w); };
    return e;
}

// State labels are 375 by 255, black on white. Visibility is left to the caller.
Element& StateLabel(MainWindow& w, const char* name, Element& parent, const char* caption, float left,
                    float top) {
    Element& e = w.tree.add(Kind::Label, name, parent);
    e.caption = caption;
    e.backColor = 0xFFFFFF;
    e.foreColor = 0x000000;
    e.place(left, top, 375, 255);
    return e;
}

void CreateTools(MainWindow& w) {
    Design& d = w.design;
    ElementTree& t = w.tree;

    Element& decoFrame = w.transform.FraTransf(6);
    d.cmdDecora = &Button(w, "cmdDecora", "cmdDecora", decoFrame, 105, 120, 1215, cmdDecora_Click);
    // lblDeco has the single index 0. Decora later overwrites its caption and colours with the
    // value it draws.
    t.addArray(d.lblDeco, Kind::Label, "lblDeco", 0, 0, decoFrame);
    Element& deco = d.lblDeco(0);
    StyleKey(deco, "6", 0xFF0000);
    deco.foreColor = 0xFFFFFF;
    deco.place(1440, 180, 255, 255);

    Element& holder = *w.app.Frame2;
    d.cmdCambiaColCaselle =
        &Button(w, "cmdCambiaColCaselle", "Cambia Col Caselle", holder, 120, 120, 1695, cmdCambiaColCaselle_Click);
    d.cmdColoreRnd = &Button(w, "cmdColoreRnd", "Colore Rnd", holder, 120, 540, 1695, cmdColoreRnd_Click);
    d.lblScelto = &StateLabel(w, "lblScelto", holder, "", 1920, 120);
    d.lblCasRnd = &StateLabel(w, "lblCasRnd", holder, "", 1920, 540);
    d.lblNumCambioCas = &StateLabel(w, "lblNumCambioCas", holder, "1", 2400, 540);
    // lblColR2 holds indices 1..8 in one row 300 apart. For example, k = 8 lands at left 120 + 300
    // * 7 = 2220.
    t.addArray(d.lblColR2, Kind::Label, "lblColR2", 1, 8, holder);
    for (int k = 1; k <= 8; ++k) {
        Element& e = d.lblColR2(k);
        e.backColor = 0xFFFFFF;
        e.foreColor = 0x000000;
        e.place(120 + 300.0f * static_cast<float>(k - 1), 960, 255, 255);
    }
    // Label 8 holds the colour list's count, which starts at 0.
    d.lblColR2(8).caption = "0";

    Element& left = w.app.FraPannello(0);
    d.cmdDisegnaRettangoli2 = &Button(w, "cmdDisegnaRettangoli2", "Crea Disegno 2", left, 5775, 9270, 1575,
                                      cmdDisegnaRettangoli2_Click);
    d.lblProva1 = &StateLabel(w, "lblProva1", left, "", 7440, 9270);
    d.lblProva2 = &StateLabel(w, "lblProva2", left, "", 7920, 9270);
    // The display check's two result labels start hidden.
    d.lblProva1->visible = d.lblProva2->visible = false;
}

}  // namespace

// Each step only reads frames made elsewhere (the panels, the transform frames, Frame2), so these
// three steps do not depend on one another's order. Those frames must already exist when this
// runs.
void CreateDesignElements(MainWindow& w) {
    CreateDrawingPanel(w);
    CreateGeneratorKeys(w);
    CreateTools(w);
}

}  // namespace lumidaro
