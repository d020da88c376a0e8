/*
 * Times the design generators CreaDisegno and CreateHiddenDesign on a main window whose random
 * draws come from a seeded Mersenne Twister. CreaDisegno runs once with the default counts and
 * once with every count at its limit. The generator state carries on across iterations, so each
 * call works on fresh draws.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "app/main_window.h"
#include "design/design.h"
#include "fake_platform.h"

namespace lumidaro {

namespace {

// Fixed services with a real stream of random numbers, so that every run
// draws a different design.
class RandomPlatform : public test::FakePlatform {
public:
    float nextRandom() override { return dist_(gen_); }

private:
    // The fixed seed makes the whole sequence of draws repeat from one benchmark process to the
    // next, and each Generators starts its own engine from it.
    std::mt19937 gen_{12345};
    std::uniform_real_distribution<float> dist_{0.0f, 1.0f};
};

struct Generators {
    RandomPlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};

    // Every count at its key's limit.
    void maximumCounts() {
        // Indexed by key number. Entries 0 and 7 to 10 are never read, because only keys 1 to 6
        // and 11 are written.
        const char* limits[12] = {"", "30", "60", "10", "10", "10", "10", "", "", "", "", "30"};
        for (int k : {1, 2, 3, 4, 5, 6, 11}) w.design.lblCrea(k).caption = limits[k];
    }
};

}  // namespace

static void BM_CreaDisegnoDesignSettings(benchmark::State& state) {
    Generators g;
    for (auto _ : state) {
        CreaDisegno(g.w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CreaDisegnoDesignSettings);

static void BM_CreaDisegnoMaximumCounts(benchmark::State& state) {
    Generators g;
    g.maximumCounts();
    for (auto _ : state) {
        CreaDisegno(g.w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CreaDisegnoMaximumCounts);

static void BM_CreateHiddenDesign(benchmark::State& state) {
    Generators g;
    for (auto _ : state) {
        CreateHiddenDesign(g.w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CreateHiddenDesign);

}  // namespace lumidaro
