#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "fake_platform.h"

namespace lumidaro {

// One tick of timer A for the slowest kind of pattern: a block zig-zag, which
// always moves the numbers, on a design painted in the seven colour values
// with their numbers shown, the hidden model following at the end.
static void BM_ShiftStepBlockZigZag(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    w.board.lblVoceOpzioni(2).caption = "Y";
    for (int p = 0; p < 81; ++p) {
        const Element& value = w.board.lblValore((p * 5 + p / 9) % 7);
        for (int m = 0; m < 4; ++m) {
            Element& e = w.board.lblLum(4 * p + 1 + m);
            e.backColor = value.backColor;
            e.foreColor = value.foreColor;
            e.caption = value.caption;
        }
    }
    ResyncHiddenGrid(w);
    for (auto _ : state) {
        ShiftZigZagHa3In(w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShiftStepBlockZigZag);

}  // namespace lumidaro
