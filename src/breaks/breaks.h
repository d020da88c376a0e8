// The Break engine, its panel and its effects.
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

// The elements of lblBreakMode by role; 1..12 are the effect selectors.
enum BreakModeIndex : int {
    kBreakCount = 0,         // the number of selected effects
    kBreakAll = 13,          // "All"
    kBreakDirection = 14,    // "Out", "In", "O/I", "Alt"
    kBreakAlternation = 15,  // the direction of the last "Alt" Break, "O"/"I"
    kBreakPause = 16,        // the pause after a Break in ms, "0" none
    kBreakCurrent = 17,      // the effect of the running or last Break
    kBreakColourMode = 18,   // "U", "C", "N", "R"
    kBreakOptionD = 19,      // a coloured Break ends with a new design
    kBreakTextLine = 20,
    kBreakRepeat = 21,       // the next Break follows
    kBreakPauseDown = 22,
    kBreakPauseUp = 23,
    kBreakOrder = 24,        // "Rnd", "Seq"
    kBreakPointer = 25,      // the sequence pointer 1..12
    kBreakOptionM = 26,      // the new design comes with a new palette
};

struct Breaks {
    explicit Breaks(Scheduler& s)
        : TmrBreak(s, "TmrBreak", 3000), TmrBrk(s, "TmrBrk", 3000), TmrAspetta(s, "TmrAspetta", 0),
          TmrVeloBreak(s, "TmrVeloBreak", 75), TmrScorriBrk(s, "TmrScorriBrk", 75) {}
    // The Break's step clock, the automatic Break and the pause after a Break.
    Timer TmrBreak;
    Timer TmrBrk;
    Timer TmrAspetta;
    // The repeat of a held Break speed key and of a held base interval key.
    Timer TmrVeloBreak;
    Timer TmrScorriBrk;

    // "Break", disabled while a Break runs, and the hidden "stop Tmr".
    Element* Command7 = nullptr;
    Element* Command8 = nullptr;
    // The Break speed row: (0) the step interval in ms, (1) "-", (2) "+".
    ElementArray lblTmrBreak;

    // The Break panel and the store of its settings; (21) is the repeat flag:
    // ColourSelected = after a Break the next one follows.
    ElementArray lblBreakMode;
    // The repeat flag's lamp, which keeps the repeat while stopped.
    Element* lblSpiaBreak = nullptr;
    // The automatic Break row: (0) the base interval in ms, (1) "-", (2) "+",
    // (3) the spread count, (4) the held direction, (5) the interval drawn last.
    ElementArray lblBrk;
    // The candidate intervals of the automatic Break, 1..spread + 1.
    ElementArray lblIntBrk;

    // The running Break: the colour mode ("1", "2" coloured, "3" plain), the
    // chosen colour value "0".."6", and the step counter (its colour is the
    // direction: ColourSelected Out, any other In).
    Element* lblTrans = nullptr;
    Element* lblColSCelto = nullptr;
    Element* lblBreak = nullptr;

    // The colour values of the next plain Break (hidden): number and colours
    // of each value 0..6, and its palette index.
    ElementArray lblValoreB;
    ElementArray lblTavB;
};

void CreateBreaksElements(MainWindow& w);

// The colour values of the next plain Break at their design state: those of
// the working values.
void CreateColourSetB(MainWindow& w);

}  // namespace lumidaro
