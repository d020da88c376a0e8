// "Scambia": each tick draws n pairs of distinct quadrant groups without
// replacement and exchanges their states in the hidden model, then copies
// the whole quadrant of the hidden model to the display and to the mirror
// cells. Colours only move between groups; none is made.
#include <algorithm>

#include "app/main_window.h"
#include "transform/mode_support.h"
#include "transform/transform.h"

namespace lumidaro {

namespace {

constexpr int kBases = 81;
constexpr int kMaxPairs = 12;

// Exchanges the hidden states of the groups in lblScelta(1, 2), (3, 4), ..
// up to entry m, then brings the quadrant's display and mirror cells in
// line with the hidden base cells. A pair whose entries hold no bases is
// left out.
void SwapPairsAndCopy(MainWindow& w, int m) {
    Transform& x = w.transform;
    ElementArray& hidden = w.board.lblLum2;
    for (int k = 1; k + 1 <= m; k += 2) {
        int a = 0, b = 0;
        if (!CaptionNumber(x.lblScelta(k), 1, 321, a) || !CaptionNumber(x.lblScelta(k + 1), 1, 321, b) ||
            !IsQuadrantBase(a) || !IsQuadrantBase(b))
            continue;
        Element& ha = hidden(a);
        Element& hb = hidden(b);
        std::swap(ha.caption, hb.caption);
        std::swap(ha.backColor, hb.backColor);
        std::swap(ha.foreColor, hb.foreColor);
    }
    for (int i = 1; i <= 321; i += 4) PaintGroup(w, i, hidden(i));
}

}  // namespace

void CreateScambiaElements(MainWindow& w) {
    Transform& x = w.transform;
    ElementTree& t = w.tree;
    Element& frame = x.FraTransf(2);
    x.lblNScambi = &t.add(Kind::Label, "lblNScambi", frame);
    PlaceKey(*x.lblNScambi, std::to_string(kMaxPairs), 1470, 285, 255, 255);
    x.lblNScambi->onMouseDown = [&w](const MouseArgs&) { lblNScambi_MouseDown(w); };
    x.lblNScambi->onMouseUp = [&w](const MouseArgs&) { lblNScambi_MouseUp(w); };
    PlaceFrameText(w, 6, frame, "Numero Scambi:", -105, 315, 1440, Align::Right);

    for (int k = 1; k <= kBases; ++k) x.lblSceltaN[k] = 4 * k - 3;
    Element& holder = *w.app.FraRandom;
    x.lblRimaste = &StateLabel(t, "lblRimaste", holder, std::to_string(kBases));
    x.lblCountScelte = &StateLabel(t, "lblCountScelte", holder, "0");
    StateLabels(t, x.lblScelta, "lblScelta", 1, 2 * kMaxPairs, holder, "");
    x.lblRndCasella = &StateLabel(t, "lblRndCasella", holder, "");
}

void ScambiaStep(MainWindow& w) {
    Transform& x = w.transform;
    std::array<int, 83>& list = x.lblSceltaN;
    for (int k = 1; k <= kBases; ++k) list[k] = 4 * k - 3;
    for (Element* e : x.lblScelta) e->caption.clear();
    const int m = 2 * RegisterOr(*x.lblNScambi, 1, kMaxPairs, kMaxPairs);

    // Each draw takes one of the bases left with equal odds, and the list
    // closes the gap, so no group is drawn twice in a tick.
    int left = kBases, r = 0;
    for (int c = 1; c <= m; ++c) {
        r = RandomPick(w, left);
        x.lblScelta(c).caption = std::to_string(list[r]);
        std::copy(list.begin() + r + 1, list.begin() + kBases + 2, list.begin() + r);
        --left;
    }
    x.lblRndCasella->caption = std::to_string(r);
    x.lblRimaste->caption = std::to_string(left);
    x.lblCountScelte->caption = std::to_string(m);
    SwapPairsAndCopy(w, m);
}

void ScambiaSwapTwelvePairs(MainWindow& w) { SwapPairsAndCopy(w, 2 * kMaxPairs); }

void lblNScambi_MouseDown(MainWindow& w) {
    Element& key = *w.transform.lblNScambi;
    key.backColor = ColourPressed;
    StepCountKey(key, 1, kMaxPairs);
}

void lblNScambi_MouseUp(MainWindow& w) { w.transform.lblNScambi->backColor = ColourNormal; }

}  // namespace lumidaro
