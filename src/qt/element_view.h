// A widget that paints one window's elements and turns mouse and keys into
// their events. No widget per element: the whole tree is drawn here. After
// each event only the pixels of the elements that changed are repainted, and
// a paint draws only the elements that meet the exposed region.
#pragma once

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "qt/repaint_tracker.h"
#include "ui/element.h"

namespace lumidaro {

class ElementView : public QWidget {
public:
    explicit ElementView(Element& root, QWidget* parent = nullptr);

    Element& root() { return root_; }

    // The topmost visible element under a point (in pixels of the view), or
    // null for the bare window.
    Element* elementAt(QPointF pos) const;

    // Called around every event the view hands to the core: before (to bring
    // the clock up to date) and after (repaint when something changed).
    std::function<void()> beforeEvent;
    std::function<void()> afterEvent;

    // Window-level events.
    std::function<void()> onWindowClick;
    std::function<void()> onWindowKeyDown;
    // The focused element, whose key presses go to it rather than the window.
    std::function<Element*()> focusedElement;

    // Asks for a repaint of the pixels of the elements that changed since
    // the last call; nothing when nothing changed.
    void refreshIfChanged();

    // Called with the region of every paint, for tests that check what a
    // change repaints.
    std::function<void(const QRegion&)> onPainted;

protected:
    bool event(QEvent* ev) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    MouseArgs argsFor(const Element& e, QMouseEvent* ev) const;
    void before();
    void after();

    Element& root_;
    Element* pressed_ = nullptr;
    RepaintTracker tracker_;
};

// Paints a tree of elements; used by the view and by the benchmarks. With an
// exposed region only the elements that show pixels in it are drawn (the
// painter is expected to clip to it); a tracker, when given and it recorded
// this tree after its last change, tells which parts of the elements later
// ones hide, and the paint reads only the elements that show.
void PaintElements(QPainter& p, const Element& root, const QRegion* exposed = nullptr,
                   const RepaintTracker* tracker = nullptr);

}  // namespace lumidaro
