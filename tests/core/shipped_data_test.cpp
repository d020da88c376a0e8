// The data folder in the repository is exactly what the data tool writes,
// and every shipped file reads back whole.
#include <fstream>
#include <sstream>

#include "app/startup.h"
#include "memory/files.h"
#include <set>
#include "shipped_data.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShippedData, TheRepositoryHoldsWhatTheToolWrites) {
    const auto files = ShippedData();
    EXPECT_EQ(files.size(), 7u);
    for (const auto& [relative, bytes] : files)
        EXPECT_EQ(Read(std::string(LUMIDARO_SOURCE_DIR) + "/data/" + relative), bytes)
            << relative << ": run lumidaro_make_data data";
}

TEST_F(WindowTest, EveryShippedFileLoadsAndThePresetsDiffer) {
    const auto files = ShippedData();
    for (const auto& [relative, bytes] : files) platform.files["/work/Lumidaro/" + relative] = bytes;
    Form_Load(w);
    EXPECT_EQ(w.lastMessage, "");
    // The first start animates: engines beside A are on.
    EXPECT_EQ(w.app.cmdOnOff(3).backColor, ColourRunning);
    EXPECT_TRUE(w.colour.TmrGoC.enabled());
    std::set<Colour> firstCells;
    for (int p = 0; p <= 4; ++p) {
        const std::string code(1, static_cast<char>('A' + p));
        ASSERT_TRUE(LoadMemoryCode(w, code)) << code;
        firstCells.insert(w.board.lblLum(1).backColor);
        EXPECT_NE(files.at("Save/" + code + ".txt"), files.at("Dati/Default.txt"));
    }
    EXPECT_EQ(firstCells.size(), 5u);
    EXPECT_EQ(w.memory.lblComb(101).caption, "Cornici");
}

}  // namespace
}  // namespace lumidaro::test
