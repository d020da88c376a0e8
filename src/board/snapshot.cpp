#include "board/snapshot.h"

#include "app/main_window.h"

namespace lumidaro {

void TakeBackSnapshot(MainWindow&) {}

}  // namespace lumidaro
