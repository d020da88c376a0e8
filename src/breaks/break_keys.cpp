// The Break speed and automatic Break keys. Both rows repeat a held key on
// their own timer, at a fixed rate; the direction of a repeat is read from
// the key colours (speed) or from lblBrk(4) (base interval).
#include "breaks/break_keys.h"

#include <algorithm>
#include <climits>

#include "app/main_window.h"

namespace lumidaro {

namespace {

constexpr int kSpeedStep = 10;
constexpr int kBaseMin = 100;
constexpr int kBaseMax = 50000;
constexpr int kSpreadMax = 12;

// One step of the Break speed display; false at or beyond the end it moves
// toward, or when the display holds no number.
bool StepSpeed(MainWindow& w, bool down) {
    Element& display = w.breaks.lblTmrBreak(0);
    int v;
    if (!CaptionNumber(display, INT_MIN, INT_MAX, v)) return false;
    if (down ? v <= kFastestBreakStep : v >= kSlowestBreakStep) return false;
    display.caption = std::to_string(down ? std::max(v - kSpeedStep, kFastestBreakStep) : std::min(v + kSpeedStep, kSlowestBreakStep));
    return true;
}

// One step of the base interval, which TmrBrk takes at once; false at the
// end it moves toward, or when the base holds no number.
bool StepBase(MainWindow& w, bool down) {
    Breaks& b = w.breaks;
    int v;
    if (!CaptionNumber(b.lblBrk(0), INT_MIN, INT_MAX, v)) return false;
    if (v == (down ? kBaseMin : kBaseMax)) return false;
    v += down ? -BaseStepDown(v) : BaseStepUp(v);
    b.lblBrk(0).caption = std::to_string(v);
    int ms;
    if (IntervalFromCaption(b.lblBrk(0).caption, ms)) b.TmrBrk.setInterval(ms);
    return true;
}

void StepSpread(MainWindow& w) {
    Element& spread = w.breaks.lblBrk(3);
    int n;
    const bool counts = CaptionNumber(spread, INT_MIN, kSpreadMax - 1, n);
    spread.caption = counts ? std::to_string(n + 1) : "0";
}

}  // namespace

int BaseStepUp(int v) {
    if (v >= 100 && v <= 950) return 50;
    if (v >= 1000 && v <= 9900) return 100;
    if (v >= 10000 && v <= 29500) return 500;
    if (v >= 30000 && v < 50000) return 1000;
    return 0;
}

int BaseStepDown(int v) {
    if (v >= 150 && v <= 1000) return 50;
    if (v >= 1100 && v <= 10000) return 100;
    if (v >= 10500 && v <= 30000) return 500;
    if (v >= 31000 && v <= 50000) return 1000;
    return 0;
}

void lblTmrBreak_MouseDown(MainWindow& w, int index) {
    if (index != 1 && index != 2) return;
    w.breaks.lblTmrBreak(index).backColor = ColourPressed;
    if (StepSpeed(w, index == 1)) w.breaks.TmrVeloBreak.setEnabled(true);
}

void lblTmrBreak_MouseUp(MainWindow& w, int index) {
    if (index != 1 && index != 2) return;
    w.breaks.lblTmrBreak(index).backColor = ColourButtonFace;
    w.breaks.TmrVeloBreak.setEnabled(false);
}

void TmrVeloBreak_Timer(MainWindow& w) { StepSpeed(w, w.breaks.lblTmrBreak(1).backColor == ColourPressed); }

void lblBrk_MouseDown(MainWindow& w, int index) {
    Breaks& b = w.breaks;
    if (index < 1 || index > 3) return;
    b.lblBrk(index).backColor = ColourPressed;
    if (index == 3) {
        StepSpread(w);
        return;
    }
    const bool down = index == 1;
    b.lblBrk(4).caption = down ? "1" : "2";
    if (StepBase(w, down)) b.TmrScorriBrk.setEnabled(true);
}

void lblBrk_MouseUp(MainWindow& w, int index) {
    Breaks& b = w.breaks;
    if (index < 1 || index > 3) return;
    b.lblBrk(index).backColor = index == 3 ? ColourNormal : ColourButtonFace;
    b.TmrScorriBrk.setEnabled(false);
}

void TmrScorriBrk_Timer(MainWindow& w) {
    const std::string& direction = w.breaks.lblBrk(4).caption;
    if (direction == "1" || direction == "2") StepBase(w, direction == "1");
}

}  // namespace lumidaro
