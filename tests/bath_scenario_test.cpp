// Scripted play of the bath hall through the headless game (--seed 1): the
// first seating, collecting acorns, serving an item dragged from the tray, an
// acorn in flight while the player is away, the back key, a level rise that
// the next start finds again, two VIP steps announced in turn. Runs are deterministic, so a test
// may look at a first run's dump and replay it with the taps it chose.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace sc = purlo::scenario;
using nlohmann::json;

// Each test starts from its own save folder and judges the game by its dumps. Where a test needs a
// target, it runs a base script, picks an entity from that dump, then runs the same base again
// with commands appended. The base writes d0.json itself, so appended dumps start at d1.json and
// d[0] of the second run shows the state just before the chosen input.
class BathScenario : public ::testing::Test {
  protected:
    void SetUp() override { dir = sc::freshTestDir("save"); }

    static std::string scenario(const std::string& name) { return sc::scenarioText(name); }

    // Runs a script (with $DIR standing for the test's folder) and returns its
    // dumps d0.json, d1.json, ... in order.
    std::vector<json> run(const std::string& script) { return sc::runForDumps(dir, script); }

    // Matching is by prefix, so asking for "obj_levelUpPopup" also returns "obj_levelUpPopupBtn".
    // A caller that needs one kind alone has to compare "kind" as well.
    static std::vector<json> kinds(const json& dump, const std::string& prefix) {
        return sc::kindsStartingWith(dump, prefix);
    }
    static std::vector<json> animals(const json& dump) {
        std::vector<json> out;
        // Being a seated animal is decided by the bathPosID field; the kind prefix alone could let
        // other entities through.
        for (const json& e : kinds(dump, "obj_animal"))
            if (e["fields"].contains("bathPosID")) out.push_back(e);
        return out;
    }
    // Worth of one payment of a row, from the row's cells in a dump.
    static double worth(const json& dump, int row) {
        const json& a = dump["animalState"][row];
        // Visits add to the worth in full tens, so 9 visits add nothing. Row 2 at level 1 with 10
        // visits gives 3 + 2 * 1 + 1 * 1 = 6; row 0 at level 0 with no visits gives 1.
        double basic = 1 + row;
        return basic + std::ceil(basic * 0.5) * a["level"].get<double>() +
               std::ceil(basic * 0.3) * std::floor(a["visitCount"].get<double>() / 10);
    }
    // Aims 20 above the entity's own y, and ends with a newline so that the next command can be
    // appended directly.
    static std::string tapOn(const json& e) {
        return "tap " + std::to_string(e["x"].get<double>()) + " " +
               std::to_string(e["y"].get<double>() - 20) + "\n";
    }
    // The first animal in `state`, or null json.
    static json firstIn(const json& dump, double state) {
        // The tests ask for state 1 for an animal offering acorns and 2 for one wishing for an
        // item; 0 is a bathing animal. The first match in dump order wins.
        for (const json& a : animals(dump))
            if (a["fields"]["state"] == state) return a;
        return nullptr;
    }

    fs::path dir;
};

