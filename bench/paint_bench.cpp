#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/main_window.h"
#include "app/startup.h"
#include "fake_platform.h"
#include "qt/element_view.h"
#include "qt/repaint_tracker.h"
#include "shift/shift.h"

namespace lumidaro {

namespace {

// The main window after start-up with both panels shown.
struct ShownWindow {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
    ShownWindow() {
        Form_Load(w);
        w.app.FraPannello(0).visible = true;
        w.app.FraPannello(1).visible = true;
    }
};

const QRect kArea(0, 0, 1024, 768);

}  // namespace

// One full repaint of the main window at 1024 x 768, panels shown.
static void BM_FullRepaint1024x768(benchmark::State& state) {
    ShownWindow s;
    for (int i = 1; i <= 441; ++i) s.w.board.lblLum(i).backColor = s.w.board.lblValore(i % 7).backColor;
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        PaintElements(p, s.w.form());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullRepaint1024x768)->Unit(benchmark::kMicrosecond);

// Finding what to repaint after an event that changed nothing.
static void BM_CompareUnchangedWindow(benchmark::State& state) {
    ShownWindow s;
    RepaintTracker tracker;
    tracker.changes(s.w.form(), kArea);
    for (auto _ : state) benchmark::DoNotOptimize(tracker.changes(s.w.form(), kArea));
}
BENCHMARK(BM_CompareUnchangedWindow)->Unit(benchmark::kMicrosecond);

// The repaint after one tick of timer A on a picture of 28 painted cell
// groups, as a user paints it: finding the changed cells and painting them.
static void BM_RepaintAfterShiftTick(benchmark::State& state) {
    ShownWindow s;
    for (int g = 0; g < 28; ++g) {
        const Element& value = s.w.board.lblValore(g % 2 ? 1 : 3);
        const int group = (g * 29) % 81;
        for (int m = 1; m <= 4; ++m) {
            Element& e = s.w.board.lblLum(4 * group + m);
            e.backColor = value.backColor;
            e.foreColor = value.foreColor;
            e.caption = value.caption;
        }
    }
    ResyncHiddenGrid(s.w);
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    RepaintTracker tracker;
    tracker.changes(s.w.form(), kArea);
    std::int64_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShiftCampoOrizzontaleIn(s.w);
        state.ResumeTiming();
        const QRegion dirty = tracker.changes(s.w.form(), kArea);
        QPainter p(&image);
        p.setClipRegion(dirty);
        PaintElements(p, s.w.form(), &dirty);
        p.end();
        for (const QRect& r : dirty) pixels += static_cast<std::int64_t>(r.width()) * r.height();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RepaintAfterShiftTick)->Unit(benchmark::kMicrosecond);

}  // namespace lumidaro
