/*
 * Starts and stops the animation and switches single engines on and off. The Go button's colour is
 * the run state: cmdGoTimer_Click chooses StartRun or StopRun by it, and AnimationRunning and the
 * window's click and key read it. StartRun copies the speed displays into timers A, B and C, takes
 * the snapshot, enables the timers of the switched-on engines and locks the memory keys. StopRun
 * disables all six engine timers, rewinds the sequencer's step and unlocks the keys.
 * cmdOnOff_Click only recolours a switch while stopped; during a run it also starts or stops that
 * engine.
 */
#include "app/run_control.h"

#include <cstdint>
#include <limits>

#include "app/main_window.h"
#include "app/screen_fit.h"
#include "board/board.h"
#include "board/snapshot.h"
#include "breaks/auto_break.h"
#include "breaks/break_engine.h"
#include "colour/colour_timer.h"

namespace lumidaro {

namespace {

// The design left of the step table during a run with "Hide" armed; PlaceLeft scales it to the
// screen.
constexpr float kTableLeftRunning = 210;  // the left panel's place

// Timers A, B and C take the interval shown in their speed display; a
// display that is not a number leaves its timer's interval as it is.
void TakeSpeedDisplay(MainWindow& w, int row, Timer& timer) {
    int ms;
    if (IntervalFromCaption(w.app.lblVelo(row).caption, ms)) timer.setInterval(ms);
}

// StartRun passes false and StopRun passes true, so the sixteen save keys, the delete key and both
// memo and command pairs are locked for exactly the length of a run.
void SetMemoryKeysEnabled(MainWindow& w, bool on) {
    Memory& m = w.memory;
    for (int i = 0; i <= 15; ++i) m.lblSave(i).enabled = on;
    m.lblCanc->enabled = on;
    m.lblMemo(1).enabled = on;
    m.lblComandiVari(0).enabled = on;
    m.lblMemo(2).enabled = on;
    m.lblComandiVari(1).enabled = on;
}

void StartRun(MainWindow& w) {
    App& a = w.app;
    Breaks& b = w.breaks;
    Sequencer& s = w.sequencer;
    const FitFactors fit = ScreenFitFactors(w);
    // Read once, before any panel is changed.
    const bool hide = a.lblHide->backColor == ColourSelected;

    a.cmdGoTimer->backColor = ColourRunning;

    // Either the stored flag or the lamp kept from the last stop turns the
    // Break repeat back on.
    if (b.lblBreakMode(21).backColor == ColourSelected) b.lblSpiaBreak->backColor = ColourSelected;
    // After these two lines the flag and the lamp agree: if either was selected, both are.
    if (b.lblSpiaBreak->backColor == ColourSelected) b.lblBreakMode(21).backColor = ColourSelected;

    if (hide) {
        a.FraPannello(0).visible = false;
        a.FraPannello(1).visible = false;
    }

    // With lblSeq(11) selected the table is hidden for the run; otherwise it moves only when
    // "Hide" is armed.
    Element& table = a.FraPannello(2);
    if (s.lblSeq(11).backColor == ColourSelected)
        table.visible = false;
    else if (hide)
        table.left = PlaceLeft(fit, kTableLeftRunning);

    // Rows 1..3 reach TmrGoA, TmrGoB and TmrGoC through EngineTimer.
    for (int row = 1; row <= 3; ++row) TakeSpeedDisplay(w, row, EngineTimer(w, row));

    // The snapshot is taken before any engine timer is enabled.
    TakeBackSnapshot(w);

    // Only engines whose switch shows running are enabled; the others stay disabled, as StopRun
    // left them.
    for (int k = 1; k <= 3; ++k)
        if (EngineOn(w, k)) EngineTimer(w, k).setEnabled(true);

    SetColourTimerInterval(w);
    // Engine F (switch 0) runs on TmrGoD, whose interval is set just before.
    if (EngineOn(w, 0)) w.colour.TmrGoD.setEnabled(true);

    // A Break that runs or waits arms the automatic Break at its own end.
    ArmAutoBreakTimer(w);
    if (EngineOn(w, 4) && !BreakRunningOrWaiting(w)) b.TmrBrk.setEnabled(true);

    if (EngineOn(w, 5)) {
        // The program is marked at its start before its timer is enabled.
        MarkProgramAtStart(s);
        s.TmrSequencer.setEnabled(true);
    }

    // The rectangle outline is hidden for the run; StopRun shows it again only when lblComCol(4)
    // is selected.
    w.design.ShpRettangolo->visible = false;

    SetMemoryKeysEnabled(w, false);
}

void StopRun(MainWindow& w) {
    App& a = w.app;
    Breaks& b = w.breaks;
    Sequencer& s = w.sequencer;
    const FitFactors fit = ScreenFitFactors(w);

    a.cmdGoTimer->backColor = ColourButtonFace;

    // The lamp keeps its colour, so the next start turns the repeat on again.
    if (b.lblSpiaBreak->backColor == ColourSelected) b.lblBreakMode(21).backColor = ColourNormal;

    Element& table = a.FraPannello(2);
    // Any colour other than normal on lblSeq(11) shows the table at the step table's place.
    if (s.lblSeq(11).backColor != ColourNormal) {
        table.visible = true;
        table.left = PlaceLeft(fit, kStepTableLeft);
    } else {
        table.visible = false;
    }

    // All six timers stop whatever their switches show; the switches keep their colours, so the
    // next start enables the same engines.
    w.shift.TmrGoA.setEnabled(false);
    w.transform.TmrGoB.setEnabled(false);
    w.colour.TmrGoC.setEnabled(false);
    w.colour.TmrGoD.setEnabled(false);
    b.TmrBrk.setEnabled(false);

    if (w.design.lblComCol(4).backColor == ColourSelected) w.design.ShpRettangolo->visible = true;

    s.TmrSequencer.setEnabled(false);

    RewindCurrentStep(w.sequencer);

    if (s.lblSeq(11).backColor == ColourSelected) table.visible = true;

    SetMemoryKeysEnabled(w, true);
}

// The switch's engine joins a running animation.
void SwitchOn(MainWindow& w, int k) {
    // For example k = 2: the interval in lblVelo(2) goes to TmrGoB, which is then enabled.
    Timer& clock = EngineTimer(w, k);
    if (k >= 1 && k <= 3) TakeSpeedDisplay(w, k, clock);
    if (k == 0) SetColourTimerInterval(w);
    if (k == 4) ArmAutoBreakTimer(w);
    clock.setEnabled(true);
    // Timer A runs whatever its own switch shows, until the sequencer's
    // first tick decides engine A.
    if (k == 5) w.shift.TmrGoA.setEnabled(true);
}

void SwitchOff(MainWindow& w, int k) {
    EngineTimer(w, k).setEnabled(false);
    // Switching off the sequencer rewinds its current step, as StopRun does.
    if (k == 5) RewindCurrentStep(w.sequencer);
}

void ShowPanelsAndStop(MainWindow& w) {
    App& a = w.app;
    // Acts only when "Hide" is armed and the animation runs; otherwise the click or key does
    // nothing.
    if (a.lblHide->backColor != ColourSelected || a.cmdGoTimer->backColor != ColourRunning) return;
    a.FraPannello(0).visible = true;
    a.FraPannello(1).visible = true;
    // Here this call always stops, because the Go button shows running.
    cmdGoTimer_Click(w);
    w.focus = a.cmdGoTimer;
}

}  // namespace

// Example: base "200", spread "2" gives candidates(1) "200", (2) "1200", (3) "2200", and
// RandomPick chooses among three; the chosen caption is shown in drawn and its interval given to
// the timer.
void DrawRandomInterval(MainWindow& w, const Element& base, const Element& spread,
                        const ElementArray& candidates, Element& drawn, Timer& timer) {
    long long n, b;
    // The spread is capped at hi() - 1 so that candidates(n + 1) stays in the array; a failed
    // parse returns before any caption is written.
    if (!parseIntInRange(spread.caption, 0, candidates.hi() - 1, n)) return;
    // b is a long long, so adding 1000 per candidate cannot overflow even at the 32-bit limits.
    if (!parseIntInRange(base.caption, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), b))
        return;
    // The first candidate keeps the base's text as written, not reformatted.
    candidates(1).caption = base.caption;
    for (int k = 2; k <= n + 1; ++k) {
        b += 1000;
        candidates(k).caption = std::to_string(b);
    }
    const int r = RandomPick(w, static_cast<int>(n + 1));
    drawn.caption = candidates(r).caption;
    int ms;
    // If the chosen caption is not a valid interval, drawn still shows it but the timer keeps its
    // interval.
    if (IntervalFromCaption(candidates(r).caption, ms)) timer.setInterval(ms);
}

