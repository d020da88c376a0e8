// The Break speed keys lblTmrBreak and the automatic Break keys lblBrk: held
// "-" and "+" keys that repeat at a fixed rate, and the spread count key.
#pragma once

namespace lumidaro {

struct MainWindow;

// The range of the Break step interval in ms.
inline constexpr int kFastestBreakStep = 10;
inline constexpr int kSlowestBreakStep = 1000;

// Break speed: (1) "-" and (2) "+" step the step interval 10..1000 by 10.
void lblTmrBreak_MouseDown(MainWindow& w, int index);
void lblTmrBreak_MouseUp(MainWindow& w, int index);
void TmrVeloBreak_Timer(MainWindow& w);

// Automatic Break: (1) "-" and (2) "+" step the base interval 100..50000
// along its ladder and give it to TmrBrk; (3) counts the spread 0..12 round.
void lblBrk_MouseDown(MainWindow& w, int index);
void lblBrk_MouseUp(MainWindow& w, int index);
void TmrScorriBrk_Timer(MainWindow& w);

// The base interval's ladder: the step from v up or down (0 off the ladder).
int BaseStepUp(int v);
int BaseStepDown(int v);

}  // namespace lumidaro
