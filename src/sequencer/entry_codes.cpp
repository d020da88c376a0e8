/*
 * Converts step-table entries to and from the settings they name: column A texts with a pattern
 * number and direction, and frame codes with two direction captions through one letter table.
 */
#include "sequencer/entry_codes.h"

#include <array>

namespace lumidaro {

namespace {

struct FrameLetter {
    char letter;
    const std::string& direction;
};
// Each letter refers to the header's string constant, so DirectionOf returns a pointer to that
// string.
const FrameLetter kLetters[] = {{'O', kDirectionOut}, {'I', kDirectionIn}, {'X', kFrameOff}};

const std::string* DirectionOf(char letter) {
    for (const FrameLetter& l : kLetters)
        if (l.letter == letter) return &l.direction;
    return nullptr;
}

bool LetterOf(const std::string& direction, char& letter) {
    for (const FrameLetter& l : kLetters)
        if (direction == l.direction) {
            letter = l.letter;
            return true;
        }
    return false;
}

}  // namespace

std::string ShiftEntryOf(const std::string& pattern, bool in) {
    return pattern + "-" + (in ? kDirectionIn : kDirectionOut);
}

bool ShiftEntryParts(const std::string& entry, int& pattern, bool& in) {
    // The 24 entries in their order: "1-In", "1-Out", .., "12-Out".
    static const auto entries = [] {
        std::array<std::string, 24> e;
        for (int k = 0; k < 24; ++k) e[static_cast<std::size_t>(k)] = ShiftEntryOf(std::to_string(k / 2 + 1), k % 2 == 0);
        return e;
    }();
    // Exact matching rejects "07-In" and "13-In", since the table stops at pattern 12.
    for (int k = 0; k < 24; ++k)
        if (entry == entries[static_cast<std::size_t>(k)]) {
            pattern = k / 2 + 1;
            in = k % 2 == 0;
            return true;
        }
    return false;
}

bool FrameDirections(const std::string& code, const std::string* directions[2]) {
    // Five characters with " - " in the middle, for example "I - X", which gives In for frame 1
    // and Off for frame 2.
    if (code.size() != 5 || code.compare(1, 3, " - ") != 0) return false;
    directions[0] = DirectionOf(code[0]);
    directions[1] = DirectionOf(code[4]);
    return directions[0] && directions[1];
}

bool FrameCodeOf(const std::string& frame1, const std::string& frame2, std::string& code) {
    char a, b;
    if (!LetterOf(frame1, a) || !LetterOf(frame2, b)) return false;
    code = std::string(1, a) + " - " + b;
    return true;
}

}  // namespace lumidaro
