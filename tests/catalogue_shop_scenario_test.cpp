// Scripted play of the item shops through the headless game: buying at the
// edges of the balance, rapid taps, presses that move with the list, the
// sets, the sauna shop's five items, saving on entry, and the lucky box
// with its popup against the stand-in ad service.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace sc = purlo::scenario;
using nlohmann::json;

// Each test plays a script through the headless game and then judges it only by the JSON dumps
// found in dir. Most dumps are compared with an earlier dump of the same run instead of with fixed
// numbers, so the order of steps in a script is part of what a test relies on. The helpers below
// turn a dump into item counts, entity totals or the first entity of a kind. SetUp renews dir for
// every test, so state passes between two runs only within one test.
class ShopScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = sc::freshTestDir("save");
        // GTEST_SKIP in SetUp also keeps the test body from running, so a missing picture shows as
        // a skip and not as a row of failed checks.
        if (const std::string missing =
                sc::undrawn({"spr_shopOK", "spr_luckyBoxOK", "spr_listArrowRight", "spr_btnOK"});
            !missing.empty())
            GTEST_SKIP() << missing << " is not drawn yet";
    }

    // Callers assert the result before they read a dump, since a run that failed may have written
    // none.
    bool play(const std::string& scenario, const std::string& flags = "") {
        return sc::playScenario(dir, scenario, flags);
    }
    json dump(const std::string& name) { return sc::readJson(dir / name); }

    // The position in the result is the item's index in the table. The dump is const, so the table
    // must be present in it: operator[] adds no missing key to a const object.
    static std::vector<double> counts(const json& d, const char* table = "itemState") {
        std::vector<double> out;
        for (const json& row : d[table]) out.push_back(row["count"].get<double>());
        return out;
    }
    static int count(const json& d, const std::string& kind) { return sc::countKind(d, kind); }
    static json entity(const json& d, const std::string& kind) { return sc::firstKind(d, kind); }

    fs::path dir;
};

// A purchase jumps the counters and shows the amount spent; the flourish is
// gone a moment later and takes nothing from the balance.
TEST_F(ShopScenario, APurchaseJumpsTheCountersAndShowsWhatWasSpent) {
    ASSERT_TRUE(play("shop_purchase_flourish.script")) << sc::readText(dir / "out.txt");
    auto jump = [](const json& d, const char* kind) {
        return sc::firstKind(d, kind)["fields"]["jump"].get<int>();
    };
    // Returns a list and not a sum, so comparing it with {3} proves both the amount and that
    // exactly one such text is on screen.
    auto spent = [](const json& d) {
        std::vector<double> out;
        for (const json& e : d["entities"])
            if (e["kind"] == "obj_spendTextEffect") out.push_back(e["fields"]["money"]);
        return out;
    };
    const json shop = dump("d0.json"), upgrade = dump("d1.json"), later = dump("d2.json");
    EXPECT_EQ(shop["money"], 997);
    EXPECT_GT(jump(shop, "obj_guiMoney"), 0);
    EXPECT_EQ(jump(shop, "obj_guiGoldMoney"), 0) << "only what changed jumps";
    EXPECT_EQ(spent(shop), std::vector<double>{3});
    // 997 - 50 = 947: the upgrade is paid from the balance the shop purchase left.
    EXPECT_EQ(upgrade["money"], 947) << "the cleaning cat, 50 acorns";
    EXPECT_GT(jump(upgrade, "obj_guiMoney"), 0);
    EXPECT_GT(jump(upgrade, "obj_guiReputation"), 0);
    EXPECT_EQ(spent(upgrade), std::vector<double>{50});
    // The two effects end differently: the counter stays and its jump falls back to 0, while the
    // spend text is gone from the entities altogether.
    EXPECT_EQ(jump(later, "obj_guiMoney"), 0);
    EXPECT_TRUE(spent(later).empty());
    EXPECT_EQ(later["money"], 947);
}

