// Timer F's period: a random one, drawn afresh for every period.
#pragma once

namespace lumidaro {

struct MainWindow;

// Draws TmrGoD's next interval from the base lblTmrRndCol(0) and the spread
// lblTmrRndCol(3); it does not enable the timer.
void SetColourTimerInterval(MainWindow& w);

}  // namespace lumidaro
