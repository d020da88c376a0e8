#include "sequencer/sequencer.h"

#include "app/main_window.h"

namespace lumidaro {

namespace {

constexpr Colour kWindowColour = 0x80000005;

struct SeqDesign {
    int index;
    float left, top, width;
    const char* caption;
    Colour colour;
    const char* toolTip;
};

const SeqDesign kSeqKeys[] = {
    {0, 735, 10080, 615, "2000", ColourNormal, ""},
    {1, 420, 10080, 255, "-", ColourButtonFace, ""},
    {2, 1365, 10080, 255, "+", ColourButtonFace, ""},
    {3, 105, 9690, 255, "A", ColourNormal, "Timer da programmare"},
    {4, 735, 9690, 255, "4", ColourNormal, "Step corrente, Avanza"},
    {5, 1890, 9690, 255, "4", kWindowColour, "Step totali"},
    {7, 1365, 9690, 465, "Mem", kWindowColour, "Memorizza e avanza"},
    {11, 1680, 10080, 465, "Pann", ColourNormal, "Mostra/nasconde il pannello"},
    {9, 450, 9480, 615, "X", kWindowColour, ""},
    {10, 1140, 9480, 360, "X", kWindowColour, ""},
    {13, 1575, 9480, 510, "X", kWindowColour, ""},
};

void Cell(Element& e, float left, float top, float width, const std::string& caption, Colour colour) {
    e.place(left, top, width, 255);
    StyleKey(e, caption, colour);
}

}  // namespace

void CreateSequencerElements(MainWindow& w) {
    Sequencer& s = w.sequencer;
    ElementTree& t = w.tree;
    Element& left = w.app.FraPannello(0);
    Element& table = w.app.FraPannello(2);

    t.addArray(s.lblSeq, Kind::Label, "lblSeq", 0, 13, left);
    for (int i = 0; i <= 13; ++i) s.lblSeq(i).visible = false;  // 6, 8, 12 have no role
    for (const SeqDesign& d : kSeqKeys) {
        Element& e = s.lblSeq(d.index);
        Cell(e, d.left, d.top, d.width, d.caption, d.colour);
        e.toolTip = d.toolTip;
        e.visible = true;
    }
    for (int i : {0, 4}) {
        s.lblSeq(i).borderStyle = 0;
        s.lblSeq(i).transparent = true;
    }
    for (int i : {1, 2}) {
        s.lblSeq(i).fontSize = 9.75f;
        s.lblSeq(i).fontBold = true;
    }
    for (int i : {9, 10, 13}) {
        t.reparent(s.lblSeq(i), table);
        s.lblSeq(i).fontBold = true;
    }

    t.addArray(s.lblNOrdine, Kind::Label, "lblNOrdine", 0, 25, table);
    t.addArray(s.lblTmrA, Kind::Label, "lblTmrA", 0, 24, table);
    t.addArray(s.lblTmrB, Kind::Label, "lblTmrB", 0, 24, table);
    t.addArray(s.lblTmrC, Kind::Label, "lblTmrC", 0, 24, table);
    for (int i = 1; i <= 24; ++i) {
        const float top = 480.0f + 360.0f * static_cast<float>(i - 1);
        const Colour inSequence = i <= 4 ? ColourInSequence : ColourNormal;
        Cell(s.lblNOrdine(i), 120, top, 255, std::to_string(i), ColourNormal);
        Cell(s.lblTmrA(i), 450, top, 615, i == 2 || i == 4 ? "OFF" : i == 3 ? "12-In" : "1-Out", inSequence);
        Cell(s.lblTmrB(i), i == 24 ? 1155 : 1140, top, 360, "1",
             i <= 4 ? ColourInSequence : i <= 12 ? ColourNormal : kWindowColour);
        Cell(s.lblTmrC(i), 1575, top, 510, "O - O", inSequence);
    }
    s.lblTmrA(0).caption = "24 Out";
    s.lblTmrB(0).caption = "- - -";
    s.lblTmrC(0).caption = "O - O";
    s.lblNOrdine(0).caption = "1";
    for (ElementArray* a : {&s.lblNOrdine, &s.lblTmrA, &s.lblTmrB, &s.lblTmrC}) (*a)(0).visible = false;
    Cell(s.lblNOrdine(25), 105, 9480, 255, "C", ColourNormal);
}

}  // namespace lumidaro
