#include "ui/platform.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace lumidaro {

namespace fs = std::filesystem;

struct SystemPlatform::Rng {
    std::mt19937 engine{12345u};
};

SystemPlatform::SystemPlatform() : rng_(new Rng) {}
SystemPlatform::~SystemPlatform() { delete rng_; }

TimeOfDay SystemPlatform::now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    TimeOfDay d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    return d;
}

void SystemPlatform::seedRandom(std::uint64_t seed) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    rng_->engine.seed(seq);
}

float SystemPlatform::nextRandom() {
    // 24 random bits give every float in [0, 1) on a uniform grid, never 1.
    return static_cast<float>(rng_->engine() >> 8) * (1.0f / 16777216.0f);
}

std::optional<std::string> SystemPlatform::env(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

std::string SystemPlatform::workingFolder() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? std::string(".") : p.string();
}

std::string SystemPlatform::fileNameAt(const std::string& nativePath) {
    std::error_code ec;
    fs::path p(nativePath);
    fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    const std::string wanted = p.filename().string();
    if (fs::is_regular_file(p, ec)) return wanted;
    // Like a listing on a case-blind file system: a name that differs only in
    // letter case is still found, and reported as it is spelt on disk.
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    const std::string wantedLower = lower(wanted);
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string name = it->path().filename().string();
        if (lower(name) == wantedLower) return name;
    }
    return {};
}

bool SystemPlatform::readText(const std::string& nativePath, std::string& out) {
    std::ifstream in(nativePath, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

bool SystemPlatform::writeText(const std::string& nativePath, const std::string& text) {
    std::error_code ec;
    fs::path p(nativePath);
    // No folder is ever created: a missing folder is a failed write.
    // Write beside the target and rename, so a failed write never leaves a
    // half-written file in place of a good one. The rename would also replace
    // a file the user made read-only, even for root, so the target's owner
    // write bit decides first, as it would for a write in place.
    const fs::file_status target = fs::status(p, ec);
    if (!ec && fs::exists(target) && (target.permissions() & fs::perms::owner_write) == fs::perms::none)
        return false;
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) return false;
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace lumidaro
