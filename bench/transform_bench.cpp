#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "fake_platform.h"

namespace lumidaro {

namespace {

// Draws that wander like the real generator's.
class WanderingPlatform : public test::FakePlatform {
public:
    float nextRandom() override {
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<float>((seed_ >> 8) & 0xFFFF) / 65536.0f;
    }

private:
    unsigned seed_ = 1;
};

// One tick of timer B in mode `mode` on a design painted in the seven
// colour values with their numbers shown.
void TransformTick(benchmark::State& state, const char* mode) {
    WanderingPlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    w.board.lblVoceOpzioni(2).caption = "Y";
    for (int p = 0; p < 81; ++p) {
        const Element& value = w.board.lblValore((p * 5 + p / 9) % 7);
        for (int m = 0; m < 4; ++m) PaintCell(w, 4 * p + 1 + m, value.backColor, value.foreColor, value.caption);
    }
    ResyncHiddenGrid(w);
    lblTransf_Click(w, mode[0] - '0');
    for (auto _ : state) {
        TmrGoB_Timer(w);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(TransformTick, Angoli, "2");
BENCHMARK_CAPTURE(TransformTick, Lineare, "3");
BENCHMARK_CAPTURE(TransformTick, Traccia, "4");
BENCHMARK_CAPTURE(TransformTick, Aggrega, "5");
BENCHMARK_CAPTURE(TransformTick, Scambia12Pairs, "6");

}  // namespace lumidaro
