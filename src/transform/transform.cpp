// Timer B: the mode keys, the option frames, the tick's dispatch on the
// mode number and the mode selection.
#include "transform/transform.h"

#include "app/main_window.h"
#include "app/run_control.h"
#include "board/swatch_pad.h"
#include "transform/mode_support.h"

namespace lumidaro {

namespace {

constexpr Colour kOptionFrameColour = 0xC0E0FF;

void TracciaTick(MainWindow& w) {
    DropPaintedSuccessors(w);
    TracciaStep(w);
}

struct TransformMode {
    const char* number;  // the caption of lblTransf(0) that selects it
    const char* name;    // shown in lblMode(2)
    int frame;           // its option frame FraTransf(frame)
    void (*tick)(MainWindow&);
};

const TransformMode kModes[6] = {
    {"1", "Crea Disegno", 1, CreaDisegno}, {"2", "Angoli", 7, AngoliStep},
    {"3", "Lineare", 9, LineareStep},      {"4", "Traccia", 3, TracciaTick},
    {"5", "Aggrega", 10, AggregaStep},     {"6", "Scambia", 2, ScambiaStep},
};

void CreateModeKeys(MainWindow& w) {
    Transform& x = w.transform;
    ElementTree& t = w.tree;
    t.addArray(x.lblTransf, Kind::Label, "lblTransf", 0, 12, w.app.FraPannello(0));
    const char* captions[13] = {"1", "1", "2", "3", "4", "5", "6", "6", "6", "3", "5", "11", "12"};
    const float keyLefts[7] = {0, 105, 462, 819, 1176, 1533, 1890};
    for (int k = 0; k <= 12; ++k) {
        Element& e = x.lblTransf(k);
        StyleKey(e, captions[k], ColourNormal);
        e.width = e.height = 255;
        if (k >= 1 && k <= 6)
            e.place(keyLefts[k], 2730, 255, 255);
        else
            e.visible = false;
        if (k >= 8) t.reparent(e, *w.app.FraLum2);
        e.onClick = [&w, k](const MouseArgs&) { lblTransf_Click(w, k); };
    }
    x.lblTransf(1).backColor = ColourSelected;

    t.addArray(x.lblInterv, Kind::Label, "lblInterv", 1, 12, t.window());
    const char* intervals[13] = {"", "1000", "200", "50", "100", "80", "200", "70", "100", "80", "80", "1000", "1000"};
    for (int k = 1; k <= 12; ++k) {
        x.lblInterv(k).caption = intervals[k];
        x.lblInterv(k).visible = false;
    }
}

// Sets the timer's interval from the speed display and runs it again only
// while the animation runs with engine B on. A display that is no interval
// leaves the timer as it is.
void RearmTimerB(MainWindow& w) {
    Timer& timer = w.transform.TmrGoB;
    int ms = 0;
    if (!IntervalFromCaption(w.app.lblVelo(2).caption, ms)) return;
    timer.setEnabled(false);
    timer.setInterval(ms);
    if (AnimationRunning(w) && EngineOn(w, 2)) timer.setEnabled(true);
}

}  // namespace

void CreateTransformElements(MainWindow& w) {
    Transform& x = w.transform;
    ElementTree& t = w.tree;

    t.addArray(x.FraTransf, Kind::Frame, "FraTransf", 1, 12, w.app.FraPannello(0));
    for (int k = 1; k <= 12; ++k) {
        Element& f = x.FraTransf(k);
        f.backColor = kOptionFrameColour;
        f.place(105, 3150, 2040, 855);
        f.visible = k == 1;
    }
    CreateModeKeys(w);

    Element& frag = t.add(Kind::Label, "lblSquareOpz", x.FraTransf(8));
    PlaceKey(frag, "Frammenta", 120, 285, 1095, 255);
    frag.toolTip = "Frammenta quadrati";
    frag.onClick = [&w](const MouseArgs&) { lblSquareOpz_Click(w); };
    x.lblSquareOpz = &frag;

    CreateAngoliElements(w);
    CreateLineareElements(w);
    CreateTracciaElements(w);
    CreateAggregaElements(w);
    CreateScambiaElements(w);

    x.TmrGoB.onTick = [&w] { TmrGoB_Timer(w); };
}

void TmrGoB_Timer(MainWindow& w) {
    const std::string& number = w.transform.lblTransf(0).caption;
    for (const TransformMode& m : kModes)
        if (number == m.number) {
            m.tick(w);
            return;
        }
}

void lblTransf_Click(MainWindow& w, int n) {
    Transform& x = w.transform;
    // Only a damaged sequencer entry can name a key that does not exist.
    if (!x.lblTransf.contains(n)) return;
    x.lblTransf(0).caption = std::to_string(n);
    for (int i = 1; i <= 12; ++i) {
        x.lblTransf(i).backColor = ColourNormal;
        x.FraTransf(i).visible = false;
    }
    x.lblTransf(n).backColor = ColourSelected;
    if (n >= 1 && n <= 6) {
        const TransformMode& m = kModes[n - 1];
        w.shift.lblMode(2).caption = m.name;
        if (n == 3) StartLineare(w);
        // A stored speed that is no interval leaves the display and the
        // timer as they are.
        const std::string& speed = x.lblInterv(n).caption;
        int ms = 0;
        const bool valid = IntervalFromCaption(speed, ms);
        if (valid) w.app.lblVelo(2).caption = speed;
        x.FraTransf(m.frame).visible = true;
        if (!valid) return;
    }
    RearmTimerB(w);
}

}  // namespace lumidaro
