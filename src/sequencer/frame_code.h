// The frame code of a sequencer step: a letter for frame 1, " - ", a letter
// for frame 2; "O" stands for "Out", "I" for "In", "X" for "Off". Playback
// reads it into the two frame directions and "Mem" writes it from them.
#pragma once

#include <string>

namespace lumidaro {

inline const std::string kFrameOff = "Off";

// The two directions of a code, frame 1 first; false for any other text.
bool FrameDirections(const std::string& code, const char* directions[2]);

// The code of two direction captions; false when either is none of the three.
bool FrameCodeOf(const std::string& frame1, const std::string& frame2, std::string& code);

}  // namespace lumidaro
