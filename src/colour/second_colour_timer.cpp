// The second colour timer: like timer F it runs a colour-change operation on
// every tick, but always on all seven values, without repetitions and
// without "R". Nothing in the window enables it; its own tick re-enables it.
#include "app/main_window.h"
#include "board/palette.h"
#include "colour/colour.h"
#include "colour/colour_ops.h"

namespace lumidaro {

namespace {

constexpr int kAllValues = 7;

// With "A" a random one of operations 0..4, else the first highlighted one.
int ChooseOperation(MainWindow& w) {
    const ElementArray& keys = w.colour.lblCambioCol;
    if (keys(9).backColor == ColourSelected) return RandomPick(w, 5) - 1;
    for (int i = 0; i <= 4; ++i)
        if (keys(i).backColor == ColourSelected) return i;
    return 0;
}

// One pair of values exchanges colours; with value 0 left out, the active
// background value is left out instead.
void ExchangeOnePair(MainWindow& w) {
    SaveSelection(w);
    int a = 0, b = 0;
    if (FirstValue(w) == 0) {
        a = RandomPick(w, kAllValues) - 1;
        DrawUntil(w, kAllValues, -1, [a](int v) { return v != a; }, b);
    } else {
        int g = -1;
        CaptionNumber(*w.board.lblSfondoAttivo, 0, 6, g);
        DrawUntil(w, kAllValues, -1, [g](int v) { return v != g; }, a);
        DrawUntil(w, kAllValues, -1, [a, g](int v) { return v != a && v != g; }, b);
    }
    ExchangeValues(w, a, b);
    RestoreSelection(w);
}

}  // namespace

void TmrRandomColori_Timer(MainWindow& w) {
    Timer& clock = w.colour.TmrRandomColori;
    clock.setEnabled(false);
    switch (ChooseOperation(w)) {
        case 0: {
            int p = 0;
            if (FindFreeEntry(w, p)) lblColore_Click(w, p);
            break;
        }
        case 1:
            SaveSelection(w);
            RandomEntries(w, 0, kAllValues - 1);
            RestoreSelection(w);
            break;
        case 2: ExchangeOnePair(w); break;
        case 3:
            SaveSelection(w);
            RotateValues(w, FirstValue(w), kAllValues - 1);
            RestoreSelection(w);
            break;
        default: FreeEntryForBackground(w); break;
    }
    clock.setEnabled(true);
}

}  // namespace lumidaro
