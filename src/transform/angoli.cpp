// "Angoli": right angles of 2s + 1 quadrant cells around one corner of the
// quadrant, all at distance s from it, drawn one group per tick in one
// colour value; the figures pile up over the picture.
#include "app/main_window.h"
#include "board/retry_draw.h"
#include "transform/mode_support.h"
#include "transform/transform.h"

namespace lumidaro {

namespace {

constexpr int kLength = 18;
constexpr int kCorner = 20;
constexpr int kSize = 21;
constexpr int kSizeTries = 100;

// The path of a figure of size s around corner o: the first cell, s steps
// of one difference to the corner cell, s steps of another to the last.
struct CornerPath {
    int firstPerSize, firstBase, leg1, leg2;
};
const CornerPath kCornerPaths[5] = {
    {},
    {4, 1, 36, -4},      // (1, 1), next to the board's corner
    {36, 33, -4, -36},   // (1, 9), next to the top border and the central column
    {-4, 321, -36, 4},   // (9, 9), next to the centre
    {-36, 289, 4, 36},   // (9, 1), next to the left border and the central row
};

// The next corner by the rule on the key; 0 leaves the corner as it is.
int NextCorner(MainWindow& w, int corner) {
    const std::string& rule = w.transform.lblAngoli->caption;
    if (rule == "Or") return corner == 4 ? 1 : corner + 1;
    if (rule == "Ao") return corner == 1 ? 4 : corner - 1;
    if (rule == "Rnd") return RandomPick(w, 4);
    return 0;
}

}  // namespace

void CreateAngoliElements(MainWindow& w) {
    Transform& x = w.transform;
    ElementTree& t = w.tree;
    Element& frame = x.FraTransf(7);
    StateLabels(t, x.lblAngolo, "lblAngolo", 0, 21, frame, "0");
    x.lblAngolo(19).caption = "3";
    x.lblAngolo(kCorner).caption = "4";
    x.lblAngolo(kSize).caption = "4";

    x.lblAngoli = &t.add(Kind::Label, "lblAngoli", frame);
    PlaceKey(*x.lblAngoli, "Rnd", 1200, 300, 495, 255);
    x.lblAngoli->onClick = [&w](const MouseArgs&) { lblAngoli_Click(w); };
    PlaceFrameText(w, 10, frame, "Creazione:", 120, 320, 1035, Align::Left);
}

void AngoliNewFigure(MainWindow& w) {
    ElementArray& a = w.transform.lblAngolo;
    const int old = RegisterOr(a(kSize), 1, 8, 4);
    const RetryResult size =
        RetryDraw(kSizeTries, [&] { return RandomPick(w, 8); }, [&](int s) { return s != old; });
    const int s = size.accepted ? size.value : old;
    if (size.accepted) a(kSize).caption = std::to_string(s);

    for (int j = 1; j <= kLength; ++j) a(j).caption.clear();

    int corner = RegisterOr(a(kCorner), 1, 4, 4);
    if (const int next = NextCorner(w, corner)) {
        corner = next;
        a(kCorner).caption = std::to_string(corner);
    }

    a(kLength).caption = std::to_string(2 * s + 1);
    const CornerPath& p = kCornerPaths[corner];
    int b = p.firstPerSize * s + p.firstBase;
    for (int j = 1; j <= 2 * s + 1; ++j) {
        a(j).caption = std::to_string(b);
        b += j <= s ? p.leg1 : p.leg2;
    }
}

void PickRandomColourSlot(MainWindow& w) {
    const int n = RegisterOr(*w.colour.lblNSc, 2, 7, 7);
    w.breaks.lblColSCelto->caption = std::to_string(RandomPick(w, n) - 1);
}

void AngoliStep(MainWindow& w) {
    ElementArray& a = w.transform.lblAngolo;
    const int n = RegisterOr(a(kLength), 0, 17, 0);
    int k = RegisterOr(a(0), 0, 17, 0) + 1;
    a(0).caption = std::to_string(k);
    if (k > n) {
        AngoliNewFigure(w);
        a(0).caption = "1";
        k = 1;
        PickRandomColourSlot(w);
    }
    int b = 0;
    if (!CaptionNumber(a(k), 1, 321, b) || !IsQuadrantBase(b)) return;
    const int c = RegisterOr(*w.breaks.lblColSCelto, 0, 6, 4);
    ShowGroup(w, b, w.board.lblValore(c));
    ResyncHiddenGrid(w);
}

void lblAngoli_Click(MainWindow& w) {
    std::string& rule = w.transform.lblAngoli->caption;
    if (rule == "Or")
        rule = "Ao";
    else if (rule == "Ao")
        rule = "Rnd";
    else if (rule == "Rnd")
        rule = "Or";
}

}  // namespace lumidaro
