#include "breaks/auto_break.h"

#include "app/main_window.h"
#include "app/run_control.h"
#include "breaks/break_engine.h"

namespace lumidaro {

void ArmAutoBreakTimer(MainWindow& w) {
    Breaks& b = w.breaks;
    DrawRandomInterval(w, b.lblBrk(0), b.lblBrk(3), b.lblIntBrk, b.lblBrk(5), b.TmrBrk);
}

// A Break that runs or waits is never run over: its own end arms the
// automatic Break again.
void TmrBrk_Timer(MainWindow& w) {
    w.breaks.TmrBrk.setEnabled(false);
    if (BreakRunningOrWaiting(w)) return;
    Command7_Click(w);
}

}  // namespace lumidaro
