// Timer B: the mode keys and option frames at their places, the selection
// of a mode (name, frame, speed, timer) and the tick's dispatch on the mode
// number.
#include "app/speed.h"
#include "board_test_support.h"
#include "transform_test_support.h"

namespace lumidaro::test {
namespace {

// The option frame and the mode name that one key index is expected to show.
struct ModeCase {
    int frame;  // 0: none shows
    const char* name;
};
// Indexed by key 0..12: keys 1..6 show frames 1, 7, 9, 3, 10 and 2, and keys 0 and 7..12 show no
// frame and set no name.
const ModeCase kSelection[13] = {
    {0, nullptr},       {1, "Crea Disegno"}, {7, "Angoli"}, {9, "Lineare"}, {3, "Traccia"},
    {10, "Aggrega"},    {2, "Scambia"},      {0, nullptr},  {0, nullptr},   {0, nullptr},
    {0, nullptr},       {0, nullptr},        {0, nullptr},
};

class TransformSelectionTest : public TransformTest {
protected:
    // Both references are bound to this fixture's window at construction: the speed label and the
    // mode label of panel 2.
    Element& velo = w.app.lblVelo(2);
    Element& modeName = w.shift.lblMode(2);

    // Timer B should be enabled only when the go timer is running and panel 2's switch is on.
    void SetRun(bool running, bool on) {
        w.app.cmdGoTimer->backColor = running ? ColourRunning : ColourButtonFace;
        w.app.cmdOnOff(2).backColor = on ? ColourRunning : ColourPressed;
    }
    void GiveEveryModeItsOwnInterval() {
        // Modes 1..12 get intervals 310..420, so the tests can tell which mode's interval was
        // loaded.
        for (int k = 1; k <= 12; ++k) x.lblInterv(k).caption = std::to_string(300 + 10 * k);
    }
};

TEST_F(TransformSelectionTest, KeysFramesAndOptionsStandAtTheirDesignPlaces) {
    struct Place {
        const Element* e;
        const Element* parent;
        float left, top, width, height;
        const char* caption;
        Colour back;
    };
    // For captions whose colour is not under test, the expected back colour is the element's own,
    // so only place and caption are checked.
    const Place places[] = {
        {&x.lblTransf(1), &w.app.FraPannello(0), 105, 2730, 255, 255, "1", ColourSelected},
        {&x.lblTransf(6), &w.app.FraPannello(0), 1890, 2730, 255, 255, "6", ColourNormal},
        {&modeName, &w.app.FraPannello(0), 105, 2350, 1935, 255, "Crea Disegno", modeName.backColor},
        {x.lblAngoli, &x.FraTransf(7), 1200, 300, 495, 255, "Rnd", ColourNormal},
        {&w.app.lblScritteVarie(10), &x.FraTransf(7), 120, 320, 1035, 255, "Creazione:", w.app.lblScritteVarie(10).backColor},
        {&x.lblLung(1), &x.FraTransf(9), 600, 120, 255, 255, "1", ColourSelected},
        {&x.lblLung(2), &x.FraTransf(9), 920, 120, 255, 255, "2", ColourNormal},
        {&x.lblLung(7), &x.FraTransf(9), 1240, 480, 255, 255, "7", ColourSelected},
        {&x.lblLung(8), &x.FraTransf(9), 1560, 480, 255, 255, "8", ColourNormal},
        {x.lblColNumber, &x.FraTransf(9), 105, 315, 255, 255, "4", ColourNormal},
        {&w.app.lblScritteVarie(16), &x.FraTransf(3), 210, 315, 1545, 255, "Nessuna opzione", w.app.lblScritteVarie(16).backColor},
        {&x.lblOpzAggrega(0), &x.FraTransf(10), 120, 480, 810, 255, "Random", ColourNormal},
        {&x.lblOpzAggrega(1), &x.FraTransf(10), 1000, 480, 810, 255, "Casuale", ColourNormal},
        {&x.lblMinMax(1), &x.FraTransf(10), 105, 120, 255, 255, "1", ColourNormal},
        {&x.lblMinMax(3), &x.FraTransf(10), 840, 120, 255, 255, "3", ColourSelected},
        {&x.lblMinMax(5), &x.FraTransf(10), 1560, 120, 255, 255, "5", ColourNormal},
        {x.lblNScambi, &x.FraTransf(2), 1470, 285, 255, 255, "12", ColourNormal},
        {&w.app.lblScritteVarie(6), &x.FraTransf(2), -105, 315, 1440, 255, "Numero Scambi:", w.app.lblScritteVarie(6).backColor},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.e->name + "(" + std::to_string(p.e->index) + ")");
        EXPECT_EQ(p.e->parent, p.parent);
        EXPECT_EQ(p.e->left, p.left);
        EXPECT_EQ(p.e->top, p.top);
        EXPECT_EQ(p.e->width, p.width);
        EXPECT_EQ(p.e->height, p.height);
        EXPECT_EQ(p.e->caption, p.caption);
        EXPECT_EQ(p.e->backColor, p.back);
        EXPECT_TRUE(p.e->visible);
    }
    // All twelve frames share size and colour, and only frame 1 shows, because mode 1 is selected
    // at start.
    for (int k = 1; k <= 12; ++k) {
        const Element& f = x.FraTransf(k);
        EXPECT_EQ(f.backColor, 0xC0E0FFu) << k;
        EXPECT_EQ(f.visible, k == 1) << k;
        EXPECT_EQ(f.width, 2040) << k;
        EXPECT_EQ(f.height, 855) << k;
    }
    // lblTransf(0) is a hidden register that holds the current mode number.
    EXPECT_EQ(x.lblTransf(0).caption, "1");
    EXPECT_FALSE(x.lblTransf(0).visible);
    EXPECT_FALSE(x.TmrGoB.enabled());
    EXPECT_EQ(x.TmrGoB.interval(), 100);
}

TEST_F(TransformSelectionTest, EveryIndexSelectsItsModeOrNone) {
    GiveEveryModeItsOwnInterval();
    const std::pair<bool, bool> runs[3] = {{true, true}, {false, true}, {true, false}};
    for (int k = 0; k <= 12; ++k)
        for (auto [running, on] : runs) {
            SCOPED_TRACE("index " + std::to_string(k) + (running ? " running" : " stopped") + (on ? " on" : " off"));
            // Selecting key 2 first gives every case the same state, including the name "Angoli".
            lblTransf_Click(w, 2);  // a known state before
            velo.caption = "999";
            SetRun(running, on);
            // The timer is set to the opposite of the expected result, so the check below shows
            // the selection sets it.
            x.TmrGoB.setEnabled(!(running && on));  // the selection must set it either way

            lblTransf_Click(w, k);
            EXPECT_EQ(x.lblTransf(0).caption, std::to_string(k));
            for (int i = 1; i <= 12; ++i) {
                EXPECT_EQ(x.lblTransf(i).backColor, i == k ? ColourSelected : ColourNormal) << "key " << i;
                EXPECT_EQ(x.FraTransf(i).visible, i == kSelection[k].frame) << "frame " << i;
            }
            // Indices 0 and 7..12 keep the name left by key 2 and the speed label's 999, and take
            // the timer interval from that label.
            const bool mode = k >= 1 && k <= 6;
            EXPECT_EQ(modeName.caption, mode ? kSelection[k].name : "Angoli");
            EXPECT_EQ(velo.caption, mode ? x.lblInterv(k).caption : "999");
            EXPECT_EQ(x.TmrGoB.interval(), mode ? 300 + 10 * k : 999);
            EXPECT_EQ(x.TmrGoB.enabled(), running && on);
        }
}

TEST_F(TransformSelectionTest, TheFirstTickInTheNewModeComesOneFullIntervalAfterTheSelection) {
    SetRun(true, true);
    x.TmrGoB.setEnabled(true);
    scheduler.advanceBy(70);
    lblTransf_Click(w, 6);
    // Mode 6's interval is 200, counted from the click and not from the earlier schedule.
    EXPECT_EQ(x.TmrGoB.due(), scheduler.now() + 200);
    // The same key again does the whole selection again.
    scheduler.advanceBy(150);
    lblTransf_Click(w, 6);
    EXPECT_EQ(x.TmrGoB.due(), scheduler.now() + 200);
}

TEST_F(TransformSelectionTest, ASpeedSetByHandBelongsToItsModeAndComesBack) {
    // Mode 2 starts at 200; one tick of the minus timer takes it to 175.
    lblTransf_Click(w, 2);
    ASSERT_EQ(velo.caption, "200");
    lblMenoTmr_MouseDown(w, 2);
    TmrVeloMeno_Timer(w);
    lblMenoTmr_MouseUp(w, 2);
    ASSERT_EQ(velo.caption, "175");
    // Switching to mode 5 loads its own 80, while mode 2 keeps the 175 it was set to by hand.
    lblTransf_Click(w, 5);
    EXPECT_EQ(velo.caption, "80");
    lblTransf_Click(w, 2);
    EXPECT_EQ(velo.caption, "175");
    EXPECT_EQ(x.TmrGoB.interval(), 175);
    EXPECT_EQ(x.lblInterv(5).caption, "80");
}

TEST_F(TransformSelectionTest, ADamagedIndexOrIntervalLeavesTheSpeedAndTheTimer) {
    SetRun(true, true);
    lblTransf_Click(w, 4);
    scheduler.advanceBy(30);
    // The due time is saved to show that neither damaged case restarts the timer.
    const std::int64_t due = x.TmrGoB.due();

    // No key of that number: nothing changes at all.
    for (int k : {-1, 13, 32767}) {
        const auto before = Everything(w);
        lblTransf_Click(w, k);
        EXPECT_TRUE(ChangedElements(before, w).empty()) << k;
    }
    EXPECT_EQ(x.TmrGoB.due(), due);

    // A stored speed that is no interval: the mode is chosen, speed and
    // timer stay.
    for (const char* speed : {"fast", "-5", "", "1e3"}) {
        // None of these parses as an interval, so the speed label and timer keep mode 4's 100.
        SCOPED_TRACE(speed);
        x.lblInterv(6).caption = speed;
        lblTransf_Click(w, 6);
        EXPECT_EQ(x.lblTransf(0).caption, "6");
        EXPECT_EQ(modeName.caption, "Scambia");
        EXPECT_TRUE(x.FraTransf(2).visible);
        EXPECT_EQ(velo.caption, "100");
        EXPECT_EQ(x.TmrGoB.interval(), 100);
        EXPECT_TRUE(x.TmrGoB.enabled());
        EXPECT_EQ(x.TmrGoB.due(), due);
    }
}

// One tick runs the step of the mode in lblTransf(0), compared exactly.
TEST_F(TransformSelectionTest, TheTickRunsTheStepsOfTheModeNamedExactly) {
    // The register text to put in lblTransf(0), and the steps that one tick with that text should
    // run.
    struct Dispatch {
        const char* number;
        void (*steps)(MainWindow&);
    };
    // Mode 4 drops the painted successors before stepping, and any text other than exactly
    // "1".."6" runs nothing.
    const Dispatch cases[] = {
        {"1", [](MainWindow& m) { CreaDisegno(m); }},
        {"2", [](MainWindow& m) { AngoliStep(m); }},
        {"3", [](MainWindow& m) { LineareStep(m); }},
        {"4", [](MainWindow& m) { DropPaintedSuccessors(m); TracciaStep(m); }},
        {"5", [](MainWindow& m) { AggregaStep(m); }},
        {"6", [](MainWindow& m) { ScambiaStep(m); }},
        {"0", [](MainWindow&) {}},  {"7", [](MainWindow&) {}},  {"12", [](MainWindow&) {}},
        {"02", [](MainWindow&) {}}, {" 2", [](MainWindow&) {}}, {"", [](MainWindow&) {}},
    };
    for (const Dispatch& c : cases) {
        SCOPED_TRACE(std::string("'") + c.number + "'");
        // Each window gets its own platform and scheduler, with the clock at 0:00 and the same 40
        // random values, so any difference comes from the steps.
        FakePlatform p1, p2;
        Scheduler s1, s2;
        MainWindow ticked(p1, s1), called(p2, s2);
        for (FakePlatform* p : {&p1, &p2}) {
            p->time.minute = p->time.second = 0;
            // Value i is (i*37 % 100)/100: for example, i = 1 gives 0.37.
            for (int i = 0; i < 40; ++i) p->randoms.push_back(static_cast<float>((i * 37) % 100) / 100.0f);
        }
        ticked.transform.lblTransf(0).caption = called.transform.lblTransf(0).caption = c.number;
        for (int g = 1; g <= 321; g += 4)
            for (MainWindow* m : {&ticked, &called}) {
                // Group g is painted in value (g/4) % 7: g = 1 gives 0, g = 5 gives 1, and g = 29
                // gives 0 again.
                const Element& v = m->board.lblValore((g / 4) % 7);
                for (int k = g; k <= g + 3; ++k) PaintCell(*m, k, v.backColor, v.foreColor, v.caption);
            }
        TmrGoB_Timer(ticked);
        c.steps(called);
        // The whole window state and the number of random draws must match.
        EXPECT_TRUE(Differing(Everything(ticked), Everything(called)).empty());
        EXPECT_EQ(p1.randomDraws, p2.randomDraws);
    }
}

}  // namespace
}  // namespace lumidaro::test
