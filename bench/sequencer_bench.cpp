#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "fake_platform.h"

namespace lumidaro {

// One tick of timer E over a four-step program in which every step selects
// a shift pattern, a transform mode and both frame directions.
static void BM_SequencerTick(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    Sequencer& s = w.sequencer;
    const char* rows[4][3] = {
        {"1-Out", "2", "O - I"}, {"12-In", "3", "X - O"}, {"7-Out", "OFF", "I - X"}, {"3-In", "6", "- - -"}};
    for (int i = 1; i <= 4; ++i)
        for (int k = 0; k <= 2; ++k) s.column(k)(i).caption = rows[i - 1][k];
    for (auto _ : state) {
        TmrSequencer_Timer(w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SequencerTick);

}  // namespace lumidaro
