// Benchmark support: the per-frame figures every frame benchmark reports, and
// the frame benchmarks of a scene (bench_game.h) drawn three ways.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench_game.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"

namespace purlo::bench {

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
