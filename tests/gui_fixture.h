// The real window on Qt's offscreen platform, with fixed platform services
// and a scheduler that the test drives.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "fake_platform.h"
#include "qt/host.h"

namespace lumidaro::test {

// Each test must call startHost first, because host stays null until then and w, grab and the
// mouse and key helpers all use it.
class GuiTest : public ::testing::Test {
protected:
    FakePlatform platform;
    std::unique_ptr<Host> host;

    void startHost() {
        host = std::make_unique<Host>(platform, false);
        host->start(false);
        // Lets the events queued by start run before the test goes on.
        QApplication::processEvents();
    }

    MainWindow& w() { return host->window(); }

    QImage grab() {
        // Queued events, such as repaints, run first, so the image shows the latest state.
        QApplication::processEvents();
        return host->mainView().grab().toImage();
    }

    // The pixel at the centre of an element.
    static QPoint centreOf(const Element& e) {
        float x, y;
        absolutePosition(e, x, y);
        // Rounds the centre, measured in twips, to the nearest pixel rather than truncating it.
        return QPoint(static_cast<int>(std::lround((x + e.width / 2) / TwipsPerPixel)),
                      static_cast<int>(std::lround((y + e.height / 2) / TwipsPerPixel)));
    }

    // Colour keeps red in its low byte, then green, then blue, so 0x0000FF becomes qRgb(255, 0,
    // 0).
    static QRgb rgbOf(Colour c) {
        return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                    static_cast<int>((c >> 16) & 0xFF));
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent ev(QEvent::MouseButtonPress, QPointF(at), QPointF(at), button, button,
                       Qt::NoModifier);
        QApplication::sendEvent(&host->mainView(), &ev);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // After a release no button stays held, so the held-buttons set is NoButton.
        QMouseEvent ev(QEvent::MouseButtonRelease, QPointF(at), QPointF(at), button,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&host->mainView(), &ev);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        press(at, button);
        release(at, button);
        // Events and timers that the click queues run before the caller checks the window.
        QApplication::processEvents();
    }
    void key(Qt::Key k) {
        QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&host->mainView(), &ev);
        QApplication::processEvents();
    }
};

}  // namespace lumidaro::test
