// A game in the test process: a new game's state in the small test
// language file, the drawn art's hit boxes when the art is built, a virtual
// clock, saves in a folder of the running test, a plain screen "rm_away" to
// step away to, and helpers that run frames and send pointer input. An
// area's fixture derives from it and registers its kinds in SetUp.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/lang.h"
#include "ui/register_ui.h"

namespace purlo::testsupport {

constexpr DateTime kFixtureStart = 20454.375;  // 2026-01-01T09:00:00

class GameFixture : public ::testing::Test {
  protected:
    GameFixture() : runtime(services()) {}

    // `area` names the folder under PURLO_TEST_TMP that holds the saves.
    void setUpGame(const std::string& area) {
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
        saveDir = std::filesystem::path(PURLO_TEST_TMP) / area /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        runtime.storage = Storage(saveDir.string());
        runtime.assets.load(artDir(), error);  // real hit boxes when the art is built
        registerUi(runtime);
        runtime.addScreen({"rm_away", false, nullptr});
    }
    void TearDown() override { setCurrentRuntime(nullptr); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step();
    }
    void seconds(double s) { frames(static_cast<int>(s * kFps)); }
    void tap(double x, double y) {
        runtime.post({InputType::Press, x, y});
        runtime.step();
        runtime.post({InputType::Release, x, y});
        runtime.step();
    }
    // Press, `steps` moves of one frame each, release.
    void drag(double x0, double y0, double x1, double y1, int steps = 8) {
        runtime.post({InputType::Press, x0, y0});
        runtime.step();
        for (int i = 1; i <= steps; ++i) {
            runtime.post({InputType::Move, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps});
            runtime.step();
        }
        runtime.post({InputType::Release, x1, y1});
        runtime.step();
    }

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
