#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "board/board.h"
#include "breaks/break_effects.h"
#include "fake_platform.h"

namespace lumidaro {

// The largest group of any geometric effect, the outer ring of "Cornici"
// (80 cells), painted in a colour value, with the rebuild of the hidden
// model that ends every coloured step.
static void BM_ColouredBreakStepLargestGroup(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    for (int i = 1; i <= 441; ++i) w.board.lblLum(i).backColor = w.board.lblValore(i % 7).backColor;
    ResyncHiddenGrid(w);
    const BreakEffect& cornici = *FindBreakEffect(5);
    w.breaks.lblColSCelto->caption = "3";
    int k = 0;
    for (auto _ : state) {
        w.breaks.lblBreak->caption = "12";
        // Alternate the colour so each step really changes the ring.
        w.breaks.lblColSCelto->caption = (++k & 1) ? "3" : "4";
        RunBreakStep(w, cornici, false, true);
        benchmark::DoNotOptimize(w.board.lblLum2(437).backColor);
    }
}
BENCHMARK(BM_ColouredBreakStepLargestGroup)->Unit(benchmark::kMicrosecond);

}  // namespace lumidaro
