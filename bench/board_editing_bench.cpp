#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "board/background.h"
#include "board/palette.h"
#include "board/snapshot.h"
#include "fake_platform.h"

namespace lumidaro {

namespace {

// A board painted in all seven values, as the palette pick and "Back" see it
// in use.
struct PaintedBoard {
    test::FakePlatform platform;
    Scheduler scheduler;
    MainWindow w{platform, scheduler};
    PaintedBoard() {
        for (int i = 1; i <= 441; ++i) {
            const Element& v = w.board.lblValore(i % 7);
            w.board.lblLum(i).backColor = v.backColor;
            w.board.lblLum(i).foreColor = v.foreColor;
        }
        ResyncHiddenGrid(w);
    }
};

}  // namespace

// Two values exchange their colours over the whole board, and back again.
static void BM_PalettePickExchange(benchmark::State& state) {
    PaintedBoard board;
    lblValore_Click(board.w, 2);
    for (auto _ : state) {
        lblColore_Click(board.w, 78);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PalettePickExchange);

// The active background floods the whole board.
static void BM_BackgroundFlood(benchmark::State& state) {
    PaintedBoard board;
    lblSelSfondo_Click(board.w, 2);
    for (auto _ : state) {
        lblSfondo_Click(board.w, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BackgroundFlood);

static void BM_BackRestore(benchmark::State& state) {
    PaintedBoard board;
    TakeBackSnapshot(board.w);
    for (auto _ : state) {
        lblBack_MouseDown(board.w);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BackRestore);

}  // namespace lumidaro
