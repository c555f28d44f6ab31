// One frame of the busiest bath hall: the 50-seat crystal bath full of
// animals cycling through their states, a player tapping offering animals,
// every kind of flying reward and effect in flight and the item tray full,
// with all four showers taking visitors, the cleaning cat and every
// decoration of the hall bought.
// Logic only (headless, the null renderer), logic plus offscreen drawing, and
// logic plus the desktop window's drawing (software, anew where changed,
// scaled into the window); each also as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bath/animal.h"
#include "bath/items.h"
#include "bath/register_bath.h"
#include "bath/seating.h"
#include "bench_support.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/fonts.h"
#include "text/lang.h"
#include "ui/effects.h"
#include "ui/register_ui.h"

namespace {

using namespace purlo;

using bench::BenchGame;

struct Hall : BenchGame {
    long long frame = 0;

    Hall() : BenchGame("purlo_bath_bench") {
        registerFonts(rt);
        registerUi(rt);
        registerBath(rt);
        gs().selectedBath = 33;
        // The cleaning cat (row 0), the four showers (1-4) and the shampoo (5).
        for (int row = 0; row <= 5; ++row) gs().restRoomState[row].owned = 1;
        for (auto& a : gs().animalState) a.unlocked = 1;
        rt.gotoScreen("rm_bath00");
        // Warm up: every animal through its first bath.
        for (int i = 0; i < 40 * kFps; ++i) play();
    }

    // One frame of play: now and then a tap on an offering animal, and a fresh
    // set of every effect kind, so that about six of each are in flight.
    void play() {
        ++frame;
        if (frame % 20 == 0)
            for (ObjAnimals* a : bathAnimals())
                if (a->state == kOffering) {
                    rt.post({InputType::Press, a->x, a->y - 20});
                    rt.post({InputType::Release, a->x, a->y - 20});
                    break;
                }
        if (frame % 10 == 0) {
            double x = 60 + (frame * 37) % 460, y = 450 + (frame * 53) % 380;
            bench::flyEveryReward(x, y);
            scr_plusTimeText(x, y, 30);
            scr_itemAuto(x, 900, static_cast<int>(frame / 10 % 10), x, y);
        }
        rt.step();
    }
};

auto makeHall() {
    return std::make_unique<Hall>();
}
void hallCounters(benchmark::State& state, Hall&) {
    state.counters["animals"] = static_cast<double>(bathAnimals().size());
}

void BM_BathHallLogic(benchmark::State& state) {
    bench::frameLogic(state, makeHall, hallCounters);
}
BENCHMARK(BM_BathHallLogic);

void BM_BathHallOffscreen(benchmark::State& state) {
    bench::frameOffscreen(state, makeHall, hallCounters);
}
BENCHMARK(BM_BathHallOffscreen);

void BM_BathHallWindow(benchmark::State& state) {
    bench::frameWindow(state, makeHall, hallCounters);
}
BENCHMARK(BM_BathHallWindow);

}  // namespace
