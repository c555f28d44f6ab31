// Scripted play of the upgrade screens through the headless game: buying and
// selecting baths (and the hall reseated on return), buy-once rows, the
// costume switch, the doors, firewood, backgrounds and outfits, the notice
// panels of closed areas, the chain's arrows, and the bad inputs (rapid taps,
// a drag ending on a button, a price equal to the balance, saved selections
// outside their tables).
//
// A run is deterministic: a first run scrolls the list and dumps where the
// wanted button stands, a second run with the same moves taps it there.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "support/scenario.h"
#include "ui/decorations.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;
namespace sc = scenario;
using nlohmann::json;

constexpr double kButtonX = 463;

class UpgradePlay : public ::testing::Test {
  protected:
    void SetUp() override { root = sc::freshTestDir(); }

    // Runs "frames 2", `body` and a final dump in a fresh save folder (or the
    // kept one), returns the final dump.
    json run(const std::string& body, bool keepSave = false) {
        const fs::path save = root / "save";
        if (!keepSave) fs::remove_all(save);
        fs::create_directories(save);
        ++runs;
        const std::string name = "run" + std::to_string(runs);
        const fs::path out = root / (name + ".json");
        const fs::path script =
            sc::writeScript(root, name + ".script",
                            sc::substitute("frames 2\n" + body + "\ndump " + out.string() + "\n",
                                           "$DIR", root.string()));
        EXPECT_EQ(sc::runHeadless(root, script, "--now 2026-01-01T09:00:00", save, name + ".log"),
                  0)
            << body;
        return sc::readJson(out);
    }

    static std::optional<json> entity(const json& d, const std::string& kind, int index = -1) {
        for (const auto& e : d["entities"])
            if (e["kind"] == kind && (index < 0 || e["fields"].value("index", -1) == index))
                return e;
        return std::nullopt;
    }
    static int count(const json& d, const std::string& kind) {
        int n = 0;
        for (const auto& e : d["entities"]) n += e["kind"] == kind;
        return n;
    }

    // Moves that bring the list's row k into view: slow drags (little
    // coasting), each followed by a wait for the list to settle.
    static std::string scrollToRow(int k) {
        std::string s;
        for (double left = k * 230.0 - 300; left > 0; left -= 600) {
            const double d = left > 600 ? 600 : left;
            std::ostringstream m;
            m << "drag 300 900 300 " << 900 - d << " 60\nseconds 2\n";
            s += m.str();
        }
        return s;
    }

    // `setup` (a screen entered), then the moves to reach `button` of table
    // row `index` at list position `k`, then a tap on it: returns those moves
    // and the tap line, found from a first run.
    std::string reachAndTap(const std::string& setup, const std::string& button, int index, int k) {
        const std::string moves = setup + scrollToRow(k);
        json d = run(moves);
        auto b = entity(d, button, index);
        EXPECT_TRUE(b) << "no " << button << " for row " << index;
        if (!b) return moves;
        const double y = (*b)["y"];
        EXPECT_GT(y, 200);
        EXPECT_LT(y, 960);
        std::ostringstream tap;
        tap << "tap " << kButtonX << " " << y << "\nframes 2\n";
        return moves + tap.str();
    }

    fs::path root;
    int runs = 0;
};

const std::string kIntoBath = "goto rm_bath00\nseconds 1\n";

// The list positions of some rows (bathRoomOrder: 0-5, then the baths).
constexpr int kBath27At = 7;

TEST_F(UpgradePlay, BuyingABathWithExactlyItsPriceMakesItTheBathInUseAndReseatsTheHall) {
    const std::string setup = kIntoBath + "set money 1000\ngoto rm_restUpgrade\nframes 3\n";
    const std::string buy = reachAndTap(setup, "obj_upgradeOKRest", 27, kBath27At);
    json d = run(buy);
    EXPECT_EQ(d["selectedBath"], 27);
    EXPECT_EQ(d["restRoomState"][27]["owned"], 1);
    EXPECT_EQ(d["money"], 0) << "exactly the price in hand buys and leaves 0";
    EXPECT_EQ(d["reputation"], 500) << "the bath's reputation gain, once";
    EXPECT_EQ(d["savelistRestRoomLock"][27], 1) << "saved at once";
    auto b = entity(d, "obj_upgradeOKRest", 27);
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)["fields"]["label"], 33);
    EXPECT_EQ((*b)["fields"]["inUse"], 1);
    auto old = entity(d, "obj_upgradeOKRest", 26);
    ASSERT_TRUE(old);
    EXPECT_EQ((*old)["fields"]["label"], 70) << "the old bath can be selected again";
    // Back in the hall the seats are those of the new bath.
    json hall = run(buy + "back\nseconds 2\n");
    EXPECT_EQ(hall["screen"], "rm_bath00");
    auto c = entity(hall, "obj_cotroller");
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)["fields"]["preBathType"], 27);
}

