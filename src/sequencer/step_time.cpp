// The step time of timer E and its "-"/"+" keys: the time moves along a
// ladder of 129 rungs (10; 25..975 by 25; 1000..30000 by 500; 31000..60000
// by 1000) and is written into its display and the period of timer E at
// once, so a playing sequencer takes it from that moment. The keys act in
// every state and repeat while held.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/main_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/step_time.h"

namespace lumidaro {

namespace {

constexpr long long kShortest = 10;
constexpr long long kLongest = 60000;

bool FineRung(long long v, long long lo) { return v >= lo && v <= 975 && v % 25 == 0; }

void StepTimeOneRung(MainWindow& w, bool up) {
    Sequencer& s = w.sequencer;
    long long v;
    if (!parseIntInRange(s.stepTime().caption, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), v))
        return;
    v = StepTimeRung(v, up);
    s.stepTime().caption = std::to_string(v);
    s.TmrSequencer.setInterval(static_cast<int>(v));
}

}  // namespace

// A time off the ladder (only a file brings one) moves by the same rules
// and is then held within the ladder's range.
long long StepTimeRung(long long v, bool up) {
    long long r;
    if (up) {
        if (v == kLongest) r = v;
        else if (v >= 1000 && v <= 29500) r = v + 500;
        else if (v == kShortest) r = 25;
        else if (FineRung(v, 25)) r = v + 25;
        else r = v + 1000;
    } else {
        if (v >= 1500 && v <= 30000) r = v - 500;
        else if (v == 1000) r = 975;
        else if (FineRung(v, 50)) r = v - 25;
        else if (v == 25 || v == kShortest) r = kShortest;
        else r = v - 1000;
    }
    return std::clamp(r, kShortest, kLongest);
}

void StepTimeKeyDown(MainWindow& w, int index) {
    Sequencer& s = w.sequencer;
    s.lblSeq(index).backColor = ColourPressed;
    StepTimeOneRung(w, index == kSeqStepUp);
    s.TmrScorriSeq.setEnabled(true);
}

void StepTimeKeyUp(MainWindow& w, int index) {
    Sequencer& s = w.sequencer;
    s.lblSeq(index).backColor = ColourButtonFace;
    s.TmrScorriSeq.setEnabled(false);
}

void TmrScorriSeq_Timer(MainWindow& w) {
    StepTimeOneRung(w, w.sequencer.lblSeq(kSeqStepDown).backColor != ColourPressed);
}

}  // namespace lumidaro
