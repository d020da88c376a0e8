// Brings the core up in Qt: the two windows, the real-time clock and the
// screen size.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "qt/element_view.h"
#include "ui/platform.h"
#include "ui/scheduler.h"

namespace lumidaro {

class Host {
public:
    // With realTime the scheduler follows the wall clock through one precise
    // timer armed for the next due tick; without it tests drive the scheduler.
    Host(Platform& platform, bool realTime);
    ~Host();

    MainWindow& window() { return *window_; }
    Scheduler& scheduler() { return scheduler_; }
    ElementView& mainView() { return *mainView_; }
    ElementView* infoView() { return infoView_.get(); }

    // Runs the window's load and shows it (full screen when asked).
    void start(bool fullScreen);

    // Brings the scheduler up to the wall clock (real time only) and re-arms.
    void catchUp();
    // After any event or tick: re-arm the clock and repaint what changed.
    void settle();

private:
    void rearm();
    void showInfoWindow();

    Platform& platform_;
    bool realTime_;
    Scheduler scheduler_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<ElementView> mainView_;
    std::unique_ptr<ElementView> infoView_;
    QTimer clock_;
    QElapsedTimer elapsed_;
};

}  // namespace lumidaro