TEST_F(UpgradePlay, SelectingAnOwnedBathIsFreeAndSavesWhilePressingTheBathInUseDoesNothing) {
    const std::string setup = kIntoBath +
                              "set restRoomState 27 owned 1\nset money 500\ngoto rm_restUpgrade\n"
                              "frames 3\n";
    const std::string select = reachAndTap(setup, "obj_upgradeOKRest", 27, kBath27At);
    json before = run(setup + scrollToRow(kBath27At));
    json d = run(select);
    EXPECT_EQ(d["selectedBath"], 27);
    EXPECT_EQ(d["money"], 500);
    EXPECT_EQ(d["reputation"], 0);
    EXPECT_NE(d["saveQ"], before["saveQ"]) << "a selection saves";
    // After a restart the selection is still there.
    json again = run("goto rm_bath00\nseconds 1\n", true);
    EXPECT_EQ(again["selectedBath"], 27);
    // A second release on the bath in use changes nothing and saves nothing.
    json twice = run(select + "tap 463 " +
                     std::to_string(entity(d, "obj_upgradeOKRest", 27)->at("y").get<double>()) +
                     "\nframes 2\n");
    EXPECT_EQ(twice["selectedBath"], 27);
    EXPECT_EQ(twice["saveQ"], d["saveQ"]) << "pressing the bath in use does not save";
}

TEST_F(UpgradePlay, BuyOnceRowsBuyOnceAddTheirGainOnceAndShowTheStamp) {
    const std::string setup = kIntoBath + "set money 100\ngoto rm_restUpgrade\nframes 3\n";
    // Rapid taps on the cleaning cat's button (row 0 at the top): one purchase.
    json d = run(setup + "tap 463 255\ntap 463 255\ntap 463 255\nframes 2\n");
    EXPECT_EQ(d["restRoomState"][0]["owned"], 1);
    EXPECT_EQ(d["money"], 50);
    EXPECT_EQ(d["reputation"], 10);
    EXPECT_EQ(d["selectedBath"], 26) << "a facility changes no selection";
    auto b = entity(d, "obj_upgradeOKRest", 0);
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)["fields"]["label"], 71);
    EXPECT_EQ((*b)["fields"]["dimmed"], 1);
    // Too dear: dimmed with text 32 beforehand, the release does nothing.
    json poor =
        run(kIntoBath + "set money 5\ngoto rm_restUpgrade\nframes 3\ntap 463 485\nframes 2\n");
    auto s1 = entity(poor, "obj_upgradeOKRest", 1);
    ASSERT_TRUE(s1);
    EXPECT_EQ((*s1)["fields"]["label"], 32);
    EXPECT_EQ(poor["money"], 5);
    EXPECT_EQ(poor["restRoomState"][1]["owned"], 0);
}

TEST_F(UpgradePlay, ADragEndingOnAButtonBuysNothing) {
    json d =
        run(kIntoBath +
            "set money 100\ngoto rm_restUpgrade\nframes 3\ndrag 300 700 463 255 12\nframes 2\n");
    EXPECT_EQ(d["restRoomState"][0]["owned"], 0);
    EXPECT_EQ(d["money"], 100);
}

