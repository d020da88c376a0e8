#include "app/run_control.h"

#include "app/main_window.h"

namespace lumidaro {

void cmdGoTimer_Click(MainWindow&) {}

}  // namespace lumidaro
