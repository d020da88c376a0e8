// The palette of a plain Break: seven new colours drawn before the Break,
// installed as the working values at its end.
#pragma once

namespace lumidaro {

struct MainWindow;

// Gives the seven colour values seven distinct random palette entries of
// 1..101 at once: the working values, their swatches and palette marks, the
// next Break's set ColourSetB and the snapshot's set ColourSetC. The board
// keeps its colours until a Break paints over them.
void PickRandomPalette(MainWindow& w);

// The end of a plain Break: ColourSetB becomes the working values, their
// swatches and the palette marks.
void InstallColourSetB(MainWindow& w);

}  // namespace lumidaro
