// Fixed platform services for tests: a settable clock, a scripted random
// generator, a chosen screen and an in-memory file system.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "ui/platform.h"

namespace lumidaro::test {

// Every field is public so a test can set the clock, random draws, screen size, environment and
// files directly before or during a run. Each override reads only these fields.
class FakePlatform : public Platform {
public:
    TimeOfDay time{2026, 12, 13, 10, 30, 0};
    std::deque<float> randoms;  // consumed in order; 0 when empty
    // nextRandom returns this once randoms is empty. It is 0 unless a test sets it.
    float fallbackRandom = 0.0f;
    // Counts every call to nextRandom, including calls answered by fallbackRandom.
    int randomDraws = 0;
    float width = 15360, height = 11520;
    std::map<std::string, std::string> environment{{"LUMIDARO_DRIVE_C", "/drive_c"}};
    std::string cwd = "/work";
    std::map<std::string, std::string> files;  // native path -> content
    std::set<std::string> failingWrites;        // paths whose writes fail
    int writes = 0;

    TimeOfDay now() override { return time; }
    // The seed is ignored, so every draw comes from randoms or fallbackRandom.
    void seedRandom(std::uint64_t) override {}
    float nextRandom() override {
        ++randomDraws;
        if (randoms.empty()) return fallbackRandom;
        float r = randoms.front();
        randoms.pop_front();
        return r;
    }
    float screenWidth() override { return width; }
    float screenHeight() override { return height; }
    std::optional<std::string> env(const std::string& name) override {
        auto it = environment.find(name);
        if (it == environment.end()) return std::nullopt;
        return it->second;
    }
    std::string workingFolder() override { return cwd; }
    // An exact key returns the text after the last '/'. When the path has no '/', find_last_of
    // gives npos, npos + 1 wraps to 0, and the whole path comes back. Otherwise a case-blind match
    // returns the stored name: with "/a/Dati/Default.txt" stored, "/a/dati/default.txt" gives
    // "Default.txt". No match gives an empty string.
    std::string fileNameAt(const std::string& path) override {
        if (files.count(path)) return path.substr(path.find_last_of('/') + 1);
        // A case-blind listing: report the stored spelling.
        auto lower = [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        };
        // The map is scanned in sorted key order, so if two stored paths differ only by case, the
        // first in that order wins.
        for (const auto& [p, _] : files)
            if (lower(p) == lower(path)) return p.substr(p.find_last_of('/') + 1);
        return {};
    }
    // Unlike fileNameAt, only an exact path matches. On a miss, out is left untouched.
    bool readText(const std::string& path, std::string& out) override {
        auto it = files.find(path);
        if (it == files.end()) return false;
        out = it->second;
        return true;
    }
    bool writeText(const std::string& path, const std::string& text) override {
        // Counts attempts, failed ones included. A failing path keeps whatever content it already
        // had.
        ++writes;
        if (failingWrites.count(path)) return false;
        files[path] = text;
        return true;
    }
};

}  // namespace lumidaro::test
