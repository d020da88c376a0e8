// The Break panel lblBreakMode(0..26): which effects may run, how direction,
// colour mode and order are chosen, how a coloured Break ends, the pause, and
// a text line that names the element under the pointer.
#pragma once

#include <string>

namespace lumidaro {

struct MainWindow;

// Selectors 1..12, "All" (13), the two cycling modes (14, 18), "D" (19) and
// the repeat flag (21) act on the click; other elements ignore it.
void lblBreakMode_Click(MainWindow& w, int index);

// The direction and colour modes (14, 18) and the order (24) show the press;
// the pause keys (22, 23) step the pause and the order toggles on the press.
void lblBreakMode_MouseDown(MainWindow& w, int index);
void lblBreakMode_MouseUp(MainWindow& w, int index);

// Writes the hint of element `index` into the text line.
void lblBreakMode_MouseMove(MainWindow& w, int index);

// The hint of element `index`; false when the text line is to stay as it is.
bool BreakHoverText(const MainWindow& w, int index, std::string& text);

}  // namespace lumidaro
