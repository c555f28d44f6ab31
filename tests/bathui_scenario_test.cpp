// Scripted play in the bath hall through the headless game: serving a dragged
// item to a wishing animal, acorns reaching the balance only when their flying
// acorn arrives (also after a visit elsewhere), and the balance being saved.
//
// Every run starts from tests/scenarios/bathui_hall_ready.script in a fresh
// save folder with seed 1. A run is deterministic, so the first run's dump
// tells which animal wishes or offers what, and a second run with the same
// start plays on from exactly that state.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "support/scenario.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;
namespace sc = scenario;
using nlohmann::json;

class HallPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        root = sc::freshTestDir();
        start = sc::scenarioText("bathui_hall_ready.script");
        ASSERT_FALSE(start.empty());
    }

    // Runs the start script followed by `more` in a fresh save folder `name`
    // (or the existing one with `keepSave`), from the folder `root`, so the
    // dumps land there. Returns the exit status.
    int play(const std::string& name, const std::string& more, bool keepSave = false,
             bool withStart = true) {
        fs::path save = root / name;
        if (!keepSave) fs::remove_all(save);
        fs::create_directories(save);
        const fs::path script =
            sc::writeScript(root, name + ".script", (withStart ? start : std::string()) + more);
        return sc::runHeadless(root, script, "--now 2026-01-01T09:00:00", save, name + ".log");
    }
    json dump(const std::string& file) { return sc::readJson(root / file); }

    static std::optional<json> firstAnimal(const json& d, double state) {
        for (const auto& e : d["entities"])
            if (e["kind"].get<std::string>().rfind("obj_animal", 0) == 0 &&
                e["fields"].value("state", -1.0) == state)
                return e;
        return std::nullopt;
    }
    static double itemCount(const json& d, int row) { return d["itemState"][row]["count"]; }
    static int blockOf(const json& d, int row) {
        int k = 0;
        for (int r = 0; r < row; ++r) k += itemCount(d, r) > 0;
        return k;
    }

    fs::path root;
    std::string start;
};

TEST_F(HallPlay, AnItemDraggedToAWishingAnimalIsServedOnce) {
    ASSERT_EQ(play("probe", ""), 0);
    json before = dump("before.json");
    // The first animal that wishes for an item on the tray's first page.
    std::optional<json> wisher;
    for (const auto& e : before["entities"])
        if (e["kind"].get<std::string>().rfind("obj_animal", 0) == 0 &&
            e["fields"].value("state", -1.0) == 2 &&
            blockOf(before, static_cast<int>(e["fields"]["choosedItem"].get<double>())) < 5) {
            wisher = e;
            break;
        }
    ASSERT_TRUE(wisher) << "no animal wishes for an item of the first page after 14 seconds";
    const int row = static_cast<int>((*wisher)["fields"]["choosedItem"].get<double>());
    const int block = blockOf(before, row);
    const double bx = 50 + 100 * block;
    const double ax = (*wisher)["x"], ay = (*wisher)["y"];
    const double animal = (*wisher)["fields"]["animalID"];
    std::ostringstream more;
    // Pull the item up out of its block and drop it on the animal.
    more << "drag " << bx << " 960 " << ax << " " << ay << " 12\n"
         << "frames 1\ndump served.json\nseconds 3\ndump after.json\n";
    ASSERT_EQ(play("serve", more.str()), 0);
    json served = dump("served.json");
    json after = dump("after.json");
    EXPECT_EQ(itemCount(served, row), itemCount(before, row) - 1);
    EXPECT_EQ(sc::countKind(served, "obj_item0" + std::to_string(row)), 0);
    const auto& a0 = before["animalState"][static_cast<int>(animal)];
    const auto& a1 = served["animalState"][static_cast<int>(animal)];
    EXPECT_EQ(a1["visitCount"].get<double>(), a0["visitCount"].get<double>() + 1);
    // The heart carrying the item's reward is on its way, then arrives.
    EXPECT_EQ(sc::countKind(served, "obj_heartMovingEffect"), 1);
    const double reward = before["itemState"][row]["reward"];
    EXPECT_EQ(after["reputation"].get<double>() - served["reputation"].get<double>(), reward);
    EXPECT_EQ(sc::countKind(after, "obj_heartMovingEffect"), 0);
    EXPECT_EQ(itemCount(after, row), itemCount(before, row) - 1);
}