TEST_F(UpgradePlay, TheCostumeRowFlipsSquidSelectAndTheDoorsStartWithThePlainOneInUse) {
    // Rest room 1's list: 23 plain rows, then the costume show, then the doors.
    const std::string setup = kIntoBath + "set money 3000\ngoto rm_restUpgrade1\nframes 3\n";
    json first = run(setup + scrollToRow(24));
    auto plain = entity(first, "obj_upgradeOKRest1DoorSelect", 44);
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)["fields"]["label"], 33) << "row 44 is owned and in use from the start";
    EXPECT_EQ(count(first, "obj_upgradeBlockRest1Select"), 1);
    EXPECT_EQ(count(first, "obj_upgradeBlockRest1DoorSelect"), 2);
    EXPECT_EQ(count(first, "obj_upgradeBlockRest1"), 23);

    const std::string buy = reachAndTap(setup, "obj_upgradeOKRest1Select", 43, 23);
    json bought = run(buy);
    EXPECT_EQ(bought["restRoomState"][43]["owned"], 1);
    EXPECT_EQ(bought["squidSelect"], 1) << "buying switches it on";
    EXPECT_EQ(bought["money"], 2000);
    const double y = entity(bought, "obj_upgradeOKRest1Select", 43)->at("y");
    const std::string again = "tap 463 " + std::to_string(y) + "\nframes 2\n";
    json off = run(buy + again);
    EXPECT_EQ(off["squidSelect"], 0);
    EXPECT_EQ(off["money"], 2000) << "switching is free";
    json on = run(buy + again + again);
    EXPECT_EQ(on["squidSelect"], 1);

    // Buying the second door selects it; the first can be chosen again.
    const std::string door = reachAndTap(setup, "obj_upgradeOKRest1DoorSelect", 45, 25);
    json fancy = run(door);
    EXPECT_EQ(fancy["restDoorSelectIdx"], 45);
    EXPECT_EQ(fancy["money"], 1000);
    const double plainY = entity(fancy, "obj_upgradeOKRest1DoorSelect", 44)->at("y");
    json back = run(door + "tap 463 " + std::to_string(plainY) + "\nframes 2\n");
    EXPECT_EQ(back["restDoorSelectIdx"], 44);
    EXPECT_EQ(back["money"], 1000);
}

TEST_F(UpgradePlay, BuyingTheTableMovesTheTvOntoItInRestRoom1) {
    // restRoomOrder: 34, 6, 7, ..., 17, 18 (the table is the 14th row).
    const std::string setup = kIntoBath +
                              "set restRoomState 19 owned 1\nset money 6000\ngoto rm_restUpgrade1\n"
                              "frames 3\n";
    auto tv = [](const json& d) { return entity(d, "obj_tv"); };
    json before = run(kIntoBath + "set restRoomState 19 owned 1\ngoto rm_restRoom\nframes 3\n");
    ASSERT_TRUE(tv(before));
    EXPECT_EQ((*tv(before))["x"], roomBackX(306));
    EXPECT_EQ((*tv(before))["y"], roomBackY(146));
    const std::string buy = reachAndTap(setup, "obj_upgradeOKRest1", 18, 13);
    json after = run(buy + "back\nframes 3\ngoto rm_restRoom\nframes 3\n");
    EXPECT_EQ(after["restRoomState"][18]["owned"], 1);
    EXPECT_EQ(after["money"], 0);
    ASSERT_TRUE(tv(after));
    EXPECT_EQ((*tv(after))["x"], roomBackX(298));
    EXPECT_EQ((*tv(after))["y"], roomBackY(82));
    EXPECT_TRUE((*tv(after))["visible"].get<bool>());
}

TEST_F(UpgradePlay, TheSaunaScreenWhileTheSaunaIsClosedShowsItsNoticeAndDoesNotScroll) {
    json d =
        run(kIntoBath + "goto rm_saunaUpgrade\nframes 3\ndrag 300 900 300 200 10\nseconds 1\n");
    EXPECT_EQ(d["facilRoomLocation"], 1);
    EXPECT_EQ(count(d, "obj_saunBuyPanel"), 1);
    EXPECT_EQ(count(d, "obj_upgradeBlockSauna"), 0);
    EXPECT_EQ(count(d, "obj_gotoRestUpgrade"), 1);
    EXPECT_EQ(count(d, "obj_gotoSaunaRoomRight"), 1);
    auto panel = entity(d, "obj_saunBuyPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ((*panel)["y"], 560) << "dragging moves nothing";
}

TEST_F(UpgradePlay, FirewoodIsBoughtAndSelectedWithGoldAcorns) {
    const std::string setup =
        kIntoBath + "set saunaUnlock 1\nset goldMoney 25\ngoto rm_saunaUpgrade\nframes 3\n";
    // saunaRoomOrder: 6, 7, ...: row 7 is second.
    json d = run(setup + "tap 463 485\nframes 2\n");
    EXPECT_EQ(d["selectedFireWork"], 7);
    EXPECT_EQ(d["saunaRoomState"][7]["owned"], 1);
    EXPECT_EQ(d["goldMoney"], 5);
    EXPECT_EQ(d["reputation"], 10000);
    auto first = entity(d, "obj_upgradeOKSauna", 6);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["fields"]["label"], 70);
    json back = run(setup + "tap 463 485\nframes 2\ntap 463 255\nframes 2\n");
    EXPECT_EQ(back["selectedFireWork"], 6);
    EXPECT_EQ(back["goldMoney"], 5);
}

