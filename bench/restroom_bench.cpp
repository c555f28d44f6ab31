// One frame of the busiest rest room 1: every facility and decoration bought,
// the costume players on, the worker asleep, the master walking off on a trip,
// the player tapping the pack and the bell, and flying acorns in flight.
// Logic only (headless, the null renderer), and logic plus offscreen drawing;
// both also as shares of the 16.7 ms frame budget. A second pair compares
// entering the room after one minute and after 30 days away: the pack and the
// trip settle from their stored date-times, never by ticking through the time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_support.h"
#include "game/game.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "text/fonts.h"
#include "ui/effects.h"
#include "ui/screens.h"

namespace {

using namespace purlo;
using bench::BenchGame;

struct Room : BenchGame {
    long long frame = 0;

    Room() : BenchGame("purlo_restroom_bench") {
        registerFonts(rt);
        registerGame(rt);
        for (auto& f : gs().restRoomState) f.owned = 1;
        for (auto& a : gs().animalState) a.unlocked = 1;
        gs().squidSelect = 1;
        gs().restRoom2Unlock = 1;
        gs().saunaUnlock = 1;
        gs().masterStartSecond = bench::kStart;
        gs().autoMoneyStartTime = bench::kStart;
        rt.gotoScreen(kScreenRestRoom);
        for (int i = 0; i < 2 * kFps; ++i) play();
    }

    // One frame of play: a tap on the pack now and then (it pays what it
    // holds), a ring of the bell, and a few flying acorns in flight.
    void play() {
        ++frame;
        if (frame % 30 == 0) {
            rt.post({InputType::Press, 96, 890});
            rt.post({InputType::Release, 96, 890});
        }
        if (frame % 97 == 0) {
            rt.post({InputType::Press, 404, 740});
            rt.post({InputType::Release, 404, 740});
            rt.post({InputType::Press, 351, 492});  // and close its popup
            rt.post({InputType::Release, 351, 492});
        }
        if (frame % 10 == 0) {
            const double x = 60 + (frame * 37) % 460, y = 450 + (frame * 53) % 380;
            scr_flyAcorn(x, y, 5);
            scr_plusText(x, y, 5);
            scr_clickBurst(x, y);
        }
        rt.step();
    }
};

auto makeRoom() {
    return std::make_unique<Room>();
}
void noCounters(benchmark::State&, Room&) {}

void BM_RestRoomLogic(benchmark::State& state) {
    bench::frameLogic(state, makeRoom, noCounters);
}
BENCHMARK(BM_RestRoomLogic);

void BM_RestRoomOffscreen(benchmark::State& state) {
    bench::frameOffscreen(state, makeRoom, noCounters);
}
BENCHMARK(BM_RestRoomOffscreen);

// Away for `seconds` (the clock jumps), back into the room and its first frame.
void resumeAfter(benchmark::State& state, double seconds) {
    Room room;
    for (auto _ : state) {
        state.PauseTiming();
        room.rt.gotoScreen(kScreenBath);
        room.rt.step();
        room.clock.jump(seconds);
        state.ResumeTiming();
        room.rt.gotoScreen(kScreenRestRoom);
        room.rt.step();
    }
}
void BM_RestRoomResumeAfterAMinute(benchmark::State& state) {
    resumeAfter(state, 60);
}
void BM_RestRoomResumeAfter30Days(benchmark::State& state) {
    resumeAfter(state, 30 * 86400.0);
}
BENCHMARK(BM_RestRoomResumeAfterAMinute);
BENCHMARK(BM_RestRoomResumeAfter30Days);

}  // namespace
