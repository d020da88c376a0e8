#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "fake_platform.h"
#include "memory/files.h"

namespace lumidaro {

// Parsing, checking and applying a whole settings file held in memory.
static void BM_SettingsParseAndApply(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    w.shift.lblMode(1).caption = "Modalità";  // one text that takes the code page
    const std::string file = SettingsText(w);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplySettingsText(w, file));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SettingsParseAndApply)->Unit(benchmark::kMicrosecond);

// Writing the whole settings file into memory.
static void BM_SettingsWrite(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    for (auto _ : state) benchmark::DoNotOptimize(SettingsText(w));
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace lumidaro
