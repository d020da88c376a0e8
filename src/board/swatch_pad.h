// The swatch pad and the "Sy" and "Frammenta" toggles.
#pragma once

namespace lumidaro {

struct MainWindow;

void CreateSwatchPadElements(MainWindow& w);

// Paints pad swatch `index` (0..24) with the selected value.
void lblTotali_Click(MainWindow& w, int index);

void lblSyncro_Click(MainWindow& w);
void lblSquareOpz_Click(MainWindow& w);

}  // namespace lumidaro
