// The pieces of the colour engine's files that meet inside the engine: the
// element creation of each block.
#pragma once

namespace lumidaro {

struct MainWindow;

void CreateFrameElements(MainWindow& w);
void CreateColourChangeElements(MainWindow& w);
void CreateColourTimerElements(MainWindow& w);
void CreateSquareElements(MainWindow& w);

// Shows heading `index` of the right panel above a block.
void ShowHeading(MainWindow& w, int index, const char* caption, float top);

}  // namespace lumidaro
