// The main window's own elements: panels, hidden holder frames, titles, the
// Go button, the engine switches, "Hide", the speed rows and the data root.
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct App {
    explicit App(Scheduler& s)
        : TmrVeloMeno(s, "TmrVeloMeno", 70), TmrVeloPiù(s, "TmrVeloPiù", 70),
          TmrScorriMeno(s, "TmrScorriMeno", 70), TmrScorriPiù(s, "TmrScorriPiù", 70) {}

    // (0) the left control panel, (1) the right panel, (2) the sequencer table.
    ElementArray FraPannello;
    // Hidden holder frames that nothing shows.
    Element* Frame2 = nullptr;
    Element* FraLum2 = nullptr;
    Element* Frame4 = nullptr;
    Element* Frame6 = nullptr;
    Element* FraRandom = nullptr;
    // Fixed texts of the panels; (7) the title above the board, (8) and (9)
    // the two lines below it, (9) the credits; (1), (2), (3), (5), (11) the
    // headings of the engines B, A, D, C, E.
    ElementArray lblScritteVarie;
    // Headings of the right panel's blocks, each placed and shown by the
    // block's owner; (3) the colour-change panel, (4) the drawing panel,
    // (5) the memories, (6) timer F.
    ElementArray lblScritta;

    // The run state: the button face while stopped, ColourRunning while the
    // animation runs.
    Element* cmdGoTimer = nullptr;
    // The engine switches, k = 0 F, 1 A, 2 B, 3 C, 4 the automatic Break,
    // 5 E: ColourRunning on, any other colour off.
    ElementArray cmdOnOff;
    // "Hide": ColourSelected armed, ColourNormal off; never stored.
    Element* lblHide = nullptr;

    // The speed rows 1 A, 2 B, 3 C: "-", the display in ms, "+".
    ElementArray lblMenoTmr;
    ElementArray lblVelo;
    ElementArray lblPiùTmr;
    // The row of the speed key pressed last, "1".."3".
    Element* lblIndexTmr = nullptr;
    // Repeat of a held "-" or "+" key, and the accelerators that shorten it.
    Timer TmrVeloMeno;
    Timer TmrVeloPiù;
    Timer TmrScorriMeno;
    Timer TmrScorriPiù;

    // Hidden developer toggles of the holder frames FraLum2 and FraRandom.
    Element* Label3 = nullptr;
    Element* Label7 = nullptr;

    // The data root, a folder path ending with a backslash, or empty.
    Element* lblDir = nullptr;
    // The farewell text copied into the information window at exit.
    Element* lblAvvertimento = nullptr;
};

void CreateAppElements(MainWindow& w);

// Captions, places (twips in the right panel, 330 high) and shows heading
// `index` of lblScritta above its block.
void ShowHeading(MainWindow& w, int index, const char* caption, float left, float top, float width);

}  // namespace lumidaro
