#include "qt/repaint_tracker.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lumidaro {

namespace {

constexpr double kPx = 1.0 / TwipsPerPixel;

QRectF PixelsOf(const Element& e, double x, double y) {
    return QRectF(x + e.left * kPx, y + e.top * kPx, e.width * kPx, e.height * kPx);
}

// Children of a frame are clipped by it; those of the window by the view.
QRect ClipFor(const Element& e, const QRectF& at, const QRect& clip) {
    return e.kind == Kind::Frame ? CoverOf(at) & clip : clip;
}

template <typename Word>
inline Word Load(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Captions and font names are short: compared here a word at a time
// (two overlapping words cover up to sixteen bytes), without a library call.
inline bool SameText(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n > 16) return std::memcmp(p, q, n) == 0;
    if (n >= 8)
        return Load<std::uint64_t>(p) == Load<std::uint64_t>(q) &&
               Load<std::uint64_t>(p + n - 8) == Load<std::uint64_t>(q + n - 8);
    if (n >= 4)
        return Load<std::uint32_t>(p) == Load<std::uint32_t>(q) &&
               Load<std::uint32_t>(p + n - 4) == Load<std::uint32_t>(q + n - 4);
    return n == 0 || (p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1]);
}

// QRect::intersects, inline: asked for hundreds of elements per paint.
inline bool Overlap(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom() &&
           !a.isEmpty() && !b.isEmpty();
}

QRegion UniteAll(const QRect* r, std::size_t n) {
    if (n == 0) return QRegion();
    if (n == 1) return QRegion(r[0]);
    const std::size_t half = n / 2;
    return UniteAll(r, half).united(UniteAll(r + half, n - half));
}

}  // namespace

bool ExposedArea::meets(const QRect& r) const {
    if (!Overlap(bounds_, r)) return false;
    // Bands run top to bottom, so the rectangles' bottoms never decrease.
    const QRect* it = std::lower_bound(begin_, end_, r.top(),
                                       [](const QRect& band, int top) { return band.bottom() < top; });
    for (; it != end_ && it->top() <= r.bottom(); ++it)
        if (Overlap(*it, r)) return true;
    return false;
}

namespace {

// The plain fields painting reads lie in one run from backColor to fontBold,
// without padding, the same in the record's Look.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t kLookBytes = offsetof(Element, fontBold) + 1 - offsetof(Element, backColor);
#pragma GCC diagnostic pop

const void* LookOf(const Element& e) { return &e.backColor; }

}  // namespace

inline bool RepaintTracker::same(const Painted& p, const Element& e) {
    static_assert(kLookBytes == offsetof(Look, bold) + 1, "the element's plain fields are not in one run");
    static_assert(sizeof(Painted) == 128, "the compared record no longer fits two cache lines");
    return std::memcmp(&p.look, LookOf(e), kLookBytes) == 0 && SameText(p.caption, e.caption) &&
           SameText(p.fontName, e.fontName);
}

void RepaintTracker::record(Painted& p, const Element& e) {
    std::memcpy(&p.look, LookOf(e), kLookBytes);
    if (!SameText(p.caption, e.caption)) p.caption = e.caption;
    if (!SameText(p.fontName, e.fontName)) p.fontName = e.fontName;
}

