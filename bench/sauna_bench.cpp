// One frame of the busiest sauna: all twelve seats taken by guests sweating
// and wishing, four snacks baking on the grill (put back on as soon as one
// is done), the fire held by the fire worker, every decoration bought, a
// player feeding the stove now and then, and every kind of flying reward and
// effect in flight.
// Logic only (headless, the null renderer), and logic plus offscreen drawing;
// both also as shares of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_support.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "sauna/register_sauna.h"
#include "sauna/sauna.h"
#include "state/game_state.h"
#include "text/fonts.h"
#include "ui/effects.h"
#include "ui/register_ui.h"

namespace {

using namespace purlo;
using bench::BenchGame;

struct Sauna : BenchGame {
    long long frame = 0;

    Sauna() : BenchGame("purlo_sauna_bench") {
        registerFonts(rt);
        registerUi(rt);
        registerSauna(rt);
        rt.addScreen({"rm_benchEnd", false, nullptr});
        GameState& g = gs();
        g.saunaUnlock = 1;
        g.achievementLevel = 21;
        for (auto& a : g.animalSaunaState) a.unlocked = 1;
        for (auto& r : g.saunaRoomState) r.owned = 1;
        for (auto& i : g.itemSaunaState) i.count = 50;
        g.fireAlbaStartTime = bench::kStart;  // the worker keeps the fire for the hour
        rt.gotoScreen(kSaunaScreen);
        // Warm up until every seat is taken.
        for (int i = 0; i < 150 * kFps; ++i) play();
    }
    ~Sauna() {
        // Leave first: rewards still in flight are credited and saved as the
        // sauna's entities go, while the save folder is still there.
        rt.gotoScreen("rm_benchEnd");
        rt.step();
    }

    int guests() const { return rt.instanceCount(kSaunaSeatParentsKind); }

    void play() {
        ++frame;
        GameState& g = gs();
        // Four snacks baking all the time.
        for (std::size_t p = 0; p < g.bakeState.size(); ++p)
            if (g.bakeState[p].bakeItem == -1) g.bakeState[p] = {static_cast<double>(p), rt.now()};
        // The duty runs an hour; start it again before it ends.
        if (frame % (50 * 60 * kFps) == 0) g.fireAlbaStartTime = rt.now();
        if (frame % 30 == 0) {
            rt.post({InputType::Press, 276, 790});
            rt.post({InputType::Release, 276, 790});
        }
        if (frame % 10 == 0) {
            double x = 60 + (frame * 37) % 460, y = 250 + (frame * 53) % 500;
            bench::flyEveryReward(x, y);
            scr_plusTimeText(x, y, 30);
        }
        rt.step();
    }
};

auto makeSauna() {
    return std::make_unique<Sauna>();
}
void saunaCounters(benchmark::State& state, Sauna& sauna) {
    state.counters["guests"] = sauna.guests();
}

void BM_SaunaLogic(benchmark::State& state) {
    bench::frameLogic(state, makeSauna, saunaCounters);
}
BENCHMARK(BM_SaunaLogic);

void BM_SaunaOffscreen(benchmark::State& state) {
    bench::frameOffscreen(state, makeSauna, saunaCounters);
}
BENCHMARK(BM_SaunaOffscreen);

}  // namespace
