#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "breaks/break_engine.h"
#include "fake_platform.h"

namespace lumidaro {

namespace {

// A board painted in the seven values with numbers shown, a different
// picture waiting in the hidden model, and a running "Orizzontale" Break.
void PrepareBreak(MainWindow& w, const char* colourMode, const char* effect) {
    w.board.lblVoceOpzioni(2).caption = "Y";
    for (int i = 1; i <= 441; ++i) {
        const Element& value = w.board.lblValore(i % 7);
        const Element& next = w.board.lblValore((i * 3) % 7);
        Element& cell = w.board.lblLum(i);
        Element& model = w.board.lblLum2(i);
        cell.backColor = value.backColor;
        cell.foreColor = value.foreColor;
        cell.caption = value.caption;
        model.backColor = next.backColor;
        model.foreColor = next.foreColor;
        model.caption = next.caption;
    }
    w.breaks.lblTrans->caption = colourMode;
    w.breaks.lblColSCelto->caption = "4";
    w.breaks.lblBreakMode(17).caption = effect;
    w.breaks.lblBreak->backColor = ColourNormal;  // In: counter "12" paints band 11
}

// One tick of the step clock, dispatch included, on the widest band (42
// cells); the counter is set back before every tick.
void BreakTick(benchmark::State& state, const char* colourMode, const char* effect, const char* counter) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    PrepareBreak(w, colourMode, effect);
    for (auto _ : state) {
        w.breaks.lblBreak->caption = counter;
        TmrBreak_Timer(w);
        benchmark::ClobberMemory();
    }
}

}  // namespace

static void BM_BreakStepOrizzontalePlain(benchmark::State& s) { BreakTick(s, "3", "1", "12"); }
BENCHMARK(BM_BreakStepOrizzontalePlain);

static void BM_BreakStepOrizzontaleColoured(benchmark::State& s) { BreakTick(s, "1", "1", "12"); }
BENCHMARK(BM_BreakStepOrizzontaleColoured);

static void BM_BreakStepImmediatoPlain(benchmark::State& s) { BreakTick(s, "3", "12", "2"); }
BENCHMARK(BM_BreakStepImmediatoPlain);

static void BM_BreakStepImmediatoColoured(benchmark::State& s) { BreakTick(s, "1", "12", "2"); }
BENCHMARK(BM_BreakStepImmediatoColoured);

// A plain Break's start at the design settings, with the real clock and
// generator behind the random picks: new palette, next picture, effect,
// direction and clock.
static void BM_BreakStartPlain(benchmark::State& state) {
    SystemPlatform platform;
    platform.seedRandom(7);
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    w.breaks.lblBreakMode(18).caption = "N";
    for (auto _ : state) {
        Command7_Click(w);
        // The running selector counts again for the next start.
        for (int i = 1; i <= 11; ++i) w.breaks.lblBreakMode(i).backColor = ColourSelected;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BreakStartPlain);

}  // namespace lumidaro
