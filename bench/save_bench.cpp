// Cost of saving and loading.
// BM_saveFrameCost: what a save costs the frame (the game's thread) - gather
// the state, copy the values, stamp them, hand them to the writer - while the
// writer's thread writes on a real disk; BM_saveSynchronous: what it cost the
// frame when the record was made and written on the game's thread (the
// frame's share is the first / the second).
// BM_scr_gameSave times a whole save to disk (the record made, written and
// landed) and, in the same loop, a baseline that writes 8000 bytes with their
// MD5 through the same storage; the counter "ratio" is save time / baseline
// time (target: at most 1.5). BM_saveRecordBuild: turning the values into the
// record (the writer's thread). BM_scr_gameLoad loads a full record with all
// four record files present (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/runtime.h"
#include "platform/util.h"
#include "save/save.h"
#include "save/save_record.h"
#include "save/saved_fields.h"
#include "state/game_state.h"
#include "state/startup.h"

namespace {

using namespace purlo;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr DateTime kNow = 20513.5;

struct SaveBench {
    VirtualClock clock{kNow};
    Runtime runtime{Services{nullptr, nullptr, nullptr, nullptr, &clock}};
    fs::path dir;
    explicit SaveBench(const char* name) {
        dir = fs::temp_directory_path() / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        runtime.storage = Storage(dir.string());
        setCurrentRuntime(&runtime);
        gs() = GameState{};
        buildStartState(kNow);
        resetSaveSession();
        // A player far into the game: every animal met, many visits, much bought.
        GameState& g = gs();
        g.money = 123456789;
        g.goldMoney = 98765;
        g.reputation = 4567890;
        g.achievementLevel = 37;
        for (auto& a : g.animalState) a.unlocked = 1, a.level = 9, a.visitCount = 12345;
        for (auto& a : g.animalSaunaState) a.unlocked = 1, a.level = 7, a.visitCount = 2345;
        for (auto& r : g.restRoomState) r.owned = 1;
        for (auto& r : g.itemState) r.count = 999;
        for (auto& r : g.bakeState) r.bakeItem = 3, r.bakeStart = kNow - 0.01234567;
    }
    ~SaveBench() {
        setCurrentRuntime(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_scr_gameSave(benchmark::State& state) {
    SaveBench b("purlo_bench_save");
    std::vector<std::uint8_t> plain(kSaveRecordMinBytes, 'a');
    double saveTime = 0, baseTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scr_gameSave();
        waitForSaves();
        auto t1 = Clock::now();
        std::string digest = md5Hex(plain.data(), plain.size() - 33);
        std::copy(digest.begin(), digest.end(), plain.end() - 33);
        b.runtime.storage.writeBytes("baseline.save", plain);
        auto t2 = Clock::now();
        saveTime += seconds(t1 - t0);
        baseTime += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["save_us"] = benchmark::Counter(saveTime * 1e6 / state.iterations());
    state.counters["baseline_us"] = benchmark::Counter(baseTime * 1e6 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(baseTime > 0 ? saveTime / baseTime : 0);
}
BENCHMARK(BM_scr_gameSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Saves as a busy frame makes them, one after another, the writer's thread
// writing meanwhile (records that wait give way to newer ones).
void BM_saveFrameCost(benchmark::State& state) {
    SaveBench b("purlo_bench_frame");
    double frameTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        scr_gameSave();
        auto t1 = Clock::now();
        frameTime += seconds(t1 - t0);
        state.SetIterationTime(seconds(t1 - t0));
    }
    waitForSaves();
    state.counters["frame_us"] = benchmark::Counter(frameTime * 1e6 / state.iterations());
}
BENCHMARK(BM_saveFrameCost)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame's cost of a save as it was: gathered, made and written on the
// game's thread.
void BM_saveSynchronous(benchmark::State& state) {
    SaveBench b("purlo_bench_sync");
    DateTime stamp = kNow;
    for (auto _ : state) {
        gatherSavedFields(gs());
        b.runtime.storage.writeBytes("purlo_buffer00.save", buildSaveRecordBytes(stamp += 1e-6));
    }
}
BENCHMARK(BM_saveSynchronous)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The part of a save that is not the disk: gathering and building the record.
void BM_saveRecordBuild(benchmark::State& state) {
    SaveBench b("purlo_bench_build");
    scr_gamePureSave("purlo_buffer00.save");
    for (auto _ : state) benchmark::DoNotOptimize(buildSaveRecordBytes(kNow));
}
BENCHMARK(BM_saveRecordBuild)->Unit(benchmark::kMicrosecond);

void BM_scr_gameLoad(benchmark::State& state) {
    SaveBench b("purlo_bench_load");
    for (int i = 0; i < 2; ++i) {
        scr_gameSave();
        scr_gameBackup();
    }
    for (auto _ : state) scr_gameLoad();
}
BENCHMARK(BM_scr_gameLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
