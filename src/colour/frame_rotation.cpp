// The frame rotations of timer C: one ring rotation over small tables.
//
// Each frame is a ring of ten positions, each a mirror group of four cells
// (the centre cell alone). One step moves every position's colours to the
// next position: the position at the end parks its colours in lblMemC, each
// position takes the first cell of its neighbour, and the parked colours, or
// a random colour value, enter at the other end. Follower groups copy a
// position after it is written: the border columns and the corners follow
// the border rows and the midpoints; in the synchronised cross the ring
// follows the cross. Only the first cell of a group is ever read.
#include <array>

#include "app/main_window.h"
#include "board/board.h"
#include "colour/colour.h"

namespace lumidaro {

namespace {

constexpr int kCentre = 441;

struct FrameRing {
    // First cells of the positions, from the end where "Out" enters to the
    // end where "In" enters.
    std::array<int, 10> position;
    // First cells of the groups that follow each position (0: none).
    std::array<std::array<int, 2>, 10> followers;
};

// The cross: the centre, then the arm groups A(1) next to it out to A(9).
constexpr FrameRing CrossRing(bool withRing) {
    FrameRing f{};
    f.position[0] = kCentre;
    if (withRing) f.followers[0] = {325, 437};  // the side midpoints, the corners
    for (int k = 1; k <= 9; ++k) {
        f.position[k] = 365 - 4 * k;
        if (withRing) f.followers[k] = {401 - 4 * k, 437 - 4 * k};  // R(k), C(k)
    }
    return f;
}

// The ring: the side midpoints, then the border-row groups from the one next
// to the midpoint (P9) to the one next to the corner (P1); each border-column
// group follows its row group and the corners follow the midpoints.
constexpr FrameRing BorderRing() {
    FrameRing f{};
    f.position[0] = 325;
    f.followers[0] = {437, 0};
    for (int j = 1; j <= 9; ++j) {
        const int c = 10 - j;
        f.position[j] = 365 + 4 * (c - 1);
        f.followers[j] = {401 + 4 * (c - 1), 0};
    }
    return f;
}

constexpr FrameRing kCross = CrossRing(false);
constexpr FrameRing kCrossSync = CrossRing(true);
constexpr FrameRing kBorder = BorderRing();

inline void CopyCell(Element& to, const Element& from, bool captions) {
    if (captions) to.caption = from.caption;
    to.backColor = from.backColor;
    to.foreColor = from.foreColor;
}

struct RingStep {
    const ElementArray& lum;
    bool captions;

    void group(int first, const Element& source) const {
        Element& head = lum(first);
        CopyCell(head, source, captions);
        if (first == kCentre) return;
        for (int k = 1; k <= 3; ++k) CopyCell(lum(first + k), head, captions);
    }

    const Element& at(const FrameRing& ring, std::size_t j) const { return lum(ring.position[j]); }

    // Position j of the ring takes `source`, then its followers take it.
    void position(const FrameRing& ring, std::size_t j, const Element& source) const {
        const int first = ring.position[j];
        group(first, source);
        for (int f : ring.followers[j])
            if (f != 0) group(f, lum(first));
    }
};

// What enters the frame: a random colour value when the random option is on
// and the chance draw gives 1, else the parked colours.
const Element& EnteringColours(MainWindow& w) {
    ColourEngine& c = w.colour;
    if (c.lblRandomC->backColor == ColourSelected) {
        PickFrameColourChance(w);
        int drawn = 0;
        if (CaptionNumber(*c.lblNumCas, 1, 1, drawn)) {
            PickFrameColour(w);
            return *c.lblScegliColTmr;
        }
    }
    return *w.shift.lblMemC;
}

void Rotate(MainWindow& w, const FrameRing& ring, const std::string& direction) {
    const bool out = direction == "Out";
    if (!out && direction != "In") return;
    const RingStep step{w.board.lblLum, ShowNumbers(w)};
    Element& parked = *w.shift.lblMemC;
    if (out) {
        CopyCell(parked, step.at(ring, 9), step.captions);
        for (std::size_t j = 9; j >= 1; --j) step.position(ring, j, step.at(ring, j - 1));
        step.position(ring, 0, EnteringColours(w));
    } else {
        CopyCell(parked, step.at(ring, 0), step.captions);
        for (std::size_t j = 0; j <= 8; ++j) step.position(ring, j, step.at(ring, j + 1));
        step.position(ring, 9, EnteringColours(w));
    }
}

}  // namespace

void RotateCrossFrame(MainWindow& w) { Rotate(w, kCross, w.colour.lblCorniceOpzio(1).caption); }

void RotateCrossFrameSync(MainWindow& w) { Rotate(w, kCrossSync, w.colour.lblCorniceOpzio(1).caption); }

void RotateBorderFrame(MainWindow& w) { Rotate(w, kBorder, w.colour.lblCorniceOpzio(2).caption); }

}  // namespace lumidaro
