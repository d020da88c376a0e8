// The speed keys of engines A, B and C: "-" and "+" beside each speed
// display. Holding a key steps the display along a fixed ladder, faster the
// longer it is held; the release applies the speed to the engine's timer and
// keeps it with the current shift pattern or transform mode.
#pragma once

namespace lumidaro {

struct MainWindow;

// The ladder: the value one "-" step (faster) or one "+" step (slower) makes
// of an interval v. Values off the ladder come back unchanged.
int SpeedStepDown(int v);
int SpeedStepUp(int v);

// Row 1 A, 2 B, 3 C.
void lblMenoTmr_MouseDown(MainWindow& w, int index);
void lblMenoTmr_MouseUp(MainWindow& w, int index);
void lblPiùTmr_MouseDown(MainWindow& w, int index);
void lblPiùTmr_MouseUp(MainWindow& w, int index);

// One step of the row named in lblIndexTmr.
void TmrVeloMeno_Timer(MainWindow& w);
void TmrVeloPiù_Timer(MainWindow& w);
// One acceleration step of the held key's repeat.
void TmrScorriMeno_Timer(MainWindow& w);
void TmrScorriPiù_Timer(MainWindow& w);

}  // namespace lumidaro
