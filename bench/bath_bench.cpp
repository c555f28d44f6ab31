// One frame of the busiest bath hall (bath_hall_scene.h): logic only
// (headless, the null renderer), logic plus offscreen drawing, and logic plus
// the desktop window's drawing (software, anew where changed, scaled into the
// window); each also as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <memory>

#include "bath/seating.h"
#include "bath_hall_scene.h"
#include "bench_support.h"

namespace {

using namespace purlo;

using Hall = bench::BathHallScene;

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
