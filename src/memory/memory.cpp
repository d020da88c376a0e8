#include "memory/memory.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateMemoryElements(MainWindow&) {}

}  // namespace lumidaro
