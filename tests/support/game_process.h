// The whole game started in the test's process, as a new process would start
// it on a save folder: every area registered, the drawn art and settings
// loaded, a fixed seed, the first screen entered and one frame run.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"

namespace purlo::testing_game {

// Starts the game on `saveDir` (with `ads` as its advertising service when
// given, and the systems it believes it runs on) and makes it the current
// runtime.
inline std::unique_ptr<Runtime> startGame(const std::filesystem::path& saveDir,
                                          AdService* ads = nullptr,
                                          PlatformId platform = PlatformId::Android,
                                          std::optional<PlatformId> adSystem = std::nullopt) {
    setCurrentRuntime(nullptr);
    gs() = GameState{};
    resetSaveSession();
    auto r = std::make_unique<Runtime>();
    if (ads) r->setAds(ads);
    setCurrentRuntime(r.get());
    r->platform = platform;
    r->adSystem = adSystem;
    r->fixedSeed = 1;
    r->storage = Storage(saveDir.string());
    std::string error;
    r->assets.load(artDir(), error);
    std::ifstream in(dataDir() + "/settings.json");
    r->settings = nlohmann::json::parse(in, nullptr, false);
    registerGame(*r);
    r->gotoScreen(firstScreen(*r));
    r->step();
    return r;
}

}  // namespace purlo::testing_game
