#include "breaks/breaks.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateBreaksElements(MainWindow&) {}

}  // namespace lumidaro
