// The "Back" snapshot of the picture, the colour set, the selection and the
// swatch pad, taken at every start of the animation.
#pragma once

namespace lumidaro {

struct MainWindow;

void TakeBackSnapshot(MainWindow& w);

}  // namespace lumidaro
