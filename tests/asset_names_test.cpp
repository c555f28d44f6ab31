// Every picture and sound the game asks for is drawn: the kinds' registered
// names are in the art manifest, and a headless walk through every screen
// (and the popups reachable without play) reports no stand-in picture and no
// missing sound, and on its play screens nothing bought, no guest and no
// bubble under the buttons or off the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "game/game.h"
#include "platform/assets.h"
#include "platform/kind.h"
#include "platform/runtime.h"
#include "support/layout_check.h"
#include "support/scenario.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;

AssetManifest loadArt() {
    AssetManifest art;
    std::string error;
    EXPECT_TRUE(art.load(artDir(), error)) << error;
    return art;
}

TEST(AssetNames, KindsHaveKnownParentsUniqueNamesAndDrawnPicturesAndSounds) {
    Runtime runtime;
    registerGame(runtime);
    const AssetManifest art = loadArt();
    for (const std::string& e : runtime.registry.errors()) ADD_FAILURE() << e;
    std::set<std::string> names;
    for (const auto& kind : runtime.registry.all()) {
        EXPECT_TRUE(names.insert(kind->name).second) << "duplicate kind " << kind->name;
        if (!kind->sprite.empty()) {
            EXPECT_NE(art.sprite(kind->sprite), nullptr)
                << kind->name << " names the undrawn picture " << kind->sprite;
        }
        for (const std::string& s : kind->sounds)
            EXPECT_TRUE(art.hasSound(s)) << kind->name << " names the missing sound " << s;
    }
}

// Collects the missing-asset lines of a headless run over `script`, and any
// entity a screen asked for under a name nobody registered.
std::string missingAssetsOf(const std::string& script, const std::string& flags) {
    const fs::path dir = scenario::freshTestDir("save");
    const fs::path walk = scenario::writeScript(dir, "walk.script", script);
    EXPECT_EQ(scenario::runHeadless(dir, walk, flags), 0) << "see " << (dir / "out.txt");
    std::istringstream log(scenario::readText(dir / "out.txt"));
    std::string line, missing;
    while (std::getline(log, line))
        if (line.find("missing") != std::string::npos ||
            line.find("unknown kind") != std::string::npos)
            missing += line + "\n";
    // The play screens the walk dumped (`dump layoutN.json`, in the run's
    // folder): nothing bought, no guest and no bubble under the buttons.
    for (int i = 0;; ++i) {
        const fs::path d = dir / ("layout" + std::to_string(i) + ".json");
        if (!fs::exists(d)) break;
        for (const std::string& f : layout::faults(scenario::readJson(d)))
            missing += flags + " " + f + "\n";
    }
    return missing;
}

// A screenshot, and on a play screen a dump for the layout check.
std::string shotLine(int& dumps, bool play) {
    std::string s = "screenshot /dev/null\n";
    if (play) s += "dump layout" + std::to_string(dumps++) + ".json\n";
    return s;
}

