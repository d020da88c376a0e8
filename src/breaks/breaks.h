// The Break engine, its panel and its effects.
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Breaks {
    explicit Breaks(Scheduler& s)
        : TmrBreak(s, "TmrBreak", 3000), TmrBrk(s, "TmrBrk", 3000), TmrAspetta(s, "TmrAspetta", 0) {}
    Timer TmrBreak;
    Timer TmrBrk;
    Timer TmrAspetta;
};

void CreateBreaksElements(MainWindow& w);

}  // namespace lumidaro
