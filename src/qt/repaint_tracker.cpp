#include "qt/repaint_tracker.h"

#include <algorithm>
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

// Captions and font names are short: compared here without a library call.
inline bool SameText(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n > 16) return std::memcmp(p, q, n) == 0;
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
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

bool RepaintTracker::same(const Painted& p, const Element& e) {
    return p.back == e.backColor && p.fore == e.foreColor && p.borderStyle == e.borderStyle &&
           p.left == e.left && p.top == e.top && p.width == e.width && p.height == e.height &&
           p.fontSize == e.fontSize && p.border == e.borderColor && p.borderWidth == e.borderWidth &&
           p.kind == e.kind && p.alignment == e.alignment && p.visible == e.visible &&
           p.enabled == e.enabled && p.transparent == e.transparent && p.bold == e.fontBold &&
           SameText(p.caption, e.caption) && SameText(p.fontName, e.fontName);
}

void RepaintTracker::record(Painted& p, const Element& e) {
    p.caption = e.caption;
    p.fontName = e.fontName;
    p.left = e.left;
    p.top = e.top;
    p.width = e.width;
    p.height = e.height;
    p.fontSize = e.fontSize;
    p.back = e.backColor;
    p.fore = e.foreColor;
    p.border = e.borderColor;
    p.borderStyle = e.borderStyle;
    p.borderWidth = e.borderWidth;
    p.kind = e.kind;
    p.alignment = e.alignment;
    p.visible = e.visible;
    p.enabled = e.enabled;
    p.transparent = e.transparent;
    p.bold = e.fontBold;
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

const QRect* RepaintTracker::visiblePart(const Element& e) const {
    auto it = index_.find(&e);
    return it == index_.end() ? nullptr : &records_[it->second].part;
}

void RepaintTracker::place(Painted& p, const QRectF& at, const QRect& clip, bool shown) {
    p.shown = shown ? CoverOf(at) & clip : QRect();
    p.opaque = shown && Opaque(p) ? InnerOf(at) & clip : QRect();
}

QRegion RepaintTracker::changes(const Element& root, const QRect& area) {
    bool whole = records_.empty() || area != area_ || root.backColor != rootBack_ ||
                 root.width != rootWidth_ || root.height != rootHeight_;
    if (!whole) {
        next_ = 0;
        changed_.clear();
        moved_.clear();
        bool fits = true;
        for (const Element* c : root.children)
            if (!(fits = walk(*c, 0, 0, 0, area))) break;
        whole = !fits || next_ != records_.size();
    }
    if (!whole) return dirtyRegion();
    area_ = area;
    rootBack_ = root.backColor;
    rootWidth_ = root.width;
    rootHeight_ = root.height;
    records_.clear();
    members_.assign(1, {});
    index_.clear();
    for (const Element* c : root.children) build(*c, 0, 0, 0, area);
    for (std::size_t slot = 0; slot < members_.size(); ++slot) findVisibleParts(slot);
    return QRegion(area);
}

QRegion RepaintTracker::dirtyRegion() {
    std::vector<QRect> rects;
    rects.reserve(2 * changed_.size());
    if (moved_.empty()) {
        // Nothing moved: each changed element shows its change in its visible part.
        for (const Change& c : changed_)
            if (!c.part.isEmpty()) rects.push_back(c.part);
    } else {
        for (const Change& c : changed_) {
            if (!c.shown.isEmpty()) rects.push_back(c.shown);
            const QRect& now = records_[c.index].shown;
            if (!now.isEmpty()) rects.push_back(now);
        }
        std::sort(moved_.begin(), moved_.end());
        moved_.erase(std::unique(moved_.begin(), moved_.end()), moved_.end());
        for (std::size_t slot : moved_) findVisibleParts(slot);
    }
    return UniteAll(rects.data(), rects.size());
}

void RepaintTracker::findVisibleParts(std::size_t container) {
    const std::vector<std::size_t>& m = members_[container];
    for (std::size_t k = 0; k < m.size(); ++k) {
        QRect part = records_[m[k]].shown;
        for (std::size_t j = k + 1; j < m.size() && !part.isEmpty(); ++j)
            TakeCoveredEdge(part, records_[m[j]].opaque);
        records_[m[k]].part = part;
    }
}

bool RepaintTracker::walk(const Element& e, std::size_t container, double x, double y, const QRect& clip) {
    const std::size_t index = next_;
    if (index >= records_.size() || records_[index].element != &e) return false;
    Painted& rec = records_[next_++];
    if (!same(rec, e) || x != rec.originX || y != rec.originY || clip != rec.clip) {
        changed_.push_back({index, rec.part, rec.shown});
        const QRect shown = rec.shown, opaque = rec.opaque;
        record(rec, e);
        rec.originX = x;
        rec.originY = y;
        rec.clip = clip;
        place(rec, PixelsOf(e, x, y), clip, e.visible);
        if (rec.shown != shown || rec.opaque != opaque) moved_.push_back(container);
    }
    if (!e.isContainer()) return true;  // only containers hold elements
    if (!e.visible) {
        // Nothing in a hidden frame shows; its own rectangle, repainted when
        // it hid or shows again, covers what it holds.
        next_ += rec.descendants;
        return true;
    }
    const QRectF at = PixelsOf(e, x, y);
    const QRect inner = ClipFor(e, at, clip);
    for (const Element* c : e.children)
        if (!walk(*c, index + 1, at.x(), at.y(), inner)) return false;
    return true;
}

std::size_t RepaintTracker::build(const Element& e, std::size_t container, double x, double y,
                                  const QRect& clip) {
    const std::size_t at = records_.size();
    records_.emplace_back();
    members_.emplace_back();
    members_[container].push_back(at);
    index_[&e] = at;
    const QRectF r = PixelsOf(e, x, y);
    Painted& rec = records_[at];
    rec.element = &e;
    record(rec, e);
    rec.originX = x;
    rec.originY = y;
    rec.clip = clip;
    // As the walk sees it: what an element in a hidden frame would cover
    // (the walk does not look below a hidden frame).
    place(rec, r, clip, e.visible);
    if (!e.isContainer()) return 1;
    const QRect inner = ClipFor(e, r, clip);
    std::size_t below = 0;
    for (const Element* c : e.children) below += build(*c, at + 1, r.x(), r.y(), inner);
    records_[at].descendants = below;
    return below + 1;
}

}  // namespace lumidaro
