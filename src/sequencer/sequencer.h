// The sequencer (timer E).
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Sequencer {
    explicit Sequencer(Scheduler& s) : TmrSequencer(s, "TmrSequencer", 2000) {}
    Timer TmrSequencer;

    // The sequencer's keys and state: (0) the step time, (3) the edited
    // column "A"/"B"/"C", (4) the current step, (5) the step count, (11)
    // "Pann", whose colour says when the step table shows; (9), (10), (13)
    // the clear keys of the table's columns.
    ElementArray lblSeq;
    // The step table: row numbers 1..24 ((25) clears the program) and the
    // entries of engines A, B and C; element 0 is not part of the program.
    ElementArray lblNOrdine;
    ElementArray lblTmrA;
    ElementArray lblTmrB;
    ElementArray lblTmrC;
};

void CreateSequencerElements(MainWindow& w);

}  // namespace lumidaro
