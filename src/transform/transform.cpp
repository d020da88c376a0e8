#include "transform/transform.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateTransformElements(MainWindow&) {}

}  // namespace lumidaro
