// The value convention of the settings file, the memory files and the memory
// list: one value a line, CR LF, text between double quotes without escapes,
// signed decimal integers, #TRUE# / #FALSE#, texts in the 8-bit Western code
// page (Windows-1252). Captions live in UTF-8; conversion happens here only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumidaro {

// A text as it can be stored and come back unchanged: a double quote becomes
// ', control characters are dropped, characters outside the code page become
// '?'. Names typed by the user pass through it before they are kept.
std::string StorableText(std::string_view utf8);

// UTF-8 to the code page (after StorableText's replacements) and back.
std::string ToCodePage(std::string_view utf8);
std::string FromCodePage(std::string_view bytes);

// Appends one line in the convention (CR LF included).
void AppendText(std::string& out, std::string_view utf8);
void AppendNumber(std::string& out, std::int32_t value);
void AppendBoolean(std::string& out, bool value);

// Splits a file into its lines: a leading byte-order mark is skipped, lines
// end with CR LF or LF alone, and the last line end may be missing.
std::vector<std::string_view> SplitLines(std::string_view file);

// Parses one line; false when the line is not of the type or its range.
bool ParseText(std::string_view line, std::string& utf8);
bool ParseNumber(std::string_view line, std::int32_t lo, std::int32_t hi, std::int32_t& out);
bool ParseBoolean(std::string_view line, bool& out);

}  // namespace lumidaro
