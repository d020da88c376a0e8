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

QRegion UniteAll(const QRect* r, std::size_t n) {
    if (n == 0) return QRegion();
    if (n == 1) return QRegion(r[0]);
    const std::size_t half = n / 2;
    return UniteAll(r, half).united(UniteAll(r + half, n - half));
}

}  // namespace

bool ExposedArea::meets(const QRect& r) const {
    if (!bounds_.intersects(r)) return false;
    // Bands run top to bottom, so the rectangles' bottoms never decrease.
    const QRect* it = std::lower_bound(begin_, end_, r.top(),
                                       [](const QRect& band, int top) { return band.bottom() < top; });
    for (; it != end_ && it->top() <= r.bottom(); ++it)
        if (it->intersects(r)) return true;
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

QRegion RepaintTracker::changes(const Element& root, const QRect& area) {
    bool whole = records_.empty() || area != area_ || root.backColor != rootBack_ ||
                 root.width != rootWidth_ || root.height != rootHeight_;
    if (!whole) {
        next_ = 0;
        dirty_.clear();
        bool fits = true;
        for (const Element* c : root.children)
            if (!(fits = walk(*c, 0, 0, area))) break;
        whole = !fits || next_ != records_.size();
    }
    if (!whole) return UniteAll(dirty_.data(), dirty_.size());
    area_ = area;
    rootBack_ = root.backColor;
    rootWidth_ = root.width;
    rootHeight_ = root.height;
    records_.clear();
    for (const Element* c : root.children) build(*c, 0, 0, area, true);
    return QRegion(area);
}

bool RepaintTracker::walk(const Element& e, double x, double y, const QRect& clip) {
    if (next_ >= records_.size() || records_[next_].element != &e) return false;
    Painted& rec = records_[next_++];
    if (!same(rec, e) || x != rec.originX || y != rec.originY || clip != rec.clip) {
        const QRect shown = e.visible ? CoverOf(PixelsOf(e, x, y)) & clip : QRect();
        if (!rec.shown.isEmpty()) dirty_.push_back(rec.shown);
        if (!shown.isEmpty()) dirty_.push_back(shown);
        record(rec, e);
        rec.originX = x;
        rec.originY = y;
        rec.clip = clip;
        rec.shown = shown;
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
        if (!walk(*c, at.x(), at.y(), inner)) return false;
    return true;
}

std::size_t RepaintTracker::build(const Element& e, double x, double y, const QRect& clip, bool shown) {
    const std::size_t at = records_.size();
    records_.emplace_back();
    const QRectF r = PixelsOf(e, x, y);
    shown = shown && e.visible;
    Painted& rec = records_[at];
    rec.element = &e;
    record(rec, e);
    rec.originX = x;
    rec.originY = y;
    rec.clip = clip;
    rec.shown = shown ? CoverOf(r) & clip : QRect();
    if (!e.isContainer()) return 1;
    const QRect inner = ClipFor(e, r, clip);
    std::size_t below = 0;
    for (const Element* c : e.children) below += build(*c, r.x(), r.y(), inner, shown);
    records_[at].descendants = below;
    return below + 1;
}

}  // namespace lumidaro
