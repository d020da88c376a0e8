// Files of the memories subsystem. The layouts are bound to the window once
// and kept; a file is read whole into memory, checked, and only then applied.
#include "memory/files.h"

#include "app/main_window.h"
#include "app/startup.h"
#include "board/board.h"
#include "memory/layout.h"
#include "memory/value_format.h"
#include "shift/shift.h"

namespace lumidaro {

namespace {

// The first call binds the settings table to this window and caches it in w.memory. Every later
// load, save or text conversion reuses the same slots.
const BoundLayout& Settings(MainWindow& w) {
    if (!w.memory.settingsLayout)
        w.memory.settingsLayout = std::make_shared<BoundLayout>(BindLayout(w, SettingsLayoutTable()));
    return *w.memory.settingsLayout;
}

// The memory list gets its own cached binding, built the same way on first use.
const BoundLayout& List(MainWindow& w) {
    if (!w.memory.listLayout)
        w.memory.listLayout = std::make_shared<BoundLayout>(BindLayout(w, MemoryListLayoutTable()));
    return *w.memory.listLayout;
}

// The path as the program names it, for messages.
std::string Shown(MainWindow& w, const std::string& relative) { return w.app.lblDir->caption + relative; }

// Missing is kept apart from Damaged so that an absent file can pass without a message, while an
// unreadable or invalid one is reported.
enum class Outcome { Applied, Missing, Damaged };

Outcome ReadInto(MainWindow& w, const BoundLayout& layout, const std::string& relative,
                 bool (*extraCheck)(const std::string&) = nullptr) {
    const std::string path = DataPath(w, relative);
    std::string text;
    // A failed read counts as Missing only when the platform finds no file at the path. A file
    // that exists but cannot be read is Damaged.
    if (!w.platform.readText(path, text))
        return w.platform.fileNameAt(path).empty() ? Outcome::Missing : Outcome::Damaged;
    // The extra check sees the raw text before ReadLayout, which assigns nothing unless every line
    // parses. Either rejection leaves the window unchanged.
    if (extraCheck && !extraCheck(text)) return Outcome::Damaged;
    return ReadLayout(layout, text) ? Outcome::Applied : Outcome::Damaged;
}

bool WriteFrom(MainWindow& w, const BoundLayout& layout, const std::string& relative) {
    return w.platform.writeText(DataPath(w, relative), WriteLayout(layout));
}

// The decade of the memory list is the only text whose value the panel
// indexes with, so a list whose decade is not "0".."9" counts as damaged.
bool DecadeIsDigit(const std::string& text) {
    const auto lines = SplitLines(text);
    // The third line is lblMemo(0)'s caption in kMemoryList. It must be exactly three characters
    // with a digit in the middle: a three-character line with '7' at its centre passes, and a
    // two-character line fails.
    return lines.size() >= 3 && lines[2].size() == 3 && lines[2][1] >= '0' && lines[2][1] <= '9';
}

void NotSaved(MainWindow& w, const std::string& relative) {
    ReportToUser(w, "Non è stato possibile scrivere il file \"" + Shown(w, relative) +
                        "\": la memoria non è stata salvata.");
}

// Registers that mirror loaded state; without this the direction key,
// painting and the backgrounds would act on the state before the load.
void RebuildMirrors(MainWindow& w) {
    RebuildBoardRegisters(w);
    RebuildShiftRegisters(w);
}

}  // namespace

void ReportToUser(MainWindow& w, const std::string& text) {
    w.lastMessage = text;
    // Without a handler the text is only kept in lastMessage.
    if (w.showMessageRequested) w.showMessageRequested(text);
}

std::string MemoryFileFor(const std::string& code) {
    const bool preset = code.size() == 1 && code[0] >= 'A' && code[0] <= 'E';
    int n = -1;
    // One or two digits, with a leading zero only on a lone digit: "0" and "99" pass, "07" and
    // "100" do not. So stoi below never sees more than two digits.
    const bool digits = !code.empty() && code.size() <= 2 && code.find_first_not_of("0123456789") == std::string::npos &&
                        (code.size() == 1 || code[0] != '0');
    if (digits) n = std::stoi(code);
    // A code that is neither a preset letter nor 0..99 maps to the empty text, which callers treat
    // as a code without a file.
    if (!preset && !(n >= 0 && n <= 99)) return {};
    return "Lumidaro\\Save\\" + code + ".txt";
}

bool LoadSettings(MainWindow& w) {
    switch (ReadInto(w, Settings(w), SettingsFile)) {
        // Only an applied file rebuilds the mirror registers; the other outcomes left the state
        // untouched.
        case Outcome::Applied: RebuildMirrors(w); return true;
        case Outcome::Missing: return false;
        case Outcome::Damaged: break;
    }
    ReportToUser(w, "Il file delle impostazioni \"" + Shown(w, SettingsFile) +
                        "\" è danneggiato o incompleto: non è stato letto e valgono le impostazioni di partenza.");
    return false;
}

bool SaveSettings(MainWindow& w) { return WriteFrom(w, Settings(w), SettingsFile); }

bool LoadMemoryList(MainWindow& w) {
    // Unlike the settings, an applied memory list rebuilds no mirrors.
    switch (ReadInto(w, List(w), MemoryListFile, DecadeIsDigit)) {
        case Outcome::Applied: return true;
        case Outcome::Missing: return false;
        case Outcome::Damaged: break;
    }
    ReportToUser(w, "L'elenco delle memorie \"" + Shown(w, MemoryListFile) +
                        "\" è danneggiato o incompleto: non è stato letto.");
    return false;
}

bool SaveMemoryList(MainWindow& w) { return WriteFrom(w, List(w), MemoryListFile); }

bool LoadMemoryCode(MainWindow& w, const std::string& code) {
    const std::string relative = MemoryFileFor(code);
    if (relative.empty()) {
        ReportToUser(w, "La memoria \"" + code + "\" non esiste.");
        return false;
    }
    // A memory file uses the settings layout, so loading one replaces the same values the settings
    // file holds.
    switch (ReadInto(w, Settings(w), relative)) {
        case Outcome::Applied: RebuildMirrors(w); return true;
        case Outcome::Missing:
            ReportToUser(w, "Il file della memoria \"" + Shown(w, relative) + "\" non c'è: la memoria non è stata caricata.");
            return false;
        case Outcome::Damaged: break;
    }
    ReportToUser(w, "Il file della memoria \"" + Shown(w, relative) +
                        "\" è danneggiato o incompleto: la memoria non è stata caricata.");
    return false;
}

bool SaveMemoryCode(MainWindow& w, const std::string& code) {
    const std::string relative = MemoryFileFor(code);
    if (relative.empty()) {
        ReportToUser(w, "La memoria \"" + code + "\" non esiste: non è stata salvata.");
        return false;
    }
    if (WriteFrom(w, Settings(w), relative)) return true;
    NotSaved(w, relative);
    return false;
}

bool LoadMemory(MainWindow& w) { return LoadMemoryCode(w, w.memory.lblSelez->caption); }
bool SaveMemory(MainWindow& w) { return SaveMemoryCode(w, w.memory.lblSelez->caption); }

std::string SettingsText(MainWindow& w) { return WriteLayout(Settings(w)); }
// A text that fails ReadLayout changes nothing and skips the rebuild.
bool ApplySettingsText(MainWindow& w, const std::string& text) {
    if (!ReadLayout(Settings(w), text)) return false;
    RebuildMirrors(w);
    return true;
}
std::string MemoryListText(MainWindow& w) { return WriteLayout(List(w)); }

}  // namespace lumidaro
