// Start-up through obj_start on rm_start: the hand-over, the services it
// starts per platform, the save loader's place in the order, and a start-up
// that stops on a missing or damaged Language.json.
#include "state/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/register_state.h"
#include "support/scenario.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(PURLO_SCENARIO_DIR) / ".." / "fixtures";

// Runs the real start screen in a private data and save folder. Game state, load hook, next
// screen, current runtime and environment variable all outlive a single test, so SetUp resets them
// and TearDown releases those that could affect later tests.
class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        gs() = GameState{};
        gameLoadHook = nullptr;
        setScreenAfterStart("rm_bath00");
        dir = scenario::freshTestDir("data");
        fs::create_directories(dir / "saves");
        useLanguageFile("lang_small.json");
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // from getenv. The separate flag tells an unset variable from one set to empty, so
        // TearDown can restore either.
        const char* old = std::getenv("PURLO_DATA_DIR");
        oldDataDir = old ? old : "";
        hadDataDir = old != nullptr;
        setenv("PURLO_DATA_DIR", (dir / "data").c_str(), 1);

        setCurrentRuntime(&runtime);
        runtime.storage = Storage((dir / "saves").string());
        runtime.settings = nlohmann::json::parse(R"({
            "ads": {"publisherId": "pub-1", "privacyPolicyUrl": "https://p.example/privacy",
                    "android": {"appId": "and-app", "rewardedUnit": "and-unit"},
                    "ios": {"appId": "ios-app", "rewardedUnit": "ios-unit",
                            "fallbackGameId": "game-7"}}})");
        // Japanese locale: start-up turns it into langCode 3, which is why names are expected in
        // Japanese here.
        runtime.locale = LocaleInfo{"ja", "JP"};
        registerState(runtime);
    }
    void TearDown() override {
        // The runtime is a member of the fixture and dies with it, so the global pointer must not
        // outlive this test.
        setCurrentRuntime(nullptr);
        gameLoadHook = nullptr;
        if (hadDataDir)
            setenv("PURLO_DATA_DIR", oldDataDir.c_str(), 1);
        else
            unsetenv("PURLO_DATA_DIR");
    }
    // An empty name means no Language.json at all. The old file is removed first because copy_file
    // fails when its target exists.
    void useLanguageFile(const std::string& fixture) {
        fs::remove(dir / "data" / "Language.json");
        if (!fixture.empty()) fs::copy_file(kFixtures / fixture, dir / "data" / "Language.json");
    }
    void start() { runtime.gotoScreen(kStartScreen); }

    fs::path dir;
    std::string oldDataDir;
    bool hadDataDir = false;
    Runtime runtime;
};

TEST_F(Startup, ObjStartRunsStartUpAndHandsOverToTheBathHall) {
    start();
    EXPECT_FALSE(startupStopped()) << startupError();
    EXPECT_EQ(runtime.currentScreen(), "rm_bath00");
    EXPECT_EQ(gs().currentRoom, "rm_bath00");
    EXPECT_EQ(gs().langCode, 3);
    EXPECT_EQ(gs().animalState.size(), 50u);
    EXPECT_EQ(gs().animalState[0].name, "A0-japan");
    EXPECT_EQ(gs().clothRoomState.size(), 11u);
    // Times are in days, so 2.0 / 86400.0 allows two seconds between the start-up's clock reading
    // and this one.
    EXPECT_NEAR(gs().autoMoneyStartTime, runtime.now(), 2.0 / 86400.0);
    EXPECT_DOUBLE_EQ(runtime.audio().effectsGain(), 0.3);
}

TEST_F(Startup, TheNextScreenCanBeChosenByTheMenus) {
    runtime.addScreen({"rm_caution", false, nullptr});
    setScreenAfterStart("rm_caution");
    start();
    EXPECT_EQ(runtime.currentScreen(), "rm_caution");
}

TEST_F(Startup, TheLoaderRunsAfterEveryTableAndBeforeTheHandOver) {
    std::string screenDuringLoad;
    std::size_t clothRows = 0;
    double couponSeen = 0;
    std::string adIdSeen;
    // The hook runs inside start() and only records what it sees; the checks follow once start-up
    // has returned. Its references stay valid because these locals outlive that call.
    gameLoadHook = [&] {
        screenDuringLoad = runtime.currentScreen();
        clothRows = gs().clothRoomState.size();
        couponSeen = gs().coupon;
        adIdSeen = gs().rewarded_id;
        gs().money = 1234;  // what a save would bring back
        return true;
    };
    start();
    EXPECT_EQ(screenDuringLoad, "rm_start");
    EXPECT_EQ(clothRows, 11u);
    EXPECT_EQ(couponSeen, 2);
    EXPECT_EQ(adIdSeen, "and-unit");
    // Shows that nothing after the loader writes start values again, which would wipe out a loaded
    // save.
    EXPECT_EQ(gs().money, 1234);
    EXPECT_EQ(runtime.currentScreen(), "rm_bath00");
}

