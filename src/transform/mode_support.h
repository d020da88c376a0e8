// What the transform modes share: quadrant positions on the torus, painting
// a quadrant group from an element's colours, reading a register that a
// damaged file may have spoilt, and making their state labels.
#pragma once

#include <string>

#include "board/board.h"
#include "board/cells.h"
#include "shift/shift.h"
#include "ui/element.h"

namespace lumidaro {

struct MainWindow;

// Quadrant cell (r, c), r, c = 1..9, of quadrant base b.
struct QuadrantCell {
    int r = 0;
    int c = 0;
};
inline QuadrantCell QuadrantCellOf(int b) { return {(b - 1) / 36 + 1, ((b - 1) % 36) / 4 + 1}; }

// The base of (r, c) with rows and columns taken on the 9 x 9 torus.
inline int TorusBase(int r, int c) { return QuadrantBase(Wrap9(r), Wrap9(c)); }

// A row and column offset on the quadrant.
struct QuadrantStep {
    int dr = 0;
    int dc = 0;
};
inline int TorusBase(int b, QuadrantStep s) {
    const QuadrantCell q = QuadrantCellOf(b);
    return TorusBase(q.r + s.dr, q.c + s.dc);
}

// The number in a register when it lies in lo..hi, otherwise its design
// value; the caption itself is left as it is.
inline int RegisterOr(const Element& e, int lo, int hi, int design) {
    int v = design;
    return CaptionNumber(e, lo, hi, v) ? v : design;
}

// A quadrant base held in a register, or the design value.
inline int BaseRegisterOr(const Element& e, int design) {
    const int b = RegisterOr(e, 1, 321, design);
    return IsQuadrantBase(b) ? b : design;
}

// Gives the four display cells of group b the colours of `from`, and its
// number while the numbers show; the hidden numbers are left to
// ResyncHiddenGrid, which the caller runs at the end of its step.
void ShowGroup(MainWindow& w, int b, const Element& from);

// Copies colours and number from one element to another.
inline void CopyTriple(Element& to, const Element& from) {
    to.backColor = from.backColor;
    to.foreColor = from.foreColor;
    to.caption = from.caption;
}

// A hidden label that only holds state, inside `parent`.
Element& StateLabel(ElementTree& t, const char* name, Element& parent, const std::string& caption);
void StateLabels(ElementTree& t, ElementArray& a, const char* name, int lo, int hi, Element& parent,
                 const std::string& caption);

// A fixed text of the panels, lblScritteVarie(index), in an option frame.
void PlaceFrameText(MainWindow& w, int index, Element& frame, const char* caption, float left, float top,
                    float width, Align align);

// Steps a count key: "hi" and any caption that is no count lo..hi go to
// "lo", the others up by one.
void StepCountKey(Element& key, int lo, int hi);

// The per-mode element makers, called by CreateTransformElements.
void CreateAngoliElements(MainWindow& w);
void CreateLineareElements(MainWindow& w);
void CreateTracciaElements(MainWindow& w);
void CreateAggregaElements(MainWindow& w);
void CreateScambiaElements(MainWindow& w);

}  // namespace lumidaro
