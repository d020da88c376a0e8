/*
 * Creates the colour engine's elements: frame block, colour-change panel, timer F row, square
 * effect.
 */
#include "colour/colour.h"

#include "app/main_window.h"
#include "colour/colour_parts.h"

namespace lumidaro {

void CreateColourEngineElements(MainWindow& w) {
    CreateFrameElements(w);
    CreateColourChangeElements(w);
    CreateColourTimerElements(w);
    CreateSquareElements(w);
}

}  // namespace lumidaro
