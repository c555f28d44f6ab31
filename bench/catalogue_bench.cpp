// The longest list of the game, the bath collection book (50 rows), dragged
// up and down and coasting between drags: logic only (headless, the null
// renderer), and logic plus offscreen drawing; both also as shares of the
// 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "game/game.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/lang.h"
#include "ui/screens.h"

namespace {

using namespace purlo;

using bench::BenchGame;

struct Book : BenchGame {
    long long frame = 0;

    Book() : BenchGame("purlo_book_bench") {
        registerGame(rt);
        // Half the animals found, some of them regulars; the rest locked.
        for (std::size_t i = 0; i < gs().animalState.size(); ++i) {
            gs().animalState[i].unlocked = i % 2 == 0;
            gs().animalState[i].visitCount = static_cast<double>(i * 3);
        }
        gs().reputation = 5000;
        rt.gotoScreen(kScreenDogam);
        rt.step();
    }

    // A cycle of 240 frames: a drag up of 40 frames at 25 units a frame,
    // coasting for 80, a drag back down, coasting again. The list runs
    // through its whole length and past both ends.
    void play() {
        const long long f = frame++ % 240;
        const bool up = f < 120;
        const long long t = f % 120;
        if (t == 0) rt.post({InputType::Press, 300, up ? 900.0 : 200.0});
        if (t > 0 && t <= 40) rt.post({InputType::Move, 300, up ? 900.0 - 25 * t : 200.0 + 17 * t});
        if (t == 41) rt.post({InputType::Release, 300, up ? -100.0 : 880.0});
        rt.step();
    }
};

void BM_BathBookScrollLogic(benchmark::State& state) {
    Book book;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        book.play();
        book.rt.draw();  // the null renderer: draw handlers run, nothing is drawn
    }
    bench::reportFrames(state, std::chrono::steady_clock::now() - t0, book.rt);
}
BENCHMARK(BM_BathBookScrollLogic);

void BM_BathBookScrollOffscreen(benchmark::State& state) {
    std::string error;
    sdl::init(false, error);
    Book book;
    auto offscreen = sdl::makeOffscreenRenderer(book.rt.assets, book.rt.fonts());
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        book.play();
        book.rt.draw(*offscreen);
    }
    bench::reportFrames(state, std::chrono::steady_clock::now() - t0, book.rt);
}
BENCHMARK(BM_BathBookScrollOffscreen);

}  // namespace
