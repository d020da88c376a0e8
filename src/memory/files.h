// The settings file, the memory files and presets, and the memory list on
// disk. Every read checks the whole file before it changes anything; every
// write goes through the platform's write-beside-and-rename; a failure is
// reported to the user in Italian and leaves the state as it was.
#pragma once

#include <string>

namespace lumidaro {

struct MainWindow;

inline constexpr const char* SettingsFile = "Lumidaro\\Dati\\Default.txt";
inline constexpr const char* MemoryListFile = "Lumidaro\\Dati\\Memorie.txt";

// "Lumidaro\Save\<code>.txt" for the 105 codes with a file ("0".."99" without
// a leading zero, "A".."E"); the empty text for any other code.
std::string MemoryFileFor(const std::string& code);

// The settings file: a missing one leaves the design values without a word;
// a damaged one changes nothing and is reported. True when it was applied.
bool LoadSettings(MainWindow& w);
bool SaveSettings(MainWindow& w);

// The memory list, read and written like the settings file.
bool LoadMemoryList(MainWindow& w);
bool SaveMemoryList(MainWindow& w);

// The memory file of the code in lblSelez. A missing or damaged file, or a
// code without a file, changes nothing and is reported.
bool SaveMemory(MainWindow& w);
bool LoadMemory(MainWindow& w);
bool LoadMemoryCode(MainWindow& w, const std::string& code);
bool SaveMemoryCode(MainWindow& w, const std::string& code);

// The whole settings layout as a file, and its reading, for a given text
// (the data tool and the benchmarks use them without a disk).
std::string SettingsText(MainWindow& w);
bool ApplySettingsText(MainWindow& w, const std::string& text);
std::string MemoryListText(MainWindow& w);

// Shows a message to the user (and keeps it in lastMessage for tests).
void ReportToUser(MainWindow& w, const std::string& text);

}  // namespace lumidaro
