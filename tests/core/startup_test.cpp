/*
 * Tests the start-up path from several sides. It covers finding the data folder under the
 * simulated drive C and mapping Windows-style paths to native ones, then what Form_Load writes,
 * and how the stored contour width is read. It then checks the screen-fit factors and how each
 * element is scaled or shifted by them, the information window's own fit, a scan of every text for
 * vowel-and-apostrophe accents, and the exit path. Each WindowTest case first sets the fake
 * platform's files, environment, clock or screen size, then calls the code under test on the
 * fixture's window w.
 */
#include <regex>

#include "app/info_window.h"
#include "app/screen_fit.h"
#include "app/startup.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Prefix under which the fake platform keys drive C's files; a root found there is reported as
// "C:\<root>\" and DataPath maps it back under this prefix.
const std::string kDriveC = "/drive_c/";

// Builds the key of the Default.txt that DiscoverDataFolder looks for under one root, e.g.
// "Programmi" gives "/drive_c/Programmi/Lumidaro/Dati/Default.txt".
std::string SettingsAt(const std::string& root) {
    return kDriveC + root + "/Lumidaro/Dati/Default.txt";
}

TEST_F(WindowTest, DataFolderWithoutAHitStaysRelative) {
    // With no matching file the caption stays empty and DataPath resolves under "/work", turning
    // the backslashes into slashes.
    DiscoverDataFolder(w);
    EXPECT_EQ(w.app.lblDir->caption, "");
    EXPECT_EQ(DataPath(w, "Lumidaro\\Dati\\Default.txt"), "/work/Lumidaro/Dati/Default.txt");
}

TEST_F(WindowTest, DataFolderTakesTheLastRootThatHoldsTheFile) {
    // Both roots hold the file; the expected caption shows Programmi is taken over Program Files.
    platform.files[SettingsAt("Program Files")] = "x";
    platform.files[SettingsAt("Programmi")] = "x";
    DiscoverDataFolder(w);
    EXPECT_EQ(w.app.lblDir->caption, "C:\\Programmi\\");
    EXPECT_EQ(DataPath(w, "Lumidaro\\Save\\7.txt"), "/drive_c/Programmi/Lumidaro/Save/7.txt");
}

TEST_F(WindowTest, DataFolderNeedsTheExactName) {
    // Lowercase "default.txt" is not accepted, nor is another file name under a different root.
    platform.files[kDriveC + "Programmi/Lumidaro/Dati/default.txt"] = "x";
    platform.files[kDriveC + "ProgramFiles/Lumidaro/Dati/Memorie.txt"] = "x";
    DiscoverDataFolder(w);
    EXPECT_EQ(w.app.lblDir->caption, "");
}

TEST_F(WindowTest, DriveCFollowsTheEnvironment) {
    // Without LUMIDARO_DRIVE_C the folder falls back to HOME plus ".local/share/lumidaro/drive_c".
    // Setting XDG_DATA_HOME then replaces that HOME-based base, as the NativePath result under
    // "/data" shows.
    platform.environment.erase("LUMIDARO_DRIVE_C");
    platform.environment["HOME"] = "/home/ada";
    EXPECT_EQ(DriveCFolder(w), "/home/ada/.local/share/lumidaro/drive_c");
    platform.environment["XDG_DATA_HOME"] = "/data";
    EXPECT_EQ(NativePath(w, "C:\\Programmi\\Lumidaro\\Dati\\Default.txt"),
              "/data/lumidaro/drive_c/Programmi/Lumidaro/Dati/Default.txt");
}

TEST_F(WindowTest, StartUpWritesCreditsNameAndHiddenModel) {
    // Form_Load takes the year from the platform clock for credit caption 9. It copies lblLum
    // colours into lblLum2 (cell 17 here), gives panel 0 its design width 2255 and shows the
    // contour at width 2.
    platform.time.year = 2031;
    w.board.lblLum(17).backColor = 0x112233;
    Form_Load(w);
    EXPECT_EQ(w.app.lblScritteVarie(9).caption, "Lumidaro 2031");
    EXPECT_EQ(w.board.lblLum2(17).backColor, 0x112233u);
    EXPECT_EQ(w.app.FraPannello(0).width, 2255.0f);
    EXPECT_TRUE(w.design.ShpContour->visible);
    EXPECT_EQ(w.design.ShpContour->borderWidth, 2);
}

