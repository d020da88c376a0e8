#include "app/app.h"

#include "app/info_window.h"
#include "app/main_window.h"

namespace lumidaro {

namespace {

constexpr Colour kPanelColour = 0xD7F7FD;

Element& Holder(ElementTree& t, const char* name) {
    Element& e = t.add(Kind::Frame, name, t.window());
    e.visible = false;
    e.width = 8000;
    e.height = 8000;
    return e;
}

}  // namespace

void CreateAppElements(MainWindow& w) {
    App& a = w.app;
    ElementTree& t = w.tree;
    Element& form = t.window();
    form.backColor = 0x000000;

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

    t.addArray(a.lblScritteVarie, Kind::Label, "lblScritteVarie", 0, 20, form);
    for (int i = 0; i <= 20; ++i) {
        Element& e = a.lblScritteVarie(i);
        e.transparent = true;
        e.visible = false;  // each panel places and shows its own texts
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
    for (const Title& ti : titles) {
        Element& e = a.lblScritteVarie(ti.index);
        e.left = ti.left;
        e.top = ti.top;
        e.width = ti.width;
        e.height = ti.height;
        e.caption = ti.caption;
        e.fontSize = ti.size;
        e.fontBold = true;
        e.alignment = ti.align;
        e.foreColor = 0xFFFFFF;
        e.visible = true;
    }

    t.addArray(a.lblVelo, Kind::Label, "lblVelo", 1, 3, a.FraPannello(0));
    const char* speeds[4] = {"", "500", "1000", "80"};
    for (int i = 1; i <= 3; ++i) {
        Element& e = a.lblVelo(i);
        e.caption = speeds[i];
        e.backColor = ColourNormal;
        e.foreColor = 0x000000;
        e.alignment = Align::Centre;
        e.borderStyle = 1;
        e.width = 615;
        e.height = 255;
    }
    a.lblVelo(1).left = 720;
    a.lblVelo(1).top = 1585;

    a.lblDir = &t.add(Kind::Label, "lblDir", form);
    a.lblDir->visible = false;
    a.lblAvvertimento = &t.add(Kind::Label, "lblAvvertimento", form);
    a.lblAvvertimento->visible = false;
    a.lblAvvertimento->caption = "...alla prossima!";
}

MainWindow::MainWindow(Platform& p, Scheduler& s)
    : platform(p), scheduler(s), app(s), board(s), design(), shift(s), transform(s), colour(s), breaks(s),
      sequencer(s), memory(s) {
    CreateAppElements(*this);
    CreateBoardElements(*this);
    CreateDesignElements(*this);
    CreateShiftElements(*this);
    CreateTransformElements(*this);
    CreateColourEngineElements(*this);
    CreateBreaksElements(*this);
    CreateSequencerElements(*this);
    CreateMemoryElements(*this);
}

MainWindow::~MainWindow() = default;

InfoWindow& MainWindow::infoWindow() {
    if (!info) {
        info = std::make_unique<InfoWindow>(*this);
        info->Form_Load();
    }
    return *info;
}

}  // namespace lumidaro
