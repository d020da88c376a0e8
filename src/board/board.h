// The board: display cells, the hidden model behind them, the colour values,
// the palette, the background, the swatch pad, the "Back" snapshot and the
// two routines nearly every subsystem uses.
#pragma once

#include <string>

#include "board/cells.h"
#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Board {
    explicit Board(Scheduler& s) : TmrColori(s, "TmrColori", 200) {}

    // Display cells 1..441; cell 0 lies off the board in the holder Frame2.
    ElementArray lblLum;
    // The hidden model 1..441 and the "Back" snapshot 442..882.
    ElementArray lblLum2;
    // Hidden option flags: (2) ShowNumbersOption "Y"/"N", (3) DiagonalPaintOption "D"/other.
    ElementArray lblVoceOpzioni;
    // The cell index of the last click.
    Element* lblIndex = nullptr;

    // The seven colour values 0..6 (7 is a hidden spare), their background
    // swatches and their palette indices.
    ElementArray lblValore;
    ElementArray lblSfondo;
    ElementArray lblTav;
    // The selected value: its index and colours, and its number.
    Element* lblValAttivo = nullptr;
    Element* lblNumAttivo = nullptr;
    // The selected value's colours before a colour change.
    Element* lblMemoCol = nullptr;
    // The index of the ">" key held down.
    Element* lblValClick = nullptr;
    // The palette 1..104 (0 is a hidden white swatch); border 1 = in use.
    ElementArray lblColore;
    // The ">" keys that renumber a value, and the repeat of a held one.
    ElementArray lblPiù;
    Timer TmrColori;
    // Gives the selected value a random free palette entry; never shown.
    Element* Command1 = nullptr;

    // The active background value, the one before the last swatch click, and
    // whether the last click hit the active swatch ("1") or not ("0").
    Element* lblSfondoAttivo = nullptr;
    Element* lblSfondoMem = nullptr;
    Element* lblClickSfondo = nullptr;
    // Region buttons (0) "Quadro", (1) "Cornice", (2) "Tutto"; (3) the chosen one.
    ElementArray lblSelSfondo;

    // "Back" and the snapshot it restores (the picture is lblLum2(442..882)).
    Element* lblBack = nullptr;
    ElementArray lblValoreC;
    ElementArray lblTavC;
    ElementArray lblCopia;
    ElementArray lblTotaliC;

    // The 5 x 5 swatch pad beyond the left panel's visible width, and the
    // number of the value last painted on each swatch.
    ElementArray lblTotali;
    ElementArray lblTot;
    // "Sy": a new shift speed goes to all twelve patterns (ColourSelected) or
    // to the current one only (ColourNormal).
    Element* lblSyncro = nullptr;
};

void CreateBoardElements(MainWindow& w);

// True while the cells show the numbers of their colour values.
bool ShowNumbers(const MainWindow& w);

// Writes cell k of the display and of the hidden model together: colours and
// number; the display shows the number only while ShowNumbersOption is "Y".
void PaintCell(MainWindow& w, int k, Colour back, Colour fore, const std::string& number);

// Paints the four cells of quadrant group `base` (display and hidden model)
// in the colours and number of `from`.
void PaintGroup(MainWindow& w, int base, const Element& from);

// Gives cell k of the display and of the hidden model new colours and leaves
// their numbers alone.
void RecolourCell(MainWindow& w, int k, Colour back, Colour fore);

// Copies the colours of one element onto another.
inline void CopyColours(Element& to, const Element& from) {
    to.backColor = from.backColor;
    to.foreColor = from.foreColor;
}

// Rebuilds lblLum2(1..441) from the display and the colour values.
void ResyncHiddenGrid(MainWindow& w);

// After a settings or memory file was loaded: the registers that mirror the
// loaded selections (lblNumAttivo from the selected value, lblSfondoAttivo
// and lblSfondoMem from the swatch with the border, lblSelSfondo(3) from the
// region button shown as chosen) follow them again.
void RebuildBoardRegisters(MainWindow& w);

// Every random integer 1..n of the program: one generator value and the
// minute and second of the time of day.
int RandomPick(MainWindow& w, int n);

// The rule of RandomPick on given inputs.
int RandomPickRule(float r, int minute, int second, int n);

}  // namespace lumidaro