TEST_F(UpgradePlay, ASavedFirewoodSelectionOutsideTheTableShowsNoRowInUseUntilOneIsPicked) {
    const std::string setup =
        kIntoBath + "set saunaUnlock 1\nset selectedFireWork 0\ngoto rm_saunaUpgrade\nframes 3\n";
    json d = run(setup);
    for (const auto& e : d["entities"])
        if (e["kind"] == "obj_upgradeOKSauna") {
            EXPECT_EQ(e["fields"]["inUse"], 0) << e;
        }
    json picked = run(setup + "tap 463 255\nframes 2\n");
    EXPECT_EQ(picked["selectedFireWork"], 6);
    EXPECT_EQ(entity(picked, "obj_upgradeOKSauna", 6)->at("fields")["inUse"], 1);
    for (const char* odd : {"-3", "999", "2.5"}) {
        json strange = run(kIntoBath + "set saunaUnlock 1\nset selectedFireWork " + odd +
                           "\ngoto rm_saunaUpgrade\nframes 3\ntap 463 255\nframes 2\n");
        EXPECT_EQ(strange["selectedFireWork"], 6) << odd;
    }
}

TEST_F(UpgradePlay, BackgroundsAreBoughtIntoUseAndEveryOutfitIsOwnedAndChosenForFree) {
    json bg =
        run(kIntoBath + "set goldMoney 100\ngoto rm_bgUpgrade\nframes 3\ntap 463 485\nframes 2\n");
    EXPECT_EQ(bg["facilRoomLocation"], 2);
    EXPECT_EQ(bg["selectedBgRoom"], 1);
    EXPECT_EQ(bg["goldMoney"], 0);
    EXPECT_EQ(bg["reputation"], 10000);
    EXPECT_EQ(bg["savelistBgRoomLock"][1], 1);
    json hall = run(kIntoBath +
                    "set goldMoney 100\ngoto rm_bgUpgrade\nframes 3\ntap 463 485\n"
                    "frames 2\nback\nframes 3\n");
    auto changer = entity(hall, "obj_bgChanger");
    ASSERT_TRUE(changer);

    json cloth = run(kIntoBath + "goto rm_clothUpgrade\nframes 3\n");
    EXPECT_EQ(cloth["facilRoomLocation"], 3);
    EXPECT_EQ(entity(cloth, "obj_upgradeOKCloth", 0)->at("fields")["label"], 33);
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(entity(cloth, "obj_upgradeOKCloth", row)->at("fields")["label"], 70) << row;
    json worn = run(kIntoBath + "goto rm_clothUpgrade\nframes 3\ntap 463 715\nframes 2\n");
    EXPECT_EQ(worn["selectedMasterCatCloth"], 2);
    EXPECT_EQ(worn["goldMoney"], 0);
    json kept = run("goto rm_clothUpgrade\nframes 3\n", true);
    EXPECT_EQ(kept["selectedMasterCatCloth"], 2) << "the outfit survives a restart";
    EXPECT_EQ(entity(kept, "obj_upgradeOKCloth", 5)->at("fields")["label"], 70)
        << "every outfit is still owned";
}

