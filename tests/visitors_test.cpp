// The visitors in the whole game in the test process: the tube-animal popup,
// opened here directly as rest room 3's upgrade screen opens it after a
// watched video, and rows that are no tube animal.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "support/frame_input.h"
#include "support/game_process.h"
#include "support/scenario.h"
#include "ui/rewarded_video.h"
#include "ui/screens.h"

namespace purlo {
namespace {

// Runs the whole game in the rest room. The taps inherited from FrameInput act on the runtime that
// driven() returns.
class TubePopup : public ::testing::Test, public testsupport::FrameInput {
  protected:
    void SetUp() override {
        dir = scenario::freshTestDir();
        game = testing_game::startGame(dir);
        game->gotoScreen(kScreenRestRoom);
        game->step();
    }
    // The game is destroyed while it is still the current runtime; only then is the pointer
    // cleared, so that it does not outlive the game.
    void TearDown() override {
        game.reset();
        setCurrentRuntime(nullptr);
    }
    Runtime& driven() override { return *game; }

    std::filesystem::path dir;
    std::unique_ptr<Runtime> game;
};

TEST_F(TubePopup, OwnsTheWatchedTubeAnimalSavesAndClosesOnOK) {
    const double other = gs().tubeAnimalState[2].owned;
    // The row must be set before the popup is created, because ownership is granted during
    // creation: the checks follow without a step.
    gs().adsTubeAnimalsIdx = 3;
    ASSERT_NE(game->create(kTubeAnimalPopupKind, kTubeAnimalPopupX, kTubeAnimalPopupY), nullptr);
    EXPECT_EQ(gs().tubeAnimalState[3].owned, 1);
    EXPECT_EQ(gs().tubeAnimalState[2].owned, other);
    // Either of the two save buffers may be the one written.
    EXPECT_TRUE(std::filesystem::exists(dir / "purlo_buffer00.save") ||
                std::filesystem::exists(dir / "purlo_buffer01.save"));
    EXPECT_TRUE(game->ads().calls.back() == "load") << "asks for the next video";
    game->step();
    tap(kTubeAnimalPopupX + 273, kTubeAnimalPopupY + 213);
    EXPECT_FALSE(game->instanceExists(kTubeAnimalPopupKind));
    EXPECT_FALSE(game->instanceExists("obj_tubeAdsPopupOKBtn"));
}

TEST_F(TubePopup, ARowThatIsNoTubeAnimalChangesNothing) {
    std::vector<double> before;
    // Taken once before the loop, so a change made by any of the bad rows shows up.
    for (const TubeAnimalRow& t : gs().tubeAnimalState) before.push_back(t.owned);
    // One row below the table, one past its end and one between two rows.
    for (double bad : {-1.0, 6.0, 2.5}) {
        gs().adsTubeAnimalsIdx = bad;
        Entity* p = game->create(kTubeAnimalPopupKind, kTubeAnimalPopupX, kTubeAnimalPopupY);
        ASSERT_NE(p, nullptr);
        game->step();
        game->draw();
        for (std::size_t r = 0; r < before.size(); ++r)
            EXPECT_EQ(gs().tubeAnimalState[r].owned, before[r]) << bad;
        // Removed by hand and followed by a step, so each bad row starts without the previous
        // popup.
        p->destroy();
        game->step();
    }
}

}  // namespace
}  // namespace purlo
