// The design generator and the drawing tools: the drawing panel, the
// generator's settings keys, the two generators, the plus-shaped decoration,
// the random recolouring of cells and the check of the display against the
// hidden model.
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Design {
    explicit Design(Scheduler& s) : TmrCrea(s, "TmrCrea", 100) {}

    // The drawing panel: (0) grid lines "L", (1) numbers "N" (hidden),
    // (2) contour width "0".."7", (3) palette target, (4) rectangle tool,
    // (5) the rectangle's first corner (hidden), (6) "Crea", (7) "Canc.",
    // (8) "Modif.".
    ElementArray lblComCol;
    // The outline of the top-left quadrant while the rectangle tool is armed.
    Element* ShpRettangolo = nullptr;
    // The outline around the whole board.
    Element* ShpContour = nullptr;

    // The settings of the two generators: (0) the key pressed last, (1)..(6)
    // the rectangle, cross and border counts (base, random extra), (7) the
    // colour count of the next Break's picture, (8) the new-palette switch,
    // (9) a switch nothing reads, (10) the clear switch of the next Break's
    // picture, (11) the bound of the single quadrant groups.
    ElementArray lblCrea;
    // Repeat of a held count key.
    Timer TmrCrea;

    // The decoration tool's button and the value it drew last.
    Element* cmdDecora = nullptr;
    ElementArray lblDeco;

    // The random recolouring tools: their buttons, the chosen colour, the
    // colour list (1..7) with its count (8), the quadrant group drawn last
    // and the number of passes of one run.
    Element* cmdCambiaColCaselle = nullptr;
    Element* cmdColoreRnd = nullptr;
    Element* lblScelto = nullptr;
    ElementArray lblColR2;
    Element* lblCasRnd = nullptr;
    Element* lblNumCambioCas = nullptr;

    // The display check: its button, the first differing cell and what
    // differs there ("C" caption, "B" colour, "F" number colour).
    Element* cmdDisegnaRettangoli2 = nullptr;
    Element* lblProva1 = nullptr;
    Element* lblProva2 = nullptr;
};

// Creates the subsystem's elements. Needs the transform modes' option
// frames, which hold the generator keys and the decoration tool.
void CreateDesignElements(MainWindow& w);

// The drawing panel: a press acts by the key's index, a release gives the
// momentary keys (contour, palette target, "Crea") their normal colour back.
void lblComCol_MouseDown(MainWindow& w, int index);
void lblComCol_MouseUp(MainWindow& w, int index);

// The contour follows its width lblComCol(2): hidden on "0", else shown with
// that line width; a width that is not a number leaves it as it is.
void ApplyContourWidth(MainWindow& w);

// The generator keys: a press steps a count (wrapping after its limit) or
// flips a switch and starts the repeat; the tick repeats a held count key.
void lblCrea_MouseDown(MainWindow& w, int index);
void lblCrea_MouseUp(MainWindow& w, int index);
void TmrCrea_Timer(MainWindow& w);

// "Crea Disegno": one random symmetric design on the board, drawn through
// the board editor in the working colour values.
void CreaDisegno(MainWindow& w);
// The next picture of a plain Break, drawn into the hidden model only, in
// the colour values of the next Break.
void CreateHiddenDesign(MainWindow& w);

// The plus-shaped decoration in a random value, with its mirror images.
void cmdDecora_Click(MainWindow& w);
void Decora(MainWindow& w);

// Random recolouring: quadrant groups in the chosen colour, a random quadrant
// group, a random colour from the colour list, and the display check.
void cmdCambiaColCaselle_Click(MainWindow& w);
void cmdColoreRnd_Click(MainWindow& w);
void cmdDisegnaRettangoli2_Click(MainWindow& w);
void RecolourRandomCells(MainWindow& w);
void PickRandomCell(MainWindow& w);
void PickRandomColourR2(MainWindow& w);

}  // namespace lumidaro
