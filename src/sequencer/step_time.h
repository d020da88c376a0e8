// The step-time keys "-" and "+" of the editing panel.
#pragma once

namespace lumidaro {

struct MainWindow;

void StepTimeKeyDown(MainWindow& w, int index);
void StepTimeKeyUp(MainWindow& w, int index);

}  // namespace lumidaro