TEST_F(BathScenario, ANewGameSeatsFourAnimalsOnFourOfTenSeats) {
    auto d = run(scenario("bath_new_game.script"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["screen"], "rm_bath00");
    auto seated = animals(d[0]);
    ASSERT_EQ(seated.size(), 4u);
    std::set<double> seats, rows;
    for (const json& a : seated) {
        seats.insert(a["fields"]["bathPosID"].get<double>());
        rows.insert(a["fields"]["animalID"].get<double>());
        EXPECT_LT(a["fields"]["bathPosID"].get<double>(), 10);
        EXPECT_EQ(a["fields"]["state"], 0);
    }
    // A set drops duplicates, so four entries mean that no two animals share a seat.
    EXPECT_EQ(seats.size(), 4u);
    EXPECT_EQ(rows, (std::set<double>{0, 1, 2, 3}));
    EXPECT_EQ(kinds(d[0], "obj_bath")[0]["sprite"], "spr_bathWood10");
    EXPECT_TRUE(fs::exists(dir / "hall.png"));
}

TEST_F(BathScenario, TappingADoneAnimalSendsAcornsThatArriveAtTheCounter) {
    std::string base = scenario("bath_ready.script");
    auto first = run(base);
    ASSERT_EQ(first.size(), 1u);
    json offering = firstIn(first[0], 1);
    ASSERT_FALSE(offering.is_null()) << "no animal offers acorns at 12 s";
    int row = offering["fields"]["animalID"].get<int>();
    // The same spot is tapped twice: d1 is dumped right after the first tap, while the acorn still
    // flies, and d2 after three seconds and a second tap, when the animal is bathing again.
    auto d = run(base + tapOn(offering) + "dump $DIR/d1.json\nseconds 3\n" + tapOn(offering) +
                 "frames 2\ndump $DIR/d2.json\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1]["money"], 0) << "credited before the acorn arrived";
    EXPECT_EQ(d[2]["money"], worth(d[0], row)) << "a second tap on the bathing animal pays nothing";
    // Collecting acorns is not a visit; serving an item is what raises visitCount.
    EXPECT_EQ(d[2]["animalState"][row]["visitCount"], 0);
}

TEST_F(BathScenario, AnItemDraggedFromTheTrayServesTheWishingAnimal) {
    std::string base = scenario("bath_ready.script");
    auto first = run(base);
    ASSERT_EQ(first.size(), 1u);
    json wishing = firstIn(first[0], 2);
    ASSERT_FALSE(wishing.is_null()) << "no animal wishes at 12 s";
    int row = wishing["fields"]["animalID"].get<int>();
    int item = wishing["fields"]["choosedItem"].get<int>();
    std::string flip;
    // Stays -1 when no tray block carries the wished item, which the assertion below catches.
    double bx = -1;
    for (const json& b : kinds(first[0], "obj_itemBlock"))
        if (b["fields"]["index"] == item) bx = b["x"].get<double>();
    ASSERT_GE(bx, 0);
    // Blocks beyond x 576 are on the tray's next page: a tap at 540 turns it, and the block then
    // lies 576 further left. A block at 650 would be grabbed at 74.
    if (bx > 576) {
        flip = "tap 540 960\n";
        bx -= 576;
    }
    std::ostringstream drag;
    drag << flip << "drag " << bx << " 960 " << wishing["x"].get<double>() << " "
         << wishing["y"].get<double>() - 20 << " 20\n";
    auto d = run(base + drag.str() + "frames 1\ndump $DIR/d1.json\nseconds 3\ndump $DIR/d2.json\n");
    ASSERT_EQ(d.size(), 3u);
    double counted = d[0]["itemState"][item]["count"].get<double>();
    EXPECT_EQ(d[1]["itemState"][item]["count"], counted - 1);
    EXPECT_EQ(d[1]["animalState"][row]["visitCount"], 1);
    // Taken from the dump after serving, so the visit just made is already counted in the worth.
    double atOnce = worth(d[1], row);
    EXPECT_EQ(d[1]["reputation"], atOnce) << "the payment worth comes at once";
    double reward = d[0]["itemState"][item]["reward"].get<double>();
    EXPECT_EQ(d[2]["reputation"], atOnce + reward) << "the item's reward on the heart's arrival";
    for (const json& a : animals(d[1]))
        if (a["fields"]["animalID"] == row) {
            EXPECT_EQ(a["fields"]["state"], 0);
            EXPECT_EQ(a["fields"]["wishTimer"], -1) << "the wish timer runs on after serving";
        }
}

TEST_F(BathScenario, AnAcornInFlightWhenThePlayerLeavesArrivesAfterTheReturn) {
    std::string base = scenario("bath_ready.script");
    auto first = run(base);
    ASSERT_EQ(first.size(), 1u);
    json offering = firstIn(first[0], 1);
    ASSERT_FALSE(offering.is_null());
    int row = offering["fields"]["animalID"].get<int>();
    // Five seconds away is longer than the three an acorn is given to land in the hall, so a
    // balance still at 0 shows that the flight waits for the return.
    auto d = run(base + tapOn(offering) +
                 "goto rm_help\nseconds 5\ndump $DIR/d1.json\ngoto rm_bath00\nseconds 3\n"
                 "dump $DIR/d2.json\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1]["screen"], "rm_help");
    EXPECT_EQ(d[1]["money"], 0);
    EXPECT_EQ(d[2]["money"], worth(d[0], row));
}

TEST_F(BathScenario, TheBackKeyOpensAndClosesTheMainMenu) {
    auto d = run(scenario("bath_menu_back.script"));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(kinds(d[0], "obj_mainMenu").size(), 1u);
    EXPECT_EQ(d[0]["isMainMenu"], 1);
    EXPECT_EQ(kinds(d[1], "obj_mainMenu").size(), 0u);
    EXPECT_EQ(d[1]["isMainMenu"], 0);
}

TEST_F(BathScenario, TwoVipStepsServedBackToBackAreAnnouncedInTurnEachWithItsOwnOk) {
    auto d = run(scenario("bath_vip_two_in_turn.script"));
    ASSERT_EQ(d.size(), 3u);
    // Lists the announced animal rows in dump order, leaving out the OK button that the prefix
    // also matches.
    auto popups = [](const json& dump) {
        std::vector<double> shown;
        for (const json& e : kinds(dump, "obj_levelUpPopup"))
            if (e["kind"] == "obj_levelUpPopup") shown.push_back(e["fields"]["resultAnimalID"]);
        return shown;
    };
    for (int row : {0, 2}) EXPECT_EQ(d[0]["animalState"][row]["visitCount"], 10);
    EXPECT_EQ(popups(d[0]), std::vector<double>{0}) << "the second waits behind the first";
    EXPECT_EQ(kinds(d[0], "obj_levelUpPopupBtn").size(), 1u);
    EXPECT_EQ(popups(d[1]), std::vector<double>{2}) << "one OK closes one announcement";
    for (const json& e : kinds(d[1], "obj_levelUpPopup"))
        if (e["kind"] == "obj_levelUpPopup") {
            EXPECT_EQ(e["fields"]["vipStep"], 1);
            // The tenth visit is already part of this amount: at level 0, row 2 would give 3 + 1 =
            // 4.
            EXPECT_EQ(e["fields"]["resultReputation"], worth(d[1], 2));
        }
    EXPECT_TRUE(popups(d[2]).empty());
    EXPECT_TRUE(kinds(d[2], "obj_levelUpPopupBtn").empty());
}

TEST_F(BathScenario, LevelOneIsLeftWithA600AcornToastAndFoundAgainOnTheNextStart) {
    auto d = run(scenario("bath_level_up.script"));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["achievementLevel"], 2);
    EXPECT_EQ(d[0]["money"], 600);
    EXPECT_EQ(kinds(d[0], "obj_archivementToast").size(), 1u);
    EXPECT_EQ(d[1]["achievementLevel"], 2) << "one level only: level 2 needs more";
    // Runs on the same folder as the first script, so the level and balance have to come from the
    // save that run left behind.
    auto again = run(scenario("bath_reload.script"));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["achievementLevel"], 2);
    EXPECT_EQ(again[0]["money"], 600);
    EXPECT_EQ(again[0]["animalState"][6]["unlocked"], 1);
    EXPECT_EQ(animals(again[0]).size(), 7u) << "the seven discovered animals sit";
}

}  // namespace

