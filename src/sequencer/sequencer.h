// The sequencer (timer E): a program of up to 24 steps, each switching the
// shift, transform and frame engines on or off and choosing their pattern,
// mode or frame directions; its playback, its editing panel and its cursor,
// column and clear keys.
#pragma once

#include <string>

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

// The keys and registers of the lblSeq array.
enum SeqKey : int {
    kSeqStepTime = 0,     // the step time in ms, also the period of timer E
    kSeqStepDown = 1,     // "-"
    kSeqStepUp = 2,       // "+"
    kSeqColumn = 3,       // the edited column "A", "B" or "C"
    kSeqCurrentStep = 4,  // the current step "1".."24"
    kSeqStepCount = 5,    // the step count "1".."24"
    kSeqMem = 7,          // "Mem": store the live setting and advance
    kSeqClearA = 9,       // "X" under column A
    kSeqClearB = 10,      // "X" under column B
    kSeqPann = 11,        // "Pann": its colour is the table's display mode
    kSeqClearC = 13,      // "X" under column C
};

// The entry that switches an engine off for a step. Any entry a column
// cannot play ("- - -" among them) keeps its engine on as it is.
inline const std::string kEntryOff = "OFF";

// The step table's design left, where the stop of the animation and "Pann"
// put it back.
inline constexpr float kStepTableLeft = 2730;

inline constexpr int kSequencerRows = 24;

struct Sequencer {
    explicit Sequencer(Scheduler& s)
        : TmrSequencer(s, "TmrSequencer", 2000), TmrScorriSeq(s, "TmrScorriSeq", 100),
          TmrStepTotali(s, "TmrStepTotali", 150), TmrAvanza(s, "TmrAvanza", 100),
          TmrStepParziali(s, "TmrStepParziali", 150) {}
    // Timer E: one tick plays one step.
    Timer TmrSequencer;
    // Repeat of a held step-time key, of the held count key and of a held
    // cursor key.
    Timer TmrScorriSeq;
    Timer TmrStepTotali;
    Timer TmrAvanza;
    // Present in the window but started by nothing.
    Timer TmrStepParziali;

    // The sequencer's keys and registers, see SeqKey; 6, 8 and 12 are hidden
    // and have no role.
    ElementArray lblSeq;
    // The step table: row numbers 1..24 ((25) clears the program) and the
    // entries of engines A, B and C; element 0 is not part of the program.
    ElementArray lblNOrdine;
    ElementArray lblTmrA;
    ElementArray lblTmrB;
    ElementArray lblTmrC;
    // The column switches "Dis." of A, B, C: ColourNormal plays the column,
    // any other colour plays it as "OFF".
    ElementArray lblDisattiva;
    // The cursor keys "-" (back) and "+" (forward).
    ElementArray lblAvanza;

    Element& stepTime() const { return lblSeq(kSeqStepTime); }
    Element& editedColumn() const { return lblSeq(kSeqColumn); }
    Element& currentStep() const { return lblSeq(kSeqCurrentStep); }
    Element& stepCount() const { return lblSeq(kSeqStepCount); }
    Element& pann() const { return lblSeq(kSeqPann); }

    // The entries of column k = 0 A, 1 B, 2 C.
    const ElementArray& column(int k) const { return k == 0 ? lblTmrA : k == 1 ? lblTmrB : lblTmrC; }
};

void CreateSequencerElements(MainWindow& w);

// The current step and the step count, each a row of the table. False when
// either caption is not (only a damaged file brings such a caption); the
// step that would use them then does nothing.
bool ProgramPosition(const Sequencer& s, int& current, int& count);

// The column "A", "B", "C" of the edited-column caption as 0, 1, 2, or -1.
int EditedColumn(const Sequencer& s);

// The step table's marks (shared by playback, the keys and run control).
// Row i: its number and its three entries.
void PaintStepRow(Sequencer& s, int row, Colour number, Colour entries);
// The entries of rows 1..count in sequence, those beyond it normal.
void PaintProgramEntries(Sequencer& s, int count);
// The cursor: the row number and the edited column's cell of a row.
void PaintCursor(Sequencer& s, int row, Colour number, Colour cell);
// At the start of the animation: every row plain, the program's entries in
// sequence, the whole current row selected.
void MarkProgramAtStart(Sequencer& s);
// At a stop and when engine E is switched off: the current step goes back
// onto the row played last, which stays marked as the editing cursor.
void RewindCurrentStep(Sequencer& s);

// Timer E's tick: plays the current step and advances.
void TmrSequencer_Timer(MainWindow& w);

// The editing panel: every lblSeq key presses and releases through these.
void lblSeq_MouseDown(MainWindow& w, int index);
void lblSeq_MouseUp(MainWindow& w, int index);
void TmrScorriSeq_Timer(MainWindow& w);
void TmrStepTotali_Timer(MainWindow& w);
// One rung of the step-time ladder, down or up, kept within 10..60000.
long long StepTimeRung(long long v, bool up);

// The cursor, column and clear keys; they act in every state.
void lblAvanza_MouseDown(MainWindow& w, int index);
void lblAvanza_MouseUp(MainWindow& w, int index);
void TmrAvanza_Timer(MainWindow& w);
void lblDisattiva_Click(MainWindow& w, int index);
void lblSeq_Click(MainWindow& w, int index);
void lblNOrdine_MouseDown(MainWindow& w, int index);
void lblNOrdine_MouseUp(MainWindow& w, int index);
void lblNOrdine_Click(MainWindow& w, int index);

}  // namespace lumidaro
