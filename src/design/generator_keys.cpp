// The generator's settings keys. A count key steps its count by one on the
// press and every 100 ms while held, wrapping to "0" after its limit; the
// colour-count key cycles "R", "2".."7"; three keys are plain switches.
// lblCrea(0) remembers the key pressed last, for the repeat tick.
#include <string>

#include "app/main_window.h"
#include "design/counts.h"
#include "design/design.h"

namespace lumidaro {

namespace {

struct CountKey {
    int index;
    int limit;
};
constexpr CountKey kCountKeys[] = {{1, 30}, {2, 60}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {11, 30}};

constexpr int kColourCountKey = 7;

// One step of count key `index`: the limit, or a caption that is no count
// at all, wraps to "0".
void CountStep(MainWindow& w, int index) {
    Element& key = w.design.lblCrea(index);
    int n = 0;
    if (CaptionNumber(key, 0, CountLimit(index) - 1, n))
        key.caption = std::to_string(n + 1);
    else
        key.caption = "0";
}

// "R" (a random count) is followed by "2".."7", and "7" by "R" again.
void ColourCountStep(Element& key) {
    int n = 0;
    if (key.caption == "R") {
        key.caption = "2";
        key.backColor = ColourPressed;
    } else if (CaptionNumber(key, 2, 6, n)) {
        key.caption = std::to_string(n + 1);
        key.backColor = ColourPressed;
    } else {
        key.caption = "R";
        key.backColor = ColourSelected;
    }
}

bool IsSwitch(int index) { return index >= 8 && index <= 10; }

// The key pressed last, by lblCrea(0); -1 when it names none.
int PressedKey(const MainWindow& w) {
    int index = -1;
    return CaptionNumber(w.design.lblCrea(0), 0, 11, index) ? index : -1;
}

}  // namespace

int CountLimit(int index) {
    for (const CountKey& k : kCountKeys)
        if (k.index == index) return k.limit;
    return -1;
}

bool ReadCount(const MainWindow& w, int index, int& n) {
    return CaptionNumber(w.design.lblCrea(index), 0, CountLimit(index), n);
}

void lblCrea_MouseDown(MainWindow& w, int index) {
    Design& d = w.design;
    if (!d.lblCrea.contains(index)) return;
    d.lblCrea(0).caption = std::to_string(index);
    Element& key = d.lblCrea(index);
    if (CountLimit(index) > 0) {
        key.backColor = ColourPressed;
        CountStep(w, index);
    } else if (index == kColourCountKey) {
        ColourCountStep(key);
    } else if (IsSwitch(index)) {
        key.backColor = key.backColor == ColourSelected ? ColourNormal : ColourSelected;
    }
    d.TmrCrea.setEnabled(true);
}

void TmrCrea_Timer(MainWindow& w) {
    const int index = PressedKey(w);
    if (CountLimit(index) > 0) CountStep(w, index);
}

void lblCrea_MouseUp(MainWindow& w, int index) {
    Design& d = w.design;
    if (!d.lblCrea.contains(index)) return;
    const int pressed = PressedKey(w);
    Element& key = d.lblCrea(index);
    if (pressed == kColourCountKey) {
        if (key.caption != "R") key.backColor = ColourNormal;
    } else if (!IsSwitch(pressed)) {
        key.backColor = ColourNormal;
    }
    d.TmrCrea.setEnabled(false);
}

}  // namespace lumidaro
