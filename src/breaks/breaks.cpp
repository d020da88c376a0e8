#include "breaks/breaks.h"

#include "app/main_window.h"
#include "breaks/auto_break.h"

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

void Key(Element& e, const char* caption) {
    e.caption = caption;
    e.backColor = ColourButtonFace;
    e.foreColor = 0x000000;
    e.borderStyle = 1;
    e.fontBold = true;
    e.width = e.height = 255;
}

}  // namespace

void CreateBreaksElements(MainWindow& w) {
    Breaks& b = w.breaks;
    ElementTree& t = w.tree;
    Element& left = w.app.FraPannello(0);

    t.addArray(b.lblBreakMode, Kind::Label, "lblBreakMode", 0, 26, left);
    for (int i = 0; i <= 26; ++i) {
        Element& e = b.lblBreakMode(i);
        e.caption = kModes[i].caption;
        e.backColor = kModes[i].colour;
        e.foreColor = 0x000000;
        e.visible = kModes[i].shown;
        e.alignment = Align::Centre;
        e.borderStyle = 1;
        e.width = e.height = 255;
    }
    const float selectorLefts[6] = {105, 465, 825, 1185, 1545, 1905};
    for (int n = 1; n <= 12; ++n) {
        b.lblBreakMode(n).left = selectorLefts[(n - 1) % 6];
        b.lblBreakMode(n).top = n <= 6 ? 6900 : 7245;
    }
    for (const Place& p : kModePlaces) {
        Element& e = b.lblBreakMode(p.index);
        e.left = p.left;
        e.top = p.top;
        e.width = p.width;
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
    Element& base = b.lblBrk(0);
    base.caption = "3000";
    base.transparent = true;
    base.foreColor = 0x000000;
    base.alignment = Align::Centre;
    base.left = 315;
    base.top = 8370;
    base.width = 720;
    base.height = 255;
    Key(b.lblBrk(1), "-");
    Key(b.lblBrk(2), "+");
    b.lblBrk(1).left = 105;
    b.lblBrk(2).left = 990;
    b.lblBrk(1).top = b.lblBrk(2).top = 8340;
    Element& spread = b.lblBrk(3);
    spread.caption = "2";
    spread.backColor = ColourNormal;
    spread.foreColor = 0x000000;
    spread.borderStyle = 1;
    spread.left = 1785;
    spread.top = 8340;
    spread.width = 360;
    spread.height = 255;
    for (int i : {1, 2, 3}) b.lblBrk(i).alignment = Align::Centre;
    b.lblBrk(4).caption = "1";
    b.lblBrk(4).visible = false;
    b.lblBrk(5).visible = false;

    t.addArray(b.lblIntBrk, Kind::Label, "lblIntBrk", 0, 15, t.window());
    for (int k = 0; k <= 15; ++k) {
        b.lblIntBrk(k).caption = "0";
        b.lblIntBrk(k).visible = false;
    }

    b.TmrBrk.onTick = [&w] { TmrBrk_Timer(w); };
}

}  // namespace lumidaro
