// The visitors in the test process: the tube-animal popup that rest room 3's
// upgrade screen opens after a watched video (it has no screen of its own to
// script yet), and a bad tube row.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/lang.h"
#include "ui/rewarded_video.h"
#include "ui/screens.h"

namespace purlo {
namespace {

constexpr DateTime kStart = 20454.375;

class TubePopup : public ::testing::Test {
  protected:
    TubePopup() : runtime(services()) {}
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
        buildStartState(kStart);
        dir = std::filesystem::path(PURLO_TEST_TMP) / "visitors" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        runtime.storage = Storage(dir.string());
        runtime.assets.load(artDir(), error);
        registerGame(runtime);
        runtime.gotoScreen(kScreenRestRoom);
        runtime.step();
    }
    void TearDown() override { setCurrentRuntime(nullptr); }
    void tap(double x, double y) {
        runtime.post({InputType::Press, x, y});
        runtime.step();
        runtime.post({InputType::Release, x, y});
        runtime.step();
    }

    VirtualClock clock{kStart};
    Runtime runtime;
    std::filesystem::path dir;
};

TEST_F(TubePopup, OwnsTheWatchedTubeAnimalSavesAndClosesOnOK) {
    const double other = gs().tubeAnimalState[2].owned;
    gs().adsTubeAnimalsIdx = 3;
    ASSERT_NE(runtime.create(kTubeAnimalPopupKind, kTubeAnimalPopupX, kTubeAnimalPopupY), nullptr);
    EXPECT_EQ(gs().tubeAnimalState[3].owned, 1);
    EXPECT_EQ(gs().tubeAnimalState[2].owned, other);
    EXPECT_TRUE(std::filesystem::exists(dir / "purlo_buffer00.save") ||
                std::filesystem::exists(dir / "purlo_buffer01.save"));
    EXPECT_TRUE(runtime.ads().calls.back() == "load") << "asks for the next video";
    runtime.step();
    tap(kTubeAnimalPopupX + 273, kTubeAnimalPopupY + 213);
    EXPECT_FALSE(runtime.instanceExists(kTubeAnimalPopupKind));
    EXPECT_FALSE(runtime.instanceExists("obj_tubeAdsPopupOKBtn"));
}

TEST_F(TubePopup, ARowThatIsNoTubeAnimalChangesNothing) {
    std::vector<double> before;
    for (const TubeAnimalRow& t : gs().tubeAnimalState) before.push_back(t.owned);
    for (double bad : {-1.0, 6.0, 2.5}) {
        gs().adsTubeAnimalsIdx = bad;
        Entity* p = runtime.create(kTubeAnimalPopupKind, kTubeAnimalPopupX, kTubeAnimalPopupY);
        ASSERT_NE(p, nullptr);
        runtime.step();
        runtime.draw();
        for (std::size_t r = 0; r < before.size(); ++r)
            EXPECT_EQ(gs().tubeAnimalState[r].owned, before[r]) << bad;
        p->destroy();
        runtime.step();
    }
}

}  // namespace
}  // namespace purlo
