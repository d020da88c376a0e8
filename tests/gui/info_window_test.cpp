/*
 * Opens the information window the same way closing the main window does, and checks that it
 * appears while the main view hides. The window must show its background colour, white above
 * lblAvvertimento2's centre, and a picture of more than one colour. A left press and release on
 * lblZW(0) then close it.
 */
#include "app/info_window.h"
#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

TEST_F(GuiTest, TheInformationWindowShowsTheFarewellAndOkClosesIt) {
    startHost();
    ShowInfoWindowAndCloseMain(w());
    QApplication::processEvents();
    ElementView* view = host->infoView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(host->mainView().isVisible());
    QImage img = view->grab().toImage();
    InfoWindow& info = *w().info;
    EXPECT_EQ(img.pixel(5, 5), rgbOf(0x00CB9C4E));
    // Sampled 12 pixels above the label's centre.
    EXPECT_EQ(img.pixel(centreOf(*info.lblAvvertimento2).x(), centreOf(*info.lblAvvertimento2).y() - 12),
              qRgb(255, 255, 255));
    // The picture is drawn by the program: it is not one flat colour.
    const QPoint pic = centreOf(*info.ImgZW);
    EXPECT_NE(img.pixel(pic), img.pixel(pic + QPoint(60, 60)));

    const QPoint ok = centreOf(info.lblZW(0));
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(ok), QPointF(ok), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(ok), QPointF(ok), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    // Both events are delivered synchronously. processEvents then lets the close take effect
    // before the checks.
    QApplication::sendEvent(view, &down);
    QApplication::sendEvent(view, &up);
    QApplication::processEvents();
    EXPECT_TRUE(info.closed);
    EXPECT_FALSE(view->isVisible());
}

}  // namespace
}  // namespace lumidaro::test
