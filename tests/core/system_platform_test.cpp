/*
 * Runs SystemPlatform against the real file system inside a temporary folder for each test.
 * fileNameAt finds a file whatever its case and reports the name as the listing spells it, or
 * empty for a missing file, a missing folder or a folder. writeText never creates folders, leaves
 * no ".tmp" file behind, and on failure keeps the old content; a read-only file refuses the write
 * without its bits being changed. nextRandom is checked to stay in [0, 1).
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "ui/platform.h"

namespace lumidaro::test {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
    // The process id in the name keeps test processes running at the same time apart; the
    // destructor removes the whole tree, written files included.
    fs::path path = fs::temp_directory_path() / ("lumidaro-test-" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

TEST(SystemPlatform, FileNamesAreReportedAsTheListingSpellsThem) {
    TempFolder tmp;
    SystemPlatform platform;
    std::ofstream(tmp.path / "Default.txt") << "x";
    std::ofstream(tmp.path / "memorie.txt") << "x";
    EXPECT_EQ(platform.fileNameAt((tmp.path / "Default.txt").string()), "Default.txt");
    // Asking for "Memorie.txt" finds "memorie.txt": the lookup ignores case but answers with the
    // stored spelling.
    EXPECT_EQ(platform.fileNameAt((tmp.path / "Memorie.txt").string()), "memorie.txt");
    EXPECT_EQ(platform.fileNameAt((tmp.path / "missing.txt").string()), "");
    EXPECT_EQ(platform.fileNameAt((tmp.path / "nofolder" / "Default.txt").string()), "");
    fs::create_directories(tmp.path / "Dati");
    EXPECT_EQ(platform.fileNameAt((tmp.path / "Dati").string()), "");  // a folder is no file
}

TEST(SystemPlatform, WrittenTextReadsBackAndNoFolderIsMade) {
    TempFolder tmp;
    SystemPlatform platform;
    const fs::path folder = tmp.path / "Lumidaro" / "Dati";
    const std::string file = (folder / "Memorie.txt").string();
    // The parent folders don't exist yet, so the write fails and must not create them.
    EXPECT_FALSE(platform.writeText(file, "\"Default\"\r\n"));
    EXPECT_FALSE(fs::exists(folder));

    fs::create_directories(folder);
    ASSERT_TRUE(platform.writeText(file, "\"Default\"\r\n"));
    std::string back;
    ASSERT_TRUE(platform.readText(file, back));
    EXPECT_EQ(back, "\"Default\"\r\n");
    // A successful write leaves no temporary file beside the target.
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    EXPECT_FALSE(platform.readText((tmp.path / "none.txt").string(), back));

    // A write that cannot finish leaves the old file as it was.
    fs::create_directories(file + ".tmp");
    // A folder occupying the ".tmp" name blocks the write; the unchanged content afterwards shows
    // the target was never touched.
    EXPECT_FALSE(platform.writeText(file, "\"Nuovo\"\r\n"));
    ASSERT_TRUE(platform.readText(file, back));
    EXPECT_EQ(back, "\"Default\"\r\n");
}

// Root may write anywhere, so the file's own bits must refuse the save.
TEST(SystemPlatform, AReadOnlyFileIsAFailedWriteAndStaysAsItWas) {
    TempFolder tmp;
    SystemPlatform platform;
    const fs::path file = tmp.path / "3.txt";
    std::ofstream(file, std::ios::binary) << "\"tre\"\r\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(platform.writeText(file.string(), "\"nuovo\"\r\n"));
    std::string back;
    ASSERT_TRUE(platform.readText(file.string(), back));
    EXPECT_EQ(back, "\"tre\"\r\n");
    // The failed write leaves the 0444 bits exactly as they were.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0444));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    // Giving the owner write permission back is enough for the same write to succeed.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(platform.writeText(file.string(), "\"nuovo\"\r\n"));
}

TEST(SystemPlatform, RandomValuesLieInTheUnitInterval) {
    SystemPlatform platform;
    platform.seedRandom(42);
    // With seed 42, each of 100000 draws must lie in [0, 1).
    for (int i = 0; i < 100000; ++i) {
        const float r = platform.nextRandom();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

}  // namespace
}  // namespace lumidaro::test
