// Cost of saving and loading. Saves run on the game's thread inside the
// handler that made the change, so BM_scr_gameSave is what one save costs the
// frame: a whole save of a full-progress state (gathering, record text,
// digest, the atomic write), timed in the same loop as a baseline that writes
// 8000 bytes with their MD5 through the same storage; the counter "ratio" is
// save time / baseline time (target: at most 1.5). BM_saveRecordBuild is the
// part that is not the disk. BM_scr_gameLoad loads a full record with all
// four record files present (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/runtime.h"
#include "platform/util.h"
#include "save/save.h"
#include "save/save_record.h"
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
