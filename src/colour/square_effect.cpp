// The square effect: 3 x 3 squares of two colours around random inner cells
// of the top-left quadrant, one step at a time, each cell group with its
// mirror images. A square takes five phases, from its centre cell clockwise
// round it; the step after the last begins the next square. Nothing in the
// window starts it.
#include <array>

#include "app/main_window.h"
#include "board/board.h"
#include "board/random.h"
#include "colour/colour.h"
#include "colour/colour_parts.h"
#include "colour/counts.h"

namespace lumidaro {

namespace {

constexpr int kPhaseDesign = 6;
constexpr int kColoursLo = 1, kColoursHi = 7, kColoursDesign = 7;
constexpr int kColourTries = 30;

// The start cells: the quadrant bases of rows and columns 2..8.
constexpr std::array<int, 49> kStarts = {
    41,  45,  49,  53,  57,  61,  65,  77,  81,  85,  93,  97,  101, 113, 117, 121, 125,
    129, 133, 137, 149, 153, 157, 161, 165, 169, 173, 185, 189, 193, 197, 201, 205, 209,
    89,  221, 225, 229, 233, 237, 241, 245, 257, 261, 265, 269, 273, 277, 281,
};

// What each phase paints, as offsets from the reference cell P; where P
// stands relative to the square's start cell during the phase; and how P
// moves after it. +4 is one column toward the centre, +36 one row.
struct Phase {
    std::array<int, 3> groups;
    int count;
    int referenceFromStart;
    int moveAfter;
};

constexpr Phase kPhases[6] = {
    {},                          // 0: begins the next square
    {{-36, -32, -28}, 3, -4, 0},  // 1: the row above, left to right
    {{-4, -40, 0}, 2, 36, -40},   // 2: below left, left
    {{36, 32, 0}, 2, 4, 32},      // 3: below right, below
    {{4, 0, 0}, 1, 0, 4},         // 4: right
    {{0, 0, 0}, 1, 0, 0},         // 5: the start cell
};

bool IsStart(int cell) {
    for (int s : kStarts)
        if (s == cell) return true;
    return false;
}

void PickSquareColour(MainWindow& w, Element& into) {
    const int k = RandomPick(w, CountIn(*w.colour.lblColSq, kColoursLo, kColoursHi, kColoursDesign)) - 1;
    CopyTriple(into, w.board.lblValore(k));
}

// Up to 30 candidates; the first whose colour differs from `avoid` becomes
// the square's colour, else the colour stays as it was.
void ChooseColour(MainWindow& w, void (*pick)(MainWindow&), const Element& candidate, Element& colour,
                  Colour avoid) {
    RetryDraw(kColourTries, [&] {
        pick(w);
        if (candidate.backColor == avoid) return false;
        CopyTriple(colour, candidate);
        return true;
    });
}

void BeginNextSquare(MainWindow& w) {
    w.colour.lblFase->caption = std::to_string(kPhaseDesign);
    SquareNewStart(w);
    SquareStep(w);
}

}  // namespace

void CreateSquareElements(MainWindow& w) {
    ColourEngine& c = w.colour;
    ElementTree& t = w.tree;
    Element& frame = w.transform.FraTransf(8);

    c.lblColSq = &t.add(Kind::Label, "lblColSq", frame);
    PlaceKey(*c.lblColSq, "7", 1365, 285, 255, 255);
    c.lblColSq->foreColor = SysWindowText;
    c.lblColSq->toolTip = "Numero Colori";
    c.lblColSq->onMouseDown = [&w](const MouseArgs&) { lblColSq_MouseDown(w); };
    c.lblColSq->onMouseUp = [&w](const MouseArgs&) { lblColSq_MouseUp(w); };

    Element** holders[6] = {&c.lblFase, &c.lblPartenz, &c.lblCol1, &c.lblCol2, &c.lblProvaCambioSq,
                            &c.lblProvaCambioSq2};
    const char* names[6] = {"lblFase", "lblPartenz",       "lblCol1",
                            "lblCol2", "lblProvaCambioSq", "lblProvaCambioSq2"};
    for (int k = 0; k < 6; ++k) {
        Element& e = t.add(Kind::Label, names[k], frame);
        e.visible = false;
        e.backColor = 0xFFFFFF;
        *holders[k] = &e;
    }
    c.lblFase->caption = std::to_string(kPhaseDesign);
}

void PickSquareColour1(MainWindow& w) { PickSquareColour(w, *w.colour.lblProvaCambioSq); }

void PickSquareColour2(MainWindow& w) { PickSquareColour(w, *w.colour.lblProvaCambioSq2); }

void SquareNewStart(MainWindow& w) {
    ColourEngine& c = w.colour;
    const int start = kStarts[static_cast<std::size_t>(RandomPick(w, 49) - 1)];
    c.lblPartenz->caption = std::to_string(start);
    ChooseColour(w, PickSquareColour1, *c.lblProvaCambioSq, *c.lblCol1, w.board.lblLum(start).backColor);
    ChooseColour(w, PickSquareColour2, *c.lblProvaCambioSq2, *c.lblCol2, c.lblCol1->backColor);
}

void SquareStep(MainWindow& w) {
    ColourEngine& c = w.colour;
    int phase = CountIn(*c.lblFase, 0, kPhaseDesign, kPhaseDesign);
    if (phase != 0) --phase;
    c.lblFase->caption = std::to_string(phase);
    if (phase == 0) {
        BeginNextSquare(w);
        return;
    }

    // The reference cell must stand where this phase of a square needs it;
    // without one (after a restart it is empty) the next square begins.
    const Phase& ph = kPhases[phase];
    int p = 0;
    if (!CaptionNumber(*c.lblPartenz, 1, 324, p) || !IsStart(p - ph.referenceFromStart)) {
        BeginNextSquare(w);
        return;
    }
    for (int k = 0; k < ph.count; ++k) {
        const int q = p + ph.groups[static_cast<std::size_t>(k)];
        const bool second = phase != 5 && w.board.lblLum(q).backColor == c.lblCol1->backColor;
        PaintGroup(w, q, second ? *c.lblCol2 : *c.lblCol1);
    }
    if (ph.moveAfter != 0) c.lblPartenz->caption = std::to_string(p + ph.moveAfter);
}

void lblColSq_MouseDown(MainWindow& w) {
    PressCountKey(*w.colour.lblColSq, kColoursLo, kColoursHi);
}

void lblColSq_MouseUp(MainWindow& w) { w.colour.lblColSq->backColor = ColourNormal; }

}  // namespace lumidaro
