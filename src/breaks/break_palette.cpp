// The palette of a plain Break. The new picture waits in the hidden model in
// the colours of ColourSetB while the board still shows the old ones; the
// end of the Break makes ColourSetB the working values again, in case
// something changed them meanwhile.
#include "breaks/break_palette.h"

#include <string>

#include "app/main_window.h"
#include "board/board.h"

namespace lumidaro {

namespace {

constexpr int kDrawable = 101;  // random choices never take the last greys
constexpr int kMaxDraws = 1000;

void ClearDrawableMarks(MainWindow& w) {
    for (int p = 1; p <= kDrawable; ++p) w.board.lblColore(p).borderStyle = 0;
}

// A value's number and colours from palette entry p.
void TakeEntry(Element& value, const std::string& number, const Element& entry) {
    value.caption = number;
    CopyColours(value, entry);
}

}  // namespace

void PickRandomPalette(MainWindow& w) {
    Board& b = w.board;
    Breaks& br = w.breaks;
    ClearDrawableMarks(w);
    // Entries chosen in this call carry a mark, so a repeat is drawn again.
    int chosen[7] = {0, 0, 0, 0, 0, 0, 0};
    int count = 0;
    for (int draw = 0; draw < kMaxDraws && count < 7; ++draw) {
        const int p = RandomPick(w, kDrawable);
        Element& entry = b.lblColore(p);
        if (entry.borderStyle != 0) continue;
        entry.borderStyle = 1;
        chosen[count++] = p;
    }
    // Unfilled places (never in practice) take the hidden spare entry 0.
    for (int k = 0; k <= 6; ++k) {
        const Element& entry = b.lblColore(chosen[k]);
        const std::string index = std::to_string(chosen[k]);
        const std::string& number = b.lblValore(k).caption;
        br.lblTavB(k).caption = index;
        TakeEntry(br.lblValoreB(k), number, entry);
        b.lblTavC(k).caption = index;
        TakeEntry(b.lblValoreC(k), number, entry);
        b.lblTav(k).caption = index;
        CopyColours(b.lblValore(k), entry);
        CopyColours(b.lblSfondo(k), entry);
    }
}

void InstallColourSetB(MainWindow& w) {
    Board& b = w.board;
    Breaks& br = w.breaks;
    ClearDrawableMarks(w);
    for (int k = 0; k <= 6; ++k) {
        b.lblTav(k).caption = br.lblTavB(k).caption;
        int p;
        if (CaptionNumber(br.lblTavB(k), 1, 104, p)) b.lblColore(p).borderStyle = 1;
        CopyColours(b.lblValore(k), br.lblValoreB(k));
        CopyColours(b.lblSfondo(k), br.lblValoreB(k));
    }
}

}  // namespace lumidaro
