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

    // Timer F's row: (0) the base interval in ms, (1) "-", (2) "+", (3) the
    // spread (hidden), (4) unused, (5) the held direction, (6) the interval
    // drawn last.
    ElementArray lblTmrRndCol;
    // The candidate periods of timer F, 1..spread + 1.
    ElementArray lblIntCol;
    // The keys of the colour-change panel; (0) "D", the selected value's key.
    ElementArray lblCambioCol;
    // The number of colour values in use, "2".."7".
    Element* lblNSc = nullptr;
    // The frame directions "Off", "Out" or "In": (1) the central cross,
    // (2) the outer ring.
    ElementArray lblCorniceOpzio;
};

void CreateColourEngineElements(MainWindow& w);

// A key of the colour-change panel, and the runner of its operations.
void lblCambioCol_Click(MainWindow& w, int index);

}  // namespace lumidaro
