#include "colour/colour_timer.h"

#include "app/main_window.h"
#include "app/run_control.h"

namespace lumidaro {

void SetColourTimerInterval(MainWindow& w) {
    ColourEngine& c = w.colour;
    DrawRandomInterval(w, c.lblTmrRndCol(0), c.lblTmrRndCol(3), c.lblIntCol, c.lblTmrRndCol(6), c.TmrGoD);
}

}  // namespace lumidaro
