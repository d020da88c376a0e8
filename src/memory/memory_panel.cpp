// The memory panel: memory keys, decade keys, the save and delete modes and
// the name entry. A slot is named and marked only after its file has been
// read or written, so a failing file never leaves the panel claiming a
// memory it does not hold.
#include "app/main_window.h"
#include "design/design.h"
#include "memory/files.h"
#include "memory/memory.h"
#include "memory/value_format.h"

namespace lumidaro {

namespace {

// ColourSelected marks an armed mode key: lblCanc for delete mode, lblComandiVari(1) for save
// mode.
bool Armed(const Element& e) { return e.backColor == ColourSelected; }

// Focus is dropped only when the text box holds it, so focus elsewhere is kept.
void EndSaveMode(MainWindow& w) {
    w.memory.lblComandiVari(1).backColor = ColourNormal;
    w.memory.FraMemoria->visible = false;
    if (w.focus == w.memory.TxtNomeMemoria) w.focus = nullptr;
}

// The decade shown, when it is a digit; any other text leaves the digit keys
// without a slot, so they can never reach past slot 99.
bool Decade(const MainWindow& w, int& d) { return CaptionNumber(w.memory.lblMemo(0), 0, 9, d); }

// Marks slot k and the key used as current; the previous current ones
// become stored.
void MarkCurrent(MainWindow& w, int key, int k) {
    // At most one key and one slot stay ColourPressed, and each earlier one becomes ColourStored.
    // The lblSave loop also covers the preset keys, so loading preset B after slot 37 demotes the
    // old digit key.
    Memory& m = w.memory;
    for (Element* e : m.lblSave)
        if (e->backColor == ColourPressed) e->backColor = ColourStored;
    m.lblSave(key).backColor = ColourPressed;
    for (int i = 0; i <= 105; ++i)
        if (m.lblComb(i).backColor == ColourPressed) m.lblComb(i).backColor = ColourStored;
    m.lblComb(k).backColor = ColourPressed;
}

void LoadFromKey(MainWindow& w, int key, const std::string& code, int k) {
    if (!LoadMemoryCode(w, code)) return;  // reported; nothing changed
    Memory& m = w.memory;
    m.lblSelez->caption = code;
    m.lblNomefile->caption = m.lblComb(k).caption;
    MarkCurrent(w, key, k);
    ApplyContourWidth(w);
}

void DigitKey(MainWindow& w, int index) {
    Memory& m = w.memory;
    int d = 0;
    if (!Decade(w, d)) return;
    const int n = 10 * d + index;
    const Colour state = m.lblSave(index).backColor;
    const bool deleting = Armed(*m.lblCanc);
    const bool saving = Armed(m.lblComandiVari(1));
    // With decade 3 and key 7, n = 37. Only empty, stored and current keys respond; any other
    // colour is ignored.
    if (state != ColourStored && state != ColourPressed && state != ColourNormal) return;
    // Save mode wins unless delete mode is armed too. The entry box takes the key's colour,
    // showing whether the slot already holds a memory.
    if (saving && !deleting) {
        m.FraMemoria->backColor = state;
        OpenMemoryNameEntry(w);
    } else if (deleting && state == ColourStored) {
        m.lblSave(index).backColor = ColourNormal;
        m.lblComb(n).backColor = ColourNormal;
        m.lblCanc->backColor = ColourNormal;
    } else if (state != ColourNormal) {
        LoadFromKey(w, index, std::to_string(n), n);
    }
}

void StepDecade(MainWindow& w, bool up) {
    int d = 0;
    if (!Decade(w, d)) return;
    // The decade wraps: + on 9 gives 0, - on 0 gives 9.
    d = up ? (d == 9 ? 0 : d + 1) : (d == 0 ? 9 : d - 1);
    w.memory.lblMemo(0).caption = std::to_string(d);
}

// Encodes a code point below 0x10000 in one to three UTF-8 bytes; é (0xE9) becomes C3 A9.
// TxtNomeMemoria_KeyPress keeps larger values out.
void AppendCodePoint(std::string& s, int c) {
    char buf[4];
    int len = 0;
    const auto u = static_cast<unsigned>(c);
    if (u < 0x80) {
        buf[len++] = static_cast<char>(u);
    } else if (u < 0x800) {
        buf[len++] = static_cast<char>(0xC0 | (u >> 6));
        buf[len++] = static_cast<char>(0x80 | (u & 0x3F));
    } else {
        buf[len++] = static_cast<char>(0xE0 | ((u >> 12) & 0x0F));
        buf[len++] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        buf[len++] = static_cast<char>(0x80 | (u & 0x3F));
    }
    s.append(buf, static_cast<std::size_t>(len));
}

// Pops continuation bytes until the lead byte is gone, so one backspace removes one whole
// character: from C3 A9 it pops A9, then C3. An empty text stays empty.
void DropLastCodePoint(std::string& s) {
    while (!s.empty()) {
        const auto b = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((b & 0xC0) != 0x80) break;
    }
}

}  // namespace

void lblSave_Click(MainWindow& w, int index) {
    Memory& m = w.memory;
    if (index < 0 || index > 15) return;
    m.lblSave(10).caption = std::to_string(index);
    if (index <= 9) {
        DigitKey(w, index);
    } else if (index >= 11) {
        const int p = index - 11;
        // Index 13 loads code "C" into slot 103.
        LoadFromKey(w, index, std::string(1, static_cast<char>('A' + p)), 101 + p);
    }
}

void OpenMemoryNameEntry(MainWindow& w) {
    Memory& m = w.memory;
    int d = 0, key = 0;
    // The target slot, decade times ten plus the last key, is kept in lblSelez for Ok to read
    // back. The box opens with that slot's current name.
    if (!Decade(w, d) || !CaptionNumber(m.lblSave(10), 0, 9, key)) return;
    const int n = 10 * d + key;
    m.lblSelez->caption = std::to_string(n);
    m.FraMemoria->visible = true;
    m.TxtNomeMemoria->caption = m.lblComb(n).caption;
    w.focus = m.TxtNomeMemoria;
}

void lblSalvaComb_Click(MainWindow& w, int index) {
    Memory& m = w.memory;
    if (index == 1) {
        EndSaveMode(w);
        return;
    }
    // Ok acts only while the box is open, so an Enter after it closed saves nothing.
    if (index != 0 || !m.FraMemoria->visible) return;
    int n = 0, key = 0;
    if (!CaptionNumber(*m.lblSelez, 0, 99, n) || !CaptionNumber(m.lblSave(10), 0, 9, key)) return;
    // The file first: a save that fails names and marks nothing.
    if (!SaveMemoryCode(w, std::to_string(n))) return;
    const std::string name = StorableText(m.TxtNomeMemoria->caption);
    m.lblNomefile->caption = name;
    m.lblComb(n).caption = name;
    MarkCurrent(w, key, n);
    EndSaveMode(w);
    // The decade may have changed while the entry was open.
    ShowMemoryDecade(w);
}

void TxtNomeMemoria_KeyPress(MainWindow& w, int keyAscii) {
    std::string& text = w.memory.TxtNomeMemoria->caption;
    // Enter (13) acts as Ok. Other keys below 32, Escape among them, are ignored.
    if (keyAscii == 13) {
        lblSalvaComb_Click(w, 0);
    } else if (keyAscii == 8) {
        DropLastCodePoint(text);
    } else if (keyAscii >= 32 && keyAscii < 0x10000) {
        AppendCodePoint(text, keyAscii);
        // A typed double quote thus appears at once as ', and a character outside the code page as
        // '?'.
        text = StorableText(text);
    }
}

void lblMemo_MouseDown(MainWindow& w, int index) {
    Memory& m = w.memory;
    if (index < 0 || index > 2) return;
    m.lblMemo(index).backColor = ColourPressed;
    // Index 0, the display itself, does not step. - and + step once at once, then the timer
    // repeats the step while the key is held.
    if (index != 0) StepDecade(w, index == 2);
    ShowMemoryDecade(w);
    m.TmrScorriMemo.setEnabled(true);
}

void lblMemo_MouseUp(MainWindow& w, int index) {
    Memory& m = w.memory;
    if (index < 0 || index > 2) return;
    m.lblMemo(index).backColor = ColourButtonFace;
    // The release reaches the key that took the press even when the pointer left it, so the repeat
    // stops.
    m.TmrScorriMemo.setEnabled(false);
}

void TmrScorriMemo_Timer(MainWindow& w) {
    StepDecade(w, w.memory.lblMemo(2).backColor == ColourPressed);
    ShowMemoryDecade(w);
}

void ShowMemoryDecade(MainWindow& w) {
    Memory& m = w.memory;
    int d = 0;
    if (!Decade(w, d)) return;
    // With decade 4 the digit keys show slots 40..49.
    for (int i = 0; i <= 9; ++i) m.lblSave(i).backColor = m.lblComb(10 * d + i).backColor;
}

void lblCanc_Click(MainWindow& w) {
    Memory& m = w.memory;
    // Arming Canc ends save mode, and arming Save disarms Canc, so these handlers never leave both
    // armed.
    if (Armed(*m.lblCanc)) {
        m.lblCanc->backColor = ColourNormal;
        return;
    }
    m.lblCanc->backColor = ColourSelected;
    EndSaveMode(w);
}

void lblComandiVari_Click(MainWindow& w, int index) {
    Memory& m = w.memory;
    if (index == 1) {
        // A second click on an armed Save leaves save mode. Index 0 (Load) has no action here.
        if (m.lblComandiVari(1).backColor == ColourNormal) {
            m.lblComandiVari(1).backColor = ColourSelected;
            m.lblCanc->backColor = ColourNormal;
        } else {
            EndSaveMode(w);
        }
    } else if (index == 2) {
        ExitCommand(w);
    }
}

}  // namespace lumidaro
