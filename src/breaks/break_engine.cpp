// The Break engine. A Break runs through the start (Command7_Click), one
// tick of TmrBreak per step, and the tick that finds the counter at 1 and
// ends it. While it runs, the engines stand still and the panel's settings
// that shape it are locked; its state lives in lblTrans, lblColSCelto,
// lblBreak and lblBreakMode(17). Every caption the engine reads may come
// from a damaged settings file, so each is checked and no Break can run
// forever.
#include "breaks/break_engine.h"

#include <algorithm>
#include <climits>

#include "app/main_window.h"
#include "app/run_control.h"
#include "board/background.h"
#include "board/board.h"
#include "breaks/auto_break.h"
#include "breaks/break_effects.h"
#include "breaks/break_keys.h"
#include "breaks/break_palette.h"
#include "design/design.h"

namespace lumidaro {

namespace {

constexpr Colour kBlackText = 0x000000;
constexpr Colour kWhiteText = 0xFFFFFF;

// The colour modes of the running Break in lblTrans.
const char* const kColourOneValue = "1";
const char* const kColourEveryStep = "2";
const char* const kPlain = "3";

// The panel elements a running Break locks, "Break" aside: the effect
// selectors 1..14 first, then the options.
constexpr int kLocked[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, kBreakColourMode, kBreakOptionD, kBreakOrder};
constexpr int kLastSelector = 14;

Element& Mode(MainWindow& w, int i) { return w.breaks.lblBreakMode(i); }
bool On(const Element& e) { return e.backColor == ColourSelected; }
bool Plain(const MainWindow& w) { return w.breaks.lblTrans->caption == kPlain; }

void DrawColourValue(MainWindow& w) { w.breaks.lblColSCelto->caption = std::to_string(RandomPick(w, 7) - 1); }

void ChooseColourMode(MainWindow& w) {
    const std::string& mode = Mode(w, kBreakColourMode).caption;
    std::string& trans = w.breaks.lblTrans->caption;
    if (mode == "U") trans = kColourOneValue;
    else if (mode == "C") trans = kColourEveryStep;
    else if (mode == "N") trans = kPlain;
    else if (mode == "R") trans = std::to_string(RandomPick(w, 3));
}

void SetLocked(MainWindow& w, bool locked) {
    for (int i : kLocked) {
        Element& e = Mode(w, i);
        e.enabled = !locked;
        // Only a selector shows the running effect; an option keeps its colour.
        if (!locked && i <= kLastSelector && e.backColor == ColourBreakActive) {
            e.backColor = ColourSelected;
            e.foreColor = kBlackText;
        }
    }
    w.breaks.Command7->enabled = !locked;
}

// The engines stand still during the Break. The automatic Break and a
// pending pause stop too: either would start something over this Break.
void Freeze(MainWindow& w) {
    w.shift.TmrGoA.setEnabled(false);
    w.transform.TmrGoB.setEnabled(false);
    w.colour.TmrGoC.setEnabled(false);
    w.colour.TmrGoD.setEnabled(false);
    w.sequencer.TmrSequencer.setEnabled(false);
    w.breaks.TmrBrk.setEnabled(false);
    w.breaks.TmrAspetta.setEnabled(false);
}

void ChooseDirection(MainWindow& w) {
    Element& counter = *w.breaks.lblBreak;
    Element& memory = Mode(w, kBreakAlternation);
    const std::string& mode = Mode(w, kBreakDirection).caption;
    bool out;
    if (mode == "Out") {
        out = true;
    } else if (mode == "In") {
        out = false;
    } else if (mode == "O/I") {
        out = RandomPick(w, 2) == 1;
    } else if (mode == "Alt") {
        out = memory.caption != "O";
        memory.caption = out ? "O" : "I";
    } else {
        return;
    }
    counter.backColor = out ? ColourSelected : ColourNormal;
}

// Effect n runs: its selector shows it, the counter starts at N + 1.
void RunEffect(MainWindow& w, int n) {
    Element& selector = Mode(w, n);
    selector.backColor = ColourBreakActive;
    selector.foreColor = kWhiteText;
    Mode(w, kBreakCurrent).caption = std::to_string(n);
    if (const BreakEffect* e = FindBreakEffect(n)) w.breaks.lblBreak->caption = std::to_string(e->steps + 1);
    ChooseDirection(w);
}

// The r-th selected effect in ascending order; none when fewer are selected.
void ChooseAtRandom(MainWindow& w, int r) {
    int hits = 0;
    for (int i = 1; i <= 12; ++i) {
        if (Mode(w, i).backColor == ColourSelected) ++hits;
        if (hits == r) {
            RunEffect(w, i);
            return;
        }
    }
}

// The next selected effect after the sequence pointer, cyclically; a
// pointer that names no effect stands at the end of the cycle.
void ChooseInSequence(MainWindow& w) {
    Element& pointer = Mode(w, kBreakPointer);
    int p;
    if (!CaptionNumber(pointer, 1, 12, p)) p = 12;
    for (int moves = 0; moves < 20; ++moves) {
        p = p == 12 ? 1 : p + 1;
        pointer.caption = std::to_string(p);
        if (Mode(w, p).backColor == ColourSelected) break;
    }
    RunEffect(w, p);
}

// The effect of the running Break: its register compared as text with the
// twelve numbers.
const BreakEffect* CurrentEffect(MainWindow& w) { return FindBreakEffect(Mode(w, kBreakCurrent).caption); }

void ShowRunningEffect(MainWindow& w) {
    const BreakEffect* effect = CurrentEffect(w);
    if (!effect) return;
    Mode(w, kBreakTextLine).caption = RunningBreakText(effect->number, w.breaks.lblBreak->backColor == ColourSelected);
}

// The step interval comes from the speed display, kept within the keys' range;
// a display that holds no number keeps the clock's own interval, clamped too
// (the timer's design interval lies outside the keys' range).
void StartStepClock(MainWindow& w) {
    Timer& clock = w.breaks.TmrBreak;
    int ms;
    if (!CaptionNumber(w.breaks.lblTmrBreak(0), INT_MIN, INT_MAX, ms)) ms = clock.interval();
    clock.setInterval(std::clamp(ms, kFastestBreakStep, kSlowestBreakStep));
    clock.setEnabled(true);
}

// A register that names no effect still lowers the counter, so the Break
// ends.
void Step(MainWindow& w) {
    const BreakEffect* effect = CurrentEffect(w);
    if (!effect) {
        RunBlankBreakStep(w);
        return;
    }
    RunBreakStep(w, *effect, w.breaks.lblBreak->backColor == ColourSelected, !Plain(w));
}

// The pause after a Break in ms; 0 for none, also for a pause that is not a
// whole number of at least 1.
int PauseMs(MainWindow& w) {
    int ms;
    return CaptionNumber(Mode(w, kBreakPause), 1, INT_MAX, ms) ? ms : 0;
}

void Restart(MainWindow& w) {
    if (!AnimationRunning(w)) return;
    w.app.cmdGoTimer->backColor = ColourButtonFace;
    cmdGoTimer_Click(w);
}

// A coloured Break leaves the board in its chosen value: a new design on it
// as background, or the value everywhere.
void FinalTouch(MainWindow& w) {
    int v;
    const bool valid = CaptionNumber(*w.breaks.lblColSCelto, 0, 6, v);
    if (On(Mode(w, kBreakOptionD))) {
        if (On(Mode(w, kBreakOptionM))) PickRandomPalette(w);
        CreaDisegno(w);
        if (valid) lblSfondo_Click(w, v);
        return;
    }
    if (valid) FillBoard(w, w.board.lblValore(v));
}

void EndBreak(MainWindow& w) {
    Breaks& b = w.breaks;
    b.TmrBreak.setEnabled(false);
    SetLocked(w, false);
    if (Plain(w)) {
        InstallColourSetB(w);
        ArmAutoBreakTimer(w);
    }
    const bool repeat = On(Mode(w, kBreakRepeat));
    const int pause = PauseMs(w);
    if (pause > 0) {
        b.TmrAspetta.setInterval(pause);
        b.TmrAspetta.setEnabled(true);
    } else if (!repeat) {
        Restart(w);
    }
    if (!Plain(w)) FinalTouch(w);
    if (repeat && pause == 0) Command7_Click(w);
}

}  // namespace

bool BreakRunningOrWaiting(const MainWindow& w) {
    return w.breaks.TmrBreak.enabled() || w.breaks.TmrAspetta.enabled();
}

int SelectedBreakCount(const MainWindow& w) {
    int n;
    if (CaptionNumber(w.breaks.lblBreakMode(kBreakCount), -32768, 32767, n)) return n;
    n = 0;
    for (int i = 1; i <= 12; ++i)
        if (w.breaks.lblBreakMode(i).backColor == ColourSelected) ++n;
    return n;
}

std::string RunningBreakText(int n, bool out) {
    const BreakEffect* e = FindBreakEffect(n);
    if (!e) return {};
    if (n == kImmediato) return e->name;
    return std::string(e->name) + (out ? " (Out)" : " (In)");
}

void Command7_Click(MainWindow& w) {
    ChooseColourMode(w);
    if (Plain(w)) {
        if (On(w.design.lblCrea(8))) PickRandomPalette(w);
        CreateHiddenDesign(w);
    } else {
        DrawColourValue(w);
    }
    // Drawn at every start, also when the order does not use it.
    const int r = RandomPick(w, SelectedBreakCount(w));
    SetLocked(w, true);
    Freeze(w);
    if (Mode(w, kBreakOrder).caption == "Rnd")
        ChooseAtRandom(w, r);
    else
        ChooseInSequence(w);
    ShowRunningEffect(w);
    StartStepClock(w);
}

void Command8_Click(MainWindow& w) { w.breaks.TmrBreak.setEnabled(false); }

void TmrBreak_Timer(MainWindow& w) {
    if (w.breaks.lblTrans->caption == kColourEveryStep) DrawColourValue(w);
    int counter;
    if (CaptionNumber(*w.breaks.lblBreak, 2, INT_MAX, counter))
        Step(w);
    else
        EndBreak(w);
}

void TmrAspetta_Timer(MainWindow& w) {
    w.breaks.TmrAspetta.setEnabled(false);
    if (On(Mode(w, kBreakRepeat)))
        Command7_Click(w);
    else
        Restart(w);
}

}  // namespace lumidaro
