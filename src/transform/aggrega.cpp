// "Aggrega": each tick places an anchor on the quadrant (a torus), joins it
// with a neighbour into a domino, tallies the colours of the six cells
// around the domino and paints it in the most or the least frequent one;
// which of the two is drawn with the odds the user sets.
#include <algorithm>

#include "app/main_window.h"
#include "transform/mode_support.h"
#include "transform/transform.h"

namespace lumidaro {

namespace {

constexpr int kDesignOdds = 3;

// The moves of the scanning anchor by the draw d = 1..4.
const QuadrantStep kScannerMoves[4] = {{0, 2}, {1, 1}, {1, 1}, {2, 0}};

// A domino: its partner cell and the six cells around it, as offsets from
// the anchor, clockwise from the cell above the domino's upper-left cell.
// The order decides the order of the tally and so the ties.
struct Domino {
    QuadrantStep partner;
    QuadrantStep neighbours[6];
};
const Domino kHorizontal = {{0, -1}, {{-1, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, -1}, {0, -2}}};
const Domino kVertical = {{-1, 0}, {{-2, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}}};

// The domino by the orientation key; `first` tells a random orientation
// which one it is. Null: the key names none, and nothing is painted.
const Domino* Orientation(const MainWindow& w, bool first) {
    const std::string& o = w.transform.lblOpzAggrega(1).caption;
    if (o == "Orizz.") return &kHorizontal;
    if (o == "Vert.") return &kVertical;
    if (o == "Casuale") return first ? &kHorizontal : &kVertical;
    return nullptr;
}

void EmptyTally(Transform& x) {
    for (int i = 0; i <= 6; ++i) {
        x.lblCap(i).caption = "0";
        x.lblAggrega(i).caption = "0";
        x.lblAggrega(i).backColor = ColourEmptyTally;
    }
    x.lblContaAg->caption = "0";
}

// Tallies the colours of the six cells into lblAggrega(1..), one entry per
// colour in the order met; returns how many entries were opened. Occupancy
// is by count, so a cell of any colour, even the empty entries' own, counts.
int Tally(MainWindow& w, int a, const Domino& d, int counts[7]) {
    Transform& x = w.transform;
    int opened = 0;
    for (const QuadrantStep& s : d.neighbours) {
        const Element& cell = w.board.lblLum(TorusBase(a, s));
        int j = 1;
        while (j <= opened && x.lblAggrega(j).backColor != cell.backColor) ++j;
        if (j > opened) {
            opened = j;
            CopyColours(x.lblAggrega(j), cell);
            x.lblCap(j).caption = cell.caption;
            counts[j] = 0;
        }
        x.lblAggrega(j).caption = std::to_string(++counts[j]);
    }
    return opened;
}

// The entry with the highest (or lowest) count, ties drawn at random in
// tally order, copied into lblAggrega(0).
void PickEntry(MainWindow& w, const int counts[7], int opened, bool majority) {
    Transform& x = w.transform;
    int e = counts[1];
    for (int j = 2; j <= opened; ++j) e = majority ? std::max(e, counts[j]) : std::min(e, counts[j]);
    int tied = 0;
    for (int j = 1; j <= opened; ++j) tied += counts[j] == e;
    int t = RandomPick(w, tied);
    int j = 1;
    for (; j <= opened; ++j)
        if (counts[j] == e && --t == 0) break;
    CopyColours(x.lblAggrega(0), x.lblAggrega(j));
    x.lblAggrega(0).caption = x.lblCap(j).caption;
}

void DominoStep(MainWindow& w, const Domino& d) {
    Transform& x = w.transform;
    EmptyTally(x);
    const int a = BaseRegisterOr(*x.lblAgg2, 1);
    const int b = TorusBase(a, d.partner);
    int counts[7] = {};
    const int opened = Tally(w, a, d, counts);
    const int u = RandomPick(w, 4);
    const int k = RegisterOr(x.lblMinMax(0), 1, 5, kDesignOdds);
    PickEntry(w, counts, opened, u <= k - 1);
    ShowGroup(w, a, x.lblAggrega(0));
    ShowGroup(w, b, x.lblAggrega(0));
    ResyncHiddenGrid(w);
}

}  // namespace

void CreateAggregaElements(MainWindow& w) {
    Transform& x = w.transform;
    ElementTree& t = w.tree;
    Element& frame = x.FraTransf(10);

    t.addArray(x.lblOpzAggrega, Kind::Label, "lblOpzAggrega", 0, 1, frame);
    const char* options[2] = {"Random", "Casuale"};
    for (int i = 0; i <= 1; ++i) {
        PlaceKey(x.lblOpzAggrega(i), options[i], i == 0 ? 120 : 1000, 480, 810, 255);
        x.lblOpzAggrega(i).onMouseDown = [&w, i](const MouseArgs&) { lblOpzAggrega_MouseDown(w, i); };
        x.lblOpzAggrega(i).onMouseUp = [&w, i](const MouseArgs&) { lblOpzAggrega_MouseUp(w, i); };
    }

    t.addArray(x.lblMinMax, Kind::Label, "lblMinMax", 0, 5, frame);
    x.lblMinMax(0).caption = std::to_string(kDesignOdds);
    x.lblMinMax(0).visible = false;
    const float lefts[6] = {0, 105, 480, 840, 1200, 1560};
    for (int i = 1; i <= 5; ++i) {
        PlaceKey(x.lblMinMax(i), std::to_string(i), lefts[i], 120, 255, 255);
        x.lblMinMax(i).onMouseDown = [&w, i](const MouseArgs&) { lblMinMax_MouseDown(w, i); };
    }
    x.lblMinMax(kDesignOdds).backColor = ColourSelected;

    x.lblAgg2 = &StateLabel(t, "lblAgg2", frame, "1");
    x.lblAgg2->onClick = [&w](const MouseArgs&) { lblAgg2_Click(w); };
    StateLabels(t, x.lblAggrega, "lblAggrega", 0, 6, frame, "0");
    for (Element* e : x.lblAggrega) e->backColor = ColourEmptyTally;
    StateLabels(t, x.lblCap, "lblCap", 0, 6, frame, "0");
    x.lblContaAg = &StateLabel(t, "lblContaAg", frame, "0");
}

void AggregaStep(MainWindow& w) {
    Transform& x = w.transform;
    const Domino* domino = nullptr;
    if (x.lblOpzAggrega(0).caption == "Scanner") {
        const int d = RandomPick(w, 4);
        const int a = TorusBase(BaseRegisterOr(*x.lblAgg2, 1), kScannerMoves[d - 1]);
        x.lblAgg2->caption = std::to_string(a);
        domino = Orientation(w, d <= 2);
    } else {
        x.lblAgg2->caption = std::to_string(4 * RandomPick(w, 81) - 3);
        const int q = RandomPick(w, 24);
        domino = Orientation(w, q <= 12);
    }
    if (domino) DominoStep(w, *domino);
}

void AggregaOrizzontale(MainWindow& w) { DominoStep(w, kHorizontal); }
void AggregaVerticale(MainWindow& w) { DominoStep(w, kVertical); }

void lblOpzAggrega_MouseDown(MainWindow& w, int index) {
    Transform& x = w.transform;
    if (!x.lblOpzAggrega.contains(index)) return;
    Element& key = x.lblOpzAggrega(index);
    key.backColor = ColourPressed;
    std::string& c = key.caption;
    if (index == 0)
        c = c == "Random" ? "Scanner" : "Random";
    else if (c == "Orizz.")
        c = "Vert.";
    else if (c == "Vert.")
        c = "Casuale";
    else if (c == "Casuale")
        c = "Orizz.";
}

void lblOpzAggrega_MouseUp(MainWindow& w, int index) {
    if (w.transform.lblOpzAggrega.contains(index)) w.transform.lblOpzAggrega(index).backColor = ColourNormal;
}

void lblMinMax_MouseDown(MainWindow& w, int index) {
    Transform& x = w.transform;
    if (index < 1 || index > 5) return;
    for (int i = 1; i <= 5; ++i) x.lblMinMax(i).backColor = ColourNormal;
    x.lblMinMax(index).backColor = ColourSelected;
    x.lblMinMax(0).caption = std::to_string(index);
}

void lblAgg2_Click(MainWindow& w) { w.transform.lblAgg2->caption = "1"; }

}  // namespace lumidaro
