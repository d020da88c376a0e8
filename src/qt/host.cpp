/*
 * Connects the core's main window to Qt. The constructor builds the MainWindow on the shared
 * scheduler, wraps its form in an ElementView and wires the view's and window's callbacks; start()
 * then runs the load and shows the window. In real time, each view event first brings the
 * scheduler up to the wall clock and afterwards re-arms one single-shot precise timer for the next
 * due tick, and a timeout catches up and repaints. The info window's view is made on the first
 * request and reused after that.
 */
#include "qt/host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <cmath>

#include "app/info_window.h"
#include "app/startup.h"
#include "memory/memory.h"

namespace lumidaro {

namespace {

// Closing the main window by the window manager takes the path of "Esc", so
// the settings are saved whichever way the user leaves.
class CloseAsExit : public QObject {
public:
    CloseAsExit(MainWindow& w, QObject* parent) : QObject(parent), w_(w) {}

protected:
    // Only a close while the window is not yet marked closed runs the exit command; the event is
    // passed on, so the close itself still happens.
    bool eventFilter(QObject* watched, QEvent* ev) override {
        if (ev->type() == QEvent::Close && !w_.closed) ExitCommand(w_);
        return QObject::eventFilter(watched, ev);
    }

private:
    MainWindow& w_;
};

}  // namespace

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
    // The filter is parented to the view, so Qt deletes it along with the view.
    mainView_->installEventFilter(new CloseAsExit(*window_, mainView_.get()));
    // Messages wait for the event loop, so one raised during the window's
    // load appears over the shown window; the box is not modal for the
    // program, which goes on animating behind it.
    window_->showMessageRequested = [this](const std::string& text) {
        QWidget* parent = mainView_.get();
        const QString message = QString::fromStdString(text);
        // A zero-delay timer shows the box from the event loop; because the view is the context,
        // the call is dropped if the view is destroyed first.
        QTimer::singleShot(0, parent, [parent, message] {
            auto* box = new QMessageBox(QMessageBox::Warning, "Lumidaro", message, QMessageBox::Ok, parent);
            // The box deletes itself when it is closed, so messages do not pile up.
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
        });
    };

    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    // A tick first advances the scheduler to now, then re-arms for the next tick and repaints what
    // the ticks changed.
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
    // Repaints what the load changed and arms the clock for the first due tick.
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
    // A late tick gives a wait of zero, so the timer fires at once. For example, a tick due at
    // 1500 ms with 1510 ms elapsed waits 0, and with 1490 ms elapsed it waits 10 ms. The cap of
    // 2^30 ms keeps the value within the timer's int.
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
    // The view is made once; later requests only resize and show the same view again.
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
    // Takes the main view's mode, so it is full screen only when the main view is.
    if (mainView_->isFullScreen())
        infoView_->showFullScreen();
    else
        infoView_->show();
}

}  // namespace lumidaro
