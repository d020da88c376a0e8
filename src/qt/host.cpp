#include "qt/host.h"

#include <QApplication>
#include <cmath>

#include "app/info_window.h"
#include "app/startup.h"

namespace lumidaro {

Host::Host(Platform& platform, bool realTime) : platform_(platform), realTime_(realTime) {
    window_ = std::make_unique<MainWindow>(platform_, scheduler_);
    mainView_ = std::make_unique<ElementView>(window_->form());
    mainView_->setWindowTitle("Lumidaro");
    mainView_->beforeEvent = [this] { catchUp(); };
    mainView_->afterEvent = [this] { rearm(); };
    mainView_->onWindowClick = [this] {
        if (window_->onFormClick) window_->onFormClick();
    };
    mainView_->onWindowKeyDown = [this] {
        if (window_->onFormKeyDown) window_->onFormKeyDown();
    };
    mainView_->focusedElement = [this] { return window_->focus; };

    window_->showInfoWindowRequested = [this] { showInfoWindow(); };
    window_->closeRequested = [this] {
        if (mainView_) mainView_->close();
    };

    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock_, &QTimer::timeout, [this] {
        catchUp();
        settle();
    });
    elapsed_.start();
}

Host::~Host() = default;

void Host::start(bool fullScreen) {
    Form_Load(*window_);
    const Element& form = window_->form();
    mainView_->resize(static_cast<int>(std::lround(form.width / TwipsPerPixel)),
                      static_cast<int>(std::lround(form.height / TwipsPerPixel)));
    if (fullScreen)
        mainView_->showFullScreen();
    else
        mainView_->show();
    settle();
}

void Host::catchUp() {
    if (realTime_) scheduler_.advanceTo(elapsed_.elapsed(), true);
}

void Host::rearm() {
    if (!realTime_) return;
    const std::int64_t next = scheduler_.nextDue();
    if (next < 0) {
        clock_.stop();  // nothing armed: a stopped program uses no CPU
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(0, next - elapsed_.elapsed());
    clock_.start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

void Host::settle() {
    rearm();
    mainView_->refreshIfChanged();
    if (infoView_) infoView_->refreshIfChanged();
}

void Host::showInfoWindow() {
    InfoWindow& info = window_->infoWindow();
    if (!infoView_) {
        infoView_ = std::make_unique<ElementView>(info.form());
        infoView_->setWindowTitle("Lumidaro");
        infoView_->afterEvent = [this] { rearm(); };
        info.closeRequested = [this] {
            if (infoView_) infoView_->close();
        };
    }
    const Element& f = info.form();
    infoView_->resize(static_cast<int>(std::lround(f.width / TwipsPerPixel)),
                      static_cast<int>(std::lround(f.height / TwipsPerPixel)));
    if (mainView_->isFullScreen())
        infoView_->showFullScreen();
    else
        infoView_->show();
}

}  // namespace lumidaro
