#include "gui_fixture.h"
#include "memory/files.h"

namespace lumidaro::test {
namespace {

const std::string kSettings = "/work/Lumidaro/Dati/Default.txt";

// Closing the main window by the window manager takes the path of "Esc".
TEST_F(GuiTest, ClosingTheWindowSavesLikeEsc) {
    startHost();
    w().board.lblLum(5).backColor = 0x00ABCDEF;
    host->mainView().close();
    QApplication::processEvents();
    EXPECT_TRUE(w().closed);
    EXPECT_EQ(platform.files[kSettings], SettingsText(w()));
    ASSERT_NE(host->infoView(), nullptr);
    EXPECT_TRUE(host->infoView()->isVisible());
    EXPECT_FALSE(host->mainView().isVisible());
}

// A damaged settings file at start-up: a message over the window, the
// design values, and the file left as it was.
TEST_F(GuiTest, ADamagedSettingsFileShowsAMessage) {
    platform.files[kSettings] = "\"4\"\r\n";
    startHost();
    QApplication::processEvents();
    EXPECT_NE(w().lastMessage.find("Default.txt"), std::string::npos);
    EXPECT_EQ(platform.files[kSettings], "\"4\"\r\n");
    bool boxShown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == "Lumidaro" && top != &host->mainView()) boxShown = true;
    for (QWidget* child : host->mainView().findChildren<QWidget*>())
        if (child->isVisible()) boxShown = true;
    EXPECT_TRUE(boxShown);
}

}  // namespace
}  // namespace lumidaro::test