namespace {

// The pixels a fill of the rectangle surely covers: those wholly inside.
QRect InnerOf(const QRectF& r) {
    const int left = static_cast<int>(std::ceil(r.left()));
    const int top = static_cast<int>(std::ceil(r.top()));
    const int right = static_cast<int>(std::floor(r.right()));
    const int bottom = static_cast<int>(std::floor(r.bottom()));
    return QRect(left, top, right - left, bottom - top);
}

template <typename P>
bool Opaque(const P& p) {
    switch (p.kind) {
        case Kind::Label: return !p.transparent;
        case Kind::Frame:
        case Kind::Button:
        case Kind::TextBox:
        case Kind::Picture: return true;
        default: return false;  // outlines
    }
}

// Takes from `r` an edge strip that `cover` hides across its whole width or
// height; a cover in the middle takes nothing (the part stays a rectangle).
void TakeCoveredEdge(QRect& r, const QRect& cover) {
    if (r.isEmpty() || !Overlap(cover, r)) return;
    if (cover.contains(r)) {
        r = QRect();
        return;
    }
    const bool fullHeight = cover.top() <= r.top() && cover.bottom() >= r.bottom();
    const bool fullWidth = cover.left() <= r.left() && cover.right() >= r.right();
    if (fullHeight && cover.left() <= r.left()) r.setLeft(cover.right() + 1);
    else if (fullHeight && cover.right() >= r.right()) r.setRight(cover.left() - 1);
    else if (fullWidth && cover.top() <= r.top()) r.setTop(cover.bottom() + 1);
    else if (fullWidth && cover.bottom() >= r.bottom()) r.setBottom(cover.top() - 1);
}

}  // namespace

void RepaintTracker::place(std::size_t index, const Element& e, double x, double y, const QRect& clip) {
    Placed& pl = placed_[index];
    const QRectF at = PixelsOf(e, x, y);
    pl.shown = e.visible ? CoverOf(at) & clip : QRect();
    pl.opaque = e.visible && Opaque(e) ? InnerOf(at) & clip : QRect();
}

QRegion RepaintTracker::changes(const Element& root, const QRect& area) {
    bool whole = hot_.empty() || &root != root_ || area != area_ || root.backColor != rootBack_ ||
                 root.width != rootWidth_ || root.height != rootHeight_;
    if (!whole) {
        next_ = 0;
        changed_.clear();
        moved_.clear();
        whole = !walk(root, 0, 0, 0, area, false) || next_ != hot_.size();
    }
    if (!whole) {
        const QRegion dirty = dirtyRegion();
        pend(dirty, coveredByChanges());
        return dirty;
    }
    root_ = &root;
    area_ = area;
    rootBack_ = root.backColor;
    rootWidth_ = root.width;
    rootHeight_ = root.height;
    hot_.clear();
    placed_.clear();
    members_.assign(1, {});
    for (const Element* c : root.children) build(*c, 0, 0, 0, area);
    for (std::size_t slot = 0; slot < members_.size(); ++slot) findVisibleParts(slot);
    pend(QRegion(area), 0);
    return QRegion(area);
}

// When nothing moved, the pixels returned are the visible parts of the
// changed elements; where each of those fills its part, what lies below the
// first of them in painting order is painted over anyway.
std::size_t RepaintTracker::coveredByChanges() const {
    if (!moved_.empty()) return 0;
    std::size_t first = hot_.size();
    for (const Change& c : changed_) {
        if (c.part.isEmpty()) continue;
        if (!placed_[c.index].opaque.contains(c.part)) return 0;
        first = std::min(first, c.index);
    }
    return first;
}

void RepaintTracker::pend(const QRegion& dirty, std::size_t covered) {
    if (dirty.isEmpty()) return;
    if (!pendingAny_) {
        pending_ = dirty;
        pendingCovered_ = covered;
        pendingAny_ = true;
    } else {
        pending_ += dirty;
        pendingCovered_ = std::min(pendingCovered_, covered);
    }
}

std::size_t RepaintTracker::coveredBefore(const QRegion& exposed) const {
    if (!pendingAny_ || pendingCovered_ == 0) return 0;
    return exposed == pending_ || exposed.subtracted(pending_).isEmpty() ? pendingCovered_ : 0;
}

void RepaintTracker::painted() {
    pending_ = QRegion();
    pendingAny_ = false;
}

