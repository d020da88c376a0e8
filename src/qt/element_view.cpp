#include "qt/element_view.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPolygonF>
#include <QToolTip>
#include <cmath>
#include <map>
#include <tuple>

namespace lumidaro {

namespace {

constexpr double kPx = 1.0 / TwipsPerPixel;

QColor ToQColor(Colour c) {
    if (c & 0x80000000u) {
        switch (c & 0xFFu) {
            case 5: return QColor(255, 255, 255);   // window background
            case 8: return QColor(0, 0, 0);         // window text
            case 15: return QColor(240, 240, 240);  // button face
            case 16: return QColor(160, 160, 160);  // button shadow
            case 18: return QColor(0, 0, 0);        // button text
            case 20: return QColor(255, 255, 255);  // button highlight
            default: return QColor(200, 200, 200);
        }
    }
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

const QFont& FontFor(const Element& e) {
    static std::map<std::tuple<std::string, int, bool>, QFont> cache;
    // Points at 96 dots per inch, 15 twips per pixel: 4/3 pixel per point.
    const int px = std::max(1, static_cast<int>(std::lround(e.fontSize * 4.0 / 3.0)));
    auto key = std::make_tuple(e.fontName, px, e.fontBold);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    QFont f(QString::fromStdString(e.fontName));
    f.setPixelSize(px);
    f.setBold(e.fontBold);
    return cache.emplace(key, f).first->second;
}

QRectF RectOf(const Element& e) {
    return QRectF(e.left * kPx, e.top * kPx, e.width * kPx, e.height * kPx);
}

Qt::Alignment AlignOf(const Element& e, bool vcentre) {
    Qt::Alignment a = e.alignment == Align::Centre  ? Qt::AlignHCenter
                      : e.alignment == Align::Right ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    return a | (vcentre ? Qt::AlignVCenter : Qt::AlignTop);
}

void DrawText(QPainter& p, const Element& e, const QRectF& r, bool vcentre) {
    if (e.caption.empty()) return;
    p.setFont(FontFor(e));
    // A disabled element shows its text greyed, as the toolkit draws it.
    p.setPen(e.enabled ? ToQColor(e.foreColor) : QColor(128, 128, 128));
    p.drawText(r, static_cast<int>(AlignOf(e, vcentre)) | Qt::TextWordWrap,
               QString::fromStdString(e.caption));
}

// A kaleidoscope design drawn by the program for picture elements.
void DrawKaleidoscope(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(20, 20, 40));
    const int n = 21;
    const double cell = std::min(r.width(), r.height()) / n;
    const QPointF origin(r.center().x() - cell * n / 2, r.center().y() - cell * n / 2);
    static const QColor colours[7] = {QColor(0, 192, 192), QColor(255, 255, 0), QColor(255, 128, 0),
                                      QColor(255, 0, 0),   QColor(255, 0, 255), QColor(128, 0, 255),
                                      QColor(0, 0, 255)};
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const int a = std::abs(row - 10), b = std::abs(col - 10);
            const int ring = std::max(a, b), diamond = a + b;
            const QColor& c = colours[(ring * 3 + diamond * 2 + (a * b) % 5) % 7];
            p.fillRect(QRectF(origin.x() + col * cell, origin.y() + row * cell, cell - 1, cell - 1), c);
        }
}

// The one-pixel ring just inside r. On whole pixels it is four filled
// strips, the pixels the toolkit's one-pixel pen draws around r less a
// pixel, without its line drawing (the board's cells have one each, and an
// animation repaints a hundred of them a tick).
void DrawOutline(QPainter& p, const QRectF& r, const QColor& c) {
    const QTransform& t = p.transform();
    const bool whole = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                       t.dy() == std::floor(t.dy()) && r.x() == std::floor(r.x()) && r.y() == std::floor(r.y()) &&
                       r.width() == std::floor(r.width()) && r.height() == std::floor(r.height()) &&
                       r.width() >= 2 && r.height() >= 2;
    if (!whole) {
        p.setPen(c);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    const QRect i = r.toRect();
    p.fillRect(QRect(i.left(), i.top(), i.width(), 1), c);
    p.fillRect(QRect(i.left(), i.bottom(), i.width(), 1), c);
    p.fillRect(QRect(i.left(), i.top() + 1, 1, i.height() - 2), c);
    p.fillRect(QRect(i.right(), i.top() + 1, 1, i.height() - 2), c);
}

// Draws an element's own pixels (a frame: its background and border).
void DrawOwn(QPainter& p, const Element& e, const QRectF& r) {
    switch (e.kind) {
        case Kind::Window:
            break;
        case Kind::Frame:
            p.fillRect(r, ToQColor(e.backColor));
            if (e.borderStyle == 1) DrawOutline(p, r, QColor(0, 0, 0));
            break;
        case Kind::Label:
            if (!e.transparent) p.fillRect(r, ToQColor(e.backColor));
            if (e.borderStyle == 1) DrawOutline(p, r, QColor(0, 0, 0));
            DrawText(p, e, r, false);
            break;
        case Kind::Button: {
            p.fillRect(r, ToQColor(e.backColor));
            const QRectF in = r.adjusted(0, 0, -1, -1);
            p.setPen(QColor(255, 255, 255));
            p.drawLine(in.topLeft(), in.topRight());
            p.drawLine(in.topLeft(), in.bottomLeft());
            p.setPen(QColor(105, 105, 105));
            p.drawLine(in.bottomLeft(), in.bottomRight());
            p.drawLine(in.topRight(), in.bottomRight());
            DrawText(p, e, r, true);
            break;
        }
        case Kind::Shape: {
            const double w = std::max(1, e.borderWidth);
            QPen pen(ToQColor(e.borderColor));
            pen.setWidthF(w);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
            break;
        }
        case Kind::TextBox:
            p.fillRect(r, ToQColor(e.backColor));
            DrawOutline(p, r, QColor(105, 105, 105));
            DrawText(p, e, r.adjusted(3, 0, -3, 0), true);
            break;
        case Kind::Picture:
            DrawKaleidoscope(p, r);
            break;
    }
}

// Draws a frame (its own pixels when `own`) and, clipped to it, what it holds.
template <typename PaintChildren>
void DrawFrame(QPainter& p, const Element& e, const QRectF& r, bool own, PaintChildren children) {
    p.save();
    if (own) DrawOwn(p, e, r);
    p.setClipRect(r, Qt::IntersectClip);
    p.translate(r.topLeft());
    children();
    p.restore();
}

// Draws one element and what it contains; `exposed`, when given, the only
// pixels wanted (`origin` is then the container's corner in the view).
void PaintElement(QPainter& p, const Element& e, QPointF origin, const ExposedArea* exposed) {
    if (!e.visible) return;
    const QRectF r = RectOf(e);
    // A frame clips its children, so one that shows nothing in the region
    // holds nothing the region needs.
    if (exposed && !exposed->meets(CoverOf(r.translated(origin)))) return;
    if (e.kind != Kind::Frame) return DrawOwn(p, e, r);
    DrawFrame(p, e, r, true, [&] {
        for (const Element* c : e.children) PaintElement(p, *c, origin + r.topLeft(), exposed);
    });
}

// The same from the tracker's record, slots [first, last): an element whose
// visible part misses the region is skipped without being read, and one
// before slot `covered` draws nothing of its own (later ones cover it).
void PaintRecorded(QPainter& p, const RepaintTracker& t, std::size_t first, std::size_t last,
                   const ExposedArea& exposed, std::size_t covered) {
    for (std::size_t i = first; i < last; i += 1 + t.descendants(i)) {
        if (i < covered && t.descendants(i) == 0) continue;  // draws nothing
        if (!t.shows(i) || !exposed.meets(t.visiblePart(i))) continue;
        const Element& e = t.element(i);
        const bool own = i >= covered;
        if (e.kind != Kind::Frame) {
            if (own) DrawOwn(p, e, RectOf(e));
            continue;
        }
        DrawFrame(p, e, RectOf(e), own,
                  [&] { PaintRecorded(p, t, i + 1, i + 1 + t.descendants(i), exposed, covered); });
    }
}

Element* HitTest(Element& e, double x, double y) {
    // Children are searched topmost first; coordinates are the container's.
    for (auto it = e.children.rbegin(); it != e.children.rend(); ++it) {
        Element& c = **it;
        if (!c.visible || c.kind == Kind::Shape) continue;  // outlines take no clicks
        const QRectF r = RectOf(c);
        if (!r.contains(x, y)) continue;
        if (c.isContainer()) {
            Element* inner = HitTest(c, x - r.left(), y - r.top());
            return inner ? inner : &c;
        }
        return &c;
    }
    return nullptr;
}

}  // namespace

void PaintElements(QPainter& p, const Element& root, const QRegion* exposed, const RepaintTracker* tracker) {
    const bool recorded = exposed && tracker && tracker->records(root);
    const std::size_t covered = recorded ? tracker->coveredBefore(*exposed) : 0;
    if (covered == 0) p.fillRect(QRectF(0, 0, root.width * kPx, root.height * kPx), ToQColor(root.backColor));
    if (!exposed) {
        for (const Element* c : root.children) PaintElement(p, *c, QPointF(0, 0), nullptr);
        return;
    }
    const ExposedArea area(*exposed);
    if (recorded)
        PaintRecorded(p, *tracker, 0, tracker->size(), area, covered);
    else
        for (const Element* c : root.children) PaintElement(p, *c, QPointF(0, 0), &area);
}

ElementView::ElementView(Element& root, QWidget* parent) : QWidget(parent), root_(root) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // hover texts follow the pointer
}

