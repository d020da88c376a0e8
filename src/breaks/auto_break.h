// The automatic Break timer: a Break at a random time while the animation
// runs.
#pragma once

namespace lumidaro {

struct MainWindow;

// Draws TmrBrk's next interval from the base lblBrk(0) and the spread
// lblBrk(3); it does not enable the timer.
void ArmAutoBreakTimer(MainWindow& w);

// The automatic Break's tick: a one-shot, it switches itself off and
// starts a Break.
void TmrBrk_Timer(MainWindow& w);

}  // namespace lumidaro
