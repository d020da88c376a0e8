#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/main_window.h"
#include "app/startup.h"
#include "fake_platform.h"
#include "qt/element_view.h"
#include "qt/repaint_tracker.h"
#include "board/cells.h"
#include "board/painting.h"
#include "board/palette.h"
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

// The repaint after one tick of timer A on the picture a user paints with
// fourteen clicks in two colour values (as the CPU measurement under X does):
// the step, finding the changed cells and painting them.
static void BM_RepaintAfterShiftTick(benchmark::State& state) {
    ShownWindow s;
    const int cells[2][7][2] = {{{1, 1}, {2, 4}, {5, 2}, {0, 7}, {3, 9}, {9, 9}, {6, 6}},
                                {{4, 4}, {6, 1}, {8, 3}, {7, 7}, {2, 2}, {9, 0}, {0, 9}}};
    const int values[2] = {3, 1};
    for (int v = 0; v < 2; ++v) {
        lblValore_Click(s.w, values[v]);
        for (const auto& rc : cells[v]) lblLum_Click(s.w, CellIndex(rc[0], rc[1]));
    }
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    RepaintTracker tracker;
    tracker.changes(s.w.form(), kArea);
    std::int64_t pixels = 0, rects = 0;
    for (auto _ : state) {
        TmrGoA_Timer(s.w);  // a few microseconds (see the shift benchmarks)
        const QRegion dirty = tracker.changes(s.w.form(), kArea);
        QPainter p(&image);
        p.setClipRegion(dirty);
        PaintElements(p, s.w.form(), &dirty, &tracker);
        p.end();
        tracker.painted();
        for (const QRect& r : dirty) pixels += static_cast<std::int64_t>(r.width()) * r.height();
        rects += dirty.rectCount();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
    // Each rectangle of the region is one more clip rectangle the window system handles.
    state.counters["rects"] = benchmark::Counter(static_cast<double>(rects), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RepaintAfterShiftTick)->Unit(benchmark::kMicrosecond);

}  // namespace lumidaro