namespace {

TEST_F(BathScenario, BadPointerInputBreaksNothing) {
    auto d = run(scenario("bath_bad_input.script"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["screen"], "rm_bath00");
    for (const json& item : d[0]["itemState"]) EXPECT_GE(item["count"].get<double>(), 0);
    EXPECT_GE(d[0]["money"].get<double>(), 0);
    EXPECT_EQ(animals(d[0]).size(), 4u);
    // Whatever was paid was paid once: at most one payment per animal that
    // offered, each worth its row's payment.
    double most = 0;
    // Uses the final dump's cells. With all four rows at level 0 and under ten visits the limit is
    // 1 + 2 + 3 + 4 = 10.
    for (int row = 0; row < 4; ++row) most += worth(d[0], row);
    EXPECT_LE(d[0]["money"].get<double>(), most);
}

}  // namespace

namespace {

TEST_F(BathScenario, ABathChangeReseatsOnItsLayout) {
    auto d = run(scenario("bath_change.script"));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(animals(d[0]).size(), 50u);
    EXPECT_EQ(kinds(d[0], "obj_bath")[0]["sprite"], "spr_bathCrystal50");
    EXPECT_EQ(animals(d[1]).size(), 20u);
    EXPECT_EQ(kinds(d[1], "obj_bath")[0]["sprite"], "spr_bathWood20");
    std::set<double> seats;
    for (const json& a : animals(d[1])) seats.insert(a["fields"]["bathPosID"].get<double>());
    EXPECT_EQ(seats.size(), 20u);
    // Twenty distinct seats with 19 as the highest mean that seats 0 to 19 are each taken once,
    // with none left over from the 50-seat layout.
    EXPECT_EQ(*seats.rbegin(), 19);
    // One steam effect for each of the twenty seated animals; leftovers from the larger bath would
    // raise the count.
    EXPECT_EQ(kinds(d[1], "obj_steamEffect").size(), 20u);
    EXPECT_EQ(animals(d[2]).size(), 0u);
    EXPECT_EQ(kinds(d[2], "obj_bath")[0]["sprite"], "spr_bathWood10");
}

}  // namespace
