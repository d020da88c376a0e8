#include "colour/colour.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateColourEngineElements(MainWindow&) {}

}  // namespace lumidaro
