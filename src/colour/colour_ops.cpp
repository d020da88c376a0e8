// The colour primitives of the colour-change operations: select a value,
// apply an entry, find a free entry, exchange, rotate.
#include "colour/colour_ops.h"

#include <array>

#include "app/main_window.h"
#include "board/palette.h"
#include "colour/counts.h"

namespace lumidaro {

namespace {

constexpr int kPaletteDraw = 101;  // random entries come from 1..101

// Registers of the colour-change panel: 7 holds a value number, 8 a palette index.
Element& SavedSelection(MainWindow& w) { return w.colour.lblCambioCol(7); }
Element& SavedEntry(MainWindow& w) { return w.colour.lblCambioCol(8); }

}  // namespace

int ValuesInUse(const MainWindow& w) { return CountIn(*w.colour.lblNSc, kFewestValuesInUse, kMostValuesInUse, kMostValuesInUse); }

// Only the exact caption Y includes value 0; N or a damaged caption leaves it out.
int FirstValue(const MainWindow& w) { return w.colour.lblCambioCol(6).caption == "Y" ? 0 : 1; }

bool FindFreeEntry(MainWindow& w, int& p) {
    const ElementArray& palette = w.board.lblColore;
    // borderStyle 1 is the used mark that FreshEntryForValue sets; 0 means free.
    const auto free = [&](int e) { return palette(e).borderStyle == 0; };
    return DrawUntil(w, kPaletteDraw, 0, free, p);
}

bool SelectValueIn(MainWindow& w, const std::string& caption) {
    int i = 0;
    // A caption outside 0..6 selects nothing, so callers stop before changing any colour.
    if (!CaptionNumber(caption, 0, 6, i)) return false;
    lblValore_Click(w, i);
    return true;
}

void SaveSelection(MainWindow& w) { SavedSelection(w).caption = w.board.lblNumAttivo->caption; }

// When register 7 holds no value number, the current selection stays.
void RestoreSelection(MainWindow& w) { SelectValueIn(w, SavedSelection(w).caption); }

void ApplyEntryIn(MainWindow& w, const std::string& caption) {
    int p = 0;
    if (CaptionNumber(caption, 1, 104, p)) lblColore_Click(w, p);
}

void ExchangeValues(MainWindow& w, int a, int b) {
    lblValore_Click(w, a);
    ApplyEntryIn(w, w.board.lblTav(b).caption);
}

// These draws ignore the used mark, unlike FindFreeEntry.
void RandomEntries(MainWindow& w, int first, int last) {
    for (int i = first; i <= last; ++i) {
        lblValore_Click(w, i);
        lblColore_Click(w, RandomPick(w, kPaletteDraw));
    }
}

void RotateValues(MainWindow& w, int first, int last) {
    const ElementArray& tav = w.board.lblTav;
    // The palette click changes the values only under "Disegno"; under any
    // other target the indices must keep naming the entries the values show.
    const bool valuesFollow = w.design.lblComCol(3).caption == "Disegno";
    // Holds each value's index across the rotation, one slot per value number 0..6.
    std::array<std::string, 7> kept;
    if (!valuesFollow)
        for (int i = first; i <= last; ++i) kept[static_cast<std::size_t>(i)] = tav(i).caption;

    // Example with first 1, last 3 and entries 10, 20, 30: register 8 keeps 30, value 3 takes 20,
    // value 2 takes 10, and value 1 takes 30.
    SavedEntry(w).caption = tav(last).caption;
    // Top down, so each value copies its neighbour's index before the neighbour is overwritten.
    for (int i = last; i >= first + 1; --i) {
        tav(i).caption = tav(i - 1).caption;
        lblValore_Click(w, i);
        ApplyEntryIn(w, tav(i).caption);
    }
    tav(first).caption = SavedEntry(w).caption;
    lblValore_Click(w, first);
    ApplyEntryIn(w, tav(first).caption);

    // The indices go back because under this target the values kept their colours.
    if (!valuesFollow)
        for (int i = first; i <= last; ++i) tav(i).caption = kept[static_cast<std::size_t>(i)];
}

bool FreeEntryForBackground(MainWindow& w) {
    SaveSelection(w);
    if (!SelectValueIn(w, w.board.lblSfondoAttivo->caption)) return false;
    int p = 0;
    if (!FindFreeEntry(w, p)) return false;
    lblColore_Click(w, p);
    RestoreSelection(w);
    return true;
}

void FreshEntryForValue(MainWindow& w, int k, int p) {
    Board& b = w.board;
    Element& value = b.lblValore(k);
    const Element& entry = b.lblColore(p);
    // lblMemoCol keeps the colour the value had before this change.
    b.lblMemoCol->backColor = value.backColor;
    const Colour old = value.backColor;

    int previous = 0;
    // The old entry, when the index names one in 1..104, loses its used mark.
    if (CaptionNumber(b.lblTav(k), 1, 104, previous)) b.lblColore(previous).borderStyle = 0;
    b.lblColore(p).borderStyle = 1;
    b.lblTav(k).caption = std::to_string(p);
    CopyColours(value, entry);
    CopyColours(b.lblSfondo(k), entry);

    // Whatever shows the old colour follows the value: swatches and the 441 board cells, matched
    // by colour, not by value number.
    for (Element* swatch : b.lblTotali)
        if (swatch->backColor == old) CopyColours(*swatch, value);
    for (int i = 1; i <= 441; ++i)
        if (b.lblLum(i).backColor == old) RecolourCell(w, i, value.backColor, value.foreColor);

    // The selection mirrors the selected value's colours: painting uses them,
    // and the palette click takes the colour to replace from them.
    int selected = -1;
    // Only when k is the selected value does the selection take the new colours.
    if (CaptionNumber(*b.lblValAttivo, 0, 6, selected) && selected == k) CopyColours(*b.lblValAttivo, value);
}

}  // namespace lumidaro
