// The pieces of the colour engine's files that meet inside the engine: the
// element creation of each block.
#pragma once

namespace lumidaro {

struct MainWindow;

void CreateFrameElements(MainWindow& w);
void CreateColourChangeElements(MainWindow& w);
void CreateColourTimerElements(MainWindow& w);
void CreateSquareElements(MainWindow& w);

}  // namespace lumidaro
