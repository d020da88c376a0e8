// A main window on fixed platform services and virtual time.
#pragma once

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "fake_platform.h"

namespace lumidaro::test {

class WindowTest : public ::testing::Test {
protected:
    FakePlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
};

}  // namespace lumidaro::test
