// The transform modes (timer B).
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Transform {
    explicit Transform(Scheduler& s) : TmrGoB(s, "TmrGoB", 100) {}
    Timer TmrGoB;

    // (0) the current mode "1".."6" (hidden); (1..6) the mode keys; (7..12)
    // select no mode.
    ElementArray lblTransf;
    // The interval in ms of each mode; 1..6 belong to the modes.
    ElementArray lblInterv;
    // The option frames of the modes, stacked in one place of the left panel.
    ElementArray FraTransf;
    // The "Frammenta" toggle in FraTransf(8), which no mode shows; its
    // colour is kept with the settings (the handler is the board's).
    Element* lblSquareOpz = nullptr;
};

void CreateTransformElements(MainWindow& w);

// Selects transform mode n (the mode keys, and the sequencer).
void lblTransf_Click(MainWindow& w, int n);

}  // namespace lumidaro
