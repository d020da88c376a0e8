// The drawing panel and the design generator.
#pragma once

#include "ui/element.h"

namespace lumidaro {

struct MainWindow;

struct Design {
    // Keys of the drawing panel: (0) grid lines "L", (1) numbers "N" (hidden),
    // (2) contour width "0".."7", (3) palette target, (4) rectangle tool,
    // (5) the rectangle's first corner (hidden).
    ElementArray lblComCol;
    // The outline of the top-left quadrant while the rectangle tool is armed.
    Element* ShpRettangolo = nullptr;
    // The outline around the whole board.
    Element* ShpContour = nullptr;
    // The settings of the two design generators: counts and switches.
    ElementArray lblCrea;
};

void CreateDesignElements(MainWindow& w);

// A press on a key of the drawing panel. The grid lines "L" (0), the numbers
// switch (1) and the rectangle tool (4) act; the other keys do nothing yet.
void lblComCol_MouseDown(MainWindow& w, int index);

// "Crea Disegno": one random symmetric design on the board.
void CreaDisegno(MainWindow& w);
// The next picture of a plain Break, drawn into the hidden model only.
void CreateHiddenDesign(MainWindow& w);

}  // namespace lumidaro
