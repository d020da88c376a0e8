// The data the program is installed with, made by the program itself: the
// first-start settings, the memory list and the five presets.
#pragma once

#include <map>
#include <string>

namespace lumidaro {

// Relative path under data/ ("Dati/Default.txt", "Save/A.txt", ..) to the
// file's bytes.
std::map<std::string, std::string> ShippedData();

}  // namespace lumidaro
