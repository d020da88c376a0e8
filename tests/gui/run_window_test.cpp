#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

class RunWindowTest : public GuiTest {
protected:
    // A point inside an element clear of its border and caption.
    static QPoint insideOf(const Element& e) {
        float x, y;
        absolutePosition(e, x, y);
        return QPoint(static_cast<int>(x / TwipsPerPixel) + 3, static_cast<int>(y / TwipsPerPixel) + 3);
    }

    // The left panel's background, left of all its elements.
    QPoint leftPanel() {
        float x, y;
        absolutePosition(w().app.FraPannello(0), x, y);
        return QPoint(static_cast<int>(x / TwipsPerPixel) + 3, 400);
    }

    static constexpr QRgb kBlack = 0xFF000000;
    static constexpr QRgb kButtonFace = 0xFFF0F0F0;
};

TEST_F(RunWindowTest, StartsRunningWithThePanelsHiddenAndAClickOnTheWindowStops) {
    startHost();
    EXPECT_TRUE(w().shift.TmrGoA.enabled());
    EXPECT_EQ(grab().pixel(leftPanel()), kBlack);

    click(QPoint(5, 5));  // the bare window
    QImage img = grab();
    EXPECT_EQ(img.pixel(leftPanel()), rgbOf(0xD7F7FD));
    EXPECT_EQ(img.pixel(insideOf(*w().app.cmdGoTimer)), kButtonFace);
    EXPECT_EQ(img.pixel(insideOf(w().app.cmdOnOff(1))), rgbOf(ColourRunning));
    EXPECT_FALSE(w().shift.TmrGoA.enabled());

    // A second click on the window, now stopped, changes nothing.
    click(QPoint(5, 5));
    EXPECT_EQ(grab().pixel(leftPanel()), rgbOf(0xD7F7FD));

    // Go starts again and hides the panels; any key brings them back.
    click(centreOf(*w().app.cmdGoTimer));
    EXPECT_TRUE(w().shift.TmrGoA.enabled());
    EXPECT_EQ(grab().pixel(leftPanel()), kBlack);
    key(Qt::Key_Space);
    EXPECT_EQ(grab().pixel(leftPanel()), rgbOf(0xD7F7FD));
    EXPECT_FALSE(w().shift.TmrGoA.enabled());
}

TEST_F(RunWindowTest, EngineSwitchesAndTheHeldSpeedKeyShowTheirState) {
    startHost();
    click(QPoint(5, 5));
    click(centreOf(w().app.cmdOnOff(2)));
    EXPECT_EQ(grab().pixel(insideOf(w().app.cmdOnOff(2))), rgbOf(ColourRunning));
    click(centreOf(w().app.cmdOnOff(1)));
    EXPECT_EQ(grab().pixel(insideOf(w().app.cmdOnOff(1))), rgbOf(ColourPressed));

    Element& minus = w().app.lblMenoTmr(1);
    press(centreOf(minus));
    host->scheduler().advanceBy(1000);
    host->settle();
    EXPECT_EQ(grab().pixel(insideOf(minus)), rgbOf(ColourPressed));
    const std::string shown = w().app.lblVelo(1).caption;
    EXPECT_LT(std::stoi(shown), 500);
    release(centreOf(minus));
    QApplication::processEvents();
    EXPECT_EQ(grab().pixel(insideOf(minus)), kButtonFace);
    EXPECT_EQ(w().shift.TmrGoA.interval(), std::stoi(shown));
}

}  // namespace
}  // namespace lumidaro::test
