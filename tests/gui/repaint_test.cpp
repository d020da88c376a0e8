/*
 * Checks that the main view repaints only what changed and that its partial repaints add up to the
 * right picture. RepaintTest gathers every painted region through the view's onPainted hook. It
 * snapshots each element's Look before an event and compares afterwards. It then compares what the
 * screen shows against a fresh paint of the whole element tree. The cases are a cell click, a
 * series of edits, clicks and timer ticks, an idle stopped window, and pointer moves over enabled,
 * disabled and bare areas.
 */
#include <QScreen>
#include <QWindow>
#include <tuple>

#include "breaks/break_panel.h"
#include "gui_fixture.h"
#include "qt/repaint_tracker.h"

namespace lumidaro::test {
namespace {

// What painting an element reads, to tell which elements an event changed.
using Look = std::tuple<std::string, Colour, Colour, Colour, int, int, float, float, float, float, float, bool,
                        bool, bool, bool, int>;
// The fields must stay in Look's order. A painted property left out of both places would let its
// changes go unnoticed.
Look LookOf(const Element& e) {
    return {e.caption,  e.backColor, e.foreColor, e.borderColor, e.borderStyle, e.borderWidth,
            e.left,     e.top,       e.width,     e.height,      e.fontSize,    e.fontBold,
            e.visible,  e.enabled,   e.transparent, static_cast<int>(e.alignment)};
}

class RepaintTest : public GuiTest {
protected:
    // The union of all paints since it was last cleared. Tests clear it just before the act they
    // measure.
    QRegion painted;

    void startWithPanels() {
        startHost();
        if (!effectivelyVisible(w().app.FraPannello(1))) click(QPoint(1020, 4));
        ASSERT_TRUE(effectivelyVisible(w().app.FraPannello(1)));
        host->settle();
        QApplication::processEvents();
        // Installed after start-up has settled, so start-up paints are not counted.
        host->mainView().onPainted = [this](const QRegion& r) { painted += r; };
    }

