// The sequencer (timer E).
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Sequencer {
    explicit Sequencer(Scheduler& s) : TmrSequencer(s, "TmrSequencer", 2000) {}
    Timer TmrSequencer;
};

void CreateSequencerElements(MainWindow& w);

}  // namespace lumidaro