Element* ElementView::elementAt(QPointF pos) const { return HitTest(root_, pos.x(), pos.y()); }

void ElementView::refreshIfChanged() {
    const QRegion dirty = tracker_.changes(root_, rect());
    if (!dirty.isEmpty()) update(dirty);
}

bool ElementView::event(QEvent* ev) {
    if (ev->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(ev);
        const Element* e = elementAt(help->pos());
        if (e && !e->toolTip.empty())
            QToolTip::showText(help->globalPos(), QString::fromStdString(e->toolTip), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(ev);
}

void ElementView::paintEvent(QPaintEvent* ev) {
    // The painter clips to the event's region; elements outside it are not
    // even drawn.
    QPainter p(this);
    const QRegion& exposed = ev->region();
    // A view larger than its window (full screen) shows the window's colour
    // around it; PaintElements fills the window's own rectangle.
    const QRect window(0, 0, static_cast<int>(root_.width * kPx), static_cast<int>(root_.height * kPx));
    if (!window.contains(exposed.boundingRect()))
        for (const QRect& r : exposed.subtracted(window)) p.fillRect(r, ToQColor(root_.backColor));
    PaintElements(p, root_, &exposed, &tracker_);
    tracker_.painted();
    if (onPainted) onPainted(exposed);
}

void ElementView::before() {
    if (beforeEvent) beforeEvent();
}

void ElementView::after() {
    if (afterEvent) afterEvent();
    refreshIfChanged();
}

MouseArgs ElementView::argsFor(const Element& e, QMouseEvent* ev) const {
    MouseArgs a;
    a.button = ev->button() == Qt::RightButton ? 2 : ev->button() == Qt::MiddleButton ? 4 : 1;
    const auto mods = ev->modifiers();
    a.shift = (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
              (mods & Qt::AltModifier ? 4 : 0);
    float x, y;
    absolutePosition(e, x, y);
    a.x = static_cast<float>(ev->position().x() * TwipsPerPixel) - x;
    a.y = static_cast<float>(ev->position().y() * TwipsPerPixel) - y;
    return a;
}

void ElementView::mousePressEvent(QMouseEvent* ev) {
    before();
    Element* e = elementAt(ev->position());
    pressed_ = e;
    if (e && e->enabled && e->onMouseDown) e->onMouseDown(argsFor(*e, ev));
    after();
}

void ElementView::mouseReleaseEvent(QMouseEvent* ev) {
    before();
    Element* downOn = pressed_;
    pressed_ = nullptr;
    Element* upOn = elementAt(ev->position());
    if (downOn) {
        // The release goes to the element that took the press.
        if (downOn->enabled && downOn->onMouseUp) downOn->onMouseUp(argsFor(*downOn, ev));
        if (downOn == upOn && downOn->enabled && downOn->onClick) downOn->onClick(argsFor(*downOn, ev));
    } else if (!upOn && onWindowClick) {
        onWindowClick();
    }
    after();
}

void ElementView::mouseMoveEvent(QMouseEvent* ev) {
    before();
    // The element under the pointer takes the move; a disabled one takes
    // none and the bare window has no such event.
    Element* e = elementAt(ev->position());
    if (e && e->enabled && e->onMouseMove) {
        MouseArgs a = argsFor(*e, ev);
        const auto held = ev->buttons();
        a.button = (held & Qt::LeftButton ? 1 : 0) | (held & Qt::RightButton ? 2 : 0) |
                   (held & Qt::MiddleButton ? 4 : 0);
        e->onMouseMove(a);
    }
    after();
}

void ElementView::keyPressEvent(QKeyEvent* ev) {
    before();
    Element* f = focusedElement ? focusedElement() : nullptr;
    if (f && f->kind == Kind::TextBox && effectivelyVisible(*f) && f->enabled) {
        const QString text = ev->text();
        int ascii = text.isEmpty() ? 0 : text.at(0).unicode();
        if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) ascii = 13;
        if (ev->key() == Qt::Key_Backspace) ascii = 8;
        if (ev->key() == Qt::Key_Escape) ascii = 27;
        if (ascii != 0 && f->onKeyPress) f->onKeyPress(ascii);
    } else if (onWindowKeyDown) {
        onWindowKeyDown();
    }
    after();
}

}  // namespace lumidaro