TEST(AssetNames, NoScreenShowsAStandInPicture) {
    Runtime runtime;
    registerGame(runtime);
    std::ostringstream script;
    int dumps = 0;
    script << "seconds 1\nscreenshot /dev/null\n";
    for (const std::string& screen : runtime.screenNames()) {
        if (screen == "rm_start") continue;
        script << "goto " << screen << "\nseconds 2\n"
               << shotLine(dumps, layout::playScreens().count(screen) != 0);
    }
    // Rest rooms 2 and 3 furnished, every resident's look in turn, the crane's
    // popups and the tube animals (with each visit drawing new looks).
    script << "set restRoom2Unlock 1\nset restRoom3Unlock 1\nset goldMoney 100\n";
    // Lounge 2 still empty first: its hint, and the menu's paw on Upgrade.
    script << "goto rm_restRoom2\nframes 3\nscreenshot /dev/null\n"
              "tap 60 35\nframes 30\nscreenshot /dev/null\nback\nframes 2\n";
    for (int row = 0; row < 19; ++row) script << "set restRoom2State " << row << " owned 1\n";
    for (int row = 0; row < 12; ++row) script << "set restRoom3State " << row << " owned 1\n";
    for (int row = 0; row < 6; ++row) script << "set tubeAnimalState " << row << " owned 1\n";
    for (int visit = 0; visit < 6; ++visit)
        script << "goto rm_restRoom2\nframes 3\n"
               << shotLine(dumps, true) << "goto rm_restRoom3\nframes 3\n"
               << shotLine(dumps, true);
    script << "seconds 40\nscreenshot /dev/null\n"
           << "goto rm_restRoom2\nframes 3\ntap 290 714\nframes 3\nscreenshot /dev/null\n"
           << "tap 203 493\nseconds 4\nscreenshot /dev/null\n";
    // The main menu and the options over the bath hall.
    script << "goto rm_bath00\nseconds 1\nback\nframes 30\nscreenshot /dev/null\n";
    // Rest room 1's popups: the master's, a ticket used (its animation, the
    // result and, with ten animals found, the trophy), the worker's offer and
    // its duty on the bath floor, the bell's video offer.
    const char* shot = "frames 2\nscreenshot /dev/null\n";
    script << "back\ngoto rm_restRoom\nframes 2\nset restRoomState 36 owned 1\n";
    for (int r = 0; r < 10; ++r) script << "set animalState " << r << " unlocked 1\n";
    script << "set reputation 0\ntap 281 700\n"
           << shot << "tap 351 492\ntap 470 890\n"
           << shot << "tap 203 493\n"
           << shot << "seconds 2\n"
           << shot << "tap 273 493\n"
           << shot << "tap 273 493\nframes 2\ntap 488 570\n"
           << shot << "ad loaded\nframes 1\ntap 203 493\nad rewarded\nad closed\nframes 1\n"
           << "tap 281 700\ntap 203 493\nframes 2\ntap 404 740\n"
           << shot << "goto rm_bath00\n"
           << shot;
    // The sauna at work: its decorations, the fire lit, guests walking in,
    // sweating and wishing, a snack on the grill, the help, the worker's
    // offer, and the fire dying.
    script << "set saunaUnlock 1\n";
    for (int row : {0, 1, 2, 3, 5, 11}) script << "set saunaRoomState " << row << " owned 1\n";
    script << "goto rm_sauna\nframes 2\ntap 276 790\nseconds 6\n"
           << shotLine(dumps, true) << "drag 50 960 276 760 8\ntap 276 790\nseconds 16\n"
           << shotLine(dumps, true)
           << "tap 540 960\nframes 2\nscreenshot /dev/null\ntap 40 128\nframes 2\n"
              "screenshot /dev/null\ntap 40 128\ntap 452 800\nframes 2\nscreenshot /dev/null\n"
              "back\nset fireKeep 1\nframes 3\nscreenshot /dev/null\n";
    // A new animal's moment in the master's result popup.
    script << "goto rm_restRoom\nframes 2\nset coupon 1\nset reputation 100000\n";
    for (int r = 0; r < 50; ++r) script << "set animalState " << r << " discoverChance 10\n";
    for (int r = 20; r < 50; ++r) script << "set animalState " << r << " unlocked 0\n";
    script << "tap 470 890\ntap 203 493\nseconds 1\nscreenshot /dev/null\nseconds 1\n"
              "screenshot /dev/null\n";
    // Every language has its own title and help pictures.
    for (const char* lang :
         {"ko-KR", "en-US", "ja-JP", "zh-CN", "zh-TW", "es-US", "pt-BR", "ru-RU", "vi-VN"}) {
        EXPECT_EQ(missingAssetsOf(script.str(), std::string("--lang ") + lang), "") << lang;
    }
}

// The upgrade screens with their areas open and rows bought: every icon
// strip, both button looks and the bought stamp of every language group,
// at the top of each list and scrolled down to its end.
TEST(AssetNames, OpenUpgradeScreensWithBoughtRowsShowNoStandIn) {
    std::ostringstream script;
    script << "goto rm_bath00\nseconds 1\n"
              "set saunaUnlock 1\nset restRoom2Unlock 1\nset restRoom3Unlock 1\n";
    for (int row : {0, 1, 5, 27}) script << "set restRoomState " << row << " owned 1\n";
    script << "set saunaRoomState 0 owned 1\nset restRoom2State 0 owned 1\n"
              "set restRoom3State 0 owned 1\nset bgRoomState 1 owned 1\n";
    for (const char* screen :
         {"rm_restUpgrade", "rm_restUpgrade1", "rm_restUpgrade2", "rm_saunaUpgrade",
          "rm_restUpgrade3", "rm_bgUpgrade", "rm_clothUpgrade"}) {
        script << "goto " << screen << "\nframes 3\nscreenshot /dev/null\n";
        for (int i = 0; i < 3; ++i) script << "drag 300 900 300 100 10\nseconds 1\n";
        script << "screenshot /dev/null\n";
    }
    // One language of each stamp's group.
    for (const char* lang :
         {"ko-KR", "en-US", "ja-JP", "zh-CN", "es-US", "ru-RU", "vi-VN", "ms-MY"}) {
        EXPECT_EQ(missingAssetsOf(script.str(), std::string("--lang ") + lang), "") << lang;
    }
}

}  // namespace
}  // namespace purlo
