// The seven colour values, the palette of 104 colours and the palette pick.
#pragma once

namespace lumidaro {

struct MainWindow;

void CreatePaletteElements(MainWindow& w);

// Selects value `index` (0..6): lblValAttivo, lblNumAttivo and the border on
// its key; nothing else changes. Also called as a procedure by the design
// generator and the colour-change operations.
void lblValore_Click(MainWindow& w, int index);

// The ">" keys, which no element shows: press, release and click renumber
// value `index`; a held key repeats on TmrColori.
void lblPiù_MouseDown(MainWindow& w, int index);
void lblPiù_MouseUp(MainWindow& w, int index);
void lblPiù_Click(MainWindow& w, int index);
void TmrColori_Timer(MainWindow& w);

// The hidden command button and the operation it runs: a random free palette
// entry for the selected value.
void Command1_Click(MainWindow& w);
void AssignRandomColourToSelectedValue(MainWindow& w);

// A click on palette entry `index`: gives its colour to what the palette
// target of the drawing panel names. With "Disegno" the selected value takes
// the entry (or exchanges colours with the value that uses it) and the
// board, the hidden model and the swatch pad follow. Also called as a
// procedure by the colour-change operations.
void lblColore_Click(MainWindow& w, int index);

}  // namespace lumidaro
