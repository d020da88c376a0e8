// The Break engine: the start of a Break, its tick, its end, and the pause
// after it.
#pragma once

#include <string>

namespace lumidaro {

struct MainWindow;

// "Break": turns the panel's settings into a running Break (colour mode,
// picture or colour, effect, direction, counter), freezes the animation,
// locks the panel and starts the step clock TmrBreak.
void Command7_Click(MainWindow& w);

// The hidden "stop Tmr": stops the step clock and nothing else.
void Command8_Click(MainWindow& w);

// One tick of the step clock: a step while the counter is above 1, else the
// end of the Break (unlock, the plain Break's palette, the restart, the pause
// or the next Break, the coloured Break's final touch).
void TmrBreak_Timer(MainWindow& w);

// The end of the pause after a Break: the next Break, or the restart.
void TmrAspetta_Timer(MainWindow& w);

// A Break runs (its step clock is on) or its pause waits.
bool BreakRunningOrWaiting(const MainWindow& w);

// The number of selected effects: the stored count, or, when it is not a
// number, the selectors that show ColourSelected.
int SelectedBreakCount(const MainWindow& w);

// The name of effect n with its direction, as the text line shows a running
// Break ("Cornici (Out)", "Immediato"); empty for a number without an effect.
std::string RunningBreakText(int n, bool out);

}  // namespace lumidaro
