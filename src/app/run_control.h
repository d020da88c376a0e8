// Run control: Go and stop, the engine switches, "Hide", the window's click
// and key.
#pragma once

namespace lumidaro {

struct MainWindow;

// The Go button: starts when it shows the button face, otherwise stops.
void cmdGoTimer_Click(MainWindow& w);

}  // namespace lumidaro
