// Benchmark support: a game in the benchmark's process (a new game's state in
// English, the drawn art, a virtual clock, saves in memory-backed storage
// where there is some) and the per-frame figures every frame benchmark reports.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/lang.h"
#include "ui/effects.h"

namespace purlo::bench {

constexpr double kFrameBudgetNs = 1e9 / 60.0;
constexpr DateTime kStart = 20454.375;  // 2026-01-01T09:00:00

// The folder a benchmark's game saves into, made afresh (one per process, so
// benchmarks run side by side do not share saves) in memory-backed storage
// where there is some, and removed after the game: effects still in flight
// credit and save while the runtime goes.
struct BenchSaveFolder {
    std::filesystem::path dir;
    explicit BenchSaveFolder(const std::string& name) {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        dir = base / (name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~BenchSaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

struct BenchGame {
    BenchSaveFolder saves;
    VirtualClock clock{kStart};
    Runtime rt;

    // `storageName`: the folder the game saves into (see BenchSaveFolder).
    explicit BenchGame(const std::string& storageName) : saves(storageName), rt(services()) {
        setCurrentRuntime(&rt);
        std::string error;
        rt.assets.load(artDir(), error);
        gs() = GameState{};
        loadLanguageFile(dataDir() + "/Language.json", error);
        gs().langCode = 2;
        buildStartState(kStart);
        // Every credit saves.
        rt.storage = Storage(saves.dir.string());
    }
    ~BenchGame() { setCurrentRuntime(nullptr); }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

  private:
    Services services() {
        Services s;
        s.clock = &clock;
        return s;
    }
};

// Time per frame, as nanoseconds and as a share of the 16.7 ms frame budget,
// and the entities on the screen.
inline void reportFrames(benchmark::State& state, std::chrono::nanoseconds total,
                         const Runtime& rt) {
    const double perFrame =
        static_cast<double>(total.count()) / std::max<std::int64_t>(1, state.iterations());
    state.counters["ns_per_frame"] = perFrame;
    state.counters["budget_pct"] = perFrame / kFrameBudgetNs * 100.0;
    state.counters["entities"] = static_cast<double>(rt.all().size());
}

// A fresh set of the flying rewards and rising texts every area shows, from
// (x, y): the busy scenes call it every few frames so that several of each
// kind are in flight.
inline void flyEveryReward(double x, double y) {
    scr_flyAcorn(x, y, 5);
    scr_flyAcornFast(x, y, 5);
    scr_flyGold(x, y, 1);
    scr_flyHeart(x, y, 3);
    scr_plusText(x, y, 5);
    scr_plusGoldText(x, y, 1);
    scr_repuText(x, y, 3);
    scr_heartBurst(x, y);
    scr_clickBurst(x, y);
}

// The two frame benchmarks of a scene (an object with `rt` and `play()`, made
// by `make()`): its frames with the draw handlers run on the null renderer
// (nothing is drawn), and its frames drawn offscreen. `counters` adds the
// scene's own figures after the frame figures.
template <typename Make, typename Counters>
void frameLogic(benchmark::State& state, Make make, Counters counters) {
    auto scene = make();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene->play();
        scene->rt.draw();
    }
    reportFrames(state, std::chrono::steady_clock::now() - t0, scene->rt);
    counters(state, *scene);
}

template <typename Make, typename Counters>
void frameOffscreen(benchmark::State& state, Make make, Counters counters) {
    std::string error;
    sdl::init(false, error);
    auto scene = make();
    auto target = sdl::makeOffscreenRenderer(scene->rt.assets, scene->rt.fonts());
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene->play();
        scene->rt.draw(*target);
    }
    reportFrames(state, std::chrono::steady_clock::now() - t0, scene->rt);
    counters(state, *scene);
}

// A scene's frames drawn the desktop window's way (in software, anew only
// where they changed, scaled into a window of the default size), on SDL's
// dummy video driver so no display is needed or disturbed.
template <typename Make, typename Counters>
void frameWindow(benchmark::State& state, Make make, Counters counters) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    sdl::init(false, error);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 518, 921, 0);
    auto scene = make();
    auto target =
        window ? sdl::SdlRenderer::forWindow(window, static_cast<int>(kScreenW),
                                             static_cast<int>(kScreenH), scene->rt.fonts(), error)
               : nullptr;
    if (!target || !target->drawsInSoftware()) {
        state.SkipWithError("no software window");
    } else {
        const auto t0 = std::chrono::steady_clock::now();
        for (auto _ : state) {
            scene->play();
            scene->rt.draw(*target);
        }
        reportFrames(state, std::chrono::steady_clock::now() - t0, scene->rt);
        state.counters["drawn_in_parts_pct"] =
            100.0 * static_cast<double>(target->partlyDrawnFrames()) /
            static_cast<double>(std::max<long long>(1, target->presentedFrames()));
        counters(state, *scene);
    }
    target.reset();
    scene.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace purlo::bench
