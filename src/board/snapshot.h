// The "Back" snapshot of the picture, the colour set, the selection and the
// swatch pad, taken at every start of the animation.
#pragma once

namespace lumidaro {

struct MainWindow;

void CreateSnapshotElements(MainWindow& w);

void TakeBackSnapshot(MainWindow& w);

// "Back": the press restores the snapshot, the release shows the key released.
void lblBack_MouseDown(MainWindow& w);
void lblBack_MouseUp(MainWindow& w);

}  // namespace lumidaro