QRegion RepaintTracker::dirtyRegion() {
    rects_.clear();
    if (moved_.empty()) {
        // Nothing moved: each changed element shows its change in its visible part.
        for (const Change& c : changed_)
            if (!c.part.isEmpty()) rects_.push_back(c.part);
    } else {
        for (const Change& c : changed_) {
            if (!c.shown.isEmpty()) rects_.push_back(c.shown);
            const QRect& now = placed_[c.index].shown;
            if (!now.isEmpty()) rects_.push_back(now);
        }
        std::sort(moved_.begin(), moved_.end());
        moved_.erase(std::unique(moved_.begin(), moved_.end()), moved_.end());
        for (std::size_t slot : moved_) findVisibleParts(slot);
    }
    return UniteAll(rects_.data(), rects_.size());
}

void RepaintTracker::findVisibleParts(std::size_t container) {
    const std::vector<std::size_t>& m = members_[container];
    for (std::size_t k = 0; k < m.size(); ++k) {
        QRect part = placed_[m[k]].shown;
        for (std::size_t j = k + 1; j < m.size() && !part.isEmpty(); ++j)
            TakeCoveredEdge(part, placed_[m[j]].opaque);
        placed_[m[k]].part = part;
    }
}

// Records a changed element anew; true when what it holds may have moved.
bool RepaintTracker::update(std::size_t index, const Element& e, std::size_t container, double x, double y,
                            const QRect& clip, bool moved) {
    Painted& rec = hot_[index];
    Placed& pl = placed_[index];
    changed_.push_back({index, pl.part, pl.shown});
    const Look was = rec.look;
    const QRect shown = pl.shown, opaque = pl.opaque;
    record(rec, e);
    place(index, e, x, y, clip);
    if (pl.shown != shown || pl.opaque != opaque) moved_.push_back(container);
    // Its elements were not looked at while it was hidden.
    return moved || was.left != e.left || was.top != e.top || was.width != e.width ||
           was.height != e.height || was.kind != e.kind || !was.visible;
}

// Compares the elements of the container in slot `container` (whose corner
// in the view is x, y); `moved`: the corner or clip may have changed since
// they were recorded, so each is placed again. False when the tree's shape
// differs from the record.
bool RepaintTracker::walk(const Element& e, std::size_t container, double x, double y, const QRect& clip,
                          bool moved) {
    const std::size_t n = e.children.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Element* c = e.children[k];
        if (k + 2 < n) {
            // The elements lie apart in memory: fetched ahead.
            const char* ahead = reinterpret_cast<const char*>(e.children[k + 2]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        const std::size_t index = next_;
        if (index >= hot_.size() || hot_[index].element != c) return false;
        ++next_;
        bool inside = moved;
        if (moved || !same(hot_[index], *c)) inside = update(index, *c, container, x, y, clip, moved);
        if (!c->isContainer()) continue;  // only containers hold elements
        if (!c->visible) {
            // Nothing in a hidden frame shows; its own rectangle, repainted
            // when it hid or shows again, covers what it holds.
            next_ += placed_[index].descendants;
            continue;
        }
        const QRectF at = PixelsOf(*c, x, y);
        if (!walk(*c, index + 1, at.x(), at.y(), ClipFor(*c, at, clip), inside)) return false;
    }
    return true;
}

std::size_t RepaintTracker::build(const Element& e, std::size_t container, double x, double y,
                                  const QRect& clip) {
    const std::size_t at = hot_.size();
    hot_.emplace_back();
    placed_.emplace_back();
    members_.emplace_back();
    members_[container].push_back(at);
    hot_[at].element = &e;
    record(hot_[at], e);
    // As the walk sees it: what an element in a hidden frame would cover
    // (the walk does not look below a hidden frame).
    place(at, e, x, y, clip);
    if (!e.isContainer()) return 1;
    const QRectF r = PixelsOf(e, x, y);
    const QRect inner = ClipFor(e, r, clip);
    std::size_t below = 0;
    for (const Element* c : e.children) below += build(*c, at + 1, r.x(), r.y(), inner);
    placed_[at].descendants = below;
    return below + 1;
}

}  // namespace lumidaro
