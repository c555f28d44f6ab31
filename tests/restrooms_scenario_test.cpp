// Scripted play of rest rooms 2 and 3 through the headless game (--seed 1):
// a new game opens rest room 2 with its go-to and buy buttons, plays the
// crane by taps, opens rest room 3 from rest room 2, and the next start finds
// both rooms open and the crane's catch kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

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

// The text boxes of a `texts` file whose middle lies inside `box`.
std::vector<json> textsInside(const json& texts, const json& box) {
    std::vector<json> out;
    for (const json& t : texts) {
        const double cx = (t["box"][0].get<double>() + t["box"][2].get<double>()) / 2;
        const double cy = (t["box"][1].get<double>() + t["box"][3].get<double>()) / 2;
        if (cx > box[0].get<double>() && cx < box[2].get<double>() && cy > box[1].get<double>() &&
            cy < box[3].get<double>())
            out.push_back(t);
    }
    return out;
}

json entityOf(const json& d, const std::string& kind) {
    for (const json& e : d["entities"])
        if (e["kind"] == kind) return e;
    return json();
}

TEST(RestRoomScenario, OpeningPanelsAndTheCranesQuestionReadCleanlyInEveryLanguageTried) {
    const fs::path dir = sc::freshTestDir("save");
    const std::string script =
        "set restRoom2State 16 owned 1\nset goldMoney 10\n"
        "goto rm_restRoom2Ready\nframes 2\ndump " +
        (dir / "ready2.json").string() + "\ntexts " + (dir / "ready2_texts.json").string() +
        "\ngoto rm_restRoom3Ready\nframes 2\ndump " + (dir / "ready3.json").string() + "\ntexts " +
        (dir / "ready3_texts.json").string() +
        "\nset restRoom2Unlock 1\ngoto rm_restRoom2\nframes 2\ntap 290 714\nframes 5\ndump " +
        (dir / "crane.json").string() + "\ntexts " + (dir / "crane_texts.json").string() + "\n";
    for (const char* lang : {"ko-KR", "en-US", "ja-JP", "es-US", "ru-RU", "vi-VN", "ms-MY"}) {
        SCOPED_TRACE(lang);
        fs::remove_all(dir / "save");
        fs::create_directories(dir / "save");
        const fs::path file = sc::writeScript(dir, "panels.script", script);
        ASSERT_EQ(sc::runHeadless(dir, file, std::string("--lang ") + lang), 0);
        // The buy buttons' label stands right of the acorn badge at their left
        // (the badge reaches 0.86 of the button's height in from its edge).
        for (const auto& [dump, kind] :
             {std::pair{"ready2", "object421"}, std::pair{"ready3", "obj_restRoom3BuyBtn"}}) {
            const json button = entityOf(sc::readJson(dir / (std::string(dump) + ".json")), kind);
            ASSERT_TRUE(button.is_object()) << dump;
            const json& b = button["bbox"];
            const auto labels =
                textsInside(sc::readJson(dir / (std::string(dump) + "_texts.json")), b);
            ASSERT_EQ(labels.size(), 1u) << dump;
            const double badgeRight =
                b[0].get<double>() + 0.86 * (b[3].get<double>() - b[1].get<double>());
            EXPECT_GE(labels[0]["box"][0].get<double>(), badgeRight) << dump << labels[0].dump();
            EXPECT_LE(labels[0]["box"][2].get<double>(), b[2].get<double>()) << dump;
        }
        // The crane's question: Korean at its full width, the others narrower;
        // above the price, which stands above the buttons.
        const json crane = sc::readJson(dir / "crane.json");
        const json popup = entityOf(crane, "obj_cranePopup");
        ASSERT_TRUE(popup.is_object());
        json question, price;
        for (const json& t : textsInside(sc::readJson(dir / "crane_texts.json"), popup["bbox"]))
            (t["text"] == " -10" ? price : question) = t;
        ASSERT_TRUE(question.is_object() && price.is_object());
        const double ratio = question["xscale"].get<double>() / question["yscale"].get<double>();
        EXPECT_NEAR(ratio, std::string(lang) == "ko-KR" ? 1 : 0.9, 1e-9) << question.dump();
        EXPECT_LE(question["box"][3].get<double>(), price["box"][1].get<double>() + 8);
        EXPECT_LE(price["box"][3].get<double>(),
                  entityOf(crane, "obj_cranePopupOKbtn")["bbox"][1].get<double>());
    }
}

}  // namespace
