/*
 * Builds the Break panel and its hidden state, then binds every key and timer of the Break feature
 * to its handler. The 27 panel elements take their design caption, colour and visibility from
 * kModes, and their position from the selector grid or kModePlaces. CreateBreaksElements creates
 * the arrays and then calls CreateBreakKeys, which creates the buttons and the speed row and binds
 * the handlers for all of them. Each handler lambda holds a reference to the window, so the window
 * must outlive its elements and timers.
 */
#include "breaks/breaks.h"

#include "app/main_window.h"
#include "breaks/auto_break.h"
#include "breaks/break_engine.h"
#include "breaks/break_keys.h"
#include "breaks/break_panel.h"

#include <utility>

namespace lumidaro {

namespace {

// One entry per lblBreakMode element, in index order: its first caption, back colour and whether
// it is shown.
struct ModeDesign {
    const char* caption;
    Colour colour;
    bool shown;
};

// The panel's design state, element by element.
const ModeDesign kModes[27] = {
    {"11", ColourNormal, false},       {"1", ColourSelected, true},   {"2", ColourSelected, true},
    {"3", ColourSelected, true},       {"4", ColourSelected, true},   {"5", ColourSelected, true},
    {"6", ColourSelected, true},       {"7", ColourSelected, true},   {"8", ColourSelected, true},
    {"9", ColourSelected, true},       {"10", ColourSelected, true},  {"11", ColourSelected, true},
    {"12", ColourNormal, true},        {"All", ColourNormal, true},   {"Alt", ColourNormal, true},
    {"I", ColourNormal, false},        {"0", ColourNormal, true},     {"1", ColourNormal, false},
    {"R", ColourNormal, true},         {"D", ColourSelected, true},   {"Immediato", ColourNormal, true},
    {"R", ColourNormal, false},        {"-", ColourButtonFace, true}, {"+", ColourButtonFace, true},
    {"Rnd", ColourNormal, true},       {"1", 0xFFFFC0, false},        {"M", ColourSelected, false},
};

// Position and width for one panel element; the height is always 255.
struct Place {
    int index;
    float left, top, width;
    const char* toolTip;
};

// Elements 1..12 take their place from the selector grid; these entries place nine of the other
// elements and set their tooltips.
const Place kModePlaces[] = {
    {20, 105, 6550, 1935, ""},  {22, 105, 7620, 255, ""},
    {16, 315, 7650, 705, "Tempo di Ripresa Timer"},
    {23, 990, 7620, 255, ""},   {18, 1335, 7620, 360, "Colori di transizione"},
    {19, 1785, 7620, 360, "Crea Disegno"},
    {13, 1335, 7980, 375, ""},  {14, 1785, 7980, 360, ""},
    {24, 1335, 8340, 360, ""},
};

// A 255 x 255 bold "-" or "+" key on the button face colour, which the held-key handlers switch to
// ColourPressed and back.
void StepKey(Element& e, const char* caption, float left, float top) {
    StyleKey(e, caption, ColourButtonFace);
    e.place(left, top, 255, 255);
    e.fontBold = true;
}

// A display between its "-" and "+" keys: centred text, no border.
void StepDisplay(Element& e, const char* caption, float left, float top, float width) {
    StyleKey(e, caption, ColourNormal);
    e.borderStyle = 0;
    e.transparent = true;
    e.place(left, top, width, 255);
}

// The "Break" button, the hidden "stop Tmr" and the Break speed row.
void CreateBreakKeys(MainWindow& w, Element& left) {
    Breaks& b = w.breaks;
    ElementTree& t = w.tree;

    b.Command7 = &t.add(Kind::Button, "Command7", left);
    b.Command7->caption = "Break";
    b.Command7->place(1320, 8715, 825, 255);
    b.Command7->onClick = [&w](const MouseArgs&) { Command7_Click(w); };
    b.Command8 = &t.add(Kind::Button, "Command8", left);
    b.Command8->caption = "stop Tmr";
    b.Command8->place(6720, 8715, 825, 255);
    b.Command8->visible = false;
    b.Command8->onClick = [&w](const MouseArgs&) { Command8_Click(w); };

    t.addArray(b.lblTmrBreak, Kind::Label, "lblTmrBreak", 0, 2, left);
    StepDisplay(b.lblTmrBreak(0), "100", 375, 8000, 615);
    b.lblTmrBreak(0).toolTip = "Velocità di transizione";
    StepKey(b.lblTmrBreak(1), "-", 105, 7980);
    StepKey(b.lblTmrBreak(2), "+", 990, 7980);
    // All three speed elements get handlers; lblTmrBreak_MouseDown and lblTmrBreak_MouseUp ignore
    // the display (0).
    for (int i = 0; i <= 2; ++i) {
        b.lblTmrBreak(i).onMouseDown = [&w, i](const MouseArgs&) { lblTmrBreak_MouseDown(w, i); };
        b.lblTmrBreak(i).onMouseUp = [&w, i](const MouseArgs&) { lblTmrBreak_MouseUp(w, i); };
    }
    // lblBrk must already exist here, which is why CreateBreaksElements creates it before calling
    // this function; the handlers act only on 1..3.
    for (int i = 0; i <= 5; ++i) {
        b.lblBrk(i).onMouseDown = [&w, i](const MouseArgs&) { lblBrk_MouseDown(w, i); };
        b.lblBrk(i).onMouseUp = [&w, i](const MouseArgs&) { lblBrk_MouseUp(w, i); };
    }
    // Each of the 27 elements gets all four handlers, and each handler decides by index what to
    // do.
    for (int i = 0; i <= 26; ++i) {
        Element& e = b.lblBreakMode(i);
        e.onClick = [&w, i](const MouseArgs&) { lblBreakMode_Click(w, i); };
        e.onMouseDown = [&w, i](const MouseArgs&) { lblBreakMode_MouseDown(w, i); };
        e.onMouseUp = [&w, i](const MouseArgs&) { lblBreakMode_MouseUp(w, i); };
        e.onMouseMove = [&w, i](const MouseArgs&) { lblBreakMode_MouseMove(w, i); };
    }

    // TmrBreak steps a running Break and TmrAspetta ends its pause; the other two repeat a held
    // key.
    b.TmrBreak.onTick = [&w] { TmrBreak_Timer(w); };
    b.TmrAspetta.onTick = [&w] { TmrAspetta_Timer(w); };
    b.TmrVeloBreak.onTick = [&w] { TmrVeloBreak_Timer(w); };
    b.TmrScorriBrk.onTick = [&w] { TmrScorriBrk_Timer(w); };
}

}  // namespace

void CreateBreaksElements(MainWindow& w) {
    Breaks& b = w.breaks;
    ElementTree& t = w.tree;
    Element& left = w.app.FraPannello(0);

    t.addArray(b.lblBreakMode, Kind::Label, "lblBreakMode", 0, 26, left);
    // Selector i takes column (i - 1) % 6 and row i <= 6: selector 8 gives column 1, left 465, and
    // the lower row, top 7245.
    const float selectorLefts[6] = {105, 465, 825, 1185, 1545, 1905};
    for (int i = 0; i <= 26; ++i) {
        Element& e = b.lblBreakMode(i);
        StyleKey(e, kModes[i].caption, kModes[i].colour);
        e.visible = kModes[i].shown;
        e.width = e.height = 255;
        if (i >= 1 && i <= 12) {
            e.left = selectorLefts[(i - 1) % 6];
            e.top = i <= 6 ? 6900 : 7245;
        }
    }
    // This runs after the size loop, so these widths replace the 255 set there.
    for (const Place& p : kModePlaces) {
        Element& e = b.lblBreakMode(p.index);
        e.place(p.left, p.top, p.width, 255);
        e.toolTip = p.toolTip;
    }
    // The pause display (16) and the text line (20) are drawn as plain text, not as keys.
    for (int i : {16, 20}) {
        b.lblBreakMode(i).borderStyle = 0;
        b.lblBreakMode(i).transparent = true;
    }
    b.lblBreakMode(20).foreColor = 0x000080;
    for (int i : {22, 23}) {
        b.lblBreakMode(i).fontName = "MS Sans Serif";
        b.lblBreakMode(i).fontSize = 9.75f;
        b.lblBreakMode(i).fontBold = true;
    }

    b.lblSpiaBreak = &t.add(Kind::Label, "lblSpiaBreak", t.window());
    b.lblSpiaBreak->backColor = ColourNormal;
    b.lblSpiaBreak->width = b.lblSpiaBreak->height = 225;
    b.lblSpiaBreak->visible = false;

    // (4) starts at "1" and is hidden; TmrScorriBrk_Timer reads it and steps only on "1" or "2".
    t.addArray(b.lblBrk, Kind::Label, "lblBrk", 0, 5, left);
    StepDisplay(b.lblBrk(0), "3000", 315, 8370, 720);
    StepKey(b.lblBrk(1), "-", 105, 8340);
    StepKey(b.lblBrk(2), "+", 990, 8340);
    StyleKey(b.lblBrk(3), "2", ColourNormal);
    b.lblBrk(3).place(1785, 8340, 360, 255);
    b.lblBrk(4).caption = "1";
    b.lblBrk(4).visible = false;
    b.lblBrk(5).visible = false;

    // This must follow the creation of lblBreakMode and lblBrk, whose handlers it binds.
    CreateBreakKeys(w, left);

    // Sixteen hidden candidate intervals, each "0" until the automatic Break fills them.
    t.addArray(b.lblIntBrk, Kind::Label, "lblIntBrk", 0, 15, t.window());
    for (int k = 0; k <= 15; ++k) {
        b.lblIntBrk(k).caption = "0";
        b.lblIntBrk(k).visible = false;
    }

    // Each new label is stored through its pointer in Breaks; lblTrans starts at "3", the plain
    // colour mode.
    const std::pair<Element**, const char*> state[] = {
        {&b.lblTrans, "lblTrans"}, {&b.lblColSCelto, "lblColSCelto"}, {&b.lblBreak, "lblBreak"}};
    const char* stateCaptions[] = {"3", "4", "22"};
    for (int k = 0; k < 3; ++k) {
        Element& e = t.add(Kind::Label, state[k].second, *w.app.FraLum2);
        e.caption = stateCaptions[k];
        *state[k].first = &e;
    }
    CreateColourSetB(w);

    // TmrBrk drives the automatic Break; StepBase sets its interval from lblBrk(0).
    b.TmrBrk.onTick = [&w] { TmrBrk_Timer(w); };
}

}  // namespace lumidaro
