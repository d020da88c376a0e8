// "Traccia": a trail through the quadrant. Each tick the current cell moves
// to a neighbour that does not yet show its colour and paints it, or, when
// every neighbour shows it, takes a new colour among values 0..3 in place.
// The neighbour list tested in a tick was made at the end of the previous
// one, for the cell then current.
#include "app/main_window.h"
#include "board/retry_draw.h"
#include "transform/mode_support.h"
#include "transform/transform.h"

namespace lumidaro {

namespace {

constexpr int kColourTries = 30;
constexpr int kDesignCell = 161;

// The neighbours inside the quadrant (no wrap), by the cell's place on the
// top, middle or bottom rows and the left, middle or right columns: listed
// clockwise (up, right, down, left), starting with the first present one
// that follows a missing one.
struct NeighbourList {
    int count;
    int steps[4];
};
const NeighbourList kNeighbours[3][3] = {
    {{2, {4, 36}}, {3, {4, 36, -4}}, {2, {36, -4}}},
    {{3, {-36, 4, 36}}, {4, {-36, 4, 36, -4}}, {3, {36, -4, -36}}},
    {{2, {-36, 4}}, {3, {-4, -36, 4}}, {2, {-4, -36}}},
};

int Edge(int x) { return x == 1 ? 0 : x == 9 ? 2 : 1; }

int CurrentCell(const MainWindow& w) { return BaseRegisterOr(*w.transform.lblCasScelta, kDesignCell); }

// A candidate cell held in a caption, or 0 when there is none.
int CandidateCell(const Element& e) {
    int c = 0;
    return CaptionNumber(e, 1, 321, c) && IsQuadrantBase(c) ? c : 0;
}

void Recolour(MainWindow& w, int b) {
    Transform& x = w.transform;
    const Colour current = w.board.lblLum(b).backColor;
    const RetryResult r = RetryDraw(
        kColourTries,
        [&] {
            const int v = RandomPick(w, 4) - 1;
            x.lblRndColor->caption = std::to_string(v);
            return v;
        },
        [&](int v) { return w.board.lblValore(v).backColor != current; });
    PaintGroup(w, b, w.board.lblValore(r.value));
}

void MoveTo(MainWindow& w, int b, const Element& entry) {
    const int t = CandidateCell(entry);
    if (t == 0) return;
    PaintGroup(w, t, w.board.lblLum2(b));
    w.transform.lblCasScelta->caption = entry.caption;
}

}  // namespace

void CreateTracciaElements(MainWindow& w) {
    Transform& x = w.transform;
    ElementTree& t = w.tree;
    Element& frame = x.FraTransf(3);
    x.lblCasScelta = &StateLabel(t, "lblCasScelta", frame, std::to_string(kDesignCell));
    StateLabels(t, x.lblSuccessive, "lblSuccessive", 0, 5, frame, "");
    StateLabels(t, x.lblDirez, "lblDirez", 1, 5, frame, "");
    const char* cells[5] = {"4", "29", "69", "101", "61"};
    const char* steps[5] = {"", "-36", "4", "36", "-4"};
    for (int k = 0; k <= 4; ++k) x.lblSuccessive(k).caption = cells[k];
    for (int k = 1; k <= 4; ++k) x.lblDirez(k).caption = steps[k];
    StateLabels(t, x.lblSuccessiveB, "lblSuccessiveB", 1, 4, frame, "");
    StateLabels(t, x.lblDirezB, "lblDirezB", 1, 4, frame, "");
    x.lblRisistema = &StateLabel(t, "lblRisistema", frame, "0");
    x.lblRndPoss = &StateLabel(t, "lblRndPoss", frame, "");
    x.lblRndColor = &StateLabel(t, "lblRndColor", frame, "");
    PlaceFrameText(w, 16, frame, "Nessuna opzione", 210, 315, 1545, Align::Centre);
}

void ComputeTracciaSuccessors(MainWindow& w) {
    Transform& x = w.transform;
    const int b = CurrentCell(w);
    // Only the plain decimal text of an edge cell counts as an edge cell.
    const QuadrantCell q = QuadrantCellOf(b);
    const bool exact = x.lblCasScelta->caption == std::to_string(b);
    const NeighbourList& list = exact ? kNeighbours[Edge(q.r)][Edge(q.c)] : kNeighbours[1][1];
    x.lblSuccessive(0).caption = std::to_string(list.count);
    for (int k = 1; k <= 4; ++k) {
        const bool present = k <= list.count;
        x.lblSuccessive(k).caption = present ? std::to_string(b + list.steps[k - 1]) : "";
        x.lblDirez(k).caption = present ? std::to_string(list.steps[k - 1]) : "";
    }
}

void DropPaintedSuccessors(MainWindow& w) {
    Transform& x = w.transform;
    const Colour current = w.board.lblLum(CurrentCell(w)).backColor;
    const int n = RegisterOr(x.lblSuccessive(0), 0, 4, 4);
    int free = n;
    for (int k = 1; k <= n; ++k) {
        const int c = CandidateCell(x.lblSuccessive(k));
        if (c == 0 || w.board.lblLum(c).backColor != current) continue;
        x.lblSuccessive(k).caption.clear();
        x.lblDirez(k).caption.clear();
        x.lblSuccessive(0).caption = std::to_string(--free);
    }
    CompactTracciaSuccessors(w);
}

void CompactTracciaSuccessors(MainWindow& w) {
    Transform& x = w.transform;
    for (int k = 1; k <= 4; ++k) {
        x.lblSuccessiveB(k).caption.clear();
        x.lblDirezB(k).caption.clear();
    }
    int m = 0;
    for (int k = 1; k <= 4; ++k) {
        if (x.lblSuccessive(k).caption.empty()) continue;
        ++m;
        x.lblSuccessiveB(m).caption = x.lblSuccessive(k).caption;
        x.lblDirezB(m).caption = x.lblDirez(k).caption;
    }
    x.lblRisistema->caption = std::to_string(m);
}

void TracciaStep(MainWindow& w) {
    Transform& x = w.transform;
    const int b = CurrentCell(w);
    const std::string count = x.lblSuccessive(0).caption;
    if (count == "0") {
        Recolour(w, b);
    } else if (count == "1") {
        MoveTo(w, b, x.lblSuccessiveB(1));
    } else {
        const int p = RandomPick(w, RegisterOr(x.lblSuccessive(0), 2, 4, 4));
        x.lblRndPoss->caption = std::to_string(p);
        MoveTo(w, b, x.lblSuccessiveB(p));
    }
    ComputeTracciaSuccessors(w);
}

void PickRandomCasScelta(MainWindow& w) {
    w.transform.lblCasScelta->caption = std::to_string(4 * (RandomPick(w, 81) - 1) + 1);
}

}  // namespace lumidaro
