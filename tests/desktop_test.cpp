// The game as a desktop program: which system it believes it runs on in the
// window and headless, Quit ending it there while the stand-in videos still
// play, and a window started without a display saying so instead of running
// unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/null_services.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "support/frame_input.h"
#include "support/game_process.h"
#include "support/scenario.h"
#include "ui/topbar.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;

constexpr double kQuitX = 160, kQuitY = 747;  // the main menu's game-end button

TEST(Desktop, TheWindowIsTheDesktopWithAndroidVideosAndHeadlessRunsPlayThePhone) {
    using P = PlatformId;
    using Ads = std::optional<P>;
    struct Case {
        const char* what;
        bool window;
        Ads platform, ads;
        P wantPlatform, wantAds;
    };
    const Case cases[] = {
        {"the window", true, {}, {}, P::Other, P::Android},
        {"headless", false, {}, {}, P::Android, P::Android},
        {"the window as the phone", true, P::Android, {}, P::Android, P::Android},
        {"the window as an iPhone", true, P::Ios, {}, P::Ios, P::Ios},
        {"headless on another system", false, P::Other, {}, P::Other, P::Other},
        {"headless with the window's mix", false, P::Other, P::Android, P::Other, P::Android},
        {"the window without videos", true, {}, P::Other, P::Other, P::Other},
    };
    for (const Case& c : cases) {
        const Systems s = chooseSystems(c.window, c.platform, c.ads);
        EXPECT_EQ(s.platform, c.wantPlatform) << c.what;
        EXPECT_EQ(s.ads.value_or(s.platform), c.wantAds) << c.what;
    }
}

// The whole game in this process on the desktop's mix of systems, with the
// window's automatic stand-in ad service.
class DesktopGame : public ::testing::Test, public testsupport::FrameInput {
  protected:
    void TearDown() override { setCurrentRuntime(nullptr); }
    Runtime& driven() override { return *r; }

    void start(std::optional<PlatformId> adSystem) {
        ads = std::make_unique<StandInAds>(true);
        r = testing_game::startGame(scenario::freshTestDir(), ads.get(), PlatformId::Other,
                                    adSystem);
        r->gotoScreen("rm_bath00");
        frames(2);
    }
    NullSystem& system() { return dynamic_cast<NullSystem&>(r->system()); }

    std::unique_ptr<StandInAds> ads;
    std::unique_ptr<Runtime> r;
};

TEST_F(DesktopGame, QuitEndsTheGameWhileTheStandInVideosStillLoad) {
    start(PlatformId::Android);
    const std::vector<std::string>& calls = ads->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "init " + settingText("ads.android.rewardedUnit") + " " +
                            settingText("ads.android.appId")),
              calls.end());
    seconds(2);
    EXPECT_EQ(gs().isAdLoad, 1) << "the stand-in's video arrives";

    toggleMainMenu();
    frames(1);
    ASSERT_TRUE(r->instanceExists("obj_gameEndBtn"));
    tap(kQuitX, kQuitY);
    EXPECT_TRUE(system().quitRequested);
    EXPECT_EQ(system().minimiseCount, 0);
}

TEST_F(DesktopGame, AnotherSystemWithoutAPhonesAdsLoadsNoVideo) {
    start(std::nullopt);
    seconds(2);
    EXPECT_EQ(gs().isAdLoad, 0);
    EXPECT_TRUE(ads->calls.empty());
}

// Started where there is no desktop, the window says so and ends with its
// own status; SDL would otherwise draw it into memory, unseen, for ever.
TEST(DesktopProcess, AWindowWithoutADisplaySaysSoAndEndsWithItsStatus) {
    const fs::path dir = scenario::freshTestDir();
    const fs::path log = dir / "log.txt";
    const std::string cmd =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" + dir.string() +
        "' SDL_AUDIODRIVER=dummy timeout 60 '" + PURLO_BIN + "' --save-dir '" +
        (dir / "save").string() + "' >'" + log.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), sdl::kExitNoDisplay) << scenario::readText(log);
    EXPECT_NE(scenario::readText(log).find("no display to open the game window on"),
              std::string::npos)
        << scenario::readText(log);
}

}  // namespace
}  // namespace purlo
