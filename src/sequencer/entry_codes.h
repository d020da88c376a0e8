// The texts of the step table's entries, read by playback and written by
// "Mem". Column A: the pattern number, a hyphen and "In" or "Out" ("7-In").
// Column C, the frame code: a letter for frame 1, " - ", a letter for frame
// 2; "O" stands for "Out", "I" for "In", "X" for "Off".
#pragma once

#include <string>

namespace lumidaro {

inline const std::string kDirectionIn = "In";
inline const std::string kDirectionOut = "Out";
inline const std::string kFrameOff = "Off";

// A column A entry from a pattern caption and a direction.
std::string ShiftEntryOf(const std::string& pattern, bool in);

// The pattern 1..12 and direction of a column A entry; false for any other
// text (a leading zero included).
bool ShiftEntryParts(const std::string& entry, int& pattern, bool& in);

// The two directions of a frame code, frame 1 first; false for any other text.
bool FrameDirections(const std::string& code, const std::string* directions[2]);

// The code of two direction captions; false when either is none of the three.
bool FrameCodeOf(const std::string& frame1, const std::string& frame2, std::string& code);

}  // namespace lumidaro
