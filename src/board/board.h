// The board: display cells, the hidden model behind them, the colour values
// and the two routines nearly every subsystem uses.
#pragma once

#include "board/cells.h"
#include "ui/element.h"

namespace lumidaro {

struct MainWindow;

struct Board {
    // Display cells 1..441; cell 0 lies off the board in the holder Frame2.
    ElementArray lblLum;
    // The hidden model 1..441 and the "Back" snapshot 442..882.
    ElementArray lblLum2;
    // Hidden option flags: (2) ShowNumbersOption "Y"/"N", (3) DiagonalPaintOption "D"/other.
    ElementArray lblVoceOpzioni;
    // The seven colour values 0..6 (7 is a hidden spare), their background
    // swatches and their palette indices.
    ElementArray lblValore;
    ElementArray lblSfondo;
    ElementArray lblTav;
    // "Sy": a new shift speed goes to all twelve patterns (ColourSelected) or
    // to the current one only (ColourNormal).
    Element* lblSyncro = nullptr;
};

void CreateBoardElements(MainWindow& w);

// True while the cells show the numbers of their colour values.
bool ShowNumbers(const MainWindow& w);

// Rebuilds lblLum2(1..441) from the display and the colour values.
void ResyncHiddenGrid(MainWindow& w);

// Every random integer 1..n of the program: one generator value and the
// minute and second of the time of day.
int RandomPick(MainWindow& w, int n);

// The rule of RandomPick on given inputs.
int RandomPickRule(float r, int minute, int second, int n);

}  // namespace lumidaro