// The default covers 5 and any other k, so a k out of range gets the sequencer's timer.
Timer& EngineTimer(MainWindow& w, int k) {
    switch (k) {
        case 0: return w.colour.TmrGoD;
        case 1: return w.shift.TmrGoA;
        case 2: return w.transform.TmrGoB;
        case 3: return w.colour.TmrGoC;
        case 4: return w.breaks.TmrBrk;
        default: return w.sequencer.TmrSequencer;
    }
}

bool AnimationRunning(const MainWindow& w) { return w.app.cmdGoTimer->backColor == ColourRunning; }

// Reads the switch's colour, not its timer: while stopped a switch can be on with its timer off.
bool EngineOn(const MainWindow& w, int k) { return w.app.cmdOnOff(k).backColor == ColourRunning; }

void cmdGoTimer_Click(MainWindow& w) {
    if (w.app.cmdGoTimer->backColor == ColourButtonFace)
        StartRun(w);
    else
        StopRun(w);
}

void cmdOnOff_Click(MainWindow& w, int k) {
    Element& sw = w.app.cmdOnOff(k);
    if (sw.backColor == ColourRunning) {
        // The pressed colour, not the running one, makes EngineOn false for this switch.
        sw.backColor = ColourPressed;
        // Turning any engine off ends the Break repeat.
        w.breaks.lblBreakMode(21).backColor = ColourNormal;
        w.breaks.lblSpiaBreak->backColor = ColourNormal;
        SwitchOff(w, k);
    } else {
        sw.backColor = ColourRunning;
        // While stopped only the colour changes; the next StartRun enables the engine.
        if (AnimationRunning(w)) SwitchOn(w, k);
    }
    w.focus = w.app.cmdGoTimer;
}

void lblHide_Click(MainWindow& w) {
    Element& hide = *w.app.lblHide;
    // Toggles; it takes effect at the next start or the next click or key on the window.
    hide.backColor = hide.backColor == ColourSelected ? ColourNormal : ColourSelected;
}

void Form_Click(MainWindow& w) { ShowPanelsAndStop(w); }

void Form_KeyDown(MainWindow& w) { ShowPanelsAndStop(w); }

void Label3_Click(MainWindow& w) { w.app.FraLum2->visible = !w.app.FraLum2->visible; }

void Label7_Click(MainWindow& w) { w.app.FraRandom->visible = !w.app.FraRandom->visible; }

}  // namespace lumidaro
