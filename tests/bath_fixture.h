// A bath hall in the test process: a new game's state, the bath hall's kinds,
// a virtual clock and a second screen to step away to.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bath/animal.h"
#include "bath/register_bath.h"
#include "bath/seating.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/lang.h"
#include "ui/register_ui.h"

namespace purlo::testing_bath {

constexpr DateTime kStart = 20454.375;  // 2026-01-01T09:00:00

class BathHall : public ::testing::Test {
  protected:
    BathHall() : runtime(services()) {}

    Services services() {
        Services s;
        s.clock = &clock;
        return s;
    }

    void SetUp() override {
        setCurrentRuntime(&runtime);
        gs() = GameState{};
        std::string error;
        ASSERT_TRUE(loadLanguageFile(
            std::string(PURLO_SCENARIO_DIR) + "/../fixtures/lang_small.json", error))
            << error;
        gs().langCode = 2;
        buildStartState(kStart);
        runtime.rng.seed(1);
        // Saves go to a folder of this test, never the working folder.
        saveDir = std::filesystem::path(PURLO_TEST_TMP) / "bath" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        runtime.storage = Storage(saveDir.string());
        runtime.assets.load(artDir(), error);  // real hit boxes when the art is built
        registerUi(runtime);
        registerBath(runtime);
        runtime.addScreen({"rm_away", false, nullptr});
    }
    void TearDown() override { setCurrentRuntime(nullptr); }

    void enter() { runtime.gotoScreen("rm_bath00"); }
    void leave() { runtime.gotoScreen("rm_away"); }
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
    void tap(const Entity& e) { tap(e.x, e.y - 20); }
    void unlockFirst(int n) {
        for (int r = 0; r < 50; ++r) gs().animalState[static_cast<std::size_t>(r)].unlocked = r < n;
    }
    std::vector<ObjAnimals*> animals() { return bathAnimals(); }
    ObjAnimals* animalOfRow(int row) {
        for (ObjAnimals* a : animals())
            if (a->animalID == row) return a;
        return nullptr;
    }
    int inState(double s) {
        int n = 0;
        for (ObjAnimals* a : animals())
            if (a->state == s) ++n;
        return n;
    }

    std::filesystem::path saveDir;
    VirtualClock clock{kStart};
    Runtime runtime;
};

}  // namespace purlo::testing_bath
