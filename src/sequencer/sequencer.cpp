// The sequencer's elements at their design values, and their handlers: the
// state block in the left panel under "E - Timer Sequencer", and the step
// table FraPannello(2) with its headers, rows, column switches and clear keys.
#include "sequencer/sequencer.h"

#include "app/main_window.h"

namespace lumidaro {

namespace {

// One row of kSeqKeys: the lblSeq index it styles, its left, top and width, its caption, colour
// and tooltip; Cell gives every row the same height of 255.
struct SeqDesign {
    int index;
    float left, top, width;
    const char* caption;
    Colour colour;
    const char* toolTip;
};

// Indexes 6, 8 and 12 have no row here. The step count "4" matches the four in-sequence rows from
// CreateRows, and "A" matches the selected header of column A.
const SeqDesign kSeqKeys[] = {
    {0, 735, 10080, 615, "2000", ColourNormal, ""},
    {1, 420, 10080, 255, "-", ColourButtonFace, ""},
    {2, 1365, 10080, 255, "+", ColourButtonFace, ""},
    {3, 105, 9690, 255, "A", ColourNormal, "Timer da programmare"},
    {4, 735, 9690, 255, "4", ColourNormal, "Step corrente, Avanza"},
    {5, 1890, 9690, 255, "4", SysWindowBackground, "Step totali"},
    {7, 1365, 9690, 465, "Mem", SysWindowBackground, "Memorizza e avanza"},
    {11, 1680, 10080, 465, "Pann", ColourNormal, "Mostra/nasconde il pannello"},
    {9, 450, 9480, 615, "X", SysWindowBackground, ""},
    {10, 1140, 9480, 360, "X", SysWindowBackground, ""},
    {13, 1575, 9480, 510, "X", SysWindowBackground, ""},
};

void Cell(Element& e, float left, float top, float width, const std::string& caption, Colour colour) {
    e.place(left, top, width, 255);
    StyleKey(e, caption, colour);
}

void Bold(Element& e, float size) {
    e.fontSize = size;
    e.fontBold = true;
}

// The column headers A, B, C of the table belong to the window's texts.
void PlaceColumnHeaders(MainWindow& w, Element& table) {
    struct Header {
        int index;
        float left, width;
        const char* caption;
        Colour colour;
    };
    // These are the same indexes 12, 13 and 19 that editing.cpp's ColumnHeader selects. Their
    // lefts and widths match the entries of columns A, B and C below them.
    const Header headers[3] = {{12, 450, 615, "A", ColourSelected},
                               {13, 1140, 360, "B", ColourNormal},
                               {19, 1575, 510, "C", SysWindowBackground}};
    for (const Header& h : headers) {
        Element& e = w.app.lblScritteVarie(h.index);
        w.tree.reparent(e, table);
        Cell(e, h.left, 105, h.width, h.caption, h.colour);
        Bold(e, 8.25f);
        e.transparent = false;
        e.visible = true;
    }
}

void CreateSwitchesAndCursorKeys(MainWindow& w, Element& left, Element& table) {
    Sequencer& s = w.sequencer;
    w.tree.addArray(s.lblDisattiva, Kind::Label, "lblDisattiva", 0, 2, table);
    // Left, top and width of each switch; row k belongs to column k.
    const float switchPlace[3][3] = {{450, 9120, 615}, {1155, 9120, 360}, {1575, 9135, 510}};
    for (int k = 0; k <= 2; ++k) {
        Cell(s.lblDisattiva(k), switchPlace[k][0], switchPlace[k][1], switchPlace[k][2], "Dis.", ColourNormal);
        // k is captured by value, so each switch keeps its own column. w is captured by reference,
        // so the window must outlive these handlers.
        s.lblDisattiva(k).onClick = [&w, k](const MouseArgs&) { lblDisattiva_Click(w, k); };
    }
    w.tree.addArray(s.lblAvanza, Kind::Label, "lblAvanza", 0, 1, left);
    for (int k = 0; k <= 1; ++k) {
        Element& e = s.lblAvanza(k);
        // "-" at 420 and "+" at 1050 flank the current-step register at 735 on row 9690. Index 1
        // is the forward key that TmrAvanza_Timer tests.
        Cell(e, k == 0 ? 420 : 1050, 9690, 255, k == 0 ? "-" : "+", ColourButtonFace);
        Bold(e, 9.75f);
        e.onMouseDown = [&w, k](const MouseArgs&) { lblAvanza_MouseDown(w, k); };
        e.onMouseUp = [&w, k](const MouseArgs&) { lblAvanza_MouseUp(w, k); };
    }
}

void ConnectHandlers(MainWindow& w) {
    Sequencer& s = w.sequencer;
    // The hidden indexes 6, 8 and 12 are wired too. The lblSeq handlers match none of them, so
    // their events do nothing.
    for (int i = 0; i <= 13; ++i) {
        Element& e = s.lblSeq(i);
        e.onMouseDown = [&w, i](const MouseArgs&) { lblSeq_MouseDown(w, i); };
        e.onMouseUp = [&w, i](const MouseArgs&) { lblSeq_MouseUp(w, i); };
        e.onClick = [&w, i](const MouseArgs&) { lblSeq_Click(w, i); };
    }
    // All 26 row keys are wired, but the lblNOrdine handlers act only on index 25, the program
    // clear key.
    for (int i = 0; i <= 25; ++i) {
        Element& e = s.lblNOrdine(i);
        e.onMouseDown = [&w, i](const MouseArgs&) { lblNOrdine_MouseDown(w, i); };
        e.onMouseUp = [&w, i](const MouseArgs&) { lblNOrdine_MouseUp(w, i); };
        e.onClick = [&w, i](const MouseArgs&) { lblNOrdine_Click(w, i); };
    }
    // Timer E's tick plays a step, and the other three repeat held keys. TmrStepParziali gets no
    // handler.
    s.TmrSequencer.onTick = [&w] { TmrSequencer_Timer(w); };
    s.TmrScorriSeq.onTick = [&w] { TmrScorriSeq_Timer(w); };
    s.TmrStepTotali.onTick = [&w] { TmrStepTotali_Timer(w); };
    s.TmrAvanza.onTick = [&w] { TmrAvanza_Timer(w); };
}

// The keys and registers of lblSeq; the "X" keys lie under the table.
void CreateKeys(MainWindow& w, Element& left, Element& table) {
    Sequencer& s = w.sequencer;
    ElementTree& t = w.tree;
    t.addArray(s.lblSeq, Kind::Label, "lblSeq", 0, 13, left);
    // Hiding all fourteen first leaves visible only the indexes that kSeqKeys lists.
    for (int i = 0; i <= 13; ++i) s.lblSeq(i).visible = false;  // 6, 8, 12 have no role
    for (const SeqDesign& d : kSeqKeys) {
        Element& e = s.lblSeq(d.index);
        Cell(e, d.left, d.top, d.width, d.caption, d.colour);
        e.toolTip = d.toolTip;
        e.visible = true;
    }
    // The step time and the current step are registers, drawn without a border or background.
    for (int i : {0, 4}) {
        s.lblSeq(i).borderStyle = 0;
        s.lblSeq(i).transparent = true;
    }
    for (int i : {1, 2}) Bold(s.lblSeq(i), 9.75f);
    // The clear keys move into the table and share the headers' lefts and widths (450/615,
    // 1140/360, 1575/510), so each "X" sits under its column.
    for (int i : {9, 10, 13}) {
        t.reparent(s.lblSeq(i), table);
        Bold(s.lblSeq(i), 8.25f);
    }
}

// The rows of the design program: four steps, entries for all 24 rows.
void CreateRows(MainWindow& w, Element& table) {
    Sequencer& s = w.sequencer;
    ElementTree& t = w.tree;
    t.addArray(s.lblNOrdine, Kind::Label, "lblNOrdine", 0, 25, table);
    t.addArray(s.lblTmrA, Kind::Label, "lblTmrA", 0, 24, table);
    t.addArray(s.lblTmrB, Kind::Label, "lblTmrB", 0, 24, table);
    t.addArray(s.lblTmrC, Kind::Label, "lblTmrC", 0, 24, table);
    for (int i = 1; i <= kSequencerRows; ++i) {
        // Rows are 360 apart, starting at 480. Row 24 sits at 480 + 360 × 23 = 8760, above the
        // switches at 9120 and the clear row at 9480.
        const float top = 480.0f + 360.0f * static_cast<float>(i - 1);
        // Only rows 1..4, up to the design step count, start out marked in sequence.
        const Colour inSequence = i <= 4 ? ColourInSequence : ColourNormal;
        Cell(s.lblNOrdine(i), 120, top, 255, std::to_string(i), ColourNormal);
        Cell(s.lblTmrA(i), 450, top, 615, i == 2 || i == 4 ? "OFF" : i == 3 ? "12-In" : "1-Out", inSequence);
        Cell(s.lblTmrB(i), i == 24 ? 1155 : 1140, top, 360, "1",
             i <= 4 ? ColourInSequence : i <= 12 ? ColourNormal : SysWindowBackground);
        Cell(s.lblTmrC(i), 1575, top, 510, "O - O", inSequence);
    }
    s.lblTmrA(0).caption = "24 Out";
    s.lblTmrB(0).caption = "- - -";
    s.lblTmrC(0).caption = "O - O";
    s.lblNOrdine(0).caption = "1";
    // Element 0 of each array holds a caption but stays hidden, outside the program.
    for (ElementArray* a : {&s.lblNOrdine, &s.lblTmrA, &s.lblTmrB, &s.lblTmrC}) (*a)(0).visible = false;
    // The program clear key "C" sits at the left of the clear row, level with the column "X" keys.
    Cell(s.lblNOrdine(25), 105, 9480, 255, "C", ColourNormal);
}

}  // namespace

void CreateSequencerElements(MainWindow& w) {
    Element& left = w.app.FraPannello(0);
    Element& table = w.app.FraPannello(2);
    CreateKeys(w, left, table);
    CreateRows(w, table);
    PlaceColumnHeaders(w, table);
    CreateSwitchesAndCursorKeys(w, left, table);
    // ConnectHandlers indexes lblSeq and lblNOrdine, so it runs after every array has been added.
    ConnectHandlers(w);
    // The table, when shown, lies over the board.
    w.tree.reparent(table, w.tree.window());
}

}  // namespace lumidaro
