#include "sequencer/sequencer.h"

#include "app/main_window.h"

namespace lumidaro {

void CreateSequencerElements(MainWindow&) {}

}  // namespace lumidaro
