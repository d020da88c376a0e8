// Memories, the settings file and the memory panel.
#pragma once

#include <memory>

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;
struct BoundLayout;

struct Memory {
    explicit Memory(Scheduler& s) : TmrScorriMemo(s, "TmrScorriMemo", 150) {}

    // The memory keys: (0..9) the slots of the decade shown, (11..15) the
    // presets "A".."E", (10) hidden, the key clicked last.
    ElementArray lblSave;
    // "Canc", the delete mode.
    Element* lblCanc = nullptr;
    // (0) the decade shown, (1) "-", (2) "+".
    ElementArray lblMemo;
    // Repeat of a held decade key.
    Timer TmrScorriMemo;
    // (0) "Load" (hidden), (1) "Save", (2) "Esc".
    ElementArray lblComandiVari;
    // The memory-name entry box, hidden while closed, with its text box and
    // its (0) "Ok" and (1) "Annulla".
    Element* FraMemoria = nullptr;
    Element* TxtNomeMemoria = nullptr;
    ElementArray lblSalvaComb;
    // The current memory's name and code.
    Element* lblNomefile = nullptr;
    Element* lblSelez = nullptr;
    // Names (captions) and states (colours) of the slots, out of view:
    // 0..99 the numbered slots, 100 the default, 101..105 the presets.
    ElementArray lblComb;

    // The file layouts bound to this window, made at first use.
    std::shared_ptr<BoundLayout> settingsLayout;
    std::shared_ptr<BoundLayout> listLayout;
};

void CreateMemoryElements(MainWindow& w);

// The memory panel's handlers.
void lblSave_Click(MainWindow& w, int index);
void lblMemo_MouseDown(MainWindow& w, int index);
void lblMemo_MouseUp(MainWindow& w, int index);
void TmrScorriMemo_Timer(MainWindow& w);
void ShowMemoryDecade(MainWindow& w);
void lblCanc_Click(MainWindow& w);
void lblComandiVari_Click(MainWindow& w, int index);
void lblSalvaComb_Click(MainWindow& w, int index);
void TxtNomeMemoria_KeyPress(MainWindow& w, int keyAscii);
void OpenMemoryNameEntry(MainWindow& w);

// "Esc": saves the settings and the memory list, shows the information window
// and closes the main window. Closing the window by other means takes it too.
void ExitCommand(MainWindow& w);

}  // namespace lumidaro
