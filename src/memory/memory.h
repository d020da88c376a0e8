// Memories, the settings file and the memory panel.
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Memory {
    explicit Memory(Scheduler&) {}

    // The memory keys: (0..9) the slots of the decade shown, (11..15) the
    // presets "A".."E", (10) hidden, the key clicked last.
    ElementArray lblSave;
    // "Canc", the delete mode.
    Element* lblCanc = nullptr;
    // (0) the decade shown, (1) "-", (2) "+".
    ElementArray lblMemo;
    // (0) "Load" (hidden), (1) "Save", (2) "Esc".
    ElementArray lblComandiVari;
    // The memory-name entry box, hidden while closed.
    Element* FraMemoria = nullptr;
    // The current memory's name and slot.
    Element* lblNomefile = nullptr;
    Element* lblSelez = nullptr;
};

void CreateMemoryElements(MainWindow& w);

}  // namespace lumidaro
