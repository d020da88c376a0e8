#include "qt/repaint_tracker.h"

namespace lumidaro {

namespace {

constexpr double kPx = 1.0 / TwipsPerPixel;

QRectF PixelsOf(const Element& e, QPointF origin) {
    return QRectF(origin.x() + e.left * kPx, origin.y() + e.top * kPx, e.width * kPx, e.height * kPx);
}

// Children of a frame are clipped by it; those of the window by the view.
QRect ClipFor(const Element& e, const QRectF& at, const QRect& clip) {
    return e.kind == Kind::Frame ? CoverOf(at) & clip : clip;
}

}  // namespace

QRect CoverOf(const QRectF& r) { return r.toAlignedRect().adjusted(-1, -1, 1, 1); }

bool RepaintTracker::same(const Painted& p, const Element& e) {
    return p.back == e.backColor && p.fore == e.foreColor && p.borderStyle == e.borderStyle &&
           p.visible == e.visible && p.enabled == e.enabled && p.left == e.left && p.top == e.top &&
           p.width == e.width && p.height == e.height && p.caption == e.caption &&
           p.fontSize == e.fontSize && p.bold == e.fontBold && p.alignment == e.alignment &&
           p.transparent == e.transparent && p.border == e.borderColor &&
           p.borderWidth == e.borderWidth && p.kind == e.kind && p.fontName == e.fontName;
}

void RepaintTracker::record(Painted& p, const Element& e, const QRect& shown) {
    p.shown = shown;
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
    QRegion dirty;
    if (!whole) {
        next_ = 0;
        bool fits = true;
        for (const Element* c : root.children)
            if (!(fits = walk(*c, QPointF(0, 0), area, dirty))) break;
        whole = !fits || next_ != records_.size();
    }
    if (!whole) return dirty;
    area_ = area;
    rootBack_ = root.backColor;
    rootWidth_ = root.width;
    rootHeight_ = root.height;
    records_.clear();
    for (const Element* c : root.children) build(*c, QPointF(0, 0), area, true);
    return QRegion(area);
}

bool RepaintTracker::walk(const Element& e, QPointF origin, const QRect& clip, QRegion& dirty) {
    if (next_ >= records_.size() || records_[next_].element != &e) return false;
    Painted& rec = records_[next_++];
    const QRectF at = PixelsOf(e, origin);
    const QRect shown = e.visible ? CoverOf(at) & clip : QRect();
    if (shown != rec.shown || !same(rec, e)) {
        dirty += rec.shown;
        dirty += shown;
        record(rec, e, shown);
    }
    if (!e.visible) {
        // Nothing below a hidden element shows; its own rectangle, repainted
        // when it hid or shows again, covers its children.
        next_ += rec.descendants;
        return true;
    }
    const QRect inner = ClipFor(e, at, clip);
    for (const Element* c : e.children)
        if (!walk(*c, at.topLeft(), inner, dirty)) return false;
    return true;
}

std::size_t RepaintTracker::build(const Element& e, QPointF origin, const QRect& clip, bool shown) {
    const std::size_t at = records_.size();
    records_.emplace_back();
    records_[at].element = &e;
    const QRectF r = PixelsOf(e, origin);
    shown = shown && e.visible;
    record(records_[at], e, shown ? CoverOf(r) & clip : QRect());
    const QRect inner = ClipFor(e, r, clip);
    std::size_t below = 0;
    for (const Element* c : e.children) below += build(*c, r.topLeft(), inner, shown);
    records_[at].descendants = below;
    return below + 1;
}

}  // namespace lumidaro
