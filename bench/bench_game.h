// What every frame benchmark's scene stands on, without the benchmark library
// (so that the browser build's frame harness, bench/web/, shares it): a game
// in the process (a new game's state in English, the drawn art, a virtual
// clock, saves in memory-backed storage where there is some) and the flying
// rewards the busy scenes keep in the air.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/runtime.h"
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

}  // namespace purlo::bench
