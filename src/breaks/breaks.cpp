#include "breaks/breaks.h"

#include "app/main_window.h"
#include "breaks/auto_break.h"

#include <utility>

namespace lumidaro {

namespace {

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

struct Place {
    int index;
    float left, top, width;
    const char* toolTip;
};

const Place kModePlaces[] = {
    {20, 105, 6550, 1935, ""},  {22, 105, 7620, 255, ""},
    {16, 315, 7650, 705, "Tempo di Ripresa Timer"},
    {23, 990, 7620, 255, ""},   {18, 1335, 7620, 360, "Colori di transizione"},
    {19, 1785, 7620, 360, "Crea Disegno"},
    {13, 1335, 7980, 375, ""},  {14, 1785, 7980, 360, ""},
    {24, 1335, 8340, 360, ""},
};

void StepKey(Element& e, const char* caption, float left) {
    StyleKey(e, caption, ColourButtonFace);
    e.place(left, 8340, 255, 255);
    e.fontBold = true;
}

}  // namespace

void CreateBreaksElements(MainWindow& w) {
    Breaks& b = w.breaks;
    ElementTree& t = w.tree;
    Element& left = w.app.FraPannello(0);

    t.addArray(b.lblBreakMode, Kind::Label, "lblBreakMode", 0, 26, left);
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
    for (const Place& p : kModePlaces) {
        Element& e = b.lblBreakMode(p.index);
        e.place(p.left, p.top, p.width, 255);
        e.toolTip = p.toolTip;
    }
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

    t.addArray(b.lblBrk, Kind::Label, "lblBrk", 0, 5, left);
    StyleKey(b.lblBrk(0), "3000", ColourNormal);
    b.lblBrk(0).borderStyle = 0;
    b.lblBrk(0).transparent = true;
    b.lblBrk(0).place(315, 8370, 720, 255);
    StepKey(b.lblBrk(1), "-", 105);
    StepKey(b.lblBrk(2), "+", 990);
    StyleKey(b.lblBrk(3), "2", ColourNormal);
    b.lblBrk(3).place(1785, 8340, 360, 255);
    b.lblBrk(4).caption = "1";
    b.lblBrk(4).visible = false;
    b.lblBrk(5).visible = false;

    t.addArray(b.lblIntBrk, Kind::Label, "lblIntBrk", 0, 15, t.window());
    for (int k = 0; k <= 15; ++k) {
        b.lblIntBrk(k).caption = "0";
        b.lblIntBrk(k).visible = false;
    }

    const std::pair<Element**, const char*> state[] = {
        {&b.lblTrans, "lblTrans"}, {&b.lblColSCelto, "lblColSCelto"}, {&b.lblBreak, "lblBreak"}};
    const char* stateCaptions[] = {"3", "4", "22"};
    for (int k = 0; k < 3; ++k) {
        Element& e = t.add(Kind::Label, state[k].second, *w.app.FraLum2);
        e.caption = stateCaptions[k];
        *state[k].first = &e;
    }
    CreateColourSetB(w);

    b.TmrBrk.onTick = [&w] { TmrBrk_Timer(w); };
}

}  // namespace lumidaro
