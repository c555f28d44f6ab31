// One frame of the busiest rest rooms 2 and 3: every facility bought, every
// resident showing, the crane playing and its light blinking, all six tube
// animals afloat with their ripples, and every kind of flying reward and
// effect in flight. Logic only (headless, the null renderer), and logic plus
// offscreen drawing; both also as shares of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench_support.h"
#include "game/game.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "restrooms/crane.h"
#include "restrooms/restroom2.h"
#include "restrooms/restroom3.h"
#include "state/game_state.h"
#include "text/fonts.h"
#include "ui/effects.h"
#include "ui/screens.h"

namespace {

using namespace purlo;
using bench::BenchGame;

struct Room : BenchGame {
    long long frame = 0;
    bool pool = false;

    explicit Room(const char* screen) : BenchGame("purlo_restrooms_bench") {
        registerFonts(rt);
        registerGame(rt);
        gs().restRoom2Unlock = gs().restRoom3Unlock = gs().saunaUnlock = 1;
        for (auto& r : gs().restRoom2State) r.owned = 1;
        for (auto& r : gs().restRoom3State) r.owned = 1;
        for (auto& t : gs().tubeAnimalState) t.owned = 1;
        for (auto& a : gs().animalState) a.unlocked = 1;
        gs().goldMoney = 1e9;
        // A player who bought everything is at the last level: no level toast
        // is made frame after frame as the crane's catches raise the counts.
        gs().achievementLevel = 40;
        pool = std::string(screen) == kScreenRestRoom3;
        rt.gotoScreen(screen);
        rt.step();
        showEveryResident();
        for (int i = 0; i < 10 * kFps; ++i) play();
    }

    // The busiest visit: every resident with a look, none left empty.
    void showEveryResident() {
        auto show = [&](std::span<const ResidentRow> rows) {
            for (const ResidentRow& row : rows)
                for (Entity* e : rt.all(row.kind)) {
                    const auto look = std::find_if(row.looks.begin(), row.looks.end(),
                                                   [](const char* l) { return l != nullptr; });
                    if (look == row.looks.end()) continue;
                    e->sprite = *look;
                    e->visible = true;
                }
        };
        show(pool ? restRoom3Residents() : restRoom2Residents());
    }

    // All six tube animals afloat, spread across the pool.
    void fillPool() {
        for (int row = 0; row < 6; ++row) {
            auto& floating = gs().tubeExistList;
            if (std::find(floating.begin(), floating.end(), row) != floating.end()) continue;
            auto* t = rt.createAs<obj_tubeAnimal>(kTubeAnimalKind, -150 + row * 150, 766, -766);
            if (!t) continue;
            t->idx = row;
            floating.push_back(row);
        }
    }

    // One frame: the crane kept playing, the pool kept full, and a fresh set
    // of every effect kind now and then, so that about six of each are in flight.
    void play() {
        ++frame;
        if (pool) {
            fillPool();
        } else if (auto* crane = rt.findFirstAs<object392>(kCraneKind)) {
            // Each catch acknowledged at once, and the next play started.
            if (rt.instanceExists(kCraneResultKind)) {
                rt.destroyAll(kCraneResultKind);
                crane->settle();
            }
            if (crane->state == 0) crane->play();
        }
        if (frame % 10 == 0) {
            double x = 60 + (frame * 37) % 460, y = 300 + (frame * 53) % 600;
            bench::flyEveryReward(x, y);
        }
        rt.step();
    }
};

void tubeCounters(benchmark::State& state, Room& room) {
    state.counters["tubes"] = static_cast<double>(room.rt.instanceCount(kTubeAnimalKind));
}

void logic(benchmark::State& state, const char* screen) {
    bench::frameLogic(
        state, [screen] { return std::make_unique<Room>(screen); }, tubeCounters);
}

void offscreen(benchmark::State& state, const char* screen) {
    bench::frameOffscreen(
        state, [screen] { return std::make_unique<Room>(screen); }, tubeCounters);
}

void BM_RestRoom2Logic(benchmark::State& state) {
    logic(state, kScreenRestRoom2);
}
void BM_RestRoom2Offscreen(benchmark::State& state) {
    offscreen(state, kScreenRestRoom2);
}
void BM_RestRoom3Logic(benchmark::State& state) {
    logic(state, kScreenRestRoom3);
}
void BM_RestRoom3Offscreen(benchmark::State& state) {
    offscreen(state, kScreenRestRoom3);
}
BENCHMARK(BM_RestRoom2Logic);
BENCHMARK(BM_RestRoom2Offscreen);
BENCHMARK(BM_RestRoom3Logic);
BENCHMARK(BM_RestRoom3Offscreen);

}  // namespace
