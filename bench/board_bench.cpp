/*
 * Times one ResyncHiddenGrid call on a main window built over the fake platform, with the board
 * painted in advance.
 */
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "fake_platform.h"

namespace lumidaro {

static void BM_ResyncHiddenGrid(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    // Cell i takes the colour of value i mod 7, so all seven values appear on the board.
    for (int i = 1; i <= 441; ++i) w.board.lblLum(i).backColor = w.board.lblValore(i % 7).backColor;
    for (auto _ : state) {
        ResyncHiddenGrid(w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResyncHiddenGrid);

}  // namespace lumidaro
