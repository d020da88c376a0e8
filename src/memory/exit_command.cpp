// "Esc", the one place where the settings and the memory list are written.
// A failed write still ends the program (the user asked to leave), but the
// farewell says what was not saved.
#include "app/info_window.h"
#include "app/main_window.h"
#include "memory/files.h"
#include "memory/memory.h"

namespace lumidaro {

namespace {

std::string FarewellNote(bool settingsSaved, bool listSaved) {
    if (!settingsSaved && !listSaved) return "Impostazioni e memorie non salvate. ";
    if (!settingsSaved) return "Impostazioni non salvate. ";
    if (!listSaved) return "Elenco delle memorie non salvato. ";
    return {};
}

}  // namespace

void ExitCommand(MainWindow& w) {
    if (w.closed) return;
    Breaks& b = w.breaks;
    if (b.lblSpiaBreak->backColor == ColourSelected) b.lblBreakMode(21).backColor = ColourSelected;
    const bool settingsSaved = SaveSettings(w);
    const bool listSaved = SaveMemoryList(w);
    ShowInfoWindowAndCloseMain(w, FarewellNote(settingsSaved, listSaved));
}

}  // namespace lumidaro