TEST_F(HallPlay, AnItemDroppedOnTheFloorGoesBackToItsBlock) {
    ASSERT_EQ(play("floor",
                   "drag 150 960 300 300 12\nframes 1\ndump dropped.json\n"
                   "seconds 1\ndump home.json\n"),
              0);
    json before = dump("before.json"), dropped = dump("dropped.json"), home = dump("home.json");
    EXPECT_EQ(sc::countKind(dropped, "obj_item01"), 1);
    EXPECT_EQ(sc::countKind(home, "obj_item01"), 0);
    EXPECT_EQ(itemCount(home, 1), itemCount(before, 1));
}

TEST_F(HallPlay, AcornsReachTheBalanceOnArrivalEvenAfterAVisitElsewhere) {
    ASSERT_EQ(play("probe", ""), 0);
    json before = dump("before.json");
    auto offerer = firstAnimal(before, 1);
    ASSERT_TRUE(offerer) << "no animal offers acorns after 14 seconds";
    const double ax = (*offerer)["x"], ay = (*offerer)["y"];
    std::ostringstream more;
    more << "tap " << ax << " " << ay << "\ndump paid.json\n"
         << "frames 3\ngoto rm_title\nseconds 3\ndump away.json\n"
         << "goto rm_bath00\nseconds 3\ndump back.json\n";
    ASSERT_EQ(play("acorn", more.str()), 0);
    json paid = dump("paid.json"), away = dump("away.json"), back = dump("back.json");
    double carried = 0;
    for (const auto& e : paid["entities"])
        if (e["kind"] == "obj_dotoriEffect") carried += e["fields"]["money"].get<double>();
    ASSERT_GT(carried, 0);
    EXPECT_EQ(paid["money"], before["money"]);
    EXPECT_EQ(away["money"], before["money"]);
    EXPECT_EQ(back["money"].get<double>(), before["money"].get<double>() + carried);

    // The new balance was saved: a fresh start on the same folder has it.
    ASSERT_EQ(play("acorn", "frames 2\ndump reloaded.json\n", true, false), 0);
    EXPECT_EQ(dump("reloaded.json")["money"], back["money"]);
}

TEST_F(HallPlay, TheMenuButtonOpensAndClosesTheMainMenu) {
    ASSERT_EQ(play("menu",
                   "tap 60 35\nframes 2\ndump open.json\ntap 60 35\nframes 2\n"
                   "dump closed.json\n"),
              0);
    json open = dump("open.json"), closed = dump("closed.json");
    EXPECT_EQ(open["isMainMenu"], 1);
    EXPECT_EQ(sc::countKind(open, "obj_mainMenu"), 1);
    EXPECT_EQ(closed["isMainMenu"], 0);
    EXPECT_EQ(sc::countKind(closed, "obj_mainMenu"), 0);
}

TEST_F(HallPlay, OddPointerInputBreaksNothing) {
    const std::string odd = sc::scenarioText("bathui_bad_input.script");
    ASSERT_FALSE(odd.empty());
    ASSERT_EQ(play("odd", odd), 0);
    json before = dump("before.json"), bad = dump("bad.json");
    double served = 0;
    for (int row = 0; row < 10; ++row) {
        EXPECT_GE(itemCount(bad, row), 0) << row;
        EXPECT_LE(itemCount(bad, row), itemCount(before, row)) << row;
        served += itemCount(before, row) - itemCount(bad, row);
    }
    double visits = 0;
    for (int row = 0; row < 50; ++row)
        visits += bad["animalState"][row]["visitCount"].get<double>() -
                  before["animalState"][row]["visitCount"].get<double>();
    EXPECT_EQ(visits, served);  // one visit for every item taken, never more
    EXPECT_GE(bad["money"].get<double>(), before["money"].get<double>());
    // Every pulled item has landed or gone home; the tray is whole.
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(sc::countKind(bad, "obj_item0" + std::to_string(row)), 0);
    EXPECT_EQ(sc::countKind(bad, "obj_itemRightArrow"), 1);
}

}  // namespace
}  // namespace purlo