    // What the window shows: the pixels the repaints left in its backing
    // store (a grab of the widget would paint it whole again).
    QImage shown() {
        QApplication::processEvents();
        ElementView& v = host->mainView();
        // Reads what is on screen rather than asking the widget to paint again. RGB32 matches
        // fullRepaint's format so pixels compare directly.
        return v.screen()->grabWindow(v.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The whole window painted afresh, every element drawn in full.
    QImage fullRepaint() {
        QImage img(host->mainView().size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        PaintElements(p, w().form());
        p.end();
        // Painted with alpha, then converted so pixel values compare equal with shown().
        return img.convertToFormat(QImage::Format_RGB32);
    }

    // Where two pictures differ, for the failure message.
    static std::string Difference(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return "sizes differ";
        QRect box;
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++count;
                    box |= QRect(x, y, 1, 1);
                }
        // An empty string means identical, so EXPECT_EQ against "" prints the count and bounding
        // box on failure.
        if (count == 0) return "";
        return std::to_string(count) + " pixels differ within (" + std::to_string(box.x()) + ", " +
               std::to_string(box.y()) + ") " + std::to_string(box.width()) + " x " + std::to_string(box.height());
    }

    std::vector<Look> looks() {
        std::vector<Look> out;
        // The order follows tree.all(). Comparisons pair entries by index, so that order must be
        // the same before and after an event.
        for (const Element& e : w().tree.all()) out.push_back(LookOf(e));
        return out;
    }

    static QRect coverOf(const Element& e) {
        float x, y;
        absolutePosition(e, x, y);
        return CoverOf(QRectF(x / TwipsPerPixel, y / TwipsPerPixel, e.width / TwipsPerPixel,
                              e.height / TwipsPerPixel));
    }

    void moveTo(QPoint at) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&host->mainView(), &ev);
        QApplication::processEvents();
    }
};

TEST_F(RepaintTest, PaintingOneCellGroupRepaintsOnlyWhatChanged) {
    startWithPanels();
    const std::vector<Look> before = looks();
    painted = QRegion();
    click(centreOf(w().board.lblLum(6)));
    QApplication::processEvents();

    QRegion allowed;
    std::vector<const Element*> changed;
    std::size_t k = 0;
    for (const Element& e : w().tree.all())
        if (LookOf(e) != before[k++]) {
            changed.push_back(&e);
            allowed += coverOf(e);
        }
    ASSERT_FALSE(changed.empty());
    for (int i = 5; i <= 8; ++i) {
        ASSERT_NE(std::find(changed.begin(), changed.end(), &w().board.lblLum(i)), changed.end()) << i;
        // All of the cell but the one-pixel edges its neighbours may overlap.
        const QRect inside = coverOf(w().board.lblLum(i)).adjusted(1, 1, -1, -1);
        EXPECT_TRUE(QRegion(inside).subtracted(painted).isEmpty()) << "cell " << i;
    }
    // Every painted pixel must lie over an element whose Look changed.
    EXPECT_TRUE(painted.subtracted(allowed).isEmpty());
    std::int64_t area = 0;
    for (const QRect& r : painted) area += static_cast<std::int64_t>(r.width()) * r.height();
    // The limit is a twentieth of 1024 by 768, that is 786432 / 20 = 39321 pixels.
    EXPECT_LT(area, 1024 * 768 / 20);
    EXPECT_EQ(Difference(shown(), fullRepaint()), "");
}

TEST_F(RepaintTest, WhatTheWindowShowsEqualsAFullRepaintAfterEveryKindOfChange) {
    startWithPanels();
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"paint a cell", [&] { click(centreOf(w().board.lblLum(37))); }},
        {"pick another colour value", [&] { click(centreOf(w().board.lblValore(3))); }},
        {"paint another cell", [&] { click(centreOf(w().board.lblLum(120))); }},
        {"click the bare window", [&] { click(QPoint(1020, 4)); }},
        {"click the bare window again", [&] { click(QPoint(1020, 4)); }},
        {"start the animation", [&] { click(centreOf(*w().app.cmdGoTimer)); }},
        {"ticks of timer A",
         [&] {
             // Two seconds of scheduler time, so timer A ticks many times.
             host->scheduler().advanceBy(2000);
             host->settle();
         }},
        {"click the bare window while running", [&] { click(QPoint(1020, 4)); }},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(Difference(shown(), fullRepaint()), "") << s.what;
    }
}

TEST_F(RepaintTest, AStoppedWindowRepaintsNothing) {
    startWithPanels();
    painted = QRegion();
    // Three rounds give any pending timer or deferred paint a chance to show up.
    for (int i = 0; i < 3; ++i) {
        host->settle();
        QApplication::processEvents();
    }
    EXPECT_TRUE(painted.isEmpty());
}

TEST_F(RepaintTest, HoverReachesTheEnabledElementUnderThePointer) {
    startWithPanels();
    ElementArray& m = w().breaks.lblBreakMode;
    Element& line = m(kBreakTextLine);
    ASSERT_TRUE(effectivelyVisible(m(1)));
    int moves[3] = {0, 0, 0};
    for (int i = 1; i <= 2; ++i) {
        auto original = m(i).onMouseMove;
        // The wrapper still calls the original handler, so the hover text is still written.
        m(i).onMouseMove = [&moves, i, original](const MouseArgs& a) {
            ++moves[i];
            original(a);
        };
    }
    m(2).enabled = false;
    // The caption is cleared so that any write to it can be seen.
    line.caption = "";

    moveTo(centreOf(m(2)));
    EXPECT_EQ(moves[2], 0);
    EXPECT_EQ(line.caption, "");

    moveTo(centreOf(m(1)));
    EXPECT_EQ(moves[1], 1);
    std::string hint;
    // BreakHoverText supplies the text element 1 should put on the line.
    ASSERT_TRUE(BreakHoverText(w(), 1, hint));
    EXPECT_FALSE(hint.empty());
    EXPECT_EQ(line.caption, hint);
    EXPECT_EQ(Difference(shown(), fullRepaint()), "");

    moveTo(QPoint(1020, 4));  // the bare window takes no move
    // Both counts are unchanged from before the move.
    EXPECT_EQ(moves[1], 1);
    EXPECT_EQ(moves[2], 0);
}

}  // namespace
}  // namespace lumidaro::test
