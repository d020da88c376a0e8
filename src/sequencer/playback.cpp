// Timer E's tick: it plays one row of the program and advances. Each of the
// three columns switches its engine (A shift, B transform, C frame) off, or
// on and, for a known entry, selects the pattern or mode through the same
// selections as the engines' own panels, or writes the two frame directions.
// The tick never sets an engine's period itself: the selections do that.
#include "app/main_window.h"
#include "app/run_control.h"
#include "sequencer/entry_codes.h"
#include "sequencer/sequencer.h"

namespace lumidaro {

namespace {

void PlayShift(MainWindow& w, const std::string& entry) {
    int pattern;
    bool in;
    if (!ShiftEntryParts(entry, pattern, in)) return;
    w.shift.lblOraria->caption = in ? kDirectionIn : kDirectionOut;
    lblSposta_Click(w, pattern);
}

// Column B plays only "1".."6"; any other text keeps the mode, like "- - -".
void PlayTransform(MainWindow& w, const std::string& entry) {
    if (entry.size() == 1 && entry[0] >= '1' && entry[0] <= '6') lblTransf_Click(w, entry[0] - '0');
}

void PlayFrames(MainWindow& w, const std::string& entry) {
    const std::string* directions[2];
    if (!FrameDirections(entry, directions)) return;
    for (int f = 0; f <= 1; ++f) {
        Element& frame = w.colour.lblCorniceOpzio(f + 1);
        frame.caption = *directions[f];
        frame.backColor = frame.caption == kFrameOff ? ColourButtonFace : ColourSelected;
    }
}

using PlayColumn = void (*)(MainWindow&, const std::string&);
const PlayColumn kPlay[3] = {PlayShift, PlayTransform, PlayFrames};

// Column k drives engine k + 1: switched off by its "Dis." key or by "OFF",
// otherwise on, with the entry played.
void PlayEntry(MainWindow& w, int k, int row) {
    Sequencer& s = w.sequencer;
    const std::string& entry = s.column(k)(row).caption;
    Element& engineSwitch = w.app.cmdOnOff(k + 1);
    Timer& clock = EngineTimer(w, k + 1);
    if (s.lblDisattiva(k).backColor == ColourNormal && entry != kEntryOff) {
        engineSwitch.backColor = ColourRunning;
        kPlay[k](w, entry);
        clock.setEnabled(true);
    } else {
        engineSwitch.backColor = ColourPressed;
        clock.setEnabled(false);
    }
}

}  // namespace

void TmrSequencer_Timer(MainWindow& w) {
    Sequencer& s = w.sequencer;
    int current, count;
    if (!ProgramPosition(s, current, count)) return;
    const int previous = current == 1 ? count : current - 1;
    PaintStepRow(s, previous, ColourNormal, ColourInSequence);
    PaintStepRow(s, current, ColourSelected, ColourSelected);
    for (int k = 0; k <= 2; ++k) PlayEntry(w, k, current);
    s.currentStep().caption = std::to_string(current + 1 > count ? 1 : current + 1);
}

}  // namespace lumidaro
