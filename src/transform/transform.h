// The transform modes (timer B).
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Transform {
    explicit Transform(Scheduler& s) : TmrGoB(s, "TmrGoB", 100) {}
    Timer TmrGoB;
};

void CreateTransformElements(MainWindow& w);

}  // namespace lumidaro
