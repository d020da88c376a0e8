#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/main_window.h"
#include "app/startup.h"
#include "fake_platform.h"
#include "qt/element_view.h"

namespace lumidaro {

// One full repaint of the main window at 1024 x 768, panels shown.
static void BM_FullRepaint1024x768(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    Form_Load(w);
    w.app.FraPannello(0).visible = true;
    w.app.FraPannello(1).visible = true;
    for (int i = 1; i <= 441; ++i) w.board.lblLum(i).backColor = w.board.lblValore(i % 7).backColor;
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        PaintElements(p, w.form());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullRepaint1024x768)->Unit(benchmark::kMicrosecond);

// Deciding whether to repaint after an event.
static void BM_VisibleStateHash(benchmark::State& state) {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w(platform, scheduler);
    for (auto _ : state) benchmark::DoNotOptimize(VisibleStateHash(w.form()));
}
BENCHMARK(BM_VisibleStateHash)->Unit(benchmark::kMicrosecond);

}  // namespace lumidaro