TEST_F(UpgradePlay, RestRoom2sScreenStandsInUntilTheRoomOpensAndThenLeadsOn) {
    json ready = run(kIntoBath + "goto rm_restUpgrade2Ready\nframes 3\n");
    EXPECT_EQ(ready["screen"], "rm_restUpgrade2Ready");
    EXPECT_EQ(ready["facilRoomLocation"], 6);
    EXPECT_EQ(count(ready, "obj_gotoBgRoomUpgradeReady"), 1);
    EXPECT_EQ(count(ready, "obj_gotoRest2UpgradeReady"), 1);
    json open = run(kIntoBath + "set restRoom2Unlock 1\ngoto rm_restUpgrade2Ready\nframes 3\n");
    EXPECT_EQ(open["screen"], "rm_restUpgrade2");
    EXPECT_EQ(open["facilRoomLocation"], 5);
    EXPECT_EQ(count(open, "obj_upgradeBlockRest2"), 19);
    // Its rows are bought with acorns and saved.
    json bought = run(kIntoBath +
                      "set restRoom2Unlock 1\nset money 7000\ngoto rm_restUpgrade2\nframes 3\n"
                      "tap 463 255\nframes 2\n");
    EXPECT_EQ(bought["restRoom2State"][0]["owned"], 1);
    EXPECT_EQ(bought["money"], 0);
    EXPECT_EQ(bought["savelistRestRoom2Lock"][0], 1);
}

// The chain from rm_restUpgrade: right to the sauna and rest room 3, then
// left all the way to the outfits, then right back; every screen is visited
// and the arrows lead where they say.
TEST_F(UpgradePlay, TheChainsArrowsVisitAllSevenScreensAndComeBack) {
    const std::string right = "tap 514 115\nframes 3\n", left = "tap 62 115\nframes 3\n";
    struct Step {
        const char* move;
        const char* screen;
    };
    const std::vector<Step> walk = {
        {"", "rm_restUpgrade"},        {"R", "rm_saunaUpgrade"},      {"R", "rm_restUpgrade3"},
        {"R", "rm_restUpgrade3"},      {"L", "rm_saunaUpgrade"},      {"L", "rm_restUpgrade"},
        {"L", "rm_restUpgrade1"},      {"L", "rm_restUpgrade2Ready"}, {"L", "rm_bgUpgrade"},
        {"L", "rm_clothUpgrade"},      {"L", "rm_clothUpgrade"},      {"R", "rm_bgUpgrade"},
        {"R", "rm_restUpgrade2Ready"}, {"R", "rm_restUpgrade1"},      {"R", "rm_restUpgrade"},
    };
    std::string script = kIntoBath + "goto rm_restUpgrade\nframes 3\n";
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const std::string m = walk[i].move;
        script += m == "R" ? right : m == "L" ? left : "";
        script += "dump $DIR/chain" + std::to_string(i) + ".json\n";
    }
    run(script);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        json d = sc::readJson(root / ("chain" + std::to_string(i) + ".json"));
        EXPECT_EQ(d["screen"], walk[i].screen) << "step " << i;
    }
    // With rest room 2 open, its list stands in the chain.
    json open = run(kIntoBath + "set restRoom2Unlock 1\ngoto rm_restUpgrade1\nframes 3\n" + left);
    EXPECT_EQ(open["screen"], "rm_restUpgrade2");
    json on = run(kIntoBath + "set restRoom2Unlock 1\ngoto rm_bgUpgrade\nframes 3\n" + right);
    EXPECT_EQ(on["screen"], "rm_restUpgrade2");
    // The exit button and the back key go back to the play screen.
    json exit = run(kIntoBath + "goto rm_restUpgrade1\nframes 3\ntap 60 35\nframes 3\n");
    EXPECT_EQ(exit["screen"], "rm_bath00");
    json backKey = run(kIntoBath + "goto rm_bgUpgrade\nframes 3\nback\nframes 3\n");
    EXPECT_EQ(backKey["screen"], "rm_bath00");
}

TEST_F(UpgradePlay, TheMainMenusUpgradeButtonOpensTheHallsUpgradeScreen) {
    json menu = run(kIntoBath + "back\nframes 3\n");
    std::optional<json> button;
    for (const auto& e : menu["entities"])
        if (e["fields"].value("toRoom", "") == "rm_restUpgrade") button = e;
    ASSERT_TRUE(button) << "the main menu shows an upgrade button";
    const auto& box = (*button)["bbox"];
    const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
    const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
    json up = run(kIntoBath + "back\nframes 3\ntap " + std::to_string(x) + " " + std::to_string(y) +
                  "\nframes 3\n");
    EXPECT_EQ(up["screen"], "rm_restUpgrade");
    EXPECT_EQ(up["facilRoomLocation"], 0);
}

}  // namespace
}  // namespace purlo
