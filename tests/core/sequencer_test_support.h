// A window on virtual time for the sequencer's tests, with short names for
// the program's elements and a way to read the step table's marks.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/main_window.h"
#include "app/run_control.h"
#include "board_test_support.h"
#include "fake_platform.h"
#include "sequencer/sequencer.h"

namespace lumidaro::test {

struct SeqRig {
    FakePlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
    Sequencer& s = w.sequencer;

    Element& step() { return s.currentStep(); }
    Element& count() { return s.stepCount(); }
    Element& key(int i) { return s.lblSeq(i); }
    Element& entry(char column, int row) { return s.column(column - 'A')(row); }
    Element& frame(int k) { return w.colour.lblCorniceOpzio(k); }
    Element& engineSwitch(int k) { return w.app.cmdOnOff(k); }

    // Rows 1..count hold these entries (A, B, C).
    void program(std::initializer_list<std::array<const char*, 3>> rows) {
        int i = 0;
        for (const auto& r : rows) {
            ++i;
            for (int k = 0; k <= 2; ++k) s.column(k)(i).caption = r[static_cast<std::size_t>(k)];
        }
        count().caption = std::to_string(i);
    }

    // Go with engine E on: the first tick comes one step time later.
    void play() {
        engineSwitch(5).backColor = ColourRunning;
        if (!AnimationRunning(w)) cmdGoTimer_Click(w);
    }
    void tick() { TmrSequencer_Timer(w); }

    // A held key: press, so many ms, release.
    void hold(Element& e, int ms) {
        e.onMouseDown({});
        scheduler.advanceBy(ms);
        e.onMouseUp({});
    }

    // The marks of row i: row number, then A, B, C, each as one letter:
    // S selected, Q in sequence, N normal, ? anything else.
    std::string marks(int row) {
        auto letter = [](Colour c) {
            return c == ColourSelected ? 'S' : c == ColourInSequence ? 'Q' : c == ColourNormal ? 'N' : '?';
        };
        std::string m(1, letter(s.lblNOrdine(row).backColor));
        for (int k = 0; k <= 2; ++k) m += letter(s.column(k)(row).backColor);
        return m;
    }
};

}  // namespace lumidaro::test
