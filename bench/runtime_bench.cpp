// Cost of one frame of the runtime with 1,000 entities that each have a step
// and a draw handler: logic only (headless), and logic plus offscreen drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using namespace purlo;

constexpr double kFrameBudgetNs = 1e9 / 60.0;

class Walker : public Entity {
  public:
    void onStep() override {
        t += 0.05;
        x = 288 + 200 * std::cos(t + phase);
        y = 512 + 300 * std::sin(t * 0.7 + phase);
        depth = -y;
    }
    void onDraw() override { drawSelf(); }
    double t = 0, phase = 0;
};

void setUp(Runtime& rt, int count) {
    setCurrentRuntime(&rt);
    std::string error;
    rt.assets.load(artDir(), error);
    if (!rt.assets.sprite("spr_bench")) {
        SpriteInfo s{"spr_bench", "", 1, 32, 32, 16, 16, {0, 0, 32, 32}};
        // Use any drawn picture when the manifest has one, so drawing is real.
        if (!rt.assets.sprites().empty()) s = rt.assets.sprites().begin()->second;
        s.name = "spr_bench";
        rt.assets.addSprite(s);
    }
    rt.registry.add<Walker>("obj_walker", "", "spr_bench");
    rt.addScreen({"rm_bench", false, nullptr});
    rt.gotoScreen("rm_bench");
    for (int i = 0; i < count; ++i) {
        auto* w = rt.createAs<Walker>("obj_walker", 0, 0, 0);
        w->phase = i * 0.37;
        w->animSpeed = 0;
    }
}

// Per-entity cost and the frame's share of the 16.7 ms budget, in percent.
void report(benchmark::State& state, int count, std::chrono::nanoseconds total) {
    double perFrame =
        static_cast<double>(total.count()) / std::max<std::int64_t>(1, state.iterations());
    state.counters["ns_per_entity"] = perFrame / count;
    state.counters["budget_pct"] = perFrame / kFrameBudgetNs * 100.0;
}

void BM_FrameLogic(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime rt;
    setUp(rt, count);
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rt.step();
        rt.draw();  // the null renderer: handlers run, nothing is drawn
    }
    report(state, count, std::chrono::steady_clock::now() - t0);
    setCurrentRuntime(nullptr);
}
BENCHMARK(BM_FrameLogic)->Arg(1000);

void BM_FrameOffscreen(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string error;
    sdl::init(false, error);
    Runtime rt;
    setUp(rt, count);
    auto offscreen = sdl::makeOffscreenRenderer(rt.assets, rt.fonts());
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rt.step();
        rt.draw(*offscreen);
    }
    report(state, count, std::chrono::steady_clock::now() - t0);
    setCurrentRuntime(nullptr);
}
BENCHMARK(BM_FrameOffscreen)->Arg(1000);

}  // namespace
