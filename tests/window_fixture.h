// A main window on fixed platform services and virtual time.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "fake_platform.h"

namespace lumidaro::test {

// "name(index)", to say which element a placement check is about.
inline std::string Named(const Element& e) { return e.name + "(" + std::to_string(e.index) + ")"; }

// Checks an element's container, place and width (twips); the callers check
// what else their table gives.
inline void ExpectPlaced(const Element& e, const Element* parent, float left, float top, float width) {
    EXPECT_EQ(e.parent, parent) << Named(e);
    EXPECT_EQ(e.left, left) << Named(e);
    EXPECT_EQ(e.top, top) << Named(e);
    EXPECT_EQ(e.width, width) << Named(e);
}

class WindowTest : public ::testing::Test {
protected:
    FakePlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
};

}  // namespace lumidaro::test
