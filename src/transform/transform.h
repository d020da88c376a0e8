// The transform modes (timer B).
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Transform {
    explicit Transform(Scheduler& s) : TmrGoB(s, "TmrGoB", 100) {}
    Timer TmrGoB;
    // The option frames of the transform modes, in the left panel.
    ElementArray FraTransf;
    // The "Frammenta" toggle in FraTransf(8), which no mode shows; its
    // colour is kept with the settings (the handler is the board's).
    Element* lblSquareOpz = nullptr;
};

void CreateTransformElements(MainWindow& w);

}  // namespace lumidaro
