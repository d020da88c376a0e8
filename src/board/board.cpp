#include "board/board.h"

#include <cmath>

#include "app/main_window.h"

namespace lumidaro {

namespace {

struct ValueDesign {
    const char* number;
    const char* paletteIndex;
    Colour colour;
    Colour numberColour;
};

constexpr ValueDesign kValues[7] = {
    {"0", "55", 0x00C0C000, 0x00000000}, {"1", "22", 0x0000FFFF, 0x00000000},
    {"2", "14", 0x000080FF, 0x00000000}, {"3", "6", 0x000000FF, 0x00000000},
    {"4", "86", 0x00FF00FF, 0x00000000}, {"5", "78", 0x00FF0080, 0x00FFFFFF},
    {"6", "70", 0x00FF0000, 0x00FFFFFF},
};

}  // namespace

void CreateBoardElements(MainWindow& w) {
    Board& b = w.board;
    ElementTree& t = w.tree;
    Element& form = t.window();

    t.addArray(b.lblLum, Kind::Label, "lblLum", 0, 441, form);
    for (int i = 0; i <= 441; ++i) {
        Element& e = b.lblLum(i);
        e.backColor = 0x00C0C000;
        e.foreColor = 0x00000000;
        e.alignment = Align::Centre;
        e.fontName = "Arial";
        e.fontSize = 18;
        e.fontBold = true;
        e.width = e.height = 495;
        if (i == 0) {
            t.reparent(e, *w.app.Frame2);
            continue;
        }
        const RowCol p = CellPosition(i);
        e.left = 2640.0f + 480.0f * static_cast<float>(p.col);
        e.top = 720.0f + 480.0f * static_cast<float>(p.row);
    }

    t.addArray(b.lblLum2, Kind::Label, "lblLum2", 0, 882, *w.app.FraLum2);
    for (int i = 0; i <= 882; ++i) {
        Element& e = b.lblLum2(i);
        e.width = e.height = 255;
    }

    t.addArray(b.lblVoceOpzioni, Kind::Label, "lblVoceOpzioni", 0, 3, form);
    for (int i = 0; i <= 3; ++i) b.lblVoceOpzioni(i).visible = false;
    b.lblVoceOpzioni(2).caption = "N";
    b.lblVoceOpzioni(3).caption = "S";

    Element& right = w.app.FraPannello(1);
    t.addArray(b.lblValore, Kind::Label, "lblValore", 0, 7, right);
    t.addArray(b.lblSfondo, Kind::Label, "lblSfondo", 0, 7, right);
    t.addArray(b.lblTav, Kind::Label, "lblTav", 0, 7, right);
    for (int k = 0; k <= 7; ++k) {
        Element& v = b.lblValore(k);
        Element& s = b.lblSfondo(k);
        Element& tav = b.lblTav(k);
        tav.visible = false;
        v.alignment = s.alignment = Align::Centre;
        v.width = v.height = s.width = s.height = 255;
        v.fontBold = s.fontBold = true;
        s.caption = "*";
        if (k == 7) {
            t.reparent(v, *w.app.FraLum2);
            t.reparent(s, *w.app.FraLum2);
            continue;
        }
        v.left = s.left = 120.0f + 295.0f * static_cast<float>(k);
        v.top = 5265;
        s.top = 5670;
        v.caption = kValues[k].number;
        v.backColor = s.backColor = kValues[k].colour;
        v.foreColor = s.foreColor = kValues[k].numberColour;
        tav.caption = kValues[k].paletteIndex;
    }
    b.lblValore(3).borderStyle = 1;
    b.lblSfondo(0).borderStyle = 1;

    b.lblSyncro = &t.add(Kind::Label, "lblSyncro", w.app.FraPannello(0));
    Element& sy = *b.lblSyncro;
    sy.caption = "Sy";
    sy.backColor = ColourNormal;
    sy.foreColor = 0x000000;
    sy.left = 1890;
    sy.top = 985;
    sy.width = sy.height = 255;
    sy.alignment = Align::Centre;
    sy.borderStyle = 1;
}

bool ShowNumbers(const MainWindow& w) { return w.board.lblVoceOpzioni(2).caption == "Y"; }

void ResyncHiddenGrid(MainWindow& w) {
    const Board& b = w.board;
    // The values do not change during the loop, so their colours are read once.
    Colour valueColour[7];
    const Element* value[7];
    for (int k = 0; k <= 6; ++k) {
        value[k] = &b.lblValore(k);
        valueColour[k] = value[k]->backColor;
    }
    Element* const* lum = b.lblLum.begin();    // index 0 first
    Element* const* lum2 = b.lblLum2.begin();  // index 0 first
    for (int i = 1; i <= 441; ++i) {
        const Element& cell = *lum[i];
        Element& model = *lum2[i];
        model.backColor = cell.backColor;
        model.foreColor = cell.foreColor;
        for (int k = 0; k <= 6; ++k) {
            if (valueColour[k] == cell.backColor) {
                // Assign only on a change: the numbers rarely change, and a
                // first-character test skips the library compare.
                const std::string& number = value[k]->caption;
                const bool same = model.caption.size() == number.size() &&
                                  (number.size() == 1 ? model.caption[0] == number[0]
                                                      : model.caption == number);
                if (!same) model.caption = number;
                break;
            }
        }
    }
}

int RandomPickRule(float r, int minute, int second, int n) {
    const double t = (static_cast<double>(r) + minute / 60.0) - second / 61.0;
    const double x = std::floor(n * t);
    const double reduced = x - n * std::floor(x / n);
    return static_cast<int>(reduced) + 1;
}

int RandomPick(MainWindow& w, int n) {
    if (n < 1) return 1;
    const float r = w.platform.nextRandom();
    const int m = w.platform.now().minute;
    const int s = w.platform.now().second;
    return RandomPickRule(r, m, s, n);
}

}  // namespace lumidaro
