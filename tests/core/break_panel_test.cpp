/*
 * Drives the Break panel's handlers through a BreakRig that supplies the window w, the mode(i)
 * elements and a scheduler whose advanceBy fires timers. The fixture turns selector colours into a
 * one-line string and wraps click, press and hover so each test reads as a sequence of user
 * actions. The tests cover selection counting, mode cycling, key colours between press and
 * release, the pause ladder and hover texts. Held-key repeat for speed, base interval and spread
 * is also tested by advancing the scheduler 75 ms per tick.
 */
#include <string>
#include <vector>

#include "break_rig.h"
#include "breaks/break_keys.h"
#include "breaks/break_panel.h"

namespace lumidaro::test {
namespace {

// Inheriting from BreakRig as well lets the tests reach w, mode() and scheduler directly.
class BreakPanelTest : public ::testing::Test, public BreakRig {
protected:
    // The selection as a string: one letter per selector and "All",
    // S selected, - not, A running; then the count.
    std::string selection() {
        std::string s;
        for (int i = 1; i <= 13; ++i) {
            // Any colour other than Selected or Normal, such as ColourBreakActive, is shown as
            // 'A'.
            const Colour c = mode(i).backColor;
            s += c == ColourSelected ? 'S' : c == ColourNormal ? '-' : 'A';
        }
        // mode(0)'s caption holds the selected count.
        return s + " " + mode(0).caption;
    }
    // Calls the handler directly rather than through the element's event.
    void click(int i) { lblBreakMode_Click(w, i); }
    // Down then up, because some keys act on the down and restore their colour on the up.
    void press(int i) {
        lblBreakMode_MouseDown(w, i);
        lblBreakMode_MouseUp(w, i);
    }
    std::string hover(int i) {
        // Seeds the text line with a marker so a move that writes nothing shows "(unchanged)".
        mode(20).caption = "(unchanged)";
        lblBreakMode_MouseMove(w, i);
        return mode(20).caption;
    }
};

TEST_F(BreakPanelTest, SelectingEffectsKeepsTheCountAndAtLeastOne) {
    EXPECT_EQ(selection(), "SSSSSSSSSSS-- 11");
    // Starts with 1 to 11 selected; selecting 12 raises the count to 12.
    click(12);
    EXPECT_EQ(selection(), "SSSSSSSSSSSS- 12");
    // Turning on "All" (13) lights every selector, yet the count stays 12, since 13 is not
    // counted.
    click(13);
    EXPECT_EQ(selection(), "SSSSSSSSSSSSS 12");
    click(4);
    EXPECT_EQ(selection(), "SSS-SSSSSSSS- 11");
    click(4);
    // Deselecting any selector clears "All", and reselecting it does not light "All" again.
    EXPECT_EQ(selection(), "SSSSSSSSSSSS- 12");  // "All" stays off
    click(13);
    EXPECT_EQ(selection(), "SSSSSSSSSSSSS 12");
    click(13);
    // Turning "All" off leaves only 12 selected, with a count of 1.
    EXPECT_EQ(selection(), "-----------S- 1");
    click(12);
    EXPECT_EQ(selection(), "-----------S- 1");  // the last one stays
    click(3);
    mode(3).backColor = ColourBreakActive;
    // The second click sees the running colour as selected and clears selector 3, leaving 12
    // alone.
    click(3);  // a running selector counts as selected
    EXPECT_EQ(selection(), "-----------S- 1");
    click(12);
    click(13);
    click(13);
    EXPECT_EQ(selection(), "-----------S- 1");  // "All" off selects "Immediato" alone
}

TEST_F(BreakPanelTest, ModesCycleOnTheClickAndTheOrderTogglesOnThePress) {
    std::string directions, colours, orders;
    for (int k = 0; k < 4; ++k) {
        // 14 and 18 cycle on the click; 24 toggles on the press.
        click(14);
        directions += mode(14).caption + " ";
        click(18);
        colours += mode(18).caption;
        press(24);
        orders += mode(24).caption + " ";
    }
    EXPECT_EQ(directions, "Out In O/I Alt ");
    EXPECT_EQ(colours, "UCNR");
    EXPECT_EQ(orders, "Seq Rnd Seq Rnd ");
    mode(14).caption = "?";
    mode(18).caption = "?";
    mode(24).caption = "?";
    click(14);
    click(18);
    press(24);
    // An unknown caption stays as it is on 14 and 18, but resets 24 to "Seq".
    EXPECT_EQ(mode(14).caption + mode(18).caption + mode(24).caption, "??Seq");

    EXPECT_EQ(mode(19).backColor, ColourSelected);
    click(19);
    EXPECT_EQ(mode(19).backColor, ColourNormal);
    click(19);
    EXPECT_EQ(mode(19).backColor, ColourSelected);
    click(21);
    EXPECT_EQ(mode(21).backColor, ColourSelected);
    // Selector 21 also mirrors its state onto lblSpiaBreak.
    EXPECT_EQ(w.breaks.lblSpiaBreak->backColor, ColourSelected);
    click(21);
    EXPECT_EQ(w.breaks.lblSpiaBreak->backColor, ColourNormal);
}

TEST_F(BreakPanelTest, KeysShowThePressUntilTheRelease) {
    const std::pair<int, Colour> keys[] = {
        {14, ColourNormal}, {18, ColourNormal}, {22, ColourButtonFace}, {23, ColourButtonFace}, {24, ColourNormal}};
    for (const auto& [i, resting] : keys) {
        lblBreakMode_MouseDown(w, i);
        EXPECT_EQ(mode(i).backColor, ColourPressed) << i;
        lblBreakMode_MouseUp(w, i);
        EXPECT_EQ(mode(i).backColor, resting) << i;
    }
    // Selectors take no pressed colour on the down.
    for (int i : {1, 13, 19}) {
        const Colour before = mode(i).backColor;
        lblBreakMode_MouseDown(w, i);
        EXPECT_EQ(mode(i).backColor, before) << i;
    }
}

TEST_F(BreakPanelTest, PauseStepsAlongItsLadderOnly) {
    std::vector<std::string> seen;
    mode(16).caption = "5000";
    press(23);
    EXPECT_EQ(mode(16).caption, "5000");
    // 5000 down in 250 steps reaches 0 after 20 presses; the 21st stays at 0.
    for (int k = 0; k < 21; ++k) {
        press(22);
        seen.push_back(mode(16).caption);
    }
    EXPECT_EQ(seen.front(), "4750");
    EXPECT_EQ(seen[19], "0");
    EXPECT_EQ(seen[20], "0");
    for (int k = 0; k < 20; ++k) press(23);
    EXPECT_EQ(mode(16).caption, "5000");
    // A caption off the ladder (not a multiple of 250, outside 0..5000, or not a number) is left
    // unchanged by both keys.
    for (const char* off : {"100", "5250", "-250", "abc"}) {
        mode(16).caption = off;
        press(22);
        press(23);
        EXPECT_EQ(mode(16).caption, off);
    }
}

TEST_F(BreakPanelTest, HoverTexts) {
    struct Case {
        const char* direction;
        int element;
        const char* text;
    };
    // A selector's text adds the direction from 14; 14 describes its own direction; elements 0,
    // 16, 22 and 26 give an empty line.
    const Case cases[] = {
        {"Alt", 1, "Orizzontale (Out or In)"}, {"O/I", 9, "Zig-Zag Orizz. (Out or In)"},
        {"Out", 4, "Diagonale B (Out)"},       {"Out", 5, "Cornici(Out)"},
        {"Out", 8, "Sant'Andrea(Out)"},        {"Out", 11, "Spirale(Out)"},
        {"In", 5, "Cornici (In)"},             {"In", 10, "Zig-Zag Vert. (In)"},
        {"In", 12, "Immediato"},               {"Out", 14, "Solo Break Out"},
        {"In", 14, "Solo Break In"},           {"O/I", 14, "Random Break O/I"},
        {"Alt", 14, "Alterna Break O/I"},      {"?", 14, "(unchanged)"},
        {"Alt", 13, "- Seleziona tutti i Break -"},
        {"Alt", 0, ""},  {"Alt", 16, ""}, {"Alt", 22, ""}, {"Alt", 26, ""},
    };
    for (const Case& c : cases) {
        mode(14).caption = c.direction;
        EXPECT_EQ(hover(c.element), c.text) << c.direction << " " << c.element;
    }
    mode(13).backColor = ColourSelected;
    EXPECT_EQ(hover(13), "- Tutti i Break selezionati -");
    // A locked element takes no hover; the text line keeps the running Break.
    mode(3).enabled = false;
    EXPECT_EQ(hover(3), "(unchanged)");
    // The window delivers the pointer's moves to the panel.
    w.breaks.lblBreakMode(12).onMouseMove(MouseArgs{});
    EXPECT_EQ(mode(20).caption, "Immediato");
}

class BreakKeysTest : public BreakPanelTest {};

TEST_F(BreakKeysTest, BreakSpeedStepsByTenAndRepeatsWhileHeld) {
    Element& display = w.breaks.lblTmrBreak(0);
    display.caption = "50";
    // Key 1 steps the speed down by 10 at once, then every 75 ms tick repeats until the floor of
    // 10: 50, 40, 30, 20, 10, 10.
    lblTmrBreak_MouseDown(w, 1);
    EXPECT_EQ(w.breaks.lblTmrBreak(1).backColor, ColourPressed);
    EXPECT_EQ(display.caption, "40");
    std::string seen;
    for (int k = 0; k < 4; ++k) {
        scheduler.advanceBy(75);
        seen += display.caption + " ";
    }
    EXPECT_EQ(seen, "30 20 10 10 ");
    lblTmrBreak_MouseUp(w, 1);
    EXPECT_EQ(w.breaks.lblTmrBreak(1).backColor, ColourButtonFace);
    // Releasing the key stops the repeat timer.
    EXPECT_FALSE(w.breaks.TmrVeloBreak.enabled());

    // At an end, or beyond it, a press makes no step and starts no repeat.
    const std::pair<const char*, int> ends[] = {{"10", 1}, {"5", 1}, {"1000", 2}, {"2000", 2}, {"x", 1}};
    for (const auto& [value, key] : ends) {
        display.caption = value;
        lblTmrBreak_MouseDown(w, key);
        EXPECT_EQ(display.caption, value);
        EXPECT_FALSE(w.breaks.TmrVeloBreak.enabled()) << value;
        lblTmrBreak_MouseUp(w, key);
    }
    const std::pair<const char*, const char*> steps[] = {{"15", "10"}, {"2000", "1990"}};
    // 15 − 10 clamps to 10; 2000 is at the top, yet still steps down to 1990.
    for (const auto& [from, to] : steps) {
        display.caption = from;
        lblTmrBreak_MouseDown(w, 0);  // the display is no key
        EXPECT_EQ(display.caption, from);
        lblTmrBreak_MouseDown(w, 1);
        EXPECT_EQ(display.caption, to);
        lblTmrBreak_MouseUp(w, 1);
    }
    display.caption = "995";
    lblTmrBreak_MouseDown(w, 2);
    // 995 + 10 clamps to 1000.
    EXPECT_EQ(display.caption, "1000");
}

TEST_F(BreakKeysTest, BaseIntervalFollowsItsLadderAndGoesToTheTimer) {
    struct Case {
        int from;
        int key;
        const char* once;
        const char* held;  // after one repeat tick
    };
    // Steps are 50 below 1000, 100 from 1000 upward, 500 up to 30000 and 1000 from it, bounded by
    // 100 and 50000; for example, 1000 goes down to 950 but up to 1100.
    const Case cases[] = {
        {950, 2, "1000", "1100"}, {1000, 1, "950", "900"},      {29500, 2, "30000", "31000"},
        {30000, 1, "29500", "29000"}, {49000, 2, "50000", "50000"}, {150, 1, "100", "100"},
        {100, 1, "100", "100"},   {50000, 2, "50000", "50000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.key == 1 ? " -" : " +"));
        // A fresh rig per case keeps captions and timers from carrying over.
        BreakRig t;
        Element& base = t.w.breaks.lblBrk(0);
        base.caption = std::to_string(c.from);
        lblBrk_MouseDown(t.w, c.key);
        EXPECT_EQ(base.caption, c.once);
        // TmrBrk takes the new value as its interval; when the value does not change, it keeps its
        // default of 3000.
        EXPECT_EQ(t.w.breaks.TmrBrk.interval(), std::stoi(c.once == std::to_string(c.from) ? "3000" : c.once));
        t.scheduler.advanceBy(75);
        EXPECT_EQ(base.caption, c.held);
        lblBrk_MouseUp(t.w, c.key);
        EXPECT_EQ(t.w.breaks.lblBrk(c.key).backColor, ColourButtonFace);
        EXPECT_FALSE(t.w.breaks.TmrScorriBrk.enabled());
    }
    // Step sizes are asked for directly, off the ladder; 60000 lies above the top, so there is no
    // step down.
    EXPECT_EQ(BaseStepUp(1234), 100);
    EXPECT_EQ(BaseStepDown(60000), 0);
}

TEST_F(BreakKeysTest, SpreadCountsRoundToZero) {
    // Key 3 adds one and wraps to 0 at 12 or above, or on a non-number.
    const std::pair<const char*, const char*> cases[] = {{"2", "3"}, {"11", "12"}, {"12", "0"}, {"15", "0"}, {"x", "0"}};
    for (const auto& [from, to] : cases) {
        w.breaks.lblBrk(3).caption = from;
        lblBrk_MouseDown(w, 3);
        EXPECT_EQ(w.breaks.lblBrk(3).backColor, ColourPressed);
        EXPECT_EQ(w.breaks.lblBrk(3).caption, to) << from;
        lblBrk_MouseUp(w, 3);
        EXPECT_EQ(w.breaks.lblBrk(3).backColor, ColourNormal);
    }
    // Pressing the display changes neither the base caption nor the timer, and starts no repeat.
    lblBrk_MouseDown(w, 0);  // the display is no key
    EXPECT_EQ(w.breaks.lblBrk(0).caption, "3000");
    EXPECT_EQ(w.breaks.TmrBrk.interval(), 3000);
    EXPECT_FALSE(w.breaks.TmrScorriBrk.enabled());
}

}  // namespace
}  // namespace lumidaro::test
