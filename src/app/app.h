// The main window's own elements: panels, hidden holder frames, titles,
// speed displays and the data root.
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct App {
    explicit App(Scheduler&) {}

    // (0) the left control panel, (1) the right panel, (2) the sequencer table.
    ElementArray FraPannello;
    // Hidden holder frames that nothing shows.
    Element* Frame2 = nullptr;
    Element* FraLum2 = nullptr;
    Element* Frame4 = nullptr;
    Element* Frame6 = nullptr;
    Element* FraRandom = nullptr;
    // Fixed texts of the panels; (7) the title above the board, (8) and (9)
    // the two lines below it, (9) the credits.
    ElementArray lblScritteVarie;
    // The speed displays of timers A, B and C in ms.
    ElementArray lblVelo;
    // The data root, a folder path ending with a backslash, or empty.
    Element* lblDir = nullptr;
    // The farewell text copied into the information window at exit.
    Element* lblAvvertimento = nullptr;
};

void CreateAppElements(MainWindow& w);

}  // namespace lumidaro