TEST_F(ShopScenario, BuyingAtTheEdgesOfTheBalanceAndBySets) {
    ASSERT_TRUE(play("shop_buy.script")) << sc::readText(dir / "out.txt");
    const json exact = dump("exact.json");
    const json start = exact;  // counts before: exact minus the one drink
    EXPECT_EQ(exact["screen"], "rm_shop");
    EXPECT_EQ(exact["money"], 0);
    EXPECT_EQ(exact["isItemBlockChanged"], 1);
    // The baseline for the next three dumps, taken after the first drink was bought.
    const std::vector<double> first = counts(exact);

    const json dear = dump("dear.json");
    EXPECT_EQ(dear["money"], 0);
    // The whole table is compared, so a purchase of the wrong item would show as well.
    EXPECT_EQ(counts(dear), first);

    // Eight taps with acorns for four: four drinks, never a negative balance.
    const json rapid = dump("rapid.json");
    EXPECT_EQ(rapid["money"], 0);
    EXPECT_EQ(counts(rapid)[0], first[0] + 4);

    // A press that moved 10 with the list still buys.
    const json moved = dump("moved.json");
    EXPECT_EQ(moved["money"], 0);
    // Counted from the same baseline: the four rapid drinks plus this one make five.
    EXPECT_EQ(counts(moved)[0], first[0] + 5);

    // The long list rests with its end marker at the bottom of the screen.
    const json end = dump("end.json");
    const json controller = entity(end, "obj_shopController");
    EXPECT_EQ(controller["fields"]["yPos"], 13);
    double endY = 0;
    // Two markers share this kind. With the end at 1024 and 13 rows of 130, the first stands at
    // 1024 - 1690 = -666, so only the end marker passes the 500 limit. If none passes, endY stays
    // 0 and the check fails.
    for (const json& e : end["entities"])
        if (e["kind"] == "obj_shopMarkingBlock" && e["y"].get<double>() > 500) endY = e["y"];
    EXPECT_NEAR(endY, 1024, 1e-6);

    // The set of one: one more of each of the ten items, exactly the price paid.
    const json set1 = dump("set1.json");
    EXPECT_EQ(set1["money"], 0);
    const std::vector<double> before = counts(end), after1 = counts(set1);
    // Fatal on purpose: the loops below index ten entries.
    ASSERT_EQ(after1.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(after1[i], before[i] + 1) << i;

    // One acorn short of the set of ten: nothing; with exactly its price: ten of each.
    const json dear10 = dump("set10dear.json");
    // The price of the set is therefore 3300, and a refused purchase must leave the balance whole.
    EXPECT_EQ(dear10["money"], 3299);
    EXPECT_EQ(counts(dear10), after1);
    const json set10 = dump("set10.json");
    EXPECT_EQ(set10["money"], 0);
    const std::vector<double> after10 = counts(set10);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(after10[i], after1[i] + 10) << i;
}

TEST_F(ShopScenario, PulledPastTheTopTheListSpringsBackATenthOfTheOvershootAFrame) {
    ASSERT_TRUE(play("shop_spring.script")) << sc::readText(dir / "out.txt");
    // The first marker is the first of the two in creation order.
    auto first = [&](const char* name) {
        const json d = dump(name);
        for (const json& e : d["entities"])
            if (e["kind"] == "obj_shopMarkingBlock") return e["y"].get<double>();
        // Without a marker the result is 0, which misses the expected 250, 241 and 160 alike, so
        // its absence cannot pass.
        return 0.0;
    };
    // Held, the list followed the finger 100 down; the release frame already closed 10.
    EXPECT_NEAR(first("f0.json") - 160, 90, 1e-9);
    // The step shrinks with the overshoot: 100 closes 10 and leaves 90, then 90 closes 9 and
    // leaves 81.
    EXPECT_NEAR(first("f1.json") - 160, 81, 1e-9);
    // Tenths alone would only approach 160; the tight tolerance holds because an overshoot below
    // half a unit closes in one step.
    EXPECT_NEAR(first("rest.json"), 160, 1e-9);
}

TEST_F(ShopScenario, TheSaunaShopSellsFiveItemsAndNeverTheBakedGoods) {
    ASSERT_TRUE(play("shop_sauna.script")) << sc::readText(dir / "out.txt");
    const json sauna = dump("sauna.json");
    EXPECT_EQ(sauna["screen"], "rm_saunaShop");
    EXPECT_EQ(sauna["shopRoomLocation"], 1);
    EXPECT_EQ(count(sauna, "obj_saunaShopItem"), 5);
    for (const json& e : sauna["entities"]) {
        if (e["kind"] == "obj_saunaShopItem") {
            EXPECT_LT(e["fields"]["index"].get<int>(), 5);
        }
    }
    EXPECT_EQ(entity(sauna, "obj_saunaShopController")["fields"]["yPos"], 8);

    const json set10 = dump("set10.json");
    EXPECT_EQ(set10["money"], 0);
    EXPECT_EQ(set10["isSaunaItemBlockChanged"], 1);
    const auto before = counts(sauna, "itemSaunaState"), after = counts(set10, "itemSaunaState");
    ASSERT_EQ(after.size(), 10u);
    // The table has ten entries although five items are sold: 0 to 4 gain ten each, 5 to 9 must
    // stay as they were.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(after[i], before[i] + (i < 5 ? 10 : 0)) << i;

    EXPECT_EQ(dump("back.json")["screen"], "rm_shop");
}

TEST_F(ShopScenario, TheSaunaTabStaysDarkAndShutWhileTheSaunaIsClosed) {
    const fs::path script = sc::writeScript(dir, "tab.script",
                                            "seconds 1\ngoto rm_shop\nframes 2\ntap 514 115\n"
                                            "frames 2\ndump " +
                                                (dir / "tab.json").string() + "\n");
    ASSERT_EQ(sc::runHeadless(dir, script), 0);
    const json d = dump("tab.json");
    EXPECT_EQ(d["screen"], "rm_shop");
    // An unchanged screen alone would not tell a shut tab from an absent one; this shows that the
    // tab is there and dark.
    EXPECT_EQ(entity(d, "obj_gotoSaunaShop")["fields"]["dimmed"], 1);
}

TEST_F(ShopScenario, EnteringAShopSavesAtOnce) {
    // Both runs use the same dir, and the second must find there what the first saved, so their
    // order matters.
    ASSERT_TRUE(play("shop_enter_saves.script"));
    ASSERT_TRUE(play("shop_reload.script"));
    const json d = dump("reloaded.json");
    EXPECT_EQ(d["money"], 777);
    EXPECT_EQ(d["shopRoomLocation"], 1);
}

TEST_F(ShopScenario, TheLuckyBoxWinsOncePerWatchedVideoAndItsPopupHoldsTheList) {
    ASSERT_TRUE(play("shop_lucky.script")) << sc::readText(dir / "out.txt");
    EXPECT_EQ(entity(dump("locked.json"), "obj_luckyBoxOK")["fields"]["dimmed"], 1);
    const json ready = dump("ready.json");
    // A lit button has no value in this field, not a 0, so the check is for null.
    EXPECT_TRUE(entity(ready, "obj_luckyBoxOK")["fields"]["dimmed"].is_null());

    const json popup = dump("popup.json");
    ASSERT_EQ(count(popup, "obj_luckyPopup"), 1);
    const json fields = entity(popup, "obj_luckyPopup")["fields"];
    // Which item is won, and how many, differs from run to run; the popup's own fields say which
    // count to check and by how much it must have grown.
    const int item = fields["itemIndex"];
    const double won = fields["getNum"];
    EXPECT_GE(item, 0);
    EXPECT_LE(item, 9);
    EXPECT_GE(won, 15);
    EXPECT_LE(won, 25);
    EXPECT_EQ(counts(popup)[item], counts(ready)[item] + won);
    EXPECT_EQ(popup["isItemBlockChanged"], 1);

    // Held still and buying nothing while the popup is open.
    const json blocked = dump("blocked.json");
    EXPECT_EQ(blocked["money"], 1000);
    EXPECT_EQ(counts(blocked), counts(popup));
    // An equal y in both dumps shows that the list did not move under the popup.
    EXPECT_EQ(entity(blocked, "obj_luckyBoxOK")["y"], entity(popup, "obj_luckyBoxOK")["y"]);

    const json twice = dump("twice.json");
    EXPECT_EQ(count(twice, "obj_luckyPopup"), 1);
    // Compared with the popup dump, not the earlier one, so a second helping of the same win would
    // be caught.
    EXPECT_EQ(counts(twice), counts(popup));

    const json closed = dump("closed.json");
    EXPECT_EQ(count(closed, "obj_luckyPopup"), 0);
    // The popup and its button are separate entities, and closing must remove both.
    EXPECT_EQ(count(closed, "obj_luckyPopupOKBtn"), 0);

    const json early = dump("early.json");
    EXPECT_EQ(count(early, "obj_luckyPopup"), 0);
    EXPECT_EQ(counts(early), counts(closed));

    // No popup in the first dump and one in the second place the win between them, which makes the
    // first the baseline for the count.
    const json closedFirst = dump("closedfirst.json"), late = dump("late.json");
    EXPECT_EQ(count(closedFirst, "obj_luckyPopup"), 0);
    ASSERT_EQ(count(late, "obj_luckyPopup"), 1);
    const json lateWin = entity(late, "obj_luckyPopup")["fields"];
    const int lateItem = lateWin["itemIndex"];
    EXPECT_EQ(counts(late)[lateItem],
              counts(closedFirst)[lateItem] + lateWin["getNum"].get<double>());
}

// The tap is given in screen coordinates, so it meets the lucky box's button only after the drag
// has brought the list to its bottom and the wait has let it come to rest.
TEST_F(ShopScenario, TheLuckyBoxWinningsAreOnDiskBeforeThePopupCloses) {
    // The run ends with the popup still open; a new run loads the winnings.
    const fs::path script = sc::writeScript(
        dir, "win.script",
        "seconds 1\ngoto rm_shop\nframes 2\ndrag 300 900 300 100 10\nseconds 5\nad loaded\n"
        "frames 1\ntap 463 954\nad rewarded\nframes 1\ndump " +
            (dir / "won.json").string() + "\nquit\n");
    ASSERT_EQ(sc::runHeadless(dir, script), 0);
    ASSERT_TRUE(play("shop_reload.script"));
    const json won = dump("won.json");
    // Fatal, because without a win the equal counts below would prove nothing about saving.
    ASSERT_EQ(count(won, "obj_luckyPopup"), 1);
    EXPECT_EQ(counts(dump("reloaded.json")), counts(won));
}

TEST_F(ShopScenario, ARewardArrivingAfterLeavingTheShopIsLost) {
    ASSERT_TRUE(play("shop_reward_elsewhere.script")) << sc::readText(dir / "out.txt");
    const json after = dump("after.json");
    EXPECT_EQ(after["screen"], "rm_bath00");
    EXPECT_EQ(count(after, "obj_luckyPopup"), 0);
}

TEST_F(ShopScenario, OddInputBuysNothingWinsNothingAndLosesNothing) {
    ASSERT_TRUE(play("shop_bad_input.script")) << sc::readText(dir / "out.txt");
    // The baseline for the rest of the test: the later dumps must show the same 100 acorns and the
    // same counts.
    const json offscreen = dump("offscreen.json");
    EXPECT_EQ(offscreen["screen"], "rm_shop");
    EXPECT_EQ(offscreen["money"], 100);
    const json longdrag = dump("longdrag.json");
    EXPECT_EQ(longdrag["money"], 100);
    EXPECT_EQ(counts(longdrag), counts(offscreen));
    for (const char* name : {"events.json", "noshow.json"}) {
        const json d = dump(name);
        EXPECT_EQ(d["screen"], "rm_shop") << name;
        EXPECT_EQ(d["money"], 100) << name;
        EXPECT_EQ(counts(d), counts(offscreen)) << name;
        EXPECT_EQ(count(d, "obj_luckyPopup"), 0) << name;
    }
}

}  // namespace
