// The value convention, byte by byte. Reading a settings file parses 1,869
// such lines, so the common ASCII case takes no conversion work.
#include "memory/value_format.h"

#include <charconv>

namespace lumidaro {

namespace {

// The code points of the bytes 0x80..0x9F in Windows-1252; 0 where the code
// page leaves the byte undefined. 0xA0..0xFF are Latin-1 as they stand.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a code point in the code page, or 0 when it has none.
unsigned char ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

// Next code point of a UTF-8 text; a malformed sequence yields U+FFFD and
// moves on by one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Walks a UTF-8 name as it may be stored: control characters dropped, a
// double quote turned into ' and a character outside the code page into '?'.
// Gives each kept character as a code point and as its byte in the code page.
template <class Take>
void ForEachStorable(std::string_view utf8, Take&& take) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = NextCodePoint(utf8, i);
        if (IsControl(c)) continue;
        if (c == U'"') c = U'\'';
        unsigned char b = ByteOf(c);
        if (b == 0) c = b = '?';
        take(c, b);
    }
}

}  // namespace

std::string StorableText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachStorable(utf8, [&out](char32_t c, unsigned char) { AppendUtf8(out, c); });
    return out;
}

std::string ToCodePage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachStorable(utf8, [&out](char32_t, unsigned char b) { out += static_cast<char>(b); });
    return out;
}

std::string FromCodePage(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F)
            AppendUtf8(out, kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : U'?');
        else
            AppendUtf8(out, b);
    }
    return out;
}

void AppendText(std::string& out, std::string_view utf8) {
    out += '"';
    bool plain = true;
    for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 || b < 0x20 || b == 0x7F || c == '"') {
            plain = false;
            break;
        }
    }
    if (plain)
        out += utf8;
    else
        out += ToCodePage(utf8);
    out += "\"\r\n";
}

void AppendNumber(std::string& out, std::int32_t value) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
    out += "\r\n";
}

void AppendBoolean(std::string& out, bool value) { out += value ? "#TRUE#\r\n" : "#FALSE#\r\n"; }

std::vector<std::string_view> SplitLines(std::string_view file) {
    if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    std::vector<std::string_view> lines;
    lines.reserve(file.size() / 8 + 1);
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        std::string_view line = file.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        file.remove_prefix(end + 1);
    }
    return lines;
}

bool ParseText(std::string_view line, std::string& utf8) {
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return false;
    const std::string_view inner = line.substr(1, line.size() - 2);
    // Only what the writer can write: no quote, no control character, no
    // byte the code page leaves undefined.
    for (char ch : inner) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"' || b < 0x20 || b == 0x7F || (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] == 0)) return false;
    }
    utf8 = FromCodePage(inner);
    return true;
}

bool ParseNumber(std::string_view line, std::int32_t lo, std::int32_t hi, std::int32_t& out) {
    if (line.empty()) return false;
    const char* first = line.data();
    const char* last = first + line.size();
    long long v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc() || r.ptr != last || v < lo || v > hi) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool ParseBoolean(std::string_view line, bool& out) {
    if (line == "#TRUE#") {
        out = true;
        return true;
    }
    if (line == "#FALSE#") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace lumidaro
