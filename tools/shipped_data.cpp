// Each shipped picture is a formula over the board's rows and columns, so it
// is symmetric by construction and the same bytes come out on every build.
// The state is set through the program's own handlers, then written by the
// program's own writer.
#include "shipped_data.h"

#include <cstdlib>
#include <functional>

#include "app/main_window.h"
#include "board/board.h"
#include "board/cells.h"
#include "board/palette.h"
#include "memory/files.h"
#include "shift/shift.h"
#include "transform/transform.h"

namespace lumidaro {

namespace {

// No clock, no randomness and no disk: what is made depends on nothing else.
class FixedPlatform : public Platform {
public:
    TimeOfDay now() override { return {}; }
    void seedRandom(std::uint64_t) override {}
    float nextRandom() override { return 0.5f; }
    float screenWidth() override { return 15360; }
    float screenHeight() override { return 11520; }
    std::optional<std::string> env(const std::string&) override { return std::nullopt; }
    std::string workingFolder() override { return "."; }
    std::string fileNameAt(const std::string&) override { return {}; }
    bool readText(const std::string&, std::string&) override { return false; }
    bool writeText(const std::string&, const std::string&) override { return false; }
};

// A design: seven palette entries for the values, the value of each cell by
// its distance (dr, dc = 0..10) from the centre, and the engines it runs.
struct Design {
    int palette[7];
    std::function<int(int dr, int dc)> value;
    std::function<void(MainWindow&)> engines;
};

void Paint(MainWindow& w, const Design& d) {
    Board& b = w.board;
    for (int k = 0; k <= 6; ++k) {
        lblValore_Click(w, k);
        lblColore_Click(w, d.palette[k]);
    }
    lblValore_Click(w, 1);
    for (int i = 1; i <= CellCount; ++i) {
        const RowCol p = CellPosition(i);
        const int v = d.value(std::abs(p.row - 10), std::abs(p.col - 10)) % 7;
        const Element& value = b.lblValore(v);
        PaintCell(w, i, value.backColor, value.foreColor, value.caption);
    }
    d.engines(w);
}

void On(MainWindow& w, int engine) { w.app.cmdOnOff(engine).backColor = ColourRunning; }

std::string Made(const Design& d) {
    FixedPlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
    Paint(w, d);
    return SettingsText(w);
}

const Design kDefault = {
    {2, 18, 34, 50, 66, 82, 97},
    [](int dr, int dc) { return dr + dc; },  // diamonds
    [](MainWindow& w) {
        lblSposta_Click(w, 1);
        On(w, 1);
        On(w, 3);  // the frames cycle too
    },
};

const Design kPresets[5] = {
    {{9, 25, 41, 57, 73, 89, 100},
     [](int dr, int dc) { return std::max(dr, dc); },  // square frames
     [](MainWindow& w) {
         lblSposta_Click(w, 3);
         On(w, 1);
     }},
    {{4, 12, 28, 44, 60, 76, 92},
     [](int dr, int dc) { return std::min(dr, dc) + (dr == dc ? 3 : 0); },  // crosses and diagonals
     [](MainWindow& w) {
         lblSposta_Click(w, 2);
         lblTransf_Click(w, 2);
         On(w, 1);
         On(w, 2);
     }},
    {{6, 22, 38, 54, 70, 86, 99},
     [](int dr, int dc) { return dr / 3 + dc / 3; },  // blocks of three
     [](MainWindow& w) {
         lblSposta_Click(w, 5);
         On(w, 1);
         On(w, 3);
         On(w, 0);
     }},
    {{1, 17, 33, 49, 65, 81, 101},
     [](int dr, int dc) { return (dr * dr + dc * dc) / 12; },  // rings
     [](MainWindow& w) {
         lblSposta_Click(w, 6);
         On(w, 1);
         On(w, 4);  // with automatic Breaks
     }},
    {{11, 27, 43, 59, 75, 91, 98},
     [](int dr, int dc) { return (dr % 4) + (dc % 4); },  // a woven grid
     [](MainWindow& w) {
         On(w, 1);
         On(w, 2);
         On(w, 3);
         On(w, 5);  // the sequencer plays its program
     }},
};

const char* const kPresetNames[5] = {"Cornici", "Croci", "Blocchi", "Anelli", "Trama"};

std::string List() {
    FixedPlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
    Memory& m = w.memory;
    m.lblSelez->caption = "Def";
    for (int p = 0; p <= 4; ++p) m.lblComb(101 + p).caption = kPresetNames[p];
    return MemoryListText(w);
}

}  // namespace

std::map<std::string, std::string> ShippedData() {
    std::map<std::string, std::string> files;
    files["Dati/Default.txt"] = Made(kDefault);
    files["Dati/Memorie.txt"] = List();
    for (int p = 0; p <= 4; ++p) files[std::string("Save/") + static_cast<char>('A' + p) + ".txt"] = Made(kPresets[p]);
    return files;
}

}  // namespace lumidaro
