// Timer A: its elements, the choice of pattern and direction, the mode code
// and the tick that runs one step of the chosen pattern.
#include <climits>
#include <string>

#include "app/main_window.h"
#include "shift/shift.h"

namespace lumidaro {

namespace {

// Back colour of both mode labels lblMode(1) and lblMode(2).
constexpr Colour kPanelColour = 0xD7F7FD;

// Ties a mode code to its display name, the pattern whose interval it uses and the step run on
// each tick; the code is 100 for In or 200 for Out plus the pattern, e.g. "207" is 200 + 7, Campo
// Diagonale A Out.
struct ShiftMode {
    const char* code;
    const char* name;
    int pattern;  // 1..12, the index of its interval in lblIntervalA
    void (*step)(MainWindow&);
};

// Each pattern 1..12 appears twice, once as In and once as Out.
const ShiftMode kModes[24] = {
    {"101", "Campo Orizzontale In", 1, ShiftCampoOrizzontaleIn},
    {"201", "Campo Orizzontale Out", 1, ShiftCampoOrizzontaleOut},
    {"102", "Strisce Orizzontali In", 2, ShiftStrisceOrizzontaliIn},
    {"202", "Strisce Orizzontali Out", 2, ShiftStrisceOrizzontaliOut},
    {"103", "Strisce H a 3 In", 3, ShiftStrisceHa3In},
    {"203", "Strisce H a 3 Out", 3, ShiftStrisceHa3Out},
    {"104", "Campo Verticale In", 4, ShiftCampoVerticaleIn},
    {"204", "Campo Verticale Out", 4, ShiftCampoVerticaleOut},
    {"105", "Strisce Verticali In", 5, ShiftStrisceVerticaliIn},
    {"205", "Strisce Verticali Out", 5, ShiftStrisceVerticaliOut},
    {"106", "Strisce V a 3 In", 6, ShiftStrisceVa3In},
    {"206", "Strisce V a 3 Out", 6, ShiftStrisceVa3Out},
    {"107", "Campo Diagonale A In", 7, ShiftCampoDiagonaleAIn},
    {"207", "Campo Diagonale A Out", 7, ShiftCampoDiagonaleAOut},
    {"108", "Campo Diagonale B In", 8, ShiftCampoDiagonaleBIn},
    {"208", "Campo Diagonale B Out", 8, ShiftCampoDiagonaleBOut},
    {"109", "Zig-Zag Orizzontale In", 9, ShiftZigZagOrizzontaleIn},
    {"209", "Zig-Zag Orizzontale Out", 9, ShiftZigZagOrizzontaleOut},
    {"110", "Zig-Zag Verticale In", 10, ShiftZigZagVerticaleIn},
    {"210", "Zig-Zag Verticale Out", 10, ShiftZigZagVerticaleOut},
    {"111", "Zig-Zag H a 3 In", 11, ShiftZigZagHa3In},
    {"211", "Zig-Zag H a 3 Out", 11, ShiftZigZagHa3Out},
    {"112", "Zig-Zag V a 3 In", 12, ShiftZigZagVa3In},
    {"212", "Zig-Zag V a 3 Out", 12, ShiftZigZagVa3Out},
};

// The mode whose code the text is, exactly; null for any other text.
const ShiftMode* ModeOf(const std::string& code) {
    // The comparison is exact text, so "0101" or " 101" match no mode.
    for (const ShiftMode& m : kModes)
        if (code == m.code) return &m;
    return nullptr;
}

// Unlike the parented StateLabel of the transform modes, this one puts the hidden label straight
// under the window.
Element& StateLabel(ElementTree& t, const char* name, const char* caption) {
    Element& e = t.add(Kind::Label, name, t.window());
    e.visible = false;
    e.caption = caption;
    return e;
}

}  // namespace

void CreateShiftElements(MainWindow& w) {
    Shift& s = w.shift;
    ElementTree& t = w.tree;
    Element& panel = w.app.FraPannello(0);

    // Entry 0 holds the selected pattern, initially "1" to match lblSposta(1); entries 1..12 hold
    // each pattern's interval, initially 100 * i, e.g. pattern 3 gets "300".
    t.addArray(s.lblIntervalA, Kind::Label, "lblIntervalA", 0, 12, t.window());
    for (int i = 0; i <= 12; ++i) {
        Element& e = s.lblIntervalA(i);
        e.visible = false;
        e.caption = i == 0 ? "1" : std::to_string(100 * i);
    }
    s.lblMemC = &t.add(Kind::Label, "lblMemC", *w.app.FraLum2);
    s.lblMemC->backColor = 0xFFFFFF;
    t.addArray(s.lblMemory, Kind::Label, "lblMemory", 0, 9, *w.app.Frame4);

    // The starting code "201" is lblCent "200" plus lblShift "1", which matches the "Out" key and
    // the caption "Campo Orizzontale Out" set below.
    s.lblSomma = &StateLabel(t, "lblSomma", "201");
    s.lblShift = &StateLabel(t, "lblShift", "1");
    s.lblCent = &StateLabel(t, "lblCent", "200");

    t.addArray(s.lblMode, Kind::Label, "lblMode", 1, 2, panel);
    // Index 0 of these arrays is unused, so lblMode(i) reads them at i directly.
    const float modeLefts[3] = {0, 120, 105};
    const float modeTops[3] = {0, 420, 2350};
    const char* modeNames[3] = {"", "Campo Orizzontale Out", "Crea Disegno"};
    for (int i = 1; i <= 2; ++i) {
        Element& e = s.lblMode(i);
        e.place(modeLefts[i], modeTops[i], 1935, 255);
        e.caption = modeNames[i];
        e.backColor = kPanelColour;
        e.foreColor = 0x000000;
        e.fontBold = true;
        e.alignment = Align::Centre;
    }

    // Key 0 is hidden; keys 1..12 sit on the panel in two rows of six; keys 13..24 go into
    // FraLum2. For example, key 8 gets row (8 - 1) / 6 = 1 and column 1, so left 403 and top 1155.
    t.addArray(s.lblSposta, Kind::Label, "lblSposta", 0, 24, panel);
    const float rowLefts[2][6] = {{105, 415, 710, 1005, 1300, 1595},
                                  {105, 403, 701, 999, 1297, 1595}};
    const float hiddenLefts[6] = {3885, 4215, 4560, 4890, 5235, 5565};
    for (int i = 0; i <= 24; ++i) {
        Element& e = s.lblSposta(i);
        e.onClick = [&w, i](const MouseArgs&) { lblSposta_Click(w, i); };
        if (i == 0) {
            e.visible = false;
            continue;
        }
        if (i <= 12) {
            PlaceKey(e, std::to_string(i), rowLefts[(i - 1) / 6][(i - 1) % 6], i <= 6 ? 825 : 1155, 255, 255);
        } else {
            t.reparent(e, *w.app.FraLum2);
            // For example, key 20 gets hiddenLefts[(20 - 13) % 6] = 4215 and top 7395.
            PlaceKey(e, std::to_string(i), hiddenLefts[(i - 13) % 6], i <= 18 ? 7035 : 7395, 255, 255);
        }
    }
    s.lblSposta(1).backColor = ColourSelected;

    s.lblOraria = &t.add(Kind::Label, "lblOraria", panel);
    PlaceKey(*s.lblOraria, "Out", 1680, 1575, 480, 255);
    s.lblOraria->onMouseDown = [&w](const MouseArgs&) { lblOraria_MouseDown(w); };
    s.lblOraria->onMouseUp = [&w](const MouseArgs&) { lblOraria_MouseUp(w); };

    s.TmrGoA.onTick = [&w] { TmrGoA_Timer(w); };
}

// Selects a pattern key and rebuilds the code from it and the direction key; for example, key 5
// while the key reads "In" gives lblSomma "105".
void lblSposta_Click(MainWindow& w, int index) {
    Shift& s = w.shift;
    if (!s.lblSposta.contains(index)) return;
    for (int i = 1; i <= 24; ++i) s.lblSposta(i).backColor = ColourNormal;
    s.lblSposta(index).backColor = ColourSelected;
    const bool in = s.lblOraria->caption == "In";
    s.lblCent->caption = in ? "100" : "200";
    s.lblShift->caption = std::to_string(index);
    // Keys 13..24 give codes such as "113" that no mode has, so ShowShiftMode changes nothing and
    // the timer's ticks do nothing.
    s.lblSomma->caption = std::to_string(index + (in ? 100 : 200));
    // The speed keys store their interval in lblIntervalA(lblIntervalA(0)),
    // so it must keep naming one of the twelve patterns; the unreachable
    // buttons 0 and 13..24 leave it as it was.
    if (index >= 1 && index <= 12) s.lblIntervalA(0).caption = std::to_string(index);
    ShowShiftMode(w);
}

// Any caption other than "In" counts as Out and switches to In; the direction changes on the
// press, and the release only restores the colour.
void lblOraria_MouseDown(MainWindow& w) {
    Shift& s = w.shift;
    Element& key = *s.lblOraria;
    key.backColor = ColourPressed;
    if (key.caption != "In") {
        key.caption = "In";
        s.lblCent->caption = "100";
    } else {
        key.caption = "Out";
        s.lblCent->caption = "200";
    }
    // The sum of two 16-bit numbers; a caption that is no such number leaves
    // the code as it is.
    long long pattern = 0, hundreds = 0;
    if (parseIntInRange(s.lblShift->caption, SHRT_MIN, SHRT_MAX, pattern) &&
        parseIntInRange(s.lblCent->caption, SHRT_MIN, SHRT_MAX, hundreds) &&
        pattern + hundreds >= SHRT_MIN && pattern + hundreds <= SHRT_MAX)
        s.lblSomma->caption = std::to_string(pattern + hundreds);
    ShowShiftMode(w);
}

void lblOraria_MouseUp(MainWindow& w) { w.shift.lblOraria->backColor = ColourNormal; }

// The name is shown before the interval is checked, so a bad interval still updates lblMode(1).
void ShowShiftMode(MainWindow& w) {
    Shift& s = w.shift;
    const ShiftMode* mode = ModeOf(s.lblSomma->caption);
    if (!mode) return;
    s.lblMode(1).caption = mode->name;
    // An interval that is not a number (only a damaged file brings one)
    // leaves the speed display and the timer as they are.
    const std::string interval = s.lblIntervalA(mode->pattern).caption;
    int ms = 0;
    if (!IntervalFromCaption(interval, ms)) return;
    w.app.lblVelo(1).caption = interval;
    s.TmrGoA.setInterval(ms);
}

// Each tick looks the code up again, so a key change takes effect on the next tick without
// restarting the timer.
void TmrGoA_Timer(MainWindow& w) {
    if (const ShiftMode* mode = ModeOf(w.shift.lblSomma->caption)) mode->step(w);
}

// Reverses the sum of lblSposta_Click: "210" gives lblCent "200" and lblShift "10". Codes whose
// last two digits are not 1..12, such as "150", leave both unchanged. The direction key and the
// key colours are not touched.
void RebuildShiftRegisters(MainWindow& w) {
    Shift& s = w.shift;
    int code = 0;
    if (!CaptionNumber(*s.lblSomma, 101, 212, code) || code % 100 < 1 || code % 100 > 12) return;
    s.lblCent->caption = code < 200 ? "100" : "200";
    s.lblShift->caption = std::to_string(code % 100);
}

}  // namespace lumidaro
