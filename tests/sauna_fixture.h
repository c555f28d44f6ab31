// The sauna in the test process: a new game's state with the sauna open, the
// shared interface and the sauna's kinds, a virtual clock, and the sauna
// screen entered (or a plain screen to try single kinds on).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/null_services.h"
#include "platform/runtime.h"
#include "sauna/register_sauna.h"
#include "sauna/sauna.h"
#include "sauna/visitors.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/lang.h"
#include "ui/register_ui.h"

namespace purlo::testing_sauna {

constexpr DateTime kStart = 20454.375;  // 2026-01-01T09:00:00

class Sauna : public ::testing::Test {
  protected:
    Sauna() : runtime(services()) {}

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
        gs().saunaUnlock = 1;
        runtime.rng.seed(1);
        saveDir = std::filesystem::path(PURLO_TEST_TMP) / "sauna" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        runtime.storage = Storage(saveDir.string());
        runtime.assets.load(artDir(), error);  // real hit boxes when the art is built
        registerUi(runtime);
        registerSauna(runtime);
        runtime.addScreen({"rm_away", false, nullptr});
    }
    void TearDown() override { setCurrentRuntime(nullptr); }

    void enter() {
        runtime.gotoScreen(kSaunaScreen);
        frames(1);
    }
    void away() {
        runtime.gotoScreen("rm_away");
        frames(1);
    }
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
    // Moves the clock `s` seconds on (back when negative) without a frame.
    void jump(double s) { clock.jump(s); }

    template <typename T = Entity>
    std::vector<T*> all(const std::string& kind) {
        std::vector<T*> out;
        for (Entity* e : runtime.all(kind))
            if (auto* t = dynamic_cast<T*>(e); t && t->alive()) out.push_back(t);
        return out;
    }
    std::vector<ObjSaunaSeatAnimal*> seated() {
        return all<ObjSaunaSeatAnimal>(kSaunaSeatParentsKind);
    }
    std::vector<ObjSaunaWalkAnimal*> walkers() {
        return all<ObjSaunaWalkAnimal>(kSaunaWalkParentsKind);
    }
    double count(int row) { return gs().itemSaunaState[static_cast<std::size_t>(row)].count; }
    void setCount(int row, double n) {
        gs().itemSaunaState[static_cast<std::size_t>(row)].count = n;
    }

    std::filesystem::path saveDir;
    VirtualClock clock{kStart};
    Runtime runtime;
};

}  // namespace purlo::testing_sauna