TEST_F(WindowTest, ContourFollowsItsStoredWidth) {
    // The stored width in lblComCol(2) works like this: "0" hides the contour and leaves width 2,
    // "3" gives width 3, and a non-number or an empty caption falls back to a visible width of 2.
    const struct {
        const char* stored;
        bool visible;
        int width;
    } cases[] = {{"0", false, 2}, {"3", true, 3}, {"x", true, 2}, {"", true, 2}};
    for (const auto& c : cases) {
        // A fresh window for each case, so no earlier case's contour state carries over.
        MainWindow win(platform, scheduler);
        win.design.lblComCol(2).caption = c.stored;
        StartMainProgram(win);
        EXPECT_EQ(win.design.ShpContour->visible, c.visible) << c.stored;
        EXPECT_EQ(win.design.ShpContour->borderWidth, c.width) << c.stored;
    }
}

// --- Screen fitting -------------------------------------------------------

struct Geometry {
    float left, top, width, height;
};

Geometry Of(const Element& e) { return {e.left, e.top, e.width, e.height}; }

// Each failing coordinate is tagged with the element's name and index, so a loop over many
// elements still points at the culprit.
void ExpectGeometry(const Element& e, Geometry g) {
    EXPECT_FLOAT_EQ(e.left, g.left) << e.name << "(" << e.index << ")";
    EXPECT_FLOAT_EQ(e.top, g.top) << e.name << "(" << e.index << ")";
    EXPECT_FLOAT_EQ(e.width, g.width) << e.name << "(" << e.index << ")";
    EXPECT_FLOAT_EQ(e.height, g.height) << e.name << "(" << e.index << ")";
}

TEST(ScreenFitFactors, Screens) {
    // Factors are width/15360 and height/11520, e.g. 19200x10800 gives 1.25 and 0.9375. A
    // 20490x11520 screen keeps factor 1 and centres with offset (20490-15360)/2 = 2565, while
    // 20490x10800 scales instead.
    const struct {
        float w, h;
        double width, height, offset;
    } cases[] = {{15360, 11520, 1, 1, 0},         {19200, 10800, 1.25, 0.9375, 0},
                 {20490, 11520, 1, 1, 2565},       {20490, 10800, 20490.0 / 15360, 0.9375, 0},
                 {17280, 11520, 1.125, 1, 0},      {15360, 8640, 1, 0.75, 0}};
    for (const auto& c : cases) {
        const FitFactors f = ScreenFitFactors(c.w, c.h);
        EXPECT_DOUBLE_EQ(f.width, c.width) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.height, c.height) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.offset, c.offset) << c.w << "x" << c.h;
    }
    // Only the exact design size 15360x11520 needs no fitting.
    EXPECT_FALSE(ScreenNeedsFitting(15360, 11520));
    EXPECT_TRUE(ScreenNeedsFitting(15360, 12000));
    // PlaceLeft adds the offset or scales: 210+2565 = 2775 on the wide screen, 210*1.25 = 262.5 on
    // the scaled one.
    EXPECT_FLOAT_EQ(PlaceLeft(ScreenFitFactors(20490, 11520), 210), 2775);
    EXPECT_FLOAT_EQ(PlaceLeft(ScreenFitFactors(19200, 10800), 210), 262.5f);
}

TEST_F(WindowTest, DesignScreenFitsNothing) {
    // Design geometry and font are taken before loading, so the check proves Form_Load left them
    // untouched.
    const Geometry cell = Of(w.board.lblLum(1));
    const float font = w.board.lblLum(1).fontSize;
    Form_Load(w);
    ExpectGeometry(w.board.lblLum(1), cell);
    EXPECT_EQ(w.board.lblLum(1).fontSize, font);
    ExpectGeometry(*w.design.ShpRettangolo, {3120, 1200, 4335, 4335});
    EXPECT_EQ(w.form().width, 15360.0f);
}

