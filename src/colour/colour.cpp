#include "colour/colour.h"

#include "app/main_window.h"
#include "colour/colour_parts.h"

namespace lumidaro {

void ShowHeading(MainWindow& w, int index, const char* caption, float top) {
    Element& heading = w.app.lblScritta(index);
    heading.caption = caption;
    heading.place(0, top, 2205, 330);
    heading.visible = true;
}

void CreateColourEngineElements(MainWindow& w) {
    CreateFrameElements(w);
    CreateColourChangeElements(w);
    CreateColourTimerElements(w);
    CreateSquareElements(w);
}

}  // namespace lumidaro
