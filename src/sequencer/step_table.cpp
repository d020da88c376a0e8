// The marks of the step table. Entries of the program's rows show
// ColourInSequence, those beyond it ColourNormal; the current step is marked
// ColourSelected, in its whole row while a tick plays it and only in its
// number and edited cell while it is the editing cursor. Playback, the keys
// and run control all paint through these helpers.
#include "sequencer/sequencer.h"

#include <limits>

namespace lumidaro {

bool ProgramPosition(const Sequencer& s, int& current, int& count) {
    return CaptionNumber(s.currentStep(), 1, kSequencerRows, current) &&
           CaptionNumber(s.stepCount(), 1, kSequencerRows, count);
}

int EditedColumn(const Sequencer& s) {
    const std::string& c = s.editedColumn().caption;
    if (c == "A") return 0;
    if (c == "B") return 1;
    if (c == "C") return 2;
    return -1;
}

void PaintStepRow(Sequencer& s, int row, Colour number, Colour entries) {
    s.lblNOrdine(row).backColor = number;
    for (int k = 0; k <= 2; ++k) s.column(k)(row).backColor = entries;
}

void PaintProgramEntries(Sequencer& s, int count) {
    for (int i = 1; i <= kSequencerRows; ++i) {
        const Colour c = i <= count ? ColourInSequence : ColourNormal;
        for (int k = 0; k <= 2; ++k) s.column(k)(i).backColor = c;
    }
}

void PaintCursor(Sequencer& s, int row, Colour number, Colour cell) {
    s.lblNOrdine(row).backColor = number;
    const int k = EditedColumn(s);
    if (k >= 0) s.column(k)(row).backColor = cell;
}

void MarkProgramAtStart(Sequencer& s) {
    for (int i = 1; i <= kSequencerRows; ++i) PaintStepRow(s, i, ColourNormal, ColourNormal);
    long long n;
    // A count beyond the table marks no row; zero or less marks none either.
    if (parseIntInRange(s.stepCount().caption, std::numeric_limits<int>::min(), kSequencerRows, n))
        PaintProgramEntries(s, static_cast<int>(n));
    int current;
    if (CaptionNumber(s.currentStep(), 1, kSequencerRows, current))
        PaintStepRow(s, current, ColourSelected, ColourSelected);
}

void RewindCurrentStep(Sequencer& s) {
    long long current;
    if (!parseInt(s.currentStep().caption, current)) return;
    int target;
    if (current == 1) {
        if (!CaptionNumber(s.stepCount(), 1, kSequencerRows, target)) return;
    } else if (current >= 2 && current <= kSequencerRows + 1) {
        target = static_cast<int>(current - 1);
    } else {
        return;
    }
    s.currentStep().caption = std::to_string(target);
    // The number and the edited cell keep their marks as the cursor.
    const int edited = EditedColumn(s);
    if (edited < 0) return;
    for (int k = 0; k <= 2; ++k)
        if (k != edited) s.column(k)(target).backColor = ColourInSequence;
}

}  // namespace lumidaro
