// A game in the test process: a new game's state in the small test
// language file, the drawn art's hit boxes when the art is built, a virtual
// clock, saves in a folder of the running test, a plain screen "rm_away" to
// step away to, and the helpers that run frames and send input (FrameInput).
// An area's fixture derives from it and registers its kinds in SetUp.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "support/frame_input.h"
#include "support/scenario.h"
#include "text/lang.h"
#include "ui/register_ui.h"

namespace purlo::testsupport {

constexpr DateTime kFixtureStart = 20454.375;  // 2026-01-01T09:00:00

class GameFixture : public ::testing::Test, public FrameInput {
  protected:
    GameFixture() : runtime(services()) {}

    void setUpGame() {
        setCurrentRuntime(&runtime);
        gs() = GameState{};
        std::string error;
        ASSERT_TRUE(loadLanguageFile(
            std::string(PURLO_SCENARIO_DIR) + "/../fixtures/lang_small.json", error))
            << error;
        gs().langCode = 2;
        buildStartState(kFixtureStart);
        runtime.rng.seed(1);
        // Saves go to a folder of this test, never the working folder.
        saveDir = scenario::freshTestDir();
        runtime.storage = Storage(saveDir.string());
        runtime.assets.load(artDir(), error);  // real hit boxes when the art is built
        registerUi(runtime);
        runtime.addScreen({"rm_away", false, nullptr});
    }
    void TearDown() override { setCurrentRuntime(nullptr); }
    Runtime& driven() override { return runtime; }

    std::filesystem::path saveDir;
    VirtualClock clock{kFixtureStart};
    Runtime runtime;

  private:
    Services services() {
        Services s;
        s.clock = &clock;
        return s;
    }
};

}  // namespace purlo::testsupport
