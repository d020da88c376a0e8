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
// anew and repainted whole. Hidden frames are skipped in one step.
//
// The comparison runs after every event, mouse moves included, and reads
// every shown element, so its cost is memory: what it compares (the plain
// fields as one run of bytes, caption, font) lies in two cache lines per
// element, in the order it reads them, with the elements fetched ahead; where
// the pixels lie is kept apart and worked out again only for an element that
// changed or whose container moved (or showed again).
//
// Elements overlap their neighbours (the board's cells by one pixel each
// way), so a changed cell's rectangle would drag its eight neighbours into
// every repaint. Each record therefore also keeps the element's visible
// part: its rectangle less the edge strips that later opaque elements of its
// container cover. A change repaints only that part. The visible parts are
// worked out again for a container whose elements moved, showed or hid; in
// that frame the whole old and new rectangles are repainted.
//
// A paint walks the record rather than the tree: an element whose visible
// part misses the region is skipped without being read. And when nothing
// moved and every changed element fills its visible part, all the region is
// painted over by those elements, so what lies before the first of them in
// painting order (the window's and the board's backgrounds) is not drawn:
// a tick of an animation then fills each pixel once rather than three times.
#pragma once

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <cmath>
#include <string>
#include <vector>

#include "ui/element.h"

namespace lumidaro {

// The pixels a rectangle (in pixels) may touch: the aligned rectangle.
// Painting never leaves it: fills and borders lie inside and captions are
// clipped to it.
inline QRect CoverOf(const QRectF& r) {
    const int left = static_cast<int>(std::floor(r.left()));
    const int top = static_cast<int>(std::floor(r.top()));
    const int right = static_cast<int>(std::ceil(r.right()));
    const int bottom = static_cast<int>(std::ceil(r.bottom()));
    return QRect(left, top, right - left, bottom - top);
}

// A region prepared for many questions "does this rectangle meet it": the
// bands (sorted by y) are looked up by halving, where QRegion tries every
// rectangle. A paint asks this of each element against a region of a few
// hundred rectangles. The region must outlive it.
class ExposedArea {
public:
    explicit ExposedArea(const QRegion& region)
        : begin_(region.begin()), end_(region.end()), bounds_(region.boundingRect()) {}
    bool meets(const QRect& r) const;

private:
    const QRect* begin_;
    const QRect* end_;
    QRect bounds_;
};

class RepaintTracker {
public:
    // Compares the tree under root with the record, records its new state and
    // returns the pixels to repaint. `area` is the view's rectangle: what
    // elements of the window itself are clipped by, and what is returned
    // whole on the first call and after the window or the tree's shape changed.
    QRegion changes(const Element& root, const QRect& area);

    // The record as of the last call to changes(), in painting order, for a
    // paint that skips elements without reading them: slot i is an element,
    // the `descendants(i)` slots after it are what it holds.
    bool records(const Element& root) const { return root_ == &root && !hot_.empty(); }
    std::size_t size() const { return hot_.size(); }
    const Element& element(std::size_t i) const { return *hot_[i].element; }
    bool shows(std::size_t i) const { return hot_[i].look.visible; }
    // The pixels of the element that later elements do not hide.
    const QRect& visiblePart(std::size_t i) const { return placed_[i].part; }
    std::size_t descendants(std::size_t i) const { return placed_[i].descendants; }

    // The elements before the returned slot need not draw their own pixels
    // in `exposed`: changed opaque elements later in painting order cover
    // all that changes() returned since the last call to painted(). Zero
    // when that is not so or `exposed` reaches further.
    std::size_t coveredBefore(const QRegion& exposed) const;
    // Called after a paint: what was returned has been painted.
    void painted();

private:
    // What painting reads of an element besides its texts: the run of plain
    // fields from backColor to fontBold, copied and compared as bytes.
    struct Look {
        Colour back = 0, fore = 0;
        int borderStyle = 0;
        float left = 0, top = 0, width = 0, height = 0, fontSize = 0;
        Colour border = 0;
        int borderWidth = 0;
        Kind kind = Kind::Label;
        Align alignment = Align::Left;
        bool visible = false, enabled = false, transparent = false, bold = false;
    };
    // What the comparison after every event reads: two cache lines per
    // element, side by side in painting order.
    struct alignas(64) Painted {
        const Element* element = nullptr;
        Look look;
        std::string caption;
        std::string fontName;
    };
    // Where the element's pixels lie; read only for a changed element or a
    // paint.
    struct Placed {
        QRect shown;    // the pixels covered (were its frames shown); null while hidden
        QRect part;     // shown, less the edge strips later opaque siblings cover
        QRect opaque;   // the pixels it surely fills; null for outlines and see-through labels
        std::size_t descendants = 0;
    };
    struct Change {
        std::size_t index;
        QRect part;  // before the change
        QRect shown;
    };

    static bool same(const Painted& p, const Element& e);
    static void record(Painted& p, const Element& e);
    void place(std::size_t index, const Element& e, double x, double y, const QRect& clip);
    bool walk(const Element& e, std::size_t container, double x, double y, const QRect& clip, bool moved);
    bool update(std::size_t index, const Element& e, std::size_t container, double x, double y, const QRect& clip,
                bool moved);
    std::size_t build(const Element& e, std::size_t container, double x, double y, const QRect& clip);
    void findVisibleParts(std::size_t container);
    QRegion dirtyRegion();
    std::size_t coveredByChanges() const;
    void pend(const QRegion& dirty, std::size_t covered);

    std::vector<Painted> hot_;
    std::vector<Placed> placed_;
    // Per container slot (0 the window, i + 1 record i), its elements in z-order.
    std::vector<std::vector<std::size_t>> members_;
    std::size_t next_ = 0;
    std::vector<Change> changed_;
    std::vector<std::size_t> moved_;  // container slots whose elements moved, showed or hid
    std::vector<QRect> rects_;        // reused for the dirty region
    const Element* root_ = nullptr;
    // Returned by changes() and not yet painted, and where what covers it starts.
    QRegion pending_;
    std::size_t pendingCovered_ = 0;
    bool pendingAny_ = false;
    QRect area_;
    Colour rootBack_ = 0;
    float rootWidth_ = 0, rootHeight_ = 0;
};

}  // namespace lumidaro
