#include "app/speed.h"

#include "app/main_window.h"
#include "app/run_control.h"

namespace lumidaro {

namespace {

constexpr int kRepeatMs = 70;
constexpr int kFastest = 10;
constexpr int kSlowest = 30000;

// The two kinds of key share everything but their elements, timers and step.
struct KeyKind {
    ElementArray& keys;
    Timer& step;
    Timer& accelerator;
};

KeyKind Minus(MainWindow& w) { return {w.app.lblMenoTmr, w.app.TmrVeloMeno, w.app.TmrScorriMeno}; }
KeyKind Plus(MainWindow& w) { return {w.app.lblPiùTmr, w.app.TmrVeloPiù, w.app.TmrScorriPiù}; }

// The row in lblIndexTmr, 0 when it names none.
int HeldRow(const MainWindow& w) {
    const std::string& r = w.app.lblIndexTmr->caption;
    return r == "1" ? 1 : r == "2" ? 2 : r == "3" ? 3 : 0;
}

// The display of a row as the ladder reads it (a 16-bit integer); false when
// it is not one, and then the step does nothing.
bool DisplayValue(MainWindow& w, int row, int& v) {
    return CaptionNumber(w.app.lblVelo(row).caption, -32768, 32767, v);
}

void Press(MainWindow& w, const KeyKind& kind, int row) {
    w.app.lblIndexTmr->caption = std::to_string(row);
    kind.keys(row).backColor = ColourPressed;
    kind.step.setEnabled(true);
    kind.accelerator.setEnabled(true);
}

void Accelerate(const KeyKind& kind) {
    const int t = kind.step.interval();
    if (t >= 5) {
        kind.step.setInterval(t - 2);
    } else {
        kind.accelerator.setEnabled(false);
        kind.accelerator.setInterval(kRepeatMs);
    }
}

void Release(MainWindow& w, const KeyKind& kind) {
    App& a = w.app;
    for (int r = 1; r <= 3; ++r) kind.keys(r).backColor = ColourButtonFace;
    kind.step.setEnabled(false);
    kind.step.setInterval(kRepeatMs);
    kind.accelerator.setEnabled(false);
    kind.accelerator.setInterval(kRepeatMs);

    const int row = HeldRow(w);
    if (row != 0) {
        int ms;
        if (IntervalFromCaption(a.lblVelo(row).caption, ms)) EngineTimer(w, row).setInterval(ms);
    }
    if (row == 1) {
        // The speed belongs to the current shift pattern, or to all twelve
        // with "Sy" on.
        ElementArray& store = w.shift.lblIntervalA;
        const std::string& speed = a.lblVelo(1).caption;
        long long p;
        if (w.board.lblSyncro->backColor != ColourNormal) {
            for (int i = 1; i <= 12; ++i) store(i).caption = speed;
        } else if (parseIntInRange(store(0).caption, 1, 12, p)) {
            store(static_cast<int>(p)).caption = speed;
        }
    }

    // With engine B running the engines restart their countdowns from here.
    if (w.transform.TmrGoB.enabled()) {
        for (int r = 1; r <= 3; ++r)
            if (EngineOn(w, r)) {
                EngineTimer(w, r).setEnabled(false);
                EngineTimer(w, r).setEnabled(true);
            }
    }

    if (a.lblIndexTmr->caption == "2") {
        long long m;
        ElementArray& intervals = w.transform.lblInterv;
        if (parseIntInRange(w.transform.lblTransf(0).caption, intervals.lo(), intervals.hi(), m))
            intervals(static_cast<int>(m)).caption = a.lblVelo(2).caption;
    }
}

}  // namespace

int SpeedStepDown(int v) {
    if (v >= 20 && v <= 100) return v - 10;
    if (v >= 125 && v <= 500) return v - 25;
    if (v >= 550 && v <= 1000) return v - 50;
    if (v >= 1100 && v <= 10000) return v - 100;
    if (v >= 10500 && v <= 30000) return v - 500;
    return v;
}

int SpeedStepUp(int v) {
    if (v >= 10 && v <= 90) return v + 10;
    if (v >= 100 && v <= 475) return v + 25;
    if (v >= 500 && v <= 950) return v + 50;
    if (v >= 1000 && v <= 9900) return v + 100;
    if (v >= 10000 && v <= 29500) return v + 500;
    return v;
}

void lblMenoTmr_MouseDown(MainWindow& w, int index) { Press(w, Minus(w), index); }
void lblPiùTmr_MouseDown(MainWindow& w, int index) { Press(w, Plus(w), index); }
void lblMenoTmr_MouseUp(MainWindow& w, int) { Release(w, Minus(w)); }
void lblPiùTmr_MouseUp(MainWindow& w, int) { Release(w, Plus(w)); }

void TmrVeloMeno_Timer(MainWindow& w) {
    const int row = HeldRow(w);
    int v;
    if (row == 0 || !DisplayValue(w, row, v) || v == kFastest) return;
    const int next = SpeedStepDown(v);
    w.app.lblVelo(row).caption = std::to_string(next);
    // The engine follows the display while "-" is held.
    if (next >= 0) EngineTimer(w, row).setInterval(next);
}

void TmrVeloPiù_Timer(MainWindow& w) {
    const int row = HeldRow(w);
    int v;
    if (row == 0 || !DisplayValue(w, row, v) || v == kSlowest) return;
    // The engine keeps its interval until the key is released.
    w.app.lblVelo(row).caption = std::to_string(SpeedStepUp(v));
}

void TmrScorriMeno_Timer(MainWindow& w) { Accelerate(Minus(w)); }
void TmrScorriPiù_Timer(MainWindow& w) { Accelerate(Plus(w)); }

}  // namespace lumidaro
