// The sequencer in the real window: a three-step program plays with timer E
// on; the marked row moves at the step time in the table shown over the
// hidden left panel, and each step's modes take effect.
#include "gui_fixture.h"

namespace lumidaro::test {
namespace {

class SequencerWindowTest : public GuiTest {
protected:
    // A point inside an element clear of its border and of its caption,
    // which is drawn at the top.
    static QPoint insideOf(const Element& e) {
        float x, y;
        absolutePosition(e, x, y);
        return QPoint(static_cast<int>(x / TwipsPerPixel) + 2, static_cast<int>((y + e.height) / TwipsPerPixel) - 3);
    }
    // True when the inside of an element, clear of its border, holds a
    // dark pixel: the black text of an enabled cell.
    bool hasBlackText(const QImage& img, const Element& e) {
        float x, y;
        absolutePosition(e, x, y);
        const int x0 = static_cast<int>(x / TwipsPerPixel), y0 = static_cast<int>(y / TwipsPerPixel);
        const int x1 = static_cast<int>((x + e.width) / TwipsPerPixel), y1 = static_cast<int>((y + e.height) / TwipsPerPixel);
        for (int py = y0 + 2; py < y1 - 2; ++py)
            for (int px = x0 + 2; px < x1 - 2; ++px)
                if (qGray(img.pixel(px, py)) < 100) return true;
        return false;
    }
    void advance(int ms) {
        host->scheduler().advanceBy(ms);
        host->settle();
    }
};

TEST_F(SequencerWindowTest, AProgramPlaysStepByStepWithTimerEOn) {
    startHost();
    MainWindow& win = w();
    Sequencer& s = win.sequencer;
    click(QPoint(5, 5));  // stop and show the panels
    const char* rows[3][3] = {{"1-Out", "2", "O - I"}, {"12-In", "OFF", "X - O"}, {"OFF", "3", "I - X"}};
    for (int i = 1; i <= 3; ++i)
        for (int k = 0; k <= 2; ++k) s.column(k)(i).caption = rows[i - 1][k];
    s.currentStep().caption = "1";

    // The count key, clicked at 4 with step 1, would give 5: "Pann" and the
    // count key are driven by the mouse; the count is then set to 3.
    click(centreOf(s.pann()));
    click(centreOf(s.pann()));
    ASSERT_EQ(s.pann().backColor, ColourPressed);
    s.stepCount().caption = "3";
    click(centreOf(s.lblSeq(kSeqStepDown)));  // 2000 -> 1500
    ASSERT_EQ(s.stepTime().caption, "1500");
    click(centreOf(win.app.cmdOnOff(5)));
    click(centreOf(*win.app.cmdGoTimer));
    ASSERT_TRUE(s.TmrSequencer.enabled());
    ASSERT_TRUE(effectivelyVisible(win.app.FraPannello(2)));
    ASSERT_FALSE(effectivelyVisible(win.app.FraPannello(0)));

    struct Step {
        int row;
        const char* code;
        bool shift, transform, frame;
        const char *frame1, *frame2, *mode;
    };
    const Step steps[] = {
        {1, "201", true, true, true, "Out", "In", "Angoli"},
        {2, "112", true, false, true, "Off", "Out", "Angoli"},
        {3, "112", false, true, true, "In", "Off", "Lineare"},
        {1, "201", true, true, true, "Out", "In", "Angoli"},
    };
    advance(1499);
    EXPECT_EQ(grab().pixel(insideOf(s.lblNOrdine(1))), rgbOf(ColourSelected));  // marked at Go
    for (const Step& st : steps) {
        SCOPED_TRACE(st.row);
        advance(1);
        const QImage img = grab();
        const int previous = st.row == 1 ? 3 : st.row - 1;
        EXPECT_EQ(img.pixel(insideOf(s.lblNOrdine(st.row))), rgbOf(ColourSelected));
        EXPECT_EQ(img.pixel(insideOf(s.lblNOrdine(previous))), rgbOf(ColourNormal));
        for (int k = 0; k <= 2; ++k) {
            EXPECT_EQ(img.pixel(insideOf(s.column(k)(st.row))), rgbOf(ColourSelected)) << k;
            EXPECT_EQ(img.pixel(insideOf(s.column(k)(previous))), rgbOf(ColourInSequence)) << k;
        }
        EXPECT_EQ(win.shift.lblSomma->caption, st.code);
        EXPECT_EQ(win.shift.TmrGoA.enabled(), st.shift);
        EXPECT_EQ(win.transform.TmrGoB.enabled(), st.transform);
        EXPECT_EQ(win.colour.TmrGoC.enabled(), st.frame);
        EXPECT_EQ(win.colour.lblCorniceOpzio(1).caption, st.frame1);
        EXPECT_EQ(win.colour.lblCorniceOpzio(2).caption, st.frame2);
        EXPECT_EQ(win.shift.lblMode(2).caption, st.mode);
        advance(1499);
    }

    // The stop winds the step back onto the row played last, the cursor.
    click(QPoint(5, 5));
    EXPECT_EQ(s.currentStep().caption, "1");
    EXPECT_TRUE(effectivelyVisible(win.app.FraPannello(2)));
    EXPECT_EQ(grab().pixel(insideOf(s.lblTmrA(1))), rgbOf(ColourSelected));
    EXPECT_EQ(grab().pixel(insideOf(s.lblTmrB(1))), rgbOf(ColourInSequence));
}

// The cursor keys and a column switch through the mouse while stopped.
TEST_F(SequencerWindowTest, CursorKeysAndColumnSwitchesByMouse) {
    startHost();
    MainWindow& win = w();
    Sequencer& s = win.sequencer;
    click(QPoint(5, 5));  // the stop winds the design step 4 back to 3
    ASSERT_EQ(s.currentStep().caption, "3");
    click(centreOf(s.pann()));
    Element& forward = s.lblAvanza(1);
    press(centreOf(forward));
    EXPECT_EQ(grab().pixel(insideOf(forward)), rgbOf(ColourPressed));
    advance(100);
    release(centreOf(forward));
    EXPECT_EQ(s.currentStep().caption, "4");
    QImage img = grab();
    EXPECT_EQ(img.pixel(insideOf(forward)), 0xFFF0F0F0);  // the button face
    EXPECT_EQ(img.pixel(insideOf(s.lblNOrdine(3))), rgbOf(ColourNormal));
    EXPECT_EQ(img.pixel(insideOf(s.lblTmrA(3))), rgbOf(ColourInSequence));
    EXPECT_EQ(img.pixel(insideOf(s.lblNOrdine(4))), rgbOf(ColourSelected));
    EXPECT_EQ(img.pixel(insideOf(s.lblTmrA(4))), rgbOf(ColourSelected));
    EXPECT_EQ(img.pixel(insideOf(win.app.lblScritteVarie(12))), rgbOf(ColourSelected));  // header A

    EXPECT_TRUE(hasBlackText(grab(), s.lblTmrB(5)));
    click(centreOf(s.lblDisattiva(1)));
    img = grab();
    EXPECT_EQ(img.pixel(insideOf(s.lblDisattiva(1))), rgbOf(ColourSelected));
    EXPECT_FALSE(hasBlackText(img, s.lblTmrB(5)));  // drawn disabled
    EXPECT_TRUE(hasBlackText(img, s.lblTmrA(5)));
    click(centreOf(s.lblSeq(kSeqClearB)));
    EXPECT_EQ(s.lblTmrB(24).caption, "OFF");
    EXPECT_EQ(s.lblSeq(kSeqClearB).backColor, ColourNormal);
}

}  // namespace
}  // namespace lumidaro::test
