// The editing panel of the sequencer: one press and one release handler for
// every lblSeq key. Apart from the step-time keys, which act in every state,
// the keys edit the program only while timer E is stopped; while it plays
// they change nothing, not even their own colour. The held count key repeats
// on TmrStepTotali; its release ends the repeat in every state.
#include "app/main_window.h"
#include "app/run_control.h"
#include "app/screen_fit.h"
#include "sequencer/entry_codes.h"
#include "sequencer/sequencer.h"
#include "sequencer/step_time.h"

namespace lumidaro {

namespace {

bool EditingAllowed(const MainWindow& w) { return !w.sequencer.TmrSequencer.enabled(); }

// The headers of columns A, B and C.
Element& ColumnHeader(MainWindow& w, int k) {
    static const int kHeaders[3] = {12, 13, 19};
    return w.app.lblScritteVarie(kHeaders[k]);
}

// The column key: A -> B -> C -> A. The old column's program entries leave
// the cursor; the new column takes it in the current row.
void NextColumn(MainWindow& w) {
    Sequencer& s = w.sequencer;
    const int old = EditedColumn(s);
    if (old < 0) return;
    const int next = (old + 1) % 3;
    s.editedColumn().caption = std::string(1, static_cast<char>('A' + next));
    for (int k = 0; k <= 2; ++k) ColumnHeader(w, k).backColor = k == next ? ColourSelected : ColourNormal;
    int current, count;
    if (!ProgramPosition(s, current, count)) return;
    for (int i = 1; i <= count; ++i) s.column(old)(i).backColor = ColourInSequence;
    s.column(next)(current).backColor = ColourSelected;
}

// One count step: up by one, and from 24 back to the current step (to 2
// from step 1), so the count never falls below the current step.
enum class CountChange { None, FellBack, Added };

CountChange CountStep(Sequencer& s, int& current, int& count) {
    if (!ProgramPosition(s, current, count)) return CountChange::None;
    const bool fallBack = count == kSequencerRows;
    count = !fallBack ? count + 1 : current == 1 ? 2 : current;
    s.stepCount().caption = std::to_string(count);
    return fallBack ? CountChange::FellBack : CountChange::Added;
}

void MarkCountAndCursor(Sequencer& s, int current, int count) {
    PaintProgramEntries(s, count);
    const int k = EditedColumn(s);
    if (k >= 0) s.column(k)(current).backColor = ColourSelected;
}

void CountKeyUp(MainWindow& w) {
    Sequencer& s = w.sequencer;
    if (!EditingAllowed(w) && !s.TmrStepTotali.enabled()) return;
    s.stepCount().backColor = ColourNormal;
    s.TmrStepTotali.setEnabled(false);
    if (!EditingAllowed(w)) return;
    int current, count;
    if (CountStep(s, current, count) != CountChange::None) MarkCountAndCursor(s, current, count);
}

// What "Mem" stores for engine k + 1: its live pattern, mode or frame code,
// or "OFF" while its switch is off. False when the frames show no direction
// that a code can hold.
bool LiveSetting(MainWindow& w, int k, std::string& value) {
    if (!EngineOn(w, k + 1)) {
        value = kEntryOff;
        return true;
    }
    switch (k) {
        case 0:
            value = ShiftEntryOf(w.shift.lblShift->caption, w.shift.lblOraria->caption != kDirectionOut);
            return true;
        case 1:
            value = w.transform.lblTransf(0).caption;
            return true;
        default:
            return FrameCodeOf(w.colour.lblCorniceOpzio(1).caption, w.colour.lblCorniceOpzio(2).caption, value);
    }
}

// "Mem": the live setting into the edited cell of the current step, then
// the cursor moves on, back to 1 at or past the step count.
void StoreAndAdvance(MainWindow& w) {
    Sequencer& s = w.sequencer;
    int current, count;
    if (!ProgramPosition(s, current, count)) return;
    const int k = EditedColumn(s);
    std::string value;
    if (k >= 0 && LiveSetting(w, k, value)) s.column(k)(current).caption = value;
    PaintCursor(s, current, ColourNormal, ColourInSequence);
    const int next = current >= count ? 1 : current + 1;
    s.currentStep().caption = std::to_string(next);
    PaintCursor(s, next, ColourSelected, ColourSelected);
}

// "Pann": the next display mode of the step table.
void NextTableMode(MainWindow& w) {
    Element& key = w.sequencer.pann();
    Element& table = w.app.FraPannello(2);
    if (key.backColor == ColourPressed) {
        key.backColor = ColourNormal;
        table.visible = false;
        return;
    }
    if (key.backColor != ColourNormal && key.backColor != ColourSelected) return;
    key.backColor = key.backColor == ColourNormal ? ColourSelected : ColourPressed;
    if (w.app.lblHide->backColor == ColourSelected) table.left = PlaceLeft(ScreenFitFactors(w), kStepTableLeft);
    table.visible = true;
}

bool IsClearKey(int index) { return index == kSeqClearA || index == kSeqClearB || index == kSeqClearC; }

}  // namespace

void lblSeq_MouseDown(MainWindow& w, int index) {
    Sequencer& s = w.sequencer;
    if (index == kSeqStepDown || index == kSeqStepUp) return StepTimeKeyDown(w, index);
    if (!EditingAllowed(w)) return;
    switch (index) {
        case kSeqColumn:
            s.editedColumn().backColor = ColourPressed;
            return NextColumn(w);
        case kSeqStepCount:
            s.stepCount().backColor = ColourPressed;
            return s.TmrStepTotali.setEnabled(true);
        case kSeqMem:
            s.lblSeq(kSeqMem).backColor = ColourPressed;
            return StoreAndAdvance(w);
        case kSeqPann:
            return NextTableMode(w);
        default:
            if (IsClearKey(index)) s.lblSeq(index).backColor = ColourPressed;
    }
}

void lblSeq_MouseUp(MainWindow& w, int index) {
    if (index == kSeqStepDown || index == kSeqStepUp) return StepTimeKeyUp(w, index);
    if (index == kSeqStepCount) return CountKeyUp(w);
    if (!EditingAllowed(w)) return;
    if (index == kSeqColumn || index == kSeqMem || IsClearKey(index))
        w.sequencer.lblSeq(index).backColor = ColourNormal;
}

void TmrStepTotali_Timer(MainWindow& w) {
    Sequencer& s = w.sequencer;
    int current, count;
    switch (CountStep(s, current, count)) {
        case CountChange::FellBack:
            MarkCountAndCursor(s, current, count);
            break;
        case CountChange::Added:
            for (int k = 0; k <= 2; ++k) s.column(k)(count).backColor = ColourInSequence;
            break;
        case CountChange::None:
            break;
    }
}

}  // namespace lumidaro
