// One frame of the busiest rest room 1: every facility and decoration bought,
// the costume players on, the worker asleep, the master walking off on a trip,
// the player tapping the pack and the bell, and flying acorns in flight.
// Logic only (headless, the null renderer), and logic plus offscreen drawing;
// both also as shares of the 16.7 ms frame budget. A second pair compares
// entering the room after one minute and after 30 days away: the pack and the
// trip settle from their stored date-times, never by ticking through the time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/fonts.h"
#include "text/lang.h"
#include "ui/effects.h"
#include "ui/screens.h"

namespace {

using namespace purlo;

constexpr double kFrameBudgetNs = 1e9 / 60.0;
constexpr DateTime kStart = 20454.375;

// A folder for the saves, in memory where there is such a folder; removed
// after the runtime (whose effects still save as they go).
struct SaveFolder {
    std::filesystem::path dir =
        (std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path()) /
        "purlo_restroom_bench";
    SaveFolder() { std::filesystem::create_directories(dir); }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

struct Room {
    SaveFolder saves;
    VirtualClock clock{kStart};
    Runtime rt;
    long long frame = 0;

    Room() : rt(services()) {
        setCurrentRuntime(&rt);
        std::string error;
        rt.assets.load(artDir(), error);
        gs() = GameState{};
        loadLanguageFile(dataDir() + "/Language.json", error);
        gs().langCode = 2;
        buildStartState(kStart);
        rt.storage = Storage(saves.dir.string());
        registerFonts(rt);
        registerGame(rt);
        for (auto& f : gs().restRoomState) f.owned = 1;
        for (auto& a : gs().animalState) a.unlocked = 1;
        gs().squidSelect = 1;
        gs().restRoom2Unlock = 1;
        gs().saunaUnlock = 1;
        gs().masterStartSecond = kStart;
        gs().autoMoneyStartTime = kStart;
        rt.gotoScreen(kScreenRestRoom);
        for (int i = 0; i < 2 * kFps; ++i) play();
    }
    ~Room() { setCurrentRuntime(nullptr); }

    Services services() {
        Services s;
        s.clock = &clock;
        return s;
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

void report(benchmark::State& state, std::chrono::nanoseconds total, Room& room) {
    const double perFrame =
        static_cast<double>(total.count()) / std::max<std::int64_t>(1, state.iterations());
    state.counters["ns_per_frame"] = perFrame;
    state.counters["budget_pct"] = perFrame / kFrameBudgetNs * 100.0;
    state.counters["entities"] = static_cast<double>(room.rt.all().size());
}

void BM_RestRoomLogic(benchmark::State& state) {
    Room room;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        room.play();
        room.rt.draw();  // the null renderer: draw handlers run, nothing is drawn
    }
    report(state, std::chrono::steady_clock::now() - t0, room);
}
BENCHMARK(BM_RestRoomLogic);

void BM_RestRoomOffscreen(benchmark::State& state) {
    std::string error;
    sdl::init(false, error);
    Room room;
    auto offscreen = sdl::makeOffscreenRenderer(room.rt.assets, room.rt.fonts());
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        room.play();
        room.rt.draw(*offscreen);
    }
    report(state, std::chrono::steady_clock::now() - t0, room);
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
