// Timer C, the frame clock, and the options of its block: the two direction
// keys, the random-colour switch, the odds of a random entry with its held
// "<"/">" keys, and the number of colour values a random entry draws from.
#include "app/main_window.h"
#include "board/board.h"
#include "colour/colour.h"
#include "colour/colour_parts.h"
#include "colour/counts.h"

namespace lumidaro {

namespace {

// The odds N of a random entry, "1".."36", and the colour count K, "2".."7".
constexpr int kOddsLo = 1, kOddsHi = 36, kOddsDesign = 2;
// The design values equal the keys' starting captions, 2 and 7, so a damaged caption behaves like
// a fresh key.
constexpr int kColoursLo = 2, kColoursHi = 7, kColoursDesign = 7;

// A label that never shows; its caption or colour is state for the frame code.
Element& Hidden(ElementTree& t, const char* name, Element& parent, const char* caption) {
    Element& e = t.add(Kind::Label, name, parent);
    e.caption = caption;
    e.visible = false;
    return e;
}

// Shows one of the shared lblScritteVarie labels as a row letter of the left panel, reparenting it
// only when it sits elsewhere.
void PlaceRowLabel(MainWindow& w, int index, const char* caption, float left, float top) {
    Element& e = w.app.lblScritteVarie(index);
    if (e.parent != &w.app.FraPannello(0)) w.tree.reparent(e, w.app.FraPannello(0));
    e.place(left, top, 255, 255);
    e.caption = caption;
    e.foreColor = 0x000000;
    e.alignment = Align::Centre;
    e.visible = true;
}

}  // namespace

void CreateFrameElements(MainWindow& w) {
    ColourEngine& c = w.colour;
    ElementTree& t = w.tree;
    Element& left = w.app.FraPannello(0);

    PlaceRowLabel(w, 4, "E", 1230, 5130);
    PlaceRowLabel(w, 0, "C", 1215, 5490);

    c.lblRandomC = &t.add(Kind::Label, "lblRandomC", left);
    PlaceKey(*c.lblRandomC, "Random", 350, 5115, 810, 255);
    // Random frame colours start on.
    c.lblRandomC->backColor = ColourSelected;
    c.lblRandomC->onClick = [&w](const MouseArgs&) { lblRandomC_Click(w); };

    // Index 1, the cross key, sits in the lower row and index 2, the ring key, in the upper; both
    // start at Out.
    t.addArray(c.lblCorniceOpzio, Kind::Label, "lblCorniceOpzio", 1, 2, left);
    c.lblCorniceOpzio(1).place(1520, 5460, 450, 255);
    c.lblCorniceOpzio(2).place(1520, 5115, 450, 255);
    for (int k = 1; k <= 2; ++k) {
        StyleKey(c.lblCorniceOpzio(k), "Out", ColourSelected);
        c.lblCorniceOpzio(k).onMouseDown = [&w, k](const MouseArgs&) { lblCorniceOpzio_MouseDown(w, k); };
    }

    t.addArray(c.lblRndC, Kind::Label, "lblRndC", 0, 2, left);
    Element& odds = c.lblRndC(0);
    StyleKey(odds, "2", ColourButtonFace);
    odds.borderStyle = 0;
    odds.transparent = true;
    odds.place(505, 5480, 465, 255);
    PlaceKey(c.lblRndC(1), "<", 350, 5460, 255, 255);
    PlaceKey(c.lblRndC(2), ">", 885, 5460, 255, 255);
    // Keys 1 and 2 look like buttons; all three share the handlers, and a press on the number
    // itself steps the odds down.
    for (int k = 0; k <= 2; ++k) {
        Element& e = c.lblRndC(k);
        if (k > 0) {
            e.backColor = ColourButtonFace;
            e.fontBold = true;
        }
        e.onMouseDown = [&w, k](const MouseArgs&) { lblRndC_MouseDown(w, k); };
        e.onMouseUp = [&w, k](const MouseArgs&) { lblRndC_MouseUp(w, k); };
    }

    c.lblColCornice = &t.add(Kind::Label, "lblColCornice", left);
    PlaceKey(*c.lblColCornice, "7", 1890, 5835, 255, 255);
    c.lblColCornice->toolTip = "Colori Random Cornice";
    c.lblColCornice->onMouseDown = [&w](const MouseArgs&) { lblColCornice_MouseDown(w); };
    c.lblColCornice->onMouseUp = [&w](const MouseArgs&) { lblColCornice_MouseUp(w); };

    c.lblSyn = &Hidden(t, "lblSyn", left, "Sy");
    c.lblIndFRnd = &Hidden(t, "lblIndFRnd", left, "1");
    c.lblNumCas = &Hidden(t, "lblNumCas", left, "1");
    c.lblScegliColTmr = &Hidden(t, "lblScegliColTmr", left, "0");

    // The intervals come from ColourEngine's constructor; only the handlers are attached here.
    c.TmrGoC.onTick = [&w] { TmrGoC_Timer(w); };
    c.TmrFrqRnd.onTick = [&w] { TmrFrqRnd_Timer(w); };
}

// Each frame steps only when its key is not Off, with the sync flag choosing the synchronised
// cross step; the hidden model resyncs on every tick, even with both frames off.
void TmrGoC_Timer(MainWindow& w) {
    ColourEngine& c = w.colour;
    if (c.lblCorniceOpzio(1).caption != "Off") {
        if (c.lblSyn->backColor == ColourSelected)
            RotateCrossFrameSync(w);
        else
            RotateCrossFrame(w);
    }
    if (c.lblCorniceOpzio(2).caption != "Off") RotateBorderFrame(w);
    ResyncHiddenGrid(w);
}

// Cycles Off, Out, In, Off, with Off shown in the normal colour; a caption outside the three stays
// as it is.
void lblCorniceOpzio_MouseDown(MainWindow& w, int index) {
    ColourEngine& c = w.colour;
    if (index != 1 && index != 2) return;
    Element& key = c.lblCorniceOpzio(index);
    const std::string direction = key.caption;
    if (direction == "Off") {
        StyleKey(key, "Out", ColourSelected);
    } else if (direction == "Out") {
        StyleKey(key, "In", ColourSelected);
    } else if (direction == "In") {
        StyleKey(key, "Off", ColourNormal);
    }
    // With sync on, the other key copies the new state, so both frames change direction together.
    if (c.lblSyn->backColor == ColourSelected) {
        Element& other = c.lblCorniceOpzio(index == 1 ? 2 : 1);
        other.caption = key.caption;
        other.backColor = key.backColor;
    }
}

void lblRandomC_Click(MainWindow& w) {
    Element& e = *w.colour.lblRandomC;
    // Only ColourNormal turns it on; any other colour turns it off.
    e.backColor = e.backColor == ColourNormal ? ColourSelected : ColourNormal;
}

namespace {

// One step of the odds: up for ">", down for "<" and for the number itself.
void StepOdds(MainWindow& w, int key) { StepCount(w.colour.lblRndC(0), kOddsLo, kOddsHi, key == 2); }

}  // namespace

// The first step comes with the press; TmrFrqRnd repeats it every 100 ms until release, reading
// the held key from lblIndFRnd.
void lblRndC_MouseDown(MainWindow& w, int index) {
    ColourEngine& c = w.colour;
    // An index lblRndC lacks is ignored.
    if (!c.lblRndC.contains(index)) return;
    c.lblIndFRnd->caption = std::to_string(index);
    c.lblRndC(index).backColor = ColourPressed;
    StepOdds(w, index);
    c.TmrFrqRnd.setEnabled(true);
}

void TmrFrqRnd_Timer(MainWindow& w) {
    int held = 0;
    // A damaged lblIndFRnd leaves held at 0, which steps down like "<".
    CaptionNumber(*w.colour.lblIndFRnd, 0, 2, held);
    StepOdds(w, held);
}

void lblRndC_MouseUp(MainWindow& w, int index) {
    ColourEngine& c = w.colour;
    if (!c.lblRndC.contains(index)) return;
    // Releasing any of the three stops the repeats.
    c.TmrFrqRnd.setEnabled(false);
    c.lblRndC(index).backColor = ColourButtonFace;
}

void lblColCornice_MouseDown(MainWindow& w) { w.colour.lblColCornice->backColor = ColourPressed; }

// Unlike the odds, the colour count steps once per click, on release, wrapping from 7 back to 2.
void lblColCornice_MouseUp(MainWindow& w) {
    Element& e = *w.colour.lblColCornice;
    e.backColor = ColourNormal;
    StepCount(e, kColoursLo, kColoursHi, true);
}

void PickFrameColourChance(MainWindow& w) {
    ColourEngine& c = w.colour;
    const int n = CountIn(c.lblRndC(0), kOddsLo, kOddsHi, kOddsDesign);
    // Stores a draw 1..N in lblNumCas: N = 1 always gives 1, and the design N = 2 gives 1 or 2.
    c.lblNumCas->caption = std::to_string(RandomPick(w, n));
}

void PickFrameColour(MainWindow& w) {
    ColourEngine& c = w.colour;
    // k runs 1..K and value k - 1 is copied, so K = 3 draws from values 0, 1 and 2.
    const int k = RandomPick(w, CountIn(*c.lblColCornice, kColoursLo, kColoursHi, kColoursDesign));
    // Number, colour and number colour go into lblScegliColTmr together.
    CopyTriple(*c.lblScegliColTmr, w.board.lblValore(k - 1));
}

}  // namespace lumidaro
