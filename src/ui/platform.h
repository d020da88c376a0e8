// The services the core takes from its surroundings: the time of day, the
// pseudo-random generator, the screen size and file access. The program
// injects real ones; tests inject fixed ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumidaro {

struct TimeOfDay {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual TimeOfDay now() = 0;

    // Uniform values in [0, 1), single precision; seeded once at start-up.
    virtual void seedRandom(std::uint64_t seed) = 0;
    virtual float nextRandom() = 0;

    // Screen size in twips, as single-precision numbers.
    virtual float screenWidth() = 0;
    virtual float screenHeight() = 0;

    // Environment variables (the data folder's location).
    virtual std::optional<std::string> env(const std::string& name) = 0;
    // The working folder, for relative data paths.
    virtual std::string workingFolder() = 0;

    // The name of the plain file at a native path as the folder listing
    // spells it (a name differing only in letter case is found too), or the
    // empty text when there is none.
    virtual std::string fileNameAt(const std::string& nativePath) = 0;
    // Whole text files, read and written in one go. False on any failure.
    virtual bool readText(const std::string& nativePath, std::string& out) = 0;
    virtual bool writeText(const std::string& nativePath, const std::string& text) = 0;
};

// The real services: system clock, a Mersenne Twister, the file system and
// the process environment. The screen size is set by the front end.
class SystemPlatform : public Platform {
public:
    SystemPlatform();
    ~SystemPlatform() override;

    TimeOfDay now() override;
    void seedRandom(std::uint64_t seed) override;
    float nextRandom() override;
    float screenWidth() override { return screenW_; }
    float screenHeight() override { return screenH_; }
    std::optional<std::string> env(const std::string& name) override;
    std::string workingFolder() override;
    std::string fileNameAt(const std::string& nativePath) override;
    bool readText(const std::string& nativePath, std::string& out) override;
    bool writeText(const std::string& nativePath, const std::string& text) override;

    void setScreen(float widthTwips, float heightTwips) {
        screenW_ = widthTwips;
        screenH_ = heightTwips;
    }

private:
    struct Rng;
    Rng* rng_;
    float screenW_ = 15360, screenH_ = 11520;
};

}  // namespace lumidaro
