/*
 * Builds the main window's own elements in its element tree and wires their events to handler
 * functions. It also defines how MainWindow is constructed and how it creates its information
 * window on demand. CreateAppElements lays out the three panels, the hidden holder frames, the
 * titles and engine headings, the speed rows with their repeat timers, the engine switches, Go,
 * Hide and hidden helper labels. Every handler lambda captures the window by reference, and array
 * handlers also capture their index. The constructor then runs each module's Create function in a
 * fixed order, starting with this one.
 */
#include "app/app.h"

#include "app/info_window.h"
#include "app/main_window.h"
#include "app/run_control.h"
#include "app/speed.h"

namespace lumidaro {

namespace {

// Shared background of the three FraPannello panels.
constexpr Colour kPanelColour = 0xD7F7FD;

// Adds an invisible 8000 by 8000 frame directly under the window and returns it, so the caller can
// store its address in App.
Element& Holder(ElementTree& t, const char* name) {
    Element& e = t.add(Kind::Frame, name, t.window());
    e.visible = false;
    e.width = 8000;
    e.height = 8000;
    return e;
}

}  // namespace

// Height is always 330. Only the caption, position and visibility are set here; bold, centred
// black text comes from CreateAppElements.
void ShowHeading(MainWindow& w, int index, const char* caption, float left, float top, float width) {
    Element& heading = w.app.lblScritta(index);
    heading.caption = caption;
    heading.place(left, top, width, 330);
    heading.visible = true;
}

void CreateAppElements(MainWindow& w) {
    App& a = w.app;
    ElementTree& t = w.tree;
    Element& form = t.window();
    form.backColor = 0x000000;

    // Indices 0 to 2 all get the same panel colour, and only the sequencer table (2) starts
    // hidden.
    t.addArray(a.FraPannello, Kind::Frame, "FraPannello", 0, 2, form);
    struct Geometry {
        float left, top, width, height;
    };
    const Geometry panels[3] = {
        {210, 240, 8760, 11055}, {12915, 315, 2255, 11055}, {2730, 840, 2255, 9855}};
    for (int i = 0; i <= 2; ++i) {
        Element& p = a.FraPannello(i);
        p.left = panels[i].left;
        p.top = panels[i].top;
        p.width = panels[i].width;
        p.height = panels[i].height;
        p.backColor = kPanelColour;
    }
    a.FraPannello(2).visible = false;

    a.Frame2 = &Holder(t, "Frame2");
    a.FraLum2 = &Holder(t, "FraLum2");
    a.Frame4 = &Holder(t, "Frame4");
    a.Frame6 = &Holder(t, "Frame6");
    a.FraRandom = &Holder(t, "FraRandom");

    // Indices 0 to 20 all start hidden. placeText below shows only titles 7 to 9 and the five
    // engine headings.
    t.addArray(a.lblScritteVarie, Kind::Label, "lblScritteVarie", 0, 20, form);
    for (int i = 0; i <= 20; ++i) {
        Element& e = a.lblScritteVarie(i);
        e.transparent = true;
        e.visible = false;  // each panel places and shows its own texts
    }
    // Indices 0 to 6 live in the right panel and stay hidden until ShowHeading places them.
    t.addArray(a.lblScritta, Kind::Label, "lblScritta", 0, 6, a.FraPannello(1));
    for (Element* e : a.lblScritta) {
        e->transparent = true;
        e->fontBold = true;
        e->foreColor = 0x000000;
        e->alignment = Align::Centre;
        e->visible = false;
    }
    struct Title {
        int index;
        float left, top, width, height;
        const char* caption;
        float size;
        Align align;
    };
    const Title titles[3] = {
        {7, 2625, 120, 10095, 495, "Lumidaro - caleidoscopio elettronico", 15.75f, Align::Centre},
        {8, 2625, 11025, 2775, 375, "Un clic sulla finestra: pannelli", 9.75f, Align::Left},
        {9, 8610, 11025, 4095, 375, "", 9.75f, Align::Right},
    };
    // Moves the text into container only when it is not already there, then sets its geometry,
    // caption, size, bold, alignment and colour, and shows it.
    auto placeText = [&](const Title& ti, Element& container, Colour colour) {
        Element& e = a.lblScritteVarie(ti.index);
        if (e.parent != &container) t.reparent(e, container);
        e.place(ti.left, ti.top, ti.width, ti.height);
        e.caption = ti.caption;
        e.fontSize = ti.size;
        e.fontBold = true;
        e.alignment = ti.align;
        e.foreColor = colour;
        e.visible = true;
    };
    // The titles go in white directly on the window, and title 9 starts with an empty caption.
    for (const Title& ti : titles) placeText(ti, form, 0xFFFFFF);

    // Engine headings in the left panel.
    const Title headings[5] = {
        {2, 105, 120, 1935, 255, "A -Timer Shift", 8.25f, Align::Left},
        {1, 105, 2050, 1935, 255, "B - Timer Transform", 8.25f, Align::Left},
        {5, 120, 4725, 1980, 255, "C - Timer Frame", 8.25f, Align::Left},
        {3, 105, 6300, 1935, 255, "D - Timer Break", 8.25f, Align::Left},
        {11, 105, 9270, 2040, 255, "E - Timer Sequencer", 8.25f, Align::Left},
    };
    // The engine headings go in black into the left panel, out of the window they were created
    // under.
    for (const Title& ti : headings) placeText(ti, a.FraPannello(0), 0x000000);

    Element& left = a.FraPannello(0);

    // The speed rows of engines A, B and C: "-", display, "+", and the
    // engine's switch in front of them.
    t.addArray(a.lblMenoTmr, Kind::Label, "lblMenoTmr", 1, 3, left);
    t.addArray(a.lblVelo, Kind::Label, "lblVelo", 1, 3, left);
    t.addArray(a.lblPiùTmr, Kind::Label, "lblPiùTmr", 1, 3, left);
    struct SpeedRow {
        float keyTop, displayTop, displayWidth;
        const char* speed;
    };
    // Row 0 is empty so that r matches the 1-based arrays. For example, row 2 (engine B) puts its
    // keys at top 4170 and its 1000 ms display ten twips lower, at 4180.
    const SpeedRow rows[4] = {{}, {1575, 1585, 615, "500"}, {4170, 4180, 615, "1000"}, {5835, 5865, 600, "80"}};
    for (int r = 1; r <= 3; ++r) {
        StyleKey(a.lblVelo(r), rows[r].speed, ColourNormal);
        a.lblVelo(r).place(720, rows[r].displayTop, rows[r].displayWidth, 255);
        StyleKey(a.lblMenoTmr(r), "-", ColourButtonFace);
        StyleKey(a.lblPiùTmr(r), "+", ColourButtonFace);
        a.lblMenoTmr(r).place(480, rows[r].keyTop, 255, 255);
        a.lblPiùTmr(r).place(1320, rows[r].keyTop, 255, 255);
        for (Element* k : {&a.lblMenoTmr(r), &a.lblPiùTmr(r)}) {
            k->fontSize = 9.75f;
            k->fontBold = true;
        }
        // Press and release are wired separately for each row r, so the handlers can tell a held
        // key from a click.
        a.lblMenoTmr(r).onMouseDown = [&w, r](const MouseArgs&) { lblMenoTmr_MouseDown(w, r); };
        a.lblMenoTmr(r).onMouseUp = [&w, r](const MouseArgs&) { lblMenoTmr_MouseUp(w, r); };
        a.lblPiùTmr(r).onMouseDown = [&w, r](const MouseArgs&) { lblPiùTmr_MouseDown(w, r); };
        a.lblPiùTmr(r).onMouseUp = [&w, r](const MouseArgs&) { lblPiùTmr_MouseUp(w, r); };
    }
    // The row of the last speed key starts as "2", and the label stays hidden.
    a.lblIndexTmr = &t.add(Kind::Label, "lblIndexTmr", form);
    a.lblIndexTmr->caption = "2";
    a.lblIndexTmr->visible = false;
    // Each repeat timer's tick calls its handler on this window; the four timers all start with 70
    // from App's constructor.
    a.TmrVeloMeno.onTick = [&w] { TmrVeloMeno_Timer(w); };
    a.TmrVeloPiù.onTick = [&w] { TmrVeloPiù_Timer(w); };
    a.TmrScorriMeno.onTick = [&w] { TmrScorriMeno_Timer(w); };
    a.TmrScorriPiù.onTick = [&w] { TmrScorriPiù_Timer(w); };

    // Engine switches: 1..3 in their speed rows, 4 beside the "Break" key,
    // 5 in the sequencer's row, 0 in engine F's row of the right panel.
    t.addArray(a.cmdOnOff, Kind::Button, "cmdOnOff", 0, 5, left);
    // Switch 0 belongs to engine F in the right panel, so it is moved there after the array is
    // created under the left panel.
    t.reparent(a.cmdOnOff(0), a.FraPannello(1));
    const float switchPlace[6][2] = {{210, 8085}, {105, 1575}, {105, 4170},
                                     {105, 5835}, {105, 8715}, {105, 10080}};
    for (int k = 0; k <= 5; ++k) {
        Element& e = a.cmdOnOff(k);
        // Only engine A's switch (1) starts on; every other switch starts with the button face.
        e.backColor = k == 1 ? ColourRunning : ColourButtonFace;
        e.place(switchPlace[k][0], switchPlace[k][1], 255, 255);
        e.onClick = [&w, k](const MouseArgs&) { cmdOnOff_Click(w, k); };
    }

    a.cmdGoTimer = &t.add(Kind::Button, "cmdGoTimer", left);
    Element& go = *a.cmdGoTimer;
    go.caption = "Go";
    go.backColor = ColourButtonFace;
    go.fontSize = 9.75f;
    go.fontBold = true;
    go.place(840, 10650, 615, 315);
    go.onClick = [&w](const MouseArgs&) { cmdGoTimer_Click(w); };

    a.lblHide = &t.add(Kind::Label, "lblHide", left);
    Element& hide = *a.lblHide;
    StyleKey(hide, "Hide", ColourSelected);
    hide.place(1560, 10680, 585, 255);
    hide.onClick = [&w](const MouseArgs&) { lblHide_Click(w); };

    a.Label3 = &t.add(Kind::Label, "Label3", form);
    a.Label3->caption = "Mostra Lum2";
    a.Label3->visible = false;
    a.Label3->onClick = [&w](const MouseArgs&) { Label3_Click(w); };
    a.Label7 = &t.add(Kind::Label, "Label7", form);
    a.Label7->caption = "FraRandom";
    a.Label7->visible = false;
    a.Label7->onClick = [&w](const MouseArgs&) { Label7_Click(w); };

    // Clicks and key presses on the form itself go to Form_Click and Form_KeyDown.
    w.onFormClick = [&w] { Form_Click(w); };
    w.onFormKeyDown = [&w] { Form_KeyDown(w); };

    a.lblDir = &t.add(Kind::Label, "lblDir", form);
    a.lblDir->visible = false;
    a.lblAvvertimento = &t.add(Kind::Label, "lblAvvertimento", form);
    a.lblAvvertimento->visible = false;
    // This text is appended to the note shown in the information window at exit.
    a.lblAvvertimento->caption = "...alla prossima!";
}

MainWindow::MainWindow(Platform& p, Scheduler& s)
    : platform(p), scheduler(s), app(s), board(s), design(s), shift(s), transform(s), colour(s), breaks(s),
      sequencer(s), memory(s) {
    // App's elements come first, because the panels and lblScritta headings that other modules use
    // through ShowHeading exist only after this call.
    CreateAppElements(*this);
    CreateBoardElements(*this);
    CreateShiftElements(*this);
    CreateTransformElements(*this);
    CreateDesignElements(*this);  // its keys lie in the transform modes' frames
    CreateColourEngineElements(*this);
    CreateBreaksElements(*this);
    CreateSequencerElements(*this);
    CreateMemoryElements(*this);
}

MainWindow::~MainWindow() = default;

// The window is created and loaded on the first request only. Later calls return the same
// instance, which MainWindow owns.
InfoWindow& MainWindow::infoWindow() {
    if (!info) {
        info = std::make_unique<InfoWindow>(*this);
        info->Form_Load();
    }
    return *info;
}

}  // namespace lumidaro
