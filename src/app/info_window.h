// The information window shown when the user leaves the program.
#pragma once

#include <functional>

#include "ui/element.h"

namespace lumidaro {

struct MainWindow;

struct InfoWindow {
    explicit InfoWindow(MainWindow& main);

    MainWindow& main;
    ElementTree tree{"frmLumidaroZW"};
    Element& form() { return tree.window(); }

    Element* FraZW = nullptr;
    Element* ImgZW = nullptr;
    ElementArray ShpZW;             // 0..1
    ElementArray lblScritteVarieC;  // 31..49
    Element* lblAvvertimento2 = nullptr;
    ElementArray lblZW;  // (0) the OK box, (1) its caption

    bool shown = false;
    bool closed = false;

    // Fits the layout to the screen; run once, when the window is first used.
    void Form_Load();
    // Either OK element: closes the window, which ends the program.
    void lblZW_Click(int index);

    std::function<void()> closeRequested;  // set by the front end
};

// The exit's use of the window: the farewell text (after `note`, when the
// exit has something to say) is copied in, the window is shown and the main
// window is closed; the main window's timers end with it.
void ShowInfoWindowAndCloseMain(MainWindow& w, const std::string& note = {});

}  // namespace lumidaro
