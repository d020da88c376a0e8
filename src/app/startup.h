// Start-up: the window's load, the data folder and the main program's start.
#pragma once

#include <string>

namespace lumidaro {

struct MainWindow;

// The only entry point of the program, run once when the window loads.
void Form_Load(MainWindow& w);

// Restores the last run and places the panels; called by Form_Load.
void StartMainProgram(MainWindow& w);

// Tests the seven roots and writes the last hit into lblDir.
void DiscoverDataFolder(MainWindow& w);

// The text the credits line starts with.
inline constexpr const char* CreditsText = "Lumidaro";

// The folder that stands for drive C: LUMIDARO_DRIVE_C, or else
// $XDG_DATA_HOME/lumidaro/drive_c ($XDG_DATA_HOME defaults to ~/.local/share).
std::string DriveCFolder(MainWindow& w);

// Turns a data path as the program writes it ("C:\Programmi\Lumidaro\...",
// or a relative "Lumidaro\Dati\Default.txt") into a native path.
std::string NativePath(MainWindow& w, const std::string& path);

// lblDir followed by a relative data path, as a native path.
std::string DataPath(MainWindow& w, const std::string& relative);

}  // namespace lumidaro
