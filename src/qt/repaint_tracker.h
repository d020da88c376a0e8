// Finds the pixels of a window that need repainting after an event.
//
// The tracker keeps, per element, what painting read the last time: place and
// size, colours, caption, border, font, visibility and the pixels it covered,
// clipped by its containers. After each event it compares the tree with that
// record and returns the union of the old and new rectangles of the elements
// that changed, so the cost of a frame follows what changed rather than the
// window's size. The records lie in one vector in painting order (a pre-order
// walk, z-order), checked against the element pointers on the way: a tree
// whose shape changed (an element moved to another container) is recorded
// anew and repainted whole. Hidden subtrees are skipped in one step.
#pragma once

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <string>
#include <vector>

#include "ui/element.h"

namespace lumidaro {

// The pixels an element's rectangle (in pixels) may touch: the aligned
// rectangle and one pixel around it, for the rounding of borders and lines.
QRect CoverOf(const QRectF& r);

class RepaintTracker {
public:
    // Compares the tree under root with the record, records its new state and
    // returns the pixels to repaint. `area` is the view's rectangle: what
    // elements of the window itself are clipped by, and what is returned
    // whole on the first call and after the window or the tree's shape changed.
    QRegion changes(const Element& root, const QRect& area);

    // Forgets the record: the next call returns the whole area.
    void forget() { records_.clear(); }

private:
    struct Painted {
        const Element* element = nullptr;
        std::size_t descendants = 0;
        QRect shown;  // the pixels covered; null while not shown
        std::string caption;
        std::string fontName;
        float left = 0, top = 0, width = 0, height = 0, fontSize = 0;
        Colour back = 0, fore = 0, border = 0;
        int borderStyle = 0, borderWidth = 0;
        Kind kind = Kind::Label;
        Align alignment = Align::Left;
        bool visible = false, enabled = false, transparent = false, bold = false;
    };

    static bool same(const Painted& p, const Element& e);
    static void record(Painted& p, const Element& e, const QRect& shown);
    bool walk(const Element& e, QPointF origin, const QRect& clip, QRegion& dirty);
    std::size_t build(const Element& e, QPointF origin, const QRect& clip, bool shown);

    std::vector<Painted> records_;
    std::size_t next_ = 0;
    QRect area_;
    Colour rootBack_ = 0;
    float rootWidth_ = 0, rootHeight_ = 0;
};

}  // namespace lumidaro
