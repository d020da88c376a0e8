// A widget that paints one window's elements and turns mouse and keys into
// their events. No widget per element: the whole tree is drawn here.
#pragma once

#include <QPainter>
#include <QWidget>
#include <functional>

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

    // Repaints when the visible state differs from the last painted one.
    void refreshIfChanged();

protected:
    bool event(QEvent* ev) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    MouseArgs argsFor(const Element& e, QMouseEvent* ev) const;
    void before();
    void after();

    Element& root_;
    Element* pressed_ = nullptr;
    std::uint64_t paintedHash_ = 0;
};

// A hash of everything that shows, to repaint only after a visible change.
std::uint64_t VisibleStateHash(const Element& root);

// Paints a tree of elements; used by the view and by the benchmarks.
void PaintElements(QPainter& p, const Element& root);

}  // namespace lumidaro
