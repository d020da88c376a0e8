// The Break panel. Its elements are both the keys and the store of the
// settings that the Break start and end read; the handlers write only the
// panel and the repeat lamp, and call nothing.
#include "breaks/break_panel.h"

#include "app/main_window.h"
#include "breaks/break_effects.h"
#include "breaks/break_engine.h"

namespace lumidaro {

namespace {

constexpr int kPauseStep = 250;
constexpr int kPauseMax = 5000;

Element& Mode(MainWindow& w, int i) { return w.breaks.lblBreakMode(i); }

// The value after `caption` in a cycle; a caption outside it stays.
template <std::size_t N>
void Cycle(Element& e, const char* const (&cycle)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (e.caption == cycle[i]) {
            e.caption = cycle[(i + 1) % N];
            return;
        }
}

const char* const kDirections[] = {"Out", "In", "O/I", "Alt"};
const char* const kColourModes[] = {"U", "C", "N", "R"};

void ToggleSelector(MainWindow& w, int n) {
    Element& selector = Mode(w, n);
    Element& count = Mode(w, kBreakCount);
    const int selected = SelectedBreakCount(w);
    if (selector.backColor == ColourNormal) {
        selector.backColor = ColourSelected;
        count.caption = std::to_string(selected + 1);
    } else if (selected > 1) {
        // The last selected effect stays.
        selector.backColor = ColourNormal;
        count.caption = std::to_string(selected - 1);
    }
    if (count.caption != "12") Mode(w, kBreakAll).backColor = ColourNormal;
}

void ToggleAll(MainWindow& w) {
    const bool on = Mode(w, kBreakAll).backColor == ColourNormal;
    for (int i = 1; i <= kBreakAll; ++i) Mode(w, i).backColor = on ? ColourSelected : ColourNormal;
    if (!on) Mode(w, kImmediato).backColor = ColourSelected;
    Mode(w, kBreakCount).caption = on ? "12" : "1";
}

// Normal becomes Selected, any other colour Normal.
void Flip(Element& e) { e.backColor = e.backColor == ColourNormal ? ColourSelected : ColourNormal; }

// One step along 0, 250, .., 5000; a pause off that ladder stays.
void StepPause(MainWindow& w, int direction) {
    Element& pause = Mode(w, kBreakPause);
    int v;
    if (!CaptionNumber(pause, -32768, 32767, v) || v < 0 || v > kPauseMax || v % kPauseStep != 0) return;
    const int next = v + direction * kPauseStep;
    if (next >= 0 && next <= kPauseMax) pause.caption = std::to_string(next);
}

// The resting colour of a key that shows its press; false for the others.
bool RestingColour(int index, Colour& colour) {
    switch (index) {
        case kBreakDirection:
        case kBreakColourMode:
        case kBreakOrder:
            colour = ColourNormal;
            return true;
        case kBreakPauseDown:
        case kBreakPauseUp:
            colour = ColourButtonFace;
            return true;
        default:
            return false;
    }
}

// The hint of a selector: the effect and the direction mode. The panel's
// Out hints of effects 5..11 are written without the blank.
std::string SelectorHint(const MainWindow& w, int n) {
    const std::string name = FindBreakEffect(n)->name;
    if (n == kImmediato) return name;
    const std::string& mode = w.breaks.lblBreakMode(kBreakDirection).caption;
    if (mode == "Out") return name + (n <= 4 ? " (Out)" : "(Out)");
    if (mode == "In") return name + " (In)";
    return name + " (Out or In)";
}

}  // namespace

void lblBreakMode_Click(MainWindow& w, int index) {
    if (index >= 1 && index <= 12) {
        ToggleSelector(w, index);
        return;
    }
    switch (index) {
        case kBreakAll: ToggleAll(w); break;
        case kBreakDirection: Cycle(Mode(w, index), kDirections); break;
        case kBreakColourMode: Cycle(Mode(w, index), kColourModes); break;
        case kBreakOptionD: Flip(Mode(w, index)); break;
        case kBreakRepeat:
            Flip(Mode(w, index));
            w.breaks.lblSpiaBreak->backColor = Mode(w, index).backColor;
            break;
        default: break;
    }
}

void lblBreakMode_MouseDown(MainWindow& w, int index) {
    Colour resting;
    if (!RestingColour(index, resting)) return;
    Mode(w, index).backColor = ColourPressed;
    if (index == kBreakPauseDown) StepPause(w, -1);
    if (index == kBreakPauseUp) StepPause(w, +1);
    if (index == kBreakOrder) {
        Element& order = Mode(w, index);
        order.caption = order.caption == "Seq" ? "Rnd" : "Seq";
    }
}

void lblBreakMode_MouseUp(MainWindow& w, int index) {
    Colour resting;
    if (RestingColour(index, resting)) Mode(w, index).backColor = resting;
}

bool BreakHoverText(const MainWindow& w, int index, std::string& text) {
    if (index >= 1 && index <= 12) {
        text = SelectorHint(w, index);
        return true;
    }
    if (index == kBreakAll) {
        text = w.breaks.lblBreakMode(kBreakAll).backColor == ColourSelected ? "- Tutti i Break selezionati -"
                                                                            : "- Seleziona tutti i Break -";
        return true;
    }
    if (index == kBreakDirection) {
        static const char* const hints[] = {"Solo Break Out", "Solo Break In", "Random Break O/I",
                                            "Alterna Break O/I"};
        const std::string& mode = w.breaks.lblBreakMode(kBreakDirection).caption;
        for (int i = 0; i < 4; ++i)
            if (mode == kDirections[i]) {
                text = hints[i];
                return true;
            }
        return false;
    }
    text.clear();
    return true;
}

void lblBreakMode_MouseMove(MainWindow& w, int index) {
    // A locked element takes no hover.
    if (!Mode(w, index).enabled) return;
    std::string text;
    if (BreakHoverText(w, index, text)) Mode(w, kBreakTextLine).caption = text;
}

}  // namespace lumidaro
