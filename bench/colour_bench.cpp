#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "colour/colour.h"
#include "fake_platform.h"

namespace lumidaro {

namespace {

void PaintValues(MainWindow& w) {
    for (int i = 1; i <= 441; ++i) {
        const Element& v = w.board.lblValore(i % 7);
        PaintCell(w, i, v.backColor, v.foreColor, v.caption);
    }
}

}  // namespace

// One tick of timer C with both frames moving and a random entry on each.
static void BM_FrameClockTick(benchmark::State& state) {
    test::FakePlatform platform;
    platform.fallbackRandom = 0.0f;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    PaintValues(w);
    w.colour.lblRndC(0).caption = "1";
    w.board.lblVoceOpzioni(2).caption = state.range(0) ? "Y" : "N";
    for (auto _ : state) {
        TmrGoC_Timer(w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameClockTick)->Arg(0)->Arg(1);

// One colour-change operation over seven values: "T", "II", "S", "R".
static void BM_ColourOperation(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    PaintValues(w);
    int draw = 0;
    for (auto _ : state) {
        platform.fallbackRandom = static_cast<float>(draw++ % 97) / 101.0f;
        lblCambioCol_Click(w, static_cast<int>(state.range(0)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColourOperation)->Arg(1)->Arg(2)->Arg(3)->Arg(10);

// One tick of timer F while the animation runs, the operation drawn.
static void BM_ColourTimerTick(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    PaintValues(w);
    w.app.cmdGoTimer->backColor = ColourRunning;
    w.colour.lblCambioCol(9).backColor = ColourSelected;
    int draw = 0;
    for (auto _ : state) {
        platform.fallbackRandom = static_cast<float>(draw++ % 97) / 101.0f;
        TmrGoD_Timer(w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColourTimerTick);

}  // namespace lumidaro
