// The colour primitives that every colour-change operation is made of. All
// of them but FreshEntryForValue change colours only through the selection
// (lblValore_Click) and the palette click (lblColore_Click), so they follow
// the palette target of the drawing panel like a click on the palette.
#pragma once

#include <string>

#include "board/board.h"
#include "board/random.h"

namespace lumidaro {

struct MainWindow;

inline constexpr int kFewestValuesInUse = 2, kMostValuesInUse = 7;

// 0 when value 0 takes part in the operations ("Y"), else 1.
int FirstValue(const MainWindow& w);

// Draws RandomPick(n) + shift up to 100 times until `ok` accepts the draw;
// false when none was accepted (then `out` is the last draw).
template <class Ok>
bool DrawUntil(MainWindow& w, int n, int shift, Ok ok, int& out) {
    return RetryDraw(100, [&] {
        out = RandomPick(w, n) + shift;
        return ok(out);
    });
}

// A palette entry without the used mark, in up to 100 draws from 1..101.
bool FindFreeEntry(MainWindow& w, int& p);

// Selects the value a caption names, 0..6; false when it names none.
bool SelectValueIn(MainWindow& w, const std::string& caption);

// The selected value's number goes to lblCambioCol(7), and back.
void SaveSelection(MainWindow& w);
void RestoreSelection(MainWindow& w);

// Applies the palette entry a caption names, when it names one.
void ApplyEntryIn(MainWindow& w, const std::string& caption);

// Value a takes value b's entry: under "Disegno" the two exchange colours.
void ExchangeValues(MainWindow& w, int a, int b);

// Values first..last each take a random entry from 1..101.
void RandomEntries(MainWindow& w, int first, int last);

// Every value from first + 1 to last takes the entry of the value below it
// and value first the entry value last had. Under a palette target other
// than "Disegno" the values keep their colours, and so their palette indices.
void RotateValues(MainWindow& w, int first, int last);

// The active background value is selected and takes a free entry, then the
// saved selection comes back. False when no free entry came up (the
// background value stays selected).
bool FreeEntryForBackground(MainWindow& w);

// Value k takes the free entry p directly, whatever the palette target: the
// mark moves, and the swatch pad and the board follow the value.
void FreshEntryForValue(MainWindow& w, int k, int p);

}  // namespace lumidaro
