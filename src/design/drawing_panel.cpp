// The drawing panel's keys. They act on the press and only set state: the
// grid lines, the numbers, the contour, the palette target (which the palette
// click reads), the rectangle tool (which the cell click reads), the two
// generator options, and "Crea", which runs the generator.
#include <string>

#include "app/main_window.h"
#include "design/design.h"

namespace lumidaro {

namespace {

// The palette target steps through its four captions; any other caption
// stays.
const char* const kPaletteTargets[] = {"Disegno", "Sfondo", "Titoli", "Contorno"};

void NextPaletteTarget(Element& key) {
    constexpr int n = sizeof kPaletteTargets / sizeof *kPaletteTargets;
    for (int k = 0; k < n; ++k)
        if (key.caption == kPaletteTargets[k]) {
            key.caption = kPaletteTargets[(k + 1) % n];
            return;
        }
}

// The contour width steps 0..7 and back to 0, the only state without a
// contour. A caption outside 0..6 (a damaged file) also restarts at 0.
void NextContourWidth(MainWindow& w, Element& key) {
    Element& contour = *w.design.ShpContour;
    int n = 0;
    if (!CaptionNumber(key, 0, 6, n)) {
        key.caption = "0";
        contour.visible = false;
        return;
    }
    key.caption = std::to_string(n + 1);
    contour.visible = true;
    contour.borderWidth = n + 1;
}

// A switch of the panel: on exactly when it shows ColourSelected.
bool Flip(Element& key) {
    key.backColor = key.backColor == ColourSelected ? ColourNormal : ColourSelected;
    return key.backColor == ColourSelected;
}

}  // namespace

void lblComCol_MouseDown(MainWindow& w, int index) {
    Design& d = w.design;
    Board& b = w.board;
    if (!d.lblComCol.contains(index)) return;
    Element& key = d.lblComCol(index);
    switch (index) {
        case 0: {
            const int style = Flip(key) ? 1 : 0;
            for (int i = 1; i <= 441; ++i) b.lblLum(i).borderStyle = style;
            break;
        }
        case 1: {
            const bool on = Flip(key);
            b.lblVoceOpzioni(2).caption = on ? "Y" : "N";
            for (int i = 1; i <= 441; ++i) b.lblLum(i).caption = on ? b.lblLum2(i).caption : "";
            break;
        }
        case 2:
            key.backColor = ColourPressed;
            NextContourWidth(w, key);
            break;
        case 3:
            key.backColor = ColourPressed;
            NextPaletteTarget(key);
            break;
        case 4: {
            const bool on = Flip(key);
            key.caption = on ? "1" : "R";
            d.ShpRettangolo->visible = on;
            break;
        }
        case 6:
            key.backColor = ColourPressed;
            CreaDisegno(w);
            break;
        case 7:
        case 8:
            Flip(key);
            break;
        default:
            break;
    }
}

void lblComCol_MouseUp(MainWindow& w, int index) {
    if (index == 2 || index == 3 || index == 6) w.design.lblComCol(index).backColor = ColourNormal;
}

void ApplyContourWidth(MainWindow& w) {
    Element& contour = *w.design.ShpContour;
    const std::string& stored = w.design.lblComCol(2).caption;
    int width = 0;
    if (stored == "0") {
        contour.visible = false;
    } else if (CaptionNumber(stored, 1, 255, width)) {
        contour.borderWidth = width;
        contour.visible = true;
    }
}

}  // namespace lumidaro
