// Lumidaro: a programmable electronic kaleidoscope.
#include <QApplication>
#include <QScreen>

#include "qt/host.h"
#include "ui/platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Closing the last window ends app.exec below, and with it the program.
    app.setQuitOnLastWindowClosed(true);
    lumidaro::SystemPlatform platform;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The platform takes the primary screen's size in twips, so the pixel counts are scaled by
    // TwipsPerPixel.
    platform.setScreen(static_cast<float>(screen.width()) * lumidaro::TwipsPerPixel,
                       static_cast<float>(screen.height()) * lumidaro::TwipsPerPixel);
    lumidaro::Host host(platform, true);
    host.start(true);
    return app.exec();
}
