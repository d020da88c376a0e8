// Frame colouring (timer C) and colour change (timer F).
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct ColourEngine {
    explicit ColourEngine(Scheduler& s) : TmrGoC(s, "TmrGoC", 1000), TmrGoD(s, "TmrGoD", 0) {}
    Timer TmrGoC;
    Timer TmrGoD;
    // The keys of the colour-change panel; (0) "D", the selected value's key.
    ElementArray lblCambioCol;
};

void CreateColourEngineElements(MainWindow& w);

}  // namespace lumidaro
