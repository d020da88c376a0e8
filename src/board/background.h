// The background colour value and the region a background click recolours.
#pragma once

namespace lumidaro {

struct MainWindow;

void CreateBackgroundElements(MainWindow& w);

// A click on region button `index`: 0 "Quadro", 1 "Cornice", 2 "Tutto".
void lblSelSfondo_Click(MainWindow& w, int index);

// A click on background swatch `index` (0..6): makes it the active
// background; inside the region a new background replaces the previous
// background's colour, the active one floods the whole region. Also called
// by the Break engine at the end of a coloured Break.
void lblSfondo_Click(MainWindow& w, int index);

}  // namespace lumidaro
