/*
 * Converts a frame code to and from its two direction texts through one letter table, handing the
 * directions back as pointers to the table's string literals.
 */
#include "sequencer/frame_code.h"

namespace lumidaro {

namespace {

struct FrameLetter {
    char letter;
    const char* direction;
};
const FrameLetter kLetters[] = {{'O', "Out"}, {'I', "In"}, {'X', "Off"}};

const char* DirectionOf(char letter) {
    for (const FrameLetter& l : kLetters)
        if (l.letter == letter) return l.direction;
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

bool FrameDirections(const std::string& code, const char* directions[2]) {
    // "X - O" passes, giving Off for frame 1 and Out for frame 2; "XO" and "X-O" fail on their
    // length.
    if (code.size() != 5 || code.compare(1, 3, " - ") != 0) return false;
    directions[0] = DirectionOf(code[0]);
    directions[1] = DirectionOf(code[4]);
    return directions[0] && directions[1];
}

bool FrameCodeOf(const std::string& frame1, const std::string& frame2, std::string& code) {
    char a, b;
    // If either caption is unknown, this returns false and code keeps its old text.
    if (!LetterOf(frame1, a) || !LetterOf(frame2, b)) return false;
    code = std::string(1, a) + " - " + b;
    return true;
}

}  // namespace lumidaro
