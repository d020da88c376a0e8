// Memories, the settings file and the memory panel.
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Memory {
    explicit Memory(Scheduler&) {}
};

void CreateMemoryElements(MainWindow& w);

}  // namespace lumidaro
