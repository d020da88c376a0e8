/*
 * Starts the program: seeds the random generator, fits the window, finds the data folder, restores
 * the last session and ends with a click on Go. Data paths are written in drive C form; NativePath
 * puts "C:\" paths under DriveCFolder and other paths under the working folder, turning
 * backslashes into slashes.
 */
#include "app/startup.h"

#include <chrono>
#include <cstdio>

#include "app/main_window.h"
#include "app/run_control.h"
#include "app/screen_fit.h"
#include "design/design.h"
#include "memory/files.h"

namespace lumidaro {

namespace {

// Tested in this order; a later hit overrides an earlier one.
const char* const kRoots[7] = {
    "C:\\Programmi(x86)\\",      "C:\\Program Files\\",      "C:\\ProgramFiles\\",
    "C:\\Program Files (x86)\\", "C:\\ProgramFiles (x86)\\", "C:\\ProgramFiles(x86)\\",
    "C:\\Programmi\\",
};

bool StartsWithDriveC(const std::string& p) {
    // The drive letter matches in either case; the backslash after the colon is required.
    return p.size() >= 3 && (p[0] == 'C' || p[0] == 'c') && p[1] == ':' && p[2] == '\\';
}

std::string Slashes(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string JoinFolder(const std::string& folder, const std::string& rest) {
    // An empty folder leaves rest as it is, and a trailing slash is not doubled.
    if (folder.empty()) return rest;
    if (folder.back() == '/') return folder + rest;
    return folder + "/" + rest;
}

}  // namespace

std::string DriveCFolder(MainWindow& w) {
    // The variable wins when set and non-empty; otherwise HOME=/h gives
    // /h/.local/share/lumidaro/drive_c.
    if (auto v = w.platform.env("LUMIDARO_DRIVE_C"); v && !v->empty()) return *v;
    std::string data;
    if (auto x = w.platform.env("XDG_DATA_HOME"); x && !x->empty())
        data = *x;
    else if (auto h = w.platform.env("HOME"); h && !h->empty())
        data = *h + "/.local/share";
    else
        data = ".local/share";
    return JoinFolder(data, "lumidaro/drive_c");
}

std::string NativePath(MainWindow& w, const std::string& path) {
    // "C:\Programmi\Lumidaro\Dati\Default.txt" drops its "C:\" and becomes DriveCFolder +
    // "/Programmi/Lumidaro/Dati/Default.txt".
    if (StartsWithDriveC(path)) return JoinFolder(DriveCFolder(w), Slashes(path.substr(3)));
    return JoinFolder(w.platform.workingFolder(), Slashes(path));
}

std::string DataPath(MainWindow& w, const std::string& relative) {
    return NativePath(w, w.app.lblDir->caption + relative);
}

void DiscoverDataFolder(MainWindow& w) {
    for (const char* root : kRoots) {
        const std::string tested = std::string(root) + "Lumidaro\\Dati\\Default.txt";
        // With no hit lblDir keeps its caption.
        if (w.platform.fileNameAt(NativePath(w, tested)) == "Default.txt") w.app.lblDir->caption = root;
    }
}

void Form_Load(MainWindow& w) {
    const TimeOfDay t = w.platform.now();
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Mixes the monotonic clock's ticks with the second of the day, shifted into the upper 32
    // bits.
    w.platform.seedRandom(static_cast<std::uint64_t>(ticks) ^
                          (static_cast<std::uint64_t>(t.hour * 3600 + t.minute * 60 + t.second) << 32));
    if (Element* box = w.tree.single("FraMemoria")) {
        box->left = 105;
        box->top = 8505;
    }
    // The first stage runs only when the screen differs from the design size.
    if (ScreenNeedsFitting(w.platform.screenWidth(), w.platform.screenHeight())) FitWindowToScreen(w);
    DiscoverDataFolder(w);
    StartMainProgram(w);
    cmdGoTimer_Click(w);
}

void StartMainProgram(MainWindow& w) {
    char year[8];
    // The year modulo 10000 gives four digits, which fit the buffer.
    std::snprintf(year, sizeof year, "%04d", w.platform.now().year % 10000);
    w.app.lblScritteVarie(9).caption = std::string(CreditsText) + " " + year;

    LoadSettings(w);
    LoadMemoryList(w);
    w.memory.lblNomefile->caption = "Default";
    w.memory.lblSelez->caption = "Def";

    // Copies the 441 cell colours after LoadSettings has restored the board.
    for (int i = 1; i <= 441; ++i) w.board.lblLum2(i).backColor = w.board.lblLum(i).backColor;

    // The twelve transform frames share one design place.
    if (const ElementArray* frames = w.tree.array("FraTransf"))
        for (int k = 1; k <= 12; ++k)
            if (frames->contains(k)) {
                (*frames)(k).left = 105;
                (*frames)(k).top = 3150;
            }
    w.app.FraPannello(0).width = 2255;

    // The second stage comes after the panels are placed, so their design positions are scaled
    // too.
    if (ScreenNeedsFitting(w.platform.screenWidth(), w.platform.screenHeight()))
        ScaleMainFormToScreen(w);

    ApplyContourWidth(w);
}

}  // namespace lumidaro
