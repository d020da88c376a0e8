// The colour-change panel: its keys, the number of values in use, and the
// runner of the operations, which timer F and the design generator call too.
// "D" and "F" give the selected or the background value a free palette
// entry, "T" gives every value in use a random one, "II" exchanges pairs,
// "S" rotates the colours and "R" gives random values free entries directly.
#include "app/main_window.h"
#include "board/palette.h"
#include "colour/colour.h"
#include "colour/colour_ops.h"
#include "colour/colour_parts.h"
#include "colour/counts.h"

namespace lumidaro {

namespace {

// Indices of lblCambioCol: the shown operation and option keys, and the hidden registers 5, 7, 8
// and 11.
enum Key {
    kD = 0, kT = 1, kII = 2, kS = 3, kF = 4, kCounter = 5, kFirstOption = 6,
    kSavedValue = 7, kSavedEntry = 8, kAuto = 9, kR = 10, kRepeats = 11,
};

// One row of kKeys; left, top and width count only for a shown key, and the hidden ones sit at the
// origin.
struct KeyDesign {
    const char* caption;
    const char* toolTip;
    float left, top, width;  // shown keys only
    bool shown;
};

constexpr float kRow1 = 6870, kRow2 = 7245;

// Row k designs lblCambioCol(k); a hidden row's caption is its register's starting value, so
// repetitions start at 1.
constexpr KeyDesign kKeys[12] = {
    {"D", "colore Disegno attivo", 120, kRow1, 255, true},
    {"T", "Cambia Tutti i colori", 1890, kRow1, 255, true},
    {"II", "Scambia una coppia di colori", 1120, kRow1, 255, true},
    {"S", "Sposta tutti i colori", 1505, kRow1, 255, true},
    {"F", "colore Fondo attivo", 120, kRow2, 255, true},
    {"10", "Colore attivo", 0, 0, 255, false},
    {"Y", "Includi primo Colore", 735, kRow2, 255, true},
    {"3", "Sposta Colori", 0, 0, 255, false},
    {"", "Sposta Colori", 0, 0, 255, false},
    {"A", "Random All", 1105, kRow2, 670, true},
    {"R", "Colore Random", 735, kRow1, 255, true},
    {"1", "Ripetizioni", 0, 0, 255, false},
};

// The operations that can be highlighted, the one timer F runs.
constexpr int kHighlightable[4] = {kT, kII, kS, kR};

Element& KeyOf(MainWindow& w, int k) { return w.colour.lblCambioCol(k); }

// ChooseOperation in timer F reads this colour to decide which operation a tick runs.
void Highlight(MainWindow& w, int k) { KeyOf(w, k).backColor = ColourSelected; }

// The repetitions of "II", "S" and "R", 1..6; none when the register is no count.
int Repetitions(MainWindow& w) {
    int r = 0;
    return CaptionNumber(KeyOf(w, kRepeats), 1, 6, r) ? r : 0;
}

// D: register 7 takes the selected value's number and that value takes a free entry; when that
// caption names no value or 100 draws find none free, it returns before restoring the selection.
void FreeEntryForSelected(MainWindow& w) {
    KeyOf(w, kSavedValue).caption = w.board.lblValAttivo->caption;
    if (!SelectValueIn(w, KeyOf(w, kSavedValue).caption)) return;
    int p = 0;
    if (!FindFreeEntry(w, p)) return;
    lblColore_Click(w, p);
    RestoreSelection(w);
}

// T: each value from FirstValue to the last in use takes a random entry 1..101, used or not, with
// the selection saved around it.
void NewEntriesForAll(MainWindow& w) {
    Highlight(w, kT);
    SaveSelection(w);
    RandomEntries(w, FirstValue(w), ValuesInUse(w) - 1);
    RestoreSelection(w);
}

void ExchangePairs(MainWindow& w) {
    Highlight(w, kII);
    const int r = Repetitions(w);
    SaveSelection(w);
    const int n = ValuesInUse(w);
    // With value 0 left out the values 1..n-1 are drawn; two values in use
    // leave just one, which has no partner.
    const bool withFirst = FirstValue(w) == 0;
    if (withFirst || n != 2) {
        // Example: n = 4 with value 0 in gives range 4 and shift -1, values 0..3; with value 0
        // out, range 3 and shift 0 give values 1..3.
        const int range = withFirst ? n : n - 1;
        const int shift = withFirst ? -1 : 0;
        for (int k = 0; k < r; ++k) {
            const int a = RandomPick(w, range) + shift;
            int b = a;
            // b is redrawn until it differs from a; after 100 rejected draws b keeps the last one.
            DrawUntil(w, range, shift, [a](int v) { return v != a; }, b);
            ExchangeValues(w, a, b);
        }
    }
    RestoreSelection(w);
}

void RotateAll(MainWindow& w) {
    Highlight(w, kS);
    const int r = Repetitions(w);
    for (int k = 0; k < r; ++k) {
        const int last = ValuesInUse(w) - 1;
        const int first = FirstValue(w);
        SaveSelection(w);
        // With value 0 out and at most two values in use only value 1 would move, so only register
        // 8 is set and no rotation runs.
        if (first == 1 && last < 2) {
            KeyOf(w, kSavedEntry).caption = w.board.lblTav(last).caption;
            continue;
        }
        RotateValues(w, first, last);
        RestoreSelection(w);
    }
}

void FreshEntriesForRandomValues(MainWindow& w) {
    Highlight(w, kR);
    const int r = Repetitions(w);
    for (int k = 0; k < r; ++k) {
        const int n = ValuesInUse(w);
        // RandomPick(n) - 1 yields 0..n-1 and RandomPick(n - 1) yields 1..n-1; with n = 7 that is
        // 0..6 or 1..6.
        const int value = FirstValue(w) == 0 ? RandomPick(w, n) - 1 : RandomPick(w, n - 1);
        int p = 0;
        if (FindFreeEntry(w, p)) FreshEntryForValue(w, value, p);
    }
}

void ToggleFirstOption(MainWindow& w) {
    Element& e = KeyOf(w, kFirstOption);
    // Y makes FirstValue 0, so value 0 joins the operations; N leaves it out.
    e.caption = e.caption == "Y" ? "N" : "Y";
}

void ToggleAuto(MainWindow& w) {
    Element& e = KeyOf(w, kAuto);
    // With A selected, timer F draws its operation instead of running the highlighted one.
    e.backColor = e.backColor == ColourSelected ? ColourNormal : ColourSelected;
}

// The counter's own key, never shown: it counts 1..9.
void StepCounter(MainWindow& w) {
    PressCountKey(KeyOf(w, kCounter), 1, 9);
}

bool HasPressedLook(int index) {
    // These keys darken while held; the highlightable keys keep their highlight colour.
    return index == kD || index == kF || index == kFirstOption || index == kRepeats;
}

}  // namespace

void CreateColourChangeElements(MainWindow& w) {
    ColourEngine& c = w.colour;
    ElementTree& t = w.tree;
    Element& right = w.app.FraPannello(1);

    ShowHeading(w, 3, "Random Colori", 0, 6540, 2205);

    t.addArray(c.lblCambioCol, Kind::Label, "lblCambioCol", 0, 11, right);
    for (int k = 0; k <= 11; ++k) {
        const KeyDesign& d = kKeys[k];
        Element& e = c.lblCambioCol(k);
        PlaceKey(e, d.caption, d.left, d.top, d.width, 255);
        e.toolTip = d.toolTip;
        e.visible = d.shown;
        e.onClick = [&w, k](const MouseArgs&) { lblCambioCol_Click(w, k); };
        e.onMouseDown = [&w, k](const MouseArgs&) { lblCambioCol_MouseDown(w, k); };
        e.onMouseUp = [&w, k](const MouseArgs&) { lblCambioCol_MouseUp(w, k); };
    }
    // R starts highlighted, so timer F runs R until another operation is picked.
    Highlight(w, kR);

    c.lblNSc = &t.add(Kind::Label, "lblNSc", right);
    // Starts at 7, the most values in use and ValuesInUse's design value.
    PlaceKey(*c.lblNSc, "7", 1890, kRow2, 255, 255);
    c.lblNSc->toolTip = "Numero Colori";
    c.lblNSc->onMouseDown = [&w](const MouseArgs&) { lblNSc_MouseDown(w); };
    c.lblNSc->onMouseUp = [&w](const MouseArgs&) { lblNSc_MouseUp(w); };
}

void lblCambioCol_Click(MainWindow& w, int index) {
    // Register 5 records the key pressed last.
    KeyOf(w, kCounter).caption = std::to_string(index);
    // An operation key clears every highlight and its runner then sets its own; D, F and the
    // option keys leave the highlight as it is.
    if (index != kD && index != kF && index != kFirstOption && index != kAuto && index != kRepeats)
        for (int k : kHighlightable) KeyOf(w, k).backColor = ColourNormal;
    switch (index) {
        case kD: FreeEntryForSelected(w); break;
        case kT: NewEntriesForAll(w); break;
        case kII: ExchangePairs(w); break;
        case kS: RotateAll(w); break;
        case kF: FreeEntryForBackground(w); break;
        case kCounter: StepCounter(w); break;
        case kFirstOption: ToggleFirstOption(w); break;
        case kAuto: ToggleAuto(w); break;
        case kR: FreshEntriesForRandomValues(w); break;
        // Repetitions step 1..6 and wrap from 6 back to 1.
        case kRepeats: StepCount(KeyOf(w, kRepeats), 1, 6, true); break;
        default: break;
    }
}

void lblCambioCol_MouseDown(MainWindow& w, int index) {
    if (HasPressedLook(index)) KeyOf(w, index).backColor = ColourPressed;
}

void lblCambioCol_MouseUp(MainWindow& w, int index) {
    if (HasPressedLook(index)) KeyOf(w, index).backColor = ColourNormal;
}

void lblNSc_MouseDown(MainWindow& w) {
    // The count steps on press and wraps from 7 back to 2; release only restores the colour.
    PressCountKey(*w.colour.lblNSc, kFewestValuesInUse, kMostValuesInUse);
}

void lblNSc_MouseUp(MainWindow& w) { w.colour.lblNSc->backColor = ColourNormal; }

}  // namespace lumidaro