TEST_F(WindowTest, ScaledScreenFitsEveryElementOnce) {
    platform.width = 19200;
    platform.height = 10800;
    Form_Load(w);
    EXPECT_EQ(w.form().width, 19200.0f);
    EXPECT_EQ(w.form().height, 10800.0f);
    ExpectGeometry(w.app.FraPannello(1), {16143.75f, 295.3125f, 2818.75f, 10364.0625f});
    EXPECT_FLOAT_EQ(w.app.FraPannello(0).width, 2818.75f);
    // lblLum(1)'s design place 3120, 1200, 495, 495 becomes 3120*1.25 = 3900, 1200*0.9375 = 1125,
    // 495*1.25 = 618.75 and 495*0.9375 = 464.0625.
    ExpectGeometry(w.board.lblLum(1), {3900, 1125, 618.75f, 464.0625f});
    ExpectGeometry(*w.design.ShpRettangolo, {3900, 1125, 5418.75f, 4064.0625f});
    // Fonts here grow by 1.2, not by either axis factor.
    EXPECT_FLOAT_EQ(w.board.lblLum(1).fontSize, 18 * 1.2f);
    // Inside a panel: scaled without offset; hidden state keeps its design place.
    ExpectGeometry(w.board.lblValore(2), {(120 + 590) * 1.25f, 5265 * 0.9375f, 318.75f, 239.0625f});
    EXPECT_FLOAT_EQ(w.board.lblTav(2).left, 0.0f);
    EXPECT_FLOAT_EQ(w.app.lblVelo(1).fontSize, 8.25f * 1.2f);
}

TEST_F(WindowTest, WideScreenCentresWithoutScaling) {
    // Top-level elements are shifted right by 2565 (3120 becomes 5685, 210 becomes 2775), while
    // widths and fonts keep their design values.
    platform.width = 20490;
    platform.height = 11520;
    const float font = w.board.lblLum(1).fontSize;
    Form_Load(w);
    EXPECT_EQ(w.form().width, 20490.0f);
    EXPECT_FLOAT_EQ(w.app.FraPannello(0).left, 2775);
    EXPECT_FLOAT_EQ(w.app.FraPannello(1).left, 15480);
    EXPECT_FLOAT_EQ(w.board.lblLum(1).left, 5685);
    EXPECT_FLOAT_EQ(w.board.lblLum(0).left, 2565);
    EXPECT_FLOAT_EQ(w.design.ShpContour->left, 5190);
    EXPECT_FLOAT_EQ(w.design.ShpRettangolo->left, 5685);
    EXPECT_FLOAT_EQ(w.app.lblScritteVarie(7).left, 5190);
    EXPECT_FLOAT_EQ(w.app.lblScritteVarie(9).left, 8610 + 2565);
    EXPECT_FLOAT_EQ(w.board.lblLum(1).width, 495);
    EXPECT_EQ(w.board.lblLum(1).fontSize, font);
    EXPECT_FLOAT_EQ(w.board.lblValore(0).left, 120);  // inside a panel: unmoved
}

TEST_F(WindowTest, NarrowTallScreensScaleOnlyWhatTheirFactorsTouch) {
    platform.width = 17280;
    platform.height = 11520;
    Form_Load(w);
    // At 17280x11520 only the width factor 1.125 applies: 3120*1.125 = 3510 and 495*1.125 =
    // 556.875, with the font left at 18.
    ExpectGeometry(w.board.lblLum(1), {3510, 1200, 556.875f, 495});
    EXPECT_FLOAT_EQ(w.board.lblLum(1).fontSize, 18);

    // A second window is loaded at 15360x8640, where only the height factor 0.75 applies: 1200
    // becomes 900, 495 becomes 371.25, and the font becomes 18*0.96.
    MainWindow low(platform, scheduler);
    platform.width = 15360;
    platform.height = 8640;
    Form_Load(low);
    ExpectGeometry(low.board.lblLum(1), {3120, 900, 495, 371.25f});
    EXPECT_FLOAT_EQ(low.board.lblLum(1).fontSize, 18 * 0.96f);
}

