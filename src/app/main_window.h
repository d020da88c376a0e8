// The main window: every element and timer of the program, grouped by the
// subsystem that owns them. Subsystems are groups of handlers working on this
// one window; they read and write each other's elements directly.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "board/board.h"
#include "breaks/breaks.h"
#include "colour/colour.h"
#include "design/design.h"
#include "memory/memory.h"
#include "sequencer/sequencer.h"
#include "shift/shift.h"
#include "transform/transform.h"
#include "ui/element.h"
#include "ui/platform.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct InfoWindow;

struct MainWindow {
    MainWindow(Platform& platform, Scheduler& scheduler);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    Platform& platform;
    Scheduler& scheduler;
    ElementTree tree{"frmLumidaro20"};
    Element& form() { return tree.window(); }

    App app;
    Board board;
    Design design;
    Shift shift;
    Transform transform;
    ColourEngine colour;
    Breaks breaks;
    Sequencer sequencer;
    Memory memory;

    // The information window, loaded when it is first used.
    std::unique_ptr<InfoWindow> info;
    InfoWindow& infoWindow();

    // The element that has the keyboard focus (null: the window itself).
    Element* focus = nullptr;

    // Window-level events: a click on the bare window, any key.
    std::function<void()> onFormClick;
    std::function<void()> onFormKeyDown;

    // Requests to the front end: show the information window, close the main
    // window. Set by the front end; tests observe them.
    std::function<void()> showInfoWindowRequested;
    std::function<void()> closeRequested;
    bool closed = false;

    // A message for the user (a file that could not be read or written).
    // Set by the front end; the last one is kept for tests.
    std::function<void(const std::string&)> showMessageRequested;
    std::string lastMessage;
};

}  // namespace lumidaro
