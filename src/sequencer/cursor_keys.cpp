// The keys that act in every state, also while the sequencer plays: the
// cursor keys move the current step (so the next tick plays the row they
// name), the "Dis." switches play a whole column as "OFF" without touching
// its entries, and the clear keys write "OFF" into a column or into the
// whole program.
#include "app/main_window.h"
#include "sequencer/sequencer.h"

namespace lumidaro {

namespace {

constexpr int kClearProgram = 25;

void ClearColumn(Sequencer& s, int k) {
    for (int i = 1; i <= kSequencerRows; ++i) s.column(k)(i).caption = kEntryOff;
}

}  // namespace

void lblAvanza_MouseDown(MainWindow& w, int index) {
    Sequencer& s = w.sequencer;
    s.lblAvanza(index).backColor = ColourPressed;
    s.TmrAvanza.setEnabled(true);
}

void lblAvanza_MouseUp(MainWindow& w, int index) {
    Sequencer& s = w.sequencer;
    s.lblAvanza(index).backColor = ColourButtonFace;
    s.TmrAvanza.setEnabled(false);
}

// One cursor step, forward while "+" is held, else back; forward wraps to 1
// at or past the count, back from 1 to the count.
void TmrAvanza_Timer(MainWindow& w) {
    Sequencer& s = w.sequencer;
    int current, count;
    if (!ProgramPosition(s, current, count)) return;
    const bool forward = s.lblAvanza(1).backColor == ColourPressed;
    PaintCursor(s, current, ColourNormal, ColourInSequence);
    const int next = forward ? (current >= count ? 1 : current + 1) : (current == 1 ? count : current - 1);
    s.currentStep().caption = std::to_string(next);
    PaintCursor(s, next, ColourSelected, ColourSelected);
}

void lblDisattiva_Click(MainWindow& w, int index) {
    Sequencer& s = w.sequencer;
    Element& key = s.lblDisattiva(index);
    const bool switchOn = key.backColor == ColourSelected;
    key.backColor = switchOn ? ColourNormal : ColourSelected;
    for (int i = 1; i <= kSequencerRows; ++i) s.column(index)(i).enabled = switchOn;
}

void lblSeq_Click(MainWindow& w, int index) {
    const int column = index == kSeqClearA ? 0 : index == kSeqClearB ? 1 : index == kSeqClearC ? 2 : -1;
    if (column >= 0) ClearColumn(w.sequencer, column);
}

void lblNOrdine_MouseDown(MainWindow& w, int index) {
    if (index == kClearProgram) w.sequencer.lblNOrdine(index).backColor = ColourPressed;
}

void lblNOrdine_MouseUp(MainWindow& w, int index) {
    if (index == kClearProgram) w.sequencer.lblNOrdine(index).backColor = ColourNormal;
}

void lblNOrdine_Click(MainWindow& w, int index) {
    if (index != kClearProgram) return;
    for (int k = 0; k <= 2; ++k) ClearColumn(w.sequencer, k);
}

}  // namespace lumidaro
