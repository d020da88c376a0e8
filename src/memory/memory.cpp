// The memory panel's elements at their design values, and its wiring.
#include "memory/memory.h"

#include "app/main_window.h"

namespace lumidaro {

namespace {

// Builds the per-slot records the panel reads and writes: a slot's caption is its memory name and
// its back colour its state. ShowMemoryDecade copies those colours onto the ten digit keys.
void CreateSlotStates(MainWindow& w) {
    Memory& m = w.memory;
    // Kept out of view beside the step table, where nothing shows them.
    w.tree.addArray(m.lblComb, Kind::Label, "lblComb", 0, 106, w.app.FraPannello(2));
    for (Element* e : m.lblComb) {
        e->backColor = ColourNormal;
        e->visible = false;
    }
    // The default (100) and presets (101..105) start named and stored, while every numbered slot
    // keeps ColourNormal, which DigitKey treats as empty. For p = 2 the caption is "Preset C".
    m.lblComb(100).caption = "Default";
    for (int p = 0; p <= 4; ++p) {
        m.lblComb(101 + p).caption = std::string("Preset ") + static_cast<char>('A' + p);
        m.lblComb(101 + p).backColor = ColourStored;
    }
}

// Must run after FraMemoria exists: the prompt label is moved into it and the text box and both
// keys are created inside it, so hiding the frame hides the whole entry.
void CreateNameEntry(MainWindow& w) {
    Memory& m = w.memory;
    ElementTree& t = w.tree;
    Element& prompt = w.app.lblScritteVarie(20);
    t.reparent(prompt, *m.FraMemoria);
    prompt.caption = "Digita il nome della memoria che salvi e poi premi Ok";
    prompt.place(105, 105, 1800, 750);
    prompt.foreColor = 0x000000;
    prompt.visible = true;

    m.TxtNomeMemoria = &t.add(Kind::TextBox, "TxtNomeMemoria", *m.FraMemoria);
    m.TxtNomeMemoria->place(105, 840, 1800, 330);
    m.TxtNomeMemoria->backColor = ColourNormal;
    m.TxtNomeMemoria->foreColor = 0x000000;
    m.TxtNomeMemoria->borderStyle = 1;
    m.TxtNomeMemoria->onKeyPress = [&w](int key) { TxtNomeMemoria_KeyPress(w, key); };

    t.addArray(m.lblSalvaComb, Kind::Label, "lblSalvaComb", 0, 1, *m.FraMemoria);
    PlaceKey(m.lblSalvaComb(0), "Ok", 105, 1260, 855, 330);
    PlaceKey(m.lblSalvaComb(1), "Annulla", 1050, 1260, 855, 330);
    // i is captured by value, so key 0 reaches Ok and key 1 Annulla in lblSalvaComb_Click. w is
    // captured by reference and must outlive the elements.
    for (int i = 0; i <= 1; ++i)
        m.lblSalvaComb(i).onClick = [&w, i](const MouseArgs&) { lblSalvaComb_Click(w, i); };
}

void WireKeys(MainWindow& w) {
    Memory& m = w.memory;
    // Index 10 is wired too, but it is hidden and HitTest skips hidden elements, so it takes no
    // click.
    for (int i = 0; i <= 15; ++i) m.lblSave(i).onClick = [&w, i](const MouseArgs&) { lblSave_Click(w, i); };
    for (int i = 0; i <= 2; ++i) {
        m.lblMemo(i).onMouseDown = [&w, i](const MouseArgs&) { lblMemo_MouseDown(w, i); };
        m.lblMemo(i).onMouseUp = [&w, i](const MouseArgs&) { lblMemo_MouseUp(w, i); };
        m.lblComandiVari(i).onClick = [&w, i](const MouseArgs&) { lblComandiVari_Click(w, i); };
    }
    m.TmrScorriMemo.onTick = [&w] { TmrScorriMemo_Timer(w); };
    m.lblCanc->onClick = [&w](const MouseArgs&) { lblCanc_Click(w); };
}

}  // namespace

void CreateMemoryElements(MainWindow& w) {
    Memory& m = w.memory;
    ElementTree& t = w.tree;
    Element& right = w.app.FraPannello(1);
    // Five key columns, 420 twips apart. Digit key d takes column d % 5, so d = 7 lands at x 945
    // in the lower row (y 9870).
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
        // p = 13 gets caption "C" and column 945 in the top row.
        StyleKey(m.lblSave(p), std::string(1, static_cast<char>('A' + p - 11)), ColourStored);
        m.lblSave(p).place(columns[p - 11], 9240, 330, 255);
    }
    // The hidden key holds no slot: lblSave_Click writes each clicked key's index into its
    // caption, and the name entry reads it back as a digit 0..9.
    m.lblSave(10).caption = "9";
    m.lblSave(10).visible = false;

    t.addArray(m.lblMemo, Kind::Label, "lblMemo", 0, 2, right);
    // Decade() reads this caption as 0..9, so the digit keys start on slots 0..9.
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
    // Load stays hidden in the same rectangle as lblCanc, so only Canc is drawn and clicked there.
    m.lblComandiVari(0).visible = false;

    m.FraMemoria = &t.add(Kind::Frame, "FraMemoria", right);
    m.FraMemoria->backColor = ColourNormal;
    m.FraMemoria->visible = false;
    m.FraMemoria->place(105, 5880, 2040, 1695);

    ShowHeading(w, 5, "Memorie", 105, 8600, 2040);

    // The order matters: the name entry needs FraMemoria, and WireKeys needs lblCanc and the
    // arrays made above.
    CreateNameEntry(w);
    CreateSlotStates(w);
    WireKeys(w);
}

}  // namespace lumidaro