TEST_F(Startup, AdvertisingAndSignInByPlatform) {
    struct Case {
        PlatformId platform;
        std::vector<std::string> calls;
        std::string rewardedId;
        int signIns;
    };
    const Case cases[] = {
        {PlatformId::Android,
         {"init and-unit and-app", "consent pub-1 https://p.example/privacy 110", "load"},
         "and-unit",
         1},
        {PlatformId::Ios,
         {"init ios-unit ios-app", "load", "fallbackInit game-7 0"},
         "ios-unit",
         0},
        {PlatformId::Other, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platformName(c.platform));
        // A new Runtime for each platform, so calls and sign-in counts from one pass cannot leak
        // into the next.
        Runtime r;
        setCurrentRuntime(&r);
        r.settings = runtime.settings;
        r.platform = c.platform;
        registerState(r);
        gs() = GameState{};
        r.gotoScreen(kStartScreen);
        // Vector equality checks order as well as content: Android asks for consent between init
        // and load, iOS has no consent call and adds the fallback after load, and other platforms
        // make no calls.
        EXPECT_EQ(r.ads().calls, c.calls);
        EXPECT_EQ(gs().rewarded_id, c.rewardedId);
        // Expected on each platform, even where no advertising starts and rewarded_id stays empty.
        EXPECT_EQ(gs().pub_id, "pub-1");
        EXPECT_EQ(gs().isAdLoad, 0);
        EXPECT_EQ(r.gameService.signInStarts, c.signIns);
        EXPECT_EQ(r.currentScreen(), "rm_bath00");
    }
    // The last pass's Runtime has been destroyed, so the global pointer goes back to the
    // fixture's.
    setCurrentRuntime(&runtime);
}

TEST_F(Startup, AnAndroidPlayerAlreadySignedInIsNotAskedAgain) {
    // The same start without this flag counts one sign-in, as the Android case above shows.
    runtime.gameService.signedIn = true;
    start();
    EXPECT_EQ(runtime.gameService.signInStarts, 0);
}

TEST_F(Startup, AMissingOrDamagedTextFileStopsStartUpBeforeAnySaveIsRead) {
    struct Case {
        const char* fixture;
        const char* mustContain;
    };
    const Case cases[] = {{"", "missing"}, {"lang_bad.json", "line 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Runtime r;
        setCurrentRuntime(&r);
        r.storage = Storage((dir / "saves").string());
        registerState(r);
        // Swapped after registerState, so the case relies on the text file being read when the
        // start screen runs and not at registration.
        useLanguageFile(c.fixture);
        gs() = GameState{};
        bool loaded = false;
        // The assignment both records that the loader ran and returns true, so a wrongly called
        // loader would report success and not hide behind a failed load.
        gameLoadHook = [&] { return loaded = true; };
        r.gotoScreen(kStartScreen);
        EXPECT_TRUE(startupStopped());
        EXPECT_NE(startupError().find("Language.json"), std::string::npos) << startupError();
        EXPECT_NE(startupError().find(c.mustContain), std::string::npos) << startupError();
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(r.system().quitRequested);
        EXPECT_EQ(r.currentScreen(), kStartScreen);
        // No table, save queue, advertising call or save file may exist yet: the stop has to come
        // before all of them.
        EXPECT_TRUE(gs().animalState.empty());
        EXPECT_TRUE(gs().saveQ.empty());
        EXPECT_TRUE(r.ads().calls.empty());
        EXPECT_TRUE(fs::is_empty(dir / "saves"));
        gameLoadHook = nullptr;  // it refers to `loaded` of this pass
    }
    setCurrentRuntime(&runtime);
    // A good file afterwards starts normally again.
    useLanguageFile("lang_small.json");
    // The stopped state is read through free functions, not from a Runtime, so a good start has to
    // clear what the failed passes left behind.
    start();
    EXPECT_FALSE(startupStopped());
}

TEST_F(Startup, TheBathHallStandInStepsAsideForTheRealOne) {
    Runtime r;
    setCurrentRuntime(&r);
    r.addScreen({"rm_bath00", true, nullptr});
    registerState(r);
    EXPECT_EQ(r.registry.find("obj_bathStandIn"), nullptr);
    EXPECT_TRUE(r.registry.errors().empty());
    setCurrentRuntime(&runtime);
}

}  // namespace
}  // namespace purlo
