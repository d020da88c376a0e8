// Timer F: on every tick one colour-change operation, then a random length
// for the next period while the animation runs. Its row holds the base
// interval with held "-"/"+" keys along a ladder, and a spread (never shown)
// that widens the base into candidates one second apart.
#include "colour/colour_timer.h"

#include <limits>

#include "app/main_window.h"
#include "app/run_control.h"
#include "colour/colour.h"
#include "colour/colour_parts.h"
#include "colour/counts.h"

namespace lumidaro {

namespace {

constexpr int kLadderBottom = 50, kLadderTop = 50000;
constexpr int kSpreadHi = 12;

enum RowKey { kBase = 0, kDown = 1, kUp = 2, kSpread = 3, kHeld = 5, kDrawn = 6 };

// The step of the ladder 50..1000 by 50, ..10000 by 100, ..30000 by 500,
// ..50000 by 1000, going up or down from v; 0 off the ladder's ranges.
int LadderStep(int v, bool up) {
    struct Range {
        int upLo, upHi, downLo, downHi, step;
    };
    static constexpr Range kRanges[] = {
        {50, 950, 50, 1000, 50},
        {1000, 9900, 1100, 10000, 100},
        {10000, 29500, 10500, 30000, 500},
        {30000, 50000, 31000, 50000, 1000},
    };
    for (const Range& r : kRanges) {
        if (up && v >= r.upLo && v <= r.upHi) return r.step;
        if (!up && v >= r.downLo && v <= r.downHi) return r.step;
    }
    return 0;
}

Element& RowKeyOf(MainWindow& w, int k) { return w.colour.lblTmrRndCol(k); }

// One step of the base; false at an end stop or when the base is no number.
bool StepBase(MainWindow& w, bool up) {
    int v = 0;
    if (!CaptionNumber(RowKeyOf(w, kBase), std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max(), v))
        return false;
    if ((!up && v == kLadderBottom) || (up && v == kLadderTop)) return false;
    const int step = LadderStep(v, up);
    v += up ? step : -step;
    RowKeyOf(w, kBase).caption = std::to_string(v);
    w.colour.TmrRandomColori.setInterval(v);
    return true;
}

// Operation choice of a timer F tick: with "A" a random one of "T", "II",
// "S", "R", which becomes the highlighted one; otherwise the highlighted one.
int ChooseOperation(MainWindow& w) {
    const ElementArray& keys = w.colour.lblCambioCol;
    if (keys(9).backColor == ColourSelected) {
        for (int k : {0, 1, 2, 3, 4, 10}) keys(k).backColor = ColourNormal;
        static constexpr int kDrawn[4] = {1, 2, 3, 10};
        const int op = kDrawn[RandomPick(w, 4) - 1];
        keys(op).backColor = ColourSelected;
        return op;
    }
    if (keys(10).backColor == ColourSelected) return 10;
    for (int i = 0; i <= 4; ++i)
        if (keys(i).backColor == ColourSelected) return i;
    return 0;
}

}  // namespace

void CreateColourTimerElements(MainWindow& w) {
    ColourEngine& c = w.colour;
    ElementTree& t = w.tree;
    Element& right = w.app.FraPannello(1);

    ShowHeading(w, 6, "F - Timer Colori", 0, 7710, 2205);

    t.addArray(c.lblTmrRndCol, Kind::Label, "lblTmrRndCol", 0, 6, right);
    const char* captions[7] = {"1000", "-", "+", "0", "+", "", "1000"};
    for (int i = 0; i <= 6; ++i) {
        Element& e = c.lblTmrRndCol(i);
        StyleKey(e, captions[i], i == kDown || i == kUp ? ColourButtonFace : ColourNormal);
        e.visible = i <= 2;
        e.width = e.height = 255;
        e.onMouseDown = [&w, i](const MouseArgs&) { lblTmrRndCol_MouseDown(w, i); };
        e.onMouseUp = [&w, i](const MouseArgs&) { lblTmrRndCol_MouseUp(w, i); };
    }
    Element& base = c.lblTmrRndCol(kBase);
    base.borderStyle = 0;
    base.transparent = true;
    base.place(735, 8100, 765, 255);
    c.lblTmrRndCol(kDown).place(525, 8085, 255, 255);
    c.lblTmrRndCol(kUp).place(1470, 8085, 255, 255);
    c.lblTmrRndCol(kDown).fontBold = c.lblTmrRndCol(kUp).fontBold = true;
    c.lblTmrRndCol(kSpread).toolTip = "Aggiunta secondi random";
    t.reparent(c.lblTmrRndCol(4), *w.app.FraLum2);

    t.addArray(c.lblIntCol, Kind::Label, "lblIntCol", 1, 13, *w.app.FraLum2);
    for (int k = 1; k <= 13; ++k) c.lblIntCol(k).caption = "0";

    c.TmrGoD.onTick = [&w] { TmrGoD_Timer(w); };
    c.TmrScorriRndCol.onTick = [&w] { TmrScorriRndCol_Timer(w); };
    c.TmrRndColor.onTick = [&w] { TmrRndColor_Timer(w); };
    c.TmrRandomColori.onTick = [&w] { TmrRandomColori_Timer(w); };
}

void SetColourTimerInterval(MainWindow& w) {
    ColourEngine& c = w.colour;
    DrawRandomInterval(w, c.lblTmrRndCol(kBase), c.lblTmrRndCol(kSpread), c.lblIntCol, c.lblTmrRndCol(kDrawn),
                       c.TmrGoD);
}

void TmrGoD_Timer(MainWindow& w) {
    Timer& clock = w.colour.TmrGoD;
    clock.setEnabled(false);
    lblCambioCol_Click(w, ChooseOperation(w));
    if (AnimationRunning(w)) {
        SetColourTimerInterval(w);
        clock.setEnabled(true);
    }
}

void lblTmrRndCol_MouseDown(MainWindow& w, int index) {
    ColourEngine& c = w.colour;
    if (index == kSpread) {
        PressCountKey(RowKeyOf(w, kSpread), 0, kSpreadHi);
        c.TmrRndColor.setEnabled(true);
        return;
    }
    if (index != kDown && index != kUp) return;
    RowKeyOf(w, index).backColor = ColourPressed;
    RowKeyOf(w, kHeld).caption = index == kDown ? "1" : "2";
    if (StepBase(w, index == kUp)) c.TmrScorriRndCol.setEnabled(true);
}

void lblTmrRndCol_MouseUp(MainWindow& w, int index) {
    ColourEngine& c = w.colour;
    if (index == kSpread) {
        RowKeyOf(w, kSpread).backColor = ColourNormal;
        c.TmrRndColor.setEnabled(false);
    } else if (index == kDown || index == kUp) {
        RowKeyOf(w, index).backColor = ColourButtonFace;
        c.TmrScorriRndCol.setEnabled(false);
    }
}

void TmrScorriRndCol_Timer(MainWindow& w) {
    const std::string& held = RowKeyOf(w, kHeld).caption;
    if (held != "1" && held != "2") return;
    const bool up = held == "2";
    RowKeyOf(w, up ? kUp : kDown).backColor = ColourPressed;
    StepBase(w, up);
}

void TmrRndColor_Timer(MainWindow& w) { StepCount(RowKeyOf(w, kSpread), 0, kSpreadHi, true); }

}  // namespace lumidaro