// --- The information window ----------------------------------------------

TEST_F(WindowTest, InfoWindowFitsByItsOwnFontFactor) {
    const struct {
        float w, h;
        double lr, tb, font, offset;
    } cases[] = {{15360, 11520, 1, 1, 1, 0},        {20490, 11520, 1, 1, 1, 2565},
                 {19200, 11520, 1.25, 1, 1, 0},     {12000, 9000, 0.78125, 0.78125, 0.8, 0},
                 {28800, 16200, 1.875, 1.40625, 1.92, 0}};
    for (const auto& c : cases) {
        platform.width = c.w;
        platform.height = c.h;
        // A new window for each screen size, so the info window is fitted from that size alone.
        MainWindow win(platform, scheduler);
        InfoWindow& info = win.infoWindow();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(info.form().width, c.w);
        const Element& line = info.lblScritteVarieC(31);
        EXPECT_FLOAT_EQ(line.left, static_cast<float>(7560 * c.lr));
        EXPECT_FLOAT_EQ(line.width, static_cast<float>(7095 * c.lr));
        EXPECT_FLOAT_EQ(line.top, static_cast<float>(1050 * c.tb));
        EXPECT_FLOAT_EQ(line.height, static_cast<float>(495 * c.tb));
        EXPECT_FLOAT_EQ(line.fontSize, static_cast<float>(15.75 * c.font));
        EXPECT_FLOAT_EQ(info.FraZW->left, static_cast<float>(c.offset));
        EXPECT_FLOAT_EQ(info.FraZW->width, static_cast<float>(15360 * c.lr));
        EXPECT_FLOAT_EQ(info.lblAvvertimento2->fontSize, static_cast<float>(15.75 * c.font));
        EXPECT_FLOAT_EQ(info.ShpZW(0).left, static_cast<float>(420 * c.lr));
    }
}

// Our own Italian texts write their accented letters, never a vowel and an
// apostrophe ("velocita'").
TEST_F(WindowTest, EveryTextWritesItsAccentedLetters) {
    // Matches a vowel, then an apostrophe, then a non-letter or the end, as in "velocita'", but
    // not an elision followed by a letter.
    const std::regex apostropheAccent("[aeiouAEIOU]'([^A-Za-z]|$)");
    auto check = [&](const ElementTree& tree) {
        for (const Element& e : tree.all()) {
            EXPECT_FALSE(std::regex_search(e.caption, apostropheAccent)) << Named(e) << " " << e.caption;
            EXPECT_FALSE(std::regex_search(e.toolTip, apostropheAccent)) << Named(e) << " " << e.toolTip;
        }
    };
    check(w.tree);
    InfoWindow& info = w.infoWindow();
    check(info.tree);
    // A spot check that the accented "à" itself is present.
    EXPECT_EQ(info.lblScritteVarieC(44).caption, "I tasti + e - cambiano la velocità");
}

TEST_F(WindowTest, ExitShowsTheFarewellAndOkEndsTheProgram) {
    bool shown = false, mainClosed = false, infoClosed = false;
    w.showInfoWindowRequested = [&] { shown = true; };
    w.closeRequested = [&] { mainClosed = true; };
    w.app.lblAvvertimento->caption = "...a presto!";
    // One call must request the info window and the main window's close, and carry the farewell
    // caption over to lblAvvertimento2.
    ShowInfoWindowAndCloseMain(w);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(mainClosed);
    InfoWindow& info = w.infoWindow();
    EXPECT_EQ(info.lblAvvertimento2->caption, "...a presto!");
    // Both OK keys, 0 and 1, must close the info window; the flag is reset for each so one key's
    // result can't pass for the other's.
    for (int ok : {0, 1}) {
        infoClosed = false;
        info.closeRequested = [&] { infoClosed = true; };
        info.lblZW(ok).onClick(MouseArgs{});
        EXPECT_TRUE(infoClosed) << ok;
    }
}

}  // namespace
}  // namespace lumidaro::test
