// Scripted play of rest rooms 2 and 3 through the headless game (--seed 1):
// a new game opens rest room 2 with its go-to and buy buttons, plays the
// crane by taps, opens rest room 3 from rest room 2, and the next start finds
// both rooms open and the crane's catch kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace sc = purlo::scenario;
using nlohmann::json;

json run(const fs::path& dir, const std::string& scenario, const std::string& dump) {
    const fs::path file = sc::writeScript(
        dir, scenario, sc::substitute(sc::scenarioText(scenario), "$DIR", dir.string()));
    EXPECT_EQ(sc::runHeadless(dir, file, "--lang en-US"), 0) << "see " << (dir / "out.txt");
    return sc::readJson(dir / dump);
}

double visits(const json& d) {
    double n = 0;
    for (const char* t : {"animalState", "animalSaunaState"})
        for (const json& row : d[t]) n += row["visitCount"].get<double>();
    return n;
}

int count(const json& d, const std::string& kind) {
    int n = 0;
    for (const json& e : d["entities"])
        if (e["kind"] == kind) ++n;
    return n;
}

// A newly opened Lounge 2 stands empty: its hint points to the menu, stands
// aside while the menu is open (whose Upgrade leads to the lounge's upgrade
// screen), and once a facility is bought it is gone.
TEST(RestRoomScenario, AnEmptyLoungeTwoPointsToItsUpgradeScreenUntilSomethingIsBought) {
    const fs::path dir = sc::freshTestDir("save");
    run(dir, "restrooms_lounge2_hint.script", "d3.json");
    auto hint = [](const json& d) {
        for (const json& e : d["entities"])
            if (e["kind"] == "obj_lounge2Hint")
                return e["visible"] == true ? e["fields"]["text"].get<int>() : -1;
        return -2;
    };
    const json d0 = sc::readJson(dir / "d0.json"), d1 = sc::readJson(dir / "d1.json"),
               d2 = sc::readJson(dir / "d2.json"), d3 = sc::readJson(dir / "d3.json");
    ASSERT_EQ(d0["screen"], "rm_restRoom2");
    EXPECT_EQ(hint(d0), 131);
    EXPECT_EQ(count(d1, "obj_mainMenu"), 1);
    EXPECT_EQ(hint(d1), -1) << "out of the open menu's way";
    EXPECT_EQ(d2["screen"], "rm_restUpgrade2");
    ASSERT_EQ(d3["screen"], "rm_restRoom2");
    double owned = 0;
    for (const json& row : d3["restRoom2State"]) owned += row["owned"].get<double>();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(hint(d3), -1);
}

TEST(RestRoomScenario, ANewGameOpensBothRoomsPlaysTheCraneAndTheNextStartKeepsIt) {
    const fs::path dir = sc::freshTestDir("save");
    run(dir, "restrooms_open_and_play.script", "d4.json");
    const json d0 = sc::readJson(dir / "d0.json"), d1 = sc::readJson(dir / "d1.json"),
               d2 = sc::readJson(dir / "d2.json"), d3 = sc::readJson(dir / "d3.json"),
               d4 = sc::readJson(dir / "d4.json");
    EXPECT_EQ(d0["screen"], "rm_restRoom2Ready");
    EXPECT_EQ(d0["restRoom2Unlock"], 0);
    EXPECT_EQ(d1["screen"], "rm_restRoom2");
    EXPECT_EQ(d1["restRoom2Unlock"], 1);
    EXPECT_EQ(d1["money"], 410000);
    EXPECT_EQ(d1["currentRoom"], "rm_restRoom2");
    // The crane's play: ten gold acorns, one animal ten visits on, no level-up popup.
    EXPECT_EQ(d2["goldMoney"], 0);
    EXPECT_EQ(count(d2, "obj_cranePopupResult"), 1);
    EXPECT_EQ(count(d2, "obj_levelUpPopup"), 0);
    EXPECT_EQ(visits(d2), visits(d1) + 10);
    EXPECT_GT(d2["reputation"].get<double>(), d1["reputation"].get<double>());
    EXPECT_EQ(count(d3, "obj_cranePopupResult"), 0);
    // Rest room 3: opened for 400000 acorns; tube animal 0 afloat soon after.
    EXPECT_EQ(d4["screen"], "rm_restRoom3");
    EXPECT_EQ(d4["restRoom3Unlock"], 1);
    EXPECT_EQ(d4["money"], 10000);
    EXPECT_EQ(count(d4, "obj_tubeAnimal"), 1);

    const json r0 = run(dir, "restrooms_restart.script", "r0.json");
    EXPECT_EQ(r0["screen"], "rm_restRoom2");
    EXPECT_EQ(r0["restRoom2Unlock"], 1);
    EXPECT_EQ(r0["restRoom3Unlock"], 1);
    EXPECT_EQ(r0["goldMoney"], 0);
    EXPECT_EQ(visits(r0), visits(d2));
    EXPECT_EQ(r0["restRoom2State"][16]["owned"], 1);
}

double backupAlarm(const json& d) {
    for (const json& e : d["entities"])
        if (e["kind"] == "obj_gameBackupController") return e["fields"]["alarm0"].get<double>();
    return -1;
}

TEST(RestRoomScenario, ACraneGameKilledMidPlayKeepsItsGoldAcornsInTheSave) {
    const fs::path dir = sc::freshTestDir("save");
    run(dir, "restrooms_crane_killed.script", "during.json");
    const json before = sc::readJson(dir / "before.json"),
               during = sc::readJson(dir / "during.json");
    // The play was paid and the backup was written while the claw moved.
    EXPECT_EQ(before["goldMoney"], 0);
    ASSERT_EQ(count(during, "obj_cranePopupResult"), 0);
    ASSERT_LT(backupAlarm(before), 60);
    ASSERT_GT(backupAlarm(during), backupAlarm(before));
    // Whatever file the next start loads, the payment is not in it without the catch.
    const json reload = run(dir, "restrooms_crane_reload.script", "reload.json");
    EXPECT_EQ(reload["goldMoney"], 10);
    EXPECT_EQ(visits(reload), visits(before));
}

}  // namespace
