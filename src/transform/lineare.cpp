// "Lineare": a head walks the 81 quadrant groups as a torus in straight
// segments of allowed lengths, turning left or right at each segment end;
// every group it enters toggles between colours A and B.
#include "app/main_window.h"
#include "board/retry_draw.h"
#include "transform/mode_support.h"
#include "transform/transform.h"

namespace lumidaro {

namespace {

constexpr int kColourTries = 30;

// The directions of the walk: the caption of lblDirezione and its move.
struct Direction {
    const char* text;
    QuadrantStep step;
};
const Direction kDirections[4] = {{"-36", {-1, 0}}, {"4", {0, 1}}, {"36", {1, 0}}, {"-4", {0, -1}}};

// The direction after a turn, by the direction before and the draw 1..4:
// from none any of the four, otherwise a quarter turn either way.
struct Turn {
    const char* before;
    const char* after[4];
};
const Turn kTurns[5] = {
    {"", {"-36", "4", "36", "-4"}},   {"-36", {"4", "4", "-4", "-4"}}, {"36", {"4", "4", "-4", "-4"}},
    {"4", {"36", "36", "-36", "-36"}}, {"-4", {"36", "36", "-36", "-36"}},
};

int ColourCount(const MainWindow& w) { return RegisterOr(*w.transform.lblColNumber, 1, 7, 4); }

// One of the first n colour values, 0..n - 1.
int PickColourValue(MainWindow& w) { return RandomPick(w, ColourCount(w)) - 1; }

void PickLineareStartCell(MainWindow& w) { w.transform.lblCasel->caption = std::to_string(4 * RandomPick(w, 81) - 3); }

// Rebuilds the allowed lengths from the keys, ascending.
void RebuildLengthList(MainWindow& w) {
    Transform& x = w.transform;
    for (int j = 0; j <= 8; ++j) x.lblLunghez(j).caption = "0";
    int count = 0;
    for (int j = 1; j <= 8; ++j)
        if (x.lblLung(j).backColor == ColourSelected) x.lblLunghez(++count).caption = std::to_string(j);
    x.lblLunghez(0).caption = std::to_string(count);
}

// A loaded file can leave the list out of step with the keys, even empty;
// a list without a count of 1..8 is rebuilt first, and without any allowed
// length the length is 1.
void PickLineareLength(MainWindow& w) {
    Transform& x = w.transform;
    int n = RegisterOr(x.lblLunghez(0), 1, 8, 0);
    if (n == 0) {
        RebuildLengthList(w);
        n = RegisterOr(x.lblLunghez(0), 1, 8, 0);
    }
    x.lblLungh->caption = n == 0 ? "1" : x.lblLunghez(RandomPick(w, n)).caption;
}

void TurnLineareDirection(MainWindow& w) {
    std::string& direction = w.transform.lblDirezione->caption;
    const int r = RandomPick(w, 4);
    for (const Turn& t : kTurns)
        if (direction == t.before) {
            direction = t.after[r - 1];
            return;
        }
}

void MaybeChangeLineareColourA(MainWindow& w) {
    Transform& x = w.transform;
    if (RandomPick(w, 5) != 5) return;
    CopyTriple(*x.lblProvaCambioCol, w.board.lblValore(PickColourValue(w)));
    CopyTriple(*x.lblCarat, *x.lblProvaCambioCol);
}

// Colour B: a value whose colour differs from colour A's, or the last draw.
void PickLineareColourB(MainWindow& w) {
    Transform& x = w.transform;
    const Colour a = x.lblCarat->backColor;
    const RetryResult r = RetryDraw(
        kColourTries, [&] { return PickColourValue(w); },
        [&](int k) { return w.board.lblValore(k).backColor != a; });
    CopyTriple(*x.lblCarat2, w.board.lblValore(r.value));
}

// The head moves one step and toggles the group it enters.
void MoveLineareHead(MainWindow& w) {
    Transform& x = w.transform;
    const int length = RegisterOr(*x.lblLungh, -32768, 32767, 0);
    int b = BaseRegisterOr(*x.lblCasel, 1);
    for (const Direction& d : kDirections)
        if (x.lblDirezione->caption == d.text) b = TorusBase(b, d.step);
    x.lblCasel->caption = std::to_string(b);
    const bool isA = w.board.lblLum(b).backColor == x.lblCarat->backColor;
    PaintGroup(w, b, isA ? *x.lblCarat2 : *x.lblCarat);
    x.lblLungh->caption = std::to_string(length - 1);
}

}  // namespace

void CreateLineareElements(MainWindow& w) {
    Transform& x = w.transform;
    ElementTree& t = w.tree;
    Element& frame = x.FraTransf(9);
    x.lblCasel = &StateLabel(t, "lblCasel", frame, "1");
    x.lblDirezione = &StateLabel(t, "lblDirezione", frame, "");
    x.lblLungh = &StateLabel(t, "lblLungh", frame, "0");
    StateLabels(t, x.lblLunghez, "lblLunghez", 0, 8, frame, "0");
    for (int j = 0; j <= 3; ++j) x.lblLunghez(j).caption = j == 0 ? "3" : std::to_string(3 * j - 2);
    const std::pair<Element**, const char*> colours[3] = {
        {&x.lblCarat, "lblCarat"}, {&x.lblCarat2, "lblCarat2"}, {&x.lblProvaCambioCol, "lblProvaCambioCol"}};
    for (const auto& [e, name] : colours) {
        *e = &StateLabel(t, name, frame, "");
        (*e)->backColor = 0xFFFFFF;
    }

    t.addArray(x.lblLung, Kind::Label, "lblLung", 1, 8, frame);
    const float lefts[4] = {600, 920, 1240, 1560};
    for (int j = 1; j <= 8; ++j) {
        Element& key = x.lblLung(j);
        const bool allowed = j == 1 || j == 4 || j == 7;
        PlaceKey(key, std::to_string(j), lefts[(j - 1) % 4], j <= 4 ? 120 : 480, 255, 255);
        key.backColor = allowed ? ColourSelected : ColourNormal;
        key.toolTip = "Lunghezza linea: " + std::to_string(j) + " Pixel";
        key.onClick = [&w, j](const MouseArgs&) { lblLung_Click(w, j); };
    }

    x.lblColNumber = &t.add(Kind::Label, "lblColNumber", frame);
    PlaceKey(*x.lblColNumber, "4", 105, 315, 255, 255);
    x.lblColNumber->toolTip = "Numero Colori";
    x.lblColNumber->onMouseDown = [&w](const MouseArgs&) { lblColNumber_MouseDown(w); };
    x.lblColNumber->onMouseUp = [&w](const MouseArgs&) { lblColNumber_MouseUp(w); };
}

void StartLineare(MainWindow& w) {
    Transform& x = w.transform;
    PickLineareStartCell(w);
    CopyTriple(*x.lblCarat, w.board.lblLum2(BaseRegisterOr(*x.lblCasel, 1)));
    PickLineareColourB(w);
    PickLineareLength(w);
    x.lblLungh->caption = std::to_string(RegisterOr(*x.lblLungh, 1, 8, 1) - 1);
    TurnLineareDirection(w);
}

void LineareStep(MainWindow& w) {
    // At a segment end the walk turns and then, in the same tick, moves
    // once: every tick moves the head exactly once.
    if (RegisterOr(*w.transform.lblLungh, -32768, 32767, 0) <= 0) {
        PickLineareLength(w);
        TurnLineareDirection(w);
        MaybeChangeLineareColourA(w);
        PickLineareColourB(w);
    }
    MoveLineareHead(w);
}

void lblLung_Click(MainWindow& w, int index) {
    Transform& x = w.transform;
    if (!x.lblLung.contains(index)) return;
    Element& key = x.lblLung(index);
    if (key.backColor == ColourNormal) {
        key.backColor = ColourSelected;
    } else if (x.lblLunghez(0).caption == "1") {
        // The last allowed length stays.
        x.lblLung(1).backColor = ColourNormal;
        key.backColor = ColourSelected;
        return;
    } else {
        key.backColor = ColourNormal;
    }
    RebuildLengthList(w);
}

void lblColNumber_MouseDown(MainWindow& w) {
    Element& key = *w.transform.lblColNumber;
    key.backColor = ColourPressed;
    StepCountKey(key, 1, 7);
}

void lblColNumber_MouseUp(MainWindow& w) { w.transform.lblColNumber->backColor = ColourNormal; }

}  // namespace lumidaro
