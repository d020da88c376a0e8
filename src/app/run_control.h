// Run control: Go and stop, the engine switches, "Hide", the window's click
// and key.
#pragma once

#include <string>

namespace lumidaro {

struct MainWindow;
struct Element;
class ElementArray;
class Timer;

// The Go button: starts when it shows the button face, otherwise stops. The
// end of a Break restarts the animation through it (after setting the button
// face), so a start is always a full one: intervals, snapshot, engines.
void cmdGoTimer_Click(MainWindow& w);

// Engine switch k, k = 0 F, 1 A, 2 B, 3 C, 4 the automatic Break, 5 E.
void cmdOnOff_Click(MainWindow& w, int index);

void lblHide_Click(MainWindow& w);

// A click on the bare window and any key: while the animation runs with
// "Hide" armed, show the side panels and stop.
void Form_Click(MainWindow& w);
void Form_KeyDown(MainWindow& w);

// Hidden developer toggles of the holder frames FraLum2 and FraRandom.
void Label3_Click(MainWindow& w);
void Label7_Click(MainWindow& w);

// True while the Go button shows the animation as running.
bool AnimationRunning(const MainWindow& w);

// The clock of engine switch k: 0 TmrGoD, 1 TmrGoA, 2 TmrGoB, 3 TmrGoC,
// 4 TmrBrk, 5 TmrSequencer. The speed rows 1..3 use the same numbers.
Timer& EngineTimer(MainWindow& w, int k);

// True while engine switch k is on.
bool EngineOn(const MainWindow& w, int k);

// A random period for a timer that runs at irregular times: the candidates
// base, base + 1000, ... (spread + 1 of them, written into candidates(1..)),
// one drawn with RandomPick, shown in `drawn` and given to the timer, which
// is neither enabled nor disabled. A base or spread that is not a number, or
// a spread with more candidates than the array holds, draws nothing.
void DrawRandomInterval(MainWindow& w, const Element& base, const Element& spread,
                        const ElementArray& candidates, Element& drawn, Timer& timer);

}  // namespace lumidaro
