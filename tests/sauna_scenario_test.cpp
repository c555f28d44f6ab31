// Scripted play of the sauna through the headless game (--seed 1, the clock
// moved with `clock +S`): feeding the fire and its maximum, the clock set
// back, the fire dying with snacks on the grill, the fire worker's duty that
// ran out while the game was closed, guests that only come while the fire
// burns, seat 8, guests walking out and turning back, the tenth served snack
// (also under the fire worker's offer),
// baking with the best firewood and across a restart, the opening screen's
// buy button, money in flight when the player leaves, and bad input.
//
// Runs are deterministic, so a test may look at a first run's dumps to find
// the moment it needs (a guest on its way, a wish) and replay up to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/layout_check.h"
#include "support/scenario.h"

namespace {

namespace fs = std::filesystem;
namespace sc = purlo::scenario;
using nlohmann::json;

constexpr const char* kNow = "--now 2026-01-01T09:00:00";
constexpr double kNowDays = 20454.375;
constexpr const char* kStoveTap = "tap 276 790\n";

// A sauna script: the sauna open and entered, then the body.
std::string inSauna(const std::string& before, const std::string& body) {
    return "frames 2\nset saunaUnlock 1\nset achievementLevel 21\n" + before +
           "goto rm_sauna\nframes 2\n" + body;
}

class SaunaScenario : public ::testing::Test {
  protected:
    void SetUp() override { dir = sc::freshTestDir("save"); }

    // Runs a script ($DIR is the test's folder) and returns its dumps d0, d1, ...
    std::vector<json> run(const std::string& script, bool keepSave = false) {
        if (!keepSave) fs::remove_all(dir / "save");
        fs::create_directories(dir / "save");
        return sc::runForDumps(dir, script, kNow);
    }

    static std::string dump(int n) { return "dump $DIR/d" + std::to_string(n) + ".json\n"; }

    static std::vector<json> entities(const json& d, const std::string& prefix) {
        return sc::kindsStartingWith(d, prefix);
    }
    static std::vector<json> seated(const json& d) { return entities(d, "obj_saunaSeatAnimal"); }
    static std::vector<json> walking(const json& d) { return entities(d, "obj_saunaWalkAnimal"); }
    static double count(const json& d, int row) {
        return d["itemSaunaState"][row]["count"].get<double>();
    }
    static double bakeItem(const json& d, int place) {
        return d["bakeState"][place]["bakeItem"].get<double>();
    }
    // Every snack held, on the grill or in flight back to the tray, raw and
    // baked counted alike (baking turns one into the other).
    static double snacks(const json& d) {
        double n = 0;
        for (int r = 0; r < 10; ++r) n += count(d, r);
        for (int p = 0; p < 4; ++p) n += bakeItem(d, p) != -1;
        return n;
    }

    fs::path dir;
};

TEST_F(SaunaScenario, FeedingADeadFireGivesExactlyThirtySecondsWhateverWasStored) {
    auto d = run(inSauna("set fireKeep 900\nset fireStartTime 20000\n",
                         dump(0) + kStoveTap + "frames 1\n" + dump(1)));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["fireKeep"], 0) << "the stored fire had long run out";
    EXPECT_EQ(d[1]["fireKeep"], 30);
    EXPECT_EQ(d[1]["fireTime"], 30);
}

TEST_F(SaunaScenario, SevenQuickFeedsStopAtTheFirewoodsMaximumFromTheSeventh) {
    std::string body;
    for (int i = 0; i < 6; ++i) body += std::string(kStoveTap) + "frames 58\n";
    body += dump(0) + kStoveTap + dump(1) + "frames 1\n" + dump(2);
    auto d = run(inSauna("set selectedFireWork 6\n", body));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["fireKeep"], 180);
    EXPECT_EQ(d[0]["fireTime"], 175) << "six feeds in five seconds";
    EXPECT_EQ(d[1]["fireKeep"], 180);
    EXPECT_EQ(d[2]["fireTime"], 180) << "exactly the maximum from the seventh on";
}

TEST_F(SaunaScenario, TheClockSetBackCountsAsTimeGoneAndShortensTheFire) {
    auto d = run(inSauna("", std::string(kStoveTap) + "clock +-10.5\nframes 1\n" + dump(0) +
                                 "clock +45\nframes 1\n" + dump(1)));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["fireTime"], 20);
    EXPECT_EQ(d[1]["fireKeep"], 0) << "30 seconds after the feed the fire is out";
}

TEST_F(SaunaScenario, TheFireDyingWithTwoSnacksOnTheGrillReturnsBothRaw) {
    const std::string body = std::string(kStoveTap) + "drag 50 960 276 760 8\nframes 5\n" +
                             "drag 150 960 276 760 8\nframes 5\n" + dump(0) + "seconds 31\n" +
                             dump(1);
    auto d = run(inSauna("", body));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(bakeItem(d[0], 0), 0);
    EXPECT_EQ(bakeItem(d[0], 1), 1);
    EXPECT_EQ(count(d[0], 0), 2);
    EXPECT_EQ(count(d[0], 1), 1);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(bakeItem(d[1], p), -1);
    EXPECT_EQ(count(d[1], 0), 3);
    EXPECT_EQ(count(d[1], 1), 2);
    EXPECT_EQ(count(d[1], 5), 1) << "nothing was baked";
    EXPECT_EQ(count(d[1], 6), 1);
}

TEST_F(SaunaScenario, ADutyThatRanOutWhileTheGameWasClosedLeavesThirtySecondsOfFire) {
    // On duty since two hours before this start.
    const std::string before = "set saunaRoomState 11 owned 1\nset fireAlbaStartTime " +
                               std::to_string(kNowDays - 2.0 / 24) + "\n";
    auto d = run(inSauna(before, dump(0) + kStoveTap + "frames 1\n" + dump(1)));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["fireAlbaStartTime"], -1);
    EXPECT_EQ(d[0]["fireKeep"], 30);
    EXPECT_GE(d[0]["fireTime"].get<double>(), 29);
    EXPECT_LE(d[0]["fireTime"].get<double>(), 30);
    // Feeding works again once the duty is over.
    EXPECT_EQ(d[1]["fireKeep"], 60);
}

TEST_F(SaunaScenario, ADutyHoldsTheFireAndRefusesFeeding) {
    const std::string before =
        "set saunaRoomState 11 owned 1\nset fireAlbaStartTime " + std::to_string(kNowDays) + "\n";
    auto d = run(inSauna(before, std::string(kStoveTap) + "seconds 30\n" + dump(0) +
                                     "clock +3600\nframes 2\n" + dump(1)));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["fireTime"], 10);
    EXPECT_EQ(d[0]["fireKeep"], 0);
    EXPECT_FALSE(seated(d[0]).empty()) << "guests come while the worker keeps the fire";
    EXPECT_EQ(d[1]["fireAlbaStartTime"], -1);
    EXPECT_EQ(d[1]["fireKeep"], 30);
}

// The duty countdown stands clear of the working fire worker: its minutes and
// seconds are not written over the cat's head.
TEST_F(SaunaScenario, TheDutyCountdownIsNotDrawnOverTheWorkingFireWorker) {
    const std::string before =
        "set saunaRoomState 11 owned 1\nset fireAlbaStartTime " + std::to_string(kNowDays) + "\n";
    auto d = run(inSauna(before, "seconds 3\n" + dump(0) + "texts $DIR/texts.json\n"));
    ASSERT_EQ(d.size(), 1u);
    json worker;
    for (const json& e : entities(d[0], "obj_saunaFireAlba"))
        if (e["kind"] == "obj_saunaFireAlba" && e["visible"] == true) worker = e;
    ASSERT_TRUE(worker.is_object()) << "the worker is on duty";
    const json texts = sc::readJson(dir / "texts.json");
    ASSERT_TRUE(texts.is_array());
    int countdowns = 0;
    for (const json& t : texts) {
        const std::string text = t["text"];
        if (text.rfind("59:", 0) != 0) continue;  // the hour's countdown
        ++countdowns;
        const json &a = t["box"], &b = worker["bbox"];
        const bool overlap =
            a[0].get<double>() < b[2].get<double>() && b[0].get<double>() < a[2].get<double>() &&
            a[1].get<double>() < b[3].get<double>() && b[1].get<double>() < a[3].get<double>();
        EXPECT_FALSE(overlap) << t.dump() << " over the worker " << b.dump();
    }
    EXPECT_EQ(countdowns, 1);
}

TEST_F(SaunaScenario, AWatchedVideoPutsTheWorkerOnDutyAndAnUnreadyOfferGrantsNothing) {
    const std::string before = "set saunaRoomState 11 owned 1\n";
    // No video yet: the offer is "loading" and its OK does nothing.
    auto d = run(
        inSauna(before, "tap 452 800\nframes 2\n" + dump(0) + "tap 203 493\nframes 2\n" + dump(1) +
                            // A video loads: OK shows it; watched to the end, the duty starts.
                            "ad loaded\nframes 2\n" + dump(2) +
                            "tap 203 493\nframes 2\nad rewarded\nad closed\nframes 2\n" + dump(3) +
                            kStoveTap + "frames 2\n" + dump(4)));
    ASSERT_EQ(d.size(), 5u);
    auto popup = [](const json& dd) {
        const auto p = entities(dd, "obj_saunaFireAlbaPopup");
        for (const json& e : p)
            if (e["kind"] == "obj_saunaFireAlbaPopup") return e;
        return json();
    };
    ASSERT_FALSE(popup(d[0]).is_null());
    EXPECT_EQ(popup(d[0])["fields"]["state"], "loading");
    EXPECT_FALSE(popup(d[1]).is_null()) << "the OK of a loading offer is inert";
    EXPECT_EQ(d[1]["fireAlbaStartTime"], -1);
    EXPECT_EQ(popup(d[2])["fields"]["state"], "normal");
    EXPECT_TRUE(popup(d[3]).is_null());
    EXPECT_NE(d[3]["fireAlbaStartTime"], -1) << "on duty";
    EXPECT_EQ(d[3]["fireTime"], 10);
    EXPECT_EQ(d[4]["fireKeep"], 0) << "feeding is refused while the worker keeps the fire";
}

TEST_F(SaunaScenario, TheFireWorkersOfferTextStandsClearOfItsButtonsInEveryLanguageTried) {
    const std::string before = "set saunaRoomState 11 owned 1\nad loaded\n";
    for (const char* lang : {"ko-KR", "ja-JP", "zh-TW", "en-US", "es-US", "ru-RU"}) {
        SCOPED_TRACE(lang);
        fs::remove_all(dir / "save");
        fs::create_directories(dir / "save");
        const fs::path file =
            sc::writeScript(dir, "offer.script",
                            sc::substitute(inSauna(before, "tap 452 800\nframes 2\n" + dump(0) +
                                                               "texts $DIR/offer_texts.json\n"),
                                           "$DIR", dir.string()));
        ASSERT_EQ(sc::runHeadless(dir, file, std::string(kNow) + " --lang " + lang), 0);
        const json d = sc::readJson(dir / "d0.json");
        double buttonsTop = 1e9, popupTop = -1;
        for (const json& e : d["entities"]) {
            if (e["kind"] == "obj_saunaFireAlbaPopupOK" || e["kind"] == "obj_saunaFireAlbaPopupNo")
                buttonsTop = std::min(buttonsTop, e["bbox"][1].get<double>());
            if (e["kind"] == "obj_saunaFireAlbaPopup") popupTop = e["y"].get<double>();
        }
        ASSERT_GE(popupTop, 0) << "the offer is open";
        int texts = 0;
        for (const json& t : sc::readJson(dir / "offer_texts.json")) {
            const double top = t["box"][1], bottom = t["box"][3];
            if (top < popupTop || top > buttonsTop) continue;
            ++texts;
            EXPECT_LE(bottom + 4, buttonsTop) << t.dump();
        }
        EXPECT_EQ(texts, 1);
    }
}

TEST_F(SaunaScenario, EachDecorationShowsExactlyOnceItsRowIsBought) {
    // Rows 0-5: the candles, the sand clock, the thermometer, the bucket with
    // its ladle and the chair. None is bought at first; then the odd rows are.
    std::string buy;
    for (int r : {1, 3, 5}) buy += "set saunaRoomState " + std::to_string(r) + " owned 1\n";
    auto d = run(inSauna("", dump(0) + buy + "frames 1\n" + dump(1)));
    ASSERT_EQ(d.size(), 2u);
    for (int step = 0; step < 2; ++step) {
        std::set<int> rows;
        for (const json& e : d[step]["entities"]) {
            if (!e["fields"].contains("facilID") || e["kind"] == "obj_saunaFireAlbaRest") continue;
            const int row = e["fields"]["facilID"].get<int>();
            rows.insert(row);
            const bool owned = step == 1 && row % 2 == 1;
            EXPECT_EQ(e["visible"].get<bool>(), owned) << e["kind"] << " step " << step;
        }
        EXPECT_EQ(rows, (std::set<int>{0, 1, 2, 3, 4, 5}));
    }
}

TEST_F(SaunaScenario, NobodyComesWhileTheFireIsOut) {
    auto d = run(inSauna("", "seconds 30\n" + dump(0) + kStoveTap + "seconds 12\n" + dump(1)));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(seated(d[0]).empty());
    EXPECT_TRUE(walking(d[0]).empty());
    EXPECT_FALSE(seated(d[1]).empty()) << "the fire lit, guests come";
}

TEST_F(SaunaScenario, AnimalElevenOnlyEverSitsInSeatEightAndNobodyElseThere) {
    std::string before =
        "set saunaRoomState 11 owned 1\nset fireAlbaStartTime " + std::to_string(kNowDays) + "\n";
    for (int r = 0; r < 32; ++r)
        before += "set animalSaunaState " + std::to_string(r) + " unlocked 1\n";
    std::string body;
    for (int i = 0; i < 40; ++i) body += "seconds 6\n" + dump(i);
    auto d = run(inSauna(before, body));
    ASSERT_EQ(d.size(), 40u);
    bool elevenCame = false;
    for (const json& dd : d) {
        std::set<double> seats;
        for (std::size_t r = 0; r < 32; ++r) {
            const double seat = dd["animalSaunaState"][r]["seat"].get<double>();
            if (seat == -1) continue;
            EXPECT_TRUE(seats.insert(seat).second) << "two animals hold seat " << seat;
            EXPECT_EQ(r == 11, seat == 8) << "row " << r << " holds seat " << seat;
            elevenCame = elevenCame || r == 11;
        }
        for (const json& g : seated(dd)) {
            const json& f = g["fields"];
            EXPECT_EQ(dd["animalSaunaState"][f["animalIndex"].get<std::size_t>()]["seat"],
                      f["seatIndex"]);
        }
    }
    EXPECT_TRUE(elevenCame);
}

// The frame count of a run's dumps at which `pred` first holds (-1: never).
int firstWhere(const std::vector<json>& d, const std::function<bool(const json&)>& pred) {
    for (std::size_t i = 0; i < d.size(); ++i)
        if (pred(d[i])) return static_cast<int>(i);
    return -1;
}

// The sauna teaches its one action: out, the stove looks cold and a hint says
// to tap it; lit, the hint stands aside; when the fire dies with guests in,
// they walk out and the stove asks for a tap. Once the fire has been lit the
// hint says it went out instead, also after a restart (from the saved start
// of the fire, so older saves need nothing new).
// The snack help stands alone: what it lies over takes no tap and no drop,
// the go-to button under it hides, the main menu closes it and, while the
// menu is open, the help button is inert. Taps beside it are as before.
TEST_F(SaunaScenario, TheSnackHelpStandsAloneAndTheMenuClosesIt) {
    auto d = run(sc::scenarioText("sauna_help_alone.script"));
    ASSERT_EQ(d.size(), 7u);
    auto help = [](const json& x) {
        return sc::firstKind(x, "obj_saunaHelpBtn")["fields"]["state"].get<std::string>();
    };
    auto hidden = [](const json& x, const char* kind) {
        return sc::firstKind(x, kind)["fields"].value("hidden", 0);
    };
    EXPECT_GT(d[0]["fireTime"].get<double>(), 0);
    EXPECT_EQ(help(d[1]), "show");
    EXPECT_EQ(sc::countKind(d[1], "obj_saunaItemHelp"), 1);
    EXPECT_EQ(hidden(d[1], "obj_gotoRestRoomBtn"), 1) << "it lay half under the help";
    EXPECT_EQ(hidden(d[1], "obj_gotoBathBtn"), 0) << "it stands clear above the help";
    // Under the help: the stove fed nothing, the go-to button led nowhere,
    // the dropped snack came back.
    EXPECT_EQ(d[2]["screen"], "rm_sauna");
    EXPECT_LE(d[2]["fireTime"].get<double>(), d[1]["fireTime"].get<double>());
    EXPECT_EQ(snacks(d[2]), snacks(d[1]));
    for (int p = 0; p < 4; ++p) EXPECT_EQ(bakeItem(d[2], p), -1);
    // The menu opened over the help closes it, and the help stays closed.
    for (int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(sc::countKind(d[n], "obj_mainMenu"), 1);
        EXPECT_EQ(help(d[n]), "normal");
        EXPECT_EQ(sc::countKind(d[n], "obj_saunaItemHelp"), 0);
    }
    EXPECT_EQ(d[6]["screen"], "rm_bath00")
        << "the Bath Hall button above the help still leads there";
}

TEST_F(SaunaScenario, TheStoveTeachesItsTapAndAsksAgainWhenTheFireDies) {
    auto hint = [](const json& d) {
        const auto h = entities(d, "obj_stoveHint");
        return h.size() == 1 && h[0]["visible"] == true ? h[0]["fields"]["text"].get<int>() : -1;
    };
    auto lit = [](const json& d) { return entities(d, "obj_fireWork")[0]["fields"]["lit"]; };
    auto d = run(sc::scenarioText("sauna_stove_hint.script"));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(hint(d[0]), 129) << "how to light the fire";
    EXPECT_EQ(lit(d[0]), false);
    EXPECT_EQ(hint(d[1]), -1) << "no hint while it burns";
    EXPECT_EQ(lit(d[1]), true);
    EXPECT_FALSE(seated(d[1]).empty() && walking(d[1]).empty()) << "guests come";
    EXPECT_LE(d[2]["fireTime"].get<double>(), 0);
    EXPECT_EQ(hint(d[2]), 130) << "the fire went out: tap again";
    EXPECT_EQ(lit(d[2]), false);
    EXPECT_TRUE(seated(d[2]).empty()) << "the guests walk out";
    auto again = run(sc::scenarioText("sauna_stove_hint_again.script"), true);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(hint(again[0]), 130);
    // The hint takes no tap: a tap on the stove under the balloon's paw feeds it.
    auto paw = run(inSauna("", "tap 344 788\nframes 2\n" + dump(0)));
    ASSERT_EQ(paw.size(), 1u);
    EXPECT_GT(paw[0]["fireTime"].get<double>(), 0);
    // With every decoration bought, the balloon covers none of them.
    std::string owned;
    for (int r = 0; r < 15; ++r) owned += "set saunaRoomState " + std::to_string(r) + " owned 1\n";
    auto full = run(inSauna(owned, dump(0)));
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(hint(full[0]), 129);
    EXPECT_EQ(purlo::layout::faults(full[0]), std::vector<std::string>{});
}

TEST_F(SaunaScenario, GuestsWalkOutWhenTheFireDiesAndTurnBackWhenItIsFed) {
    // A first run finds a guest half way along its route.
    std::string probe = kStoveTap;
    for (int i = 0; i < 400; ++i) probe += "frames 1\n" + dump(i);
    auto p = run(inSauna("", probe));
    const int at = firstWhere(p, [](const json& d) {
        for (const json& w : walking(d)) {
            const double pos = w["fields"]["pathPosition"].get<double>();
            if (pos > 0.2 && pos < 0.5 && w["fields"]["pathSpeed"].get<double>() > 0) return true;
        }
        return false;
    });
    ASSERT_GE(at, 0) << "no guest was seen walking in";
    const json guest = walking(p[static_cast<std::size_t>(at)])[0];
    const double rot = guest["fields"]["rot"].get<double>();
    // Replay to that frame, then let the fire die, then feed it again.
    std::string body = kStoveTap;
    for (int i = 0; i <= at; ++i) body += "frames 1\n";
    body += "set fireKeep 1\nframes 2\n" + dump(0) + kStoveTap + dump(1) + "seconds 3\n" + dump(2);
    auto d = run(inSauna("", body));
    ASSERT_EQ(d.size(), 3u);
    ASSERT_EQ(walking(d[0]).size(), 1u);
    EXPECT_LT(walking(d[0])[0]["fields"]["pathSpeed"].get<double>(), 0) << "it walks out";
    EXPECT_EQ(walking(d[0])[0]["fields"]["rot"], -rot);
    ASSERT_EQ(walking(d[1]).size(), 1u);
    EXPECT_GT(walking(d[1])[0]["fields"]["pathSpeed"].get<double>(), 0) << "it turns back";
    EXPECT_EQ(walking(d[1])[0]["fields"]["rot"], rot);
    ASSERT_FALSE(seated(d[2]).empty());
    EXPECT_EQ(seated(d[2])[0]["fields"]["animalIndex"], guest["fields"]["animalIndex"]);
}

TEST_F(SaunaScenario, AGuestsTenthServedSnackOpensThePopupWithVipStepOne) {
    // Only animal 0 comes; it has nine visits; every baked snack is held.
    std::string before = "set saunaRoomState 11 owned 1\nset fireAlbaStartTime " +
                         std::to_string(kNowDays) + "\nset animalSaunaState 1 unlocked 0\n" +
                         "set animalSaunaState 0 visitCount 9\n";
    for (int r = 5; r < 10; ++r) before += "set itemSaunaState " + std::to_string(r) + " count 3\n";
    std::string probe;
    for (int i = 0; i < 120; ++i) probe += "seconds 1\n" + dump(i);
    auto p = run(inSauna(before, probe));
    const int at = firstWhere(p, [](const json& d) {
        for (const json& g : seated(d))
            if (g["fields"]["state"] == 22) return true;
        return false;
    });
    ASSERT_GE(at, 0) << "the guest never wished for a snack";
    const json guest = seated(p[static_cast<std::size_t>(at)])[0];
    const int wish = guest["fields"]["choosedItem"].get<int>();
    // Page 2: the baked snacks 5..9 in order, all held.
    const int slotX = 50 + 100 * (wish - 5);
    std::string body;
    for (int i = 0; i <= at; ++i) body += "seconds 1\n";
    body += "tap 540 960\ndrag " + std::to_string(slotX) + " 960 " +
            std::to_string(guest["x"].get<double>()) + " " +
            std::to_string(guest["y"].get<double>() - 40) + " 10\nframes 3\n" + dump(0);
    auto d = run(inSauna(before, body));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["animalSaunaState"][0]["visitCount"], 10);
    EXPECT_EQ(count(d[0], wish), 2);
    const auto popups = entities(d[0], "obj_saunalevelUpPopup");
    ASSERT_EQ(popups.size(), 2u) << "the popup and its button";
    for (const json& e : popups) {
        if (e["kind"] == "obj_saunalevelUpPopup") {
            EXPECT_EQ(e["fields"]["resultAnimalID"], 0);
        }
    }
}

TEST_F(SaunaScenario, ATenthSnackServedUnderTheFireWorkersOfferIsAnnouncedOnceItCloses) {
    auto d = run(sc::scenarioText("sauna_vip_after_offer.script"));
    ASSERT_EQ(d.size(), 4u);
    auto open = [](const json& dump) {
        std::vector<std::string> popups;
        for (const json& e : dump["entities"])
            if (e["kind"] == "obj_saunaFireAlbaPopup" || e["kind"] == "obj_saunalevelUpPopup")
                popups.push_back(e["kind"]);
        return popups;
    };
    using Kinds = std::vector<std::string>;
    EXPECT_EQ(open(d[0]), Kinds{"obj_saunaFireAlbaPopup"});
    EXPECT_EQ(d[1]["animalSaunaState"][0]["visitCount"], 10) << "the snack was served";
    EXPECT_GT(d[1]["reputation"].get<double>(), 0);
    EXPECT_EQ(open(d[1]), Kinds{"obj_saunaFireAlbaPopup"}) << "the announcement waits";
    EXPECT_EQ(open(d[2]), Kinds{"obj_saunalevelUpPopup"}) << "No closed the offer";
    for (const json& e : entities(d[2], "obj_saunalevelUpPopup"))
        if (e["kind"] == "obj_saunalevelUpPopup") {
            EXPECT_EQ(e["fields"]["resultAnimalID"], 0);
            EXPECT_EQ(e["fields"]["vipStep"], 1);
        }
    EXPECT_TRUE(open(d[3]).empty());
    EXPECT_TRUE(entities(d[3], "obj_saunalevelUpPopupBtn").empty());
}

TEST_F(SaunaScenario, WithTheBestFirewoodASnackBakesInTwelveSecondsAlsoAcrossARestart) {
    const std::string before = "set selectedFireWork 14\n";
    auto d = run(inSauna(before, std::string(kStoveTap) + "tap 276 790\n" +
                                     "drag 50 960 276 760 8\nframes 2\n" + dump(0) +
                                     "seconds 10\n" + dump(1) + "seconds 3\n" + dump(2)));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(bakeItem(d[0], 0), 0);
    EXPECT_EQ(bakeItem(d[1], 0), 0) << "not done after ten seconds";
    EXPECT_EQ(bakeItem(d[2], 0), -1);
    EXPECT_EQ(count(d[2], 5), 2) << "one more baked egg";
    EXPECT_EQ(count(d[2], 0), 2);

    // Put one on, quit, come back 20 s later: it baked while the game was closed.
    run(inSauna(before, std::string(kStoveTap) + "frames 61\n" + kStoveTap + "frames 61\n" +
                            kStoveTap + "drag 150 960 276 760 8\nframes 2\nquit\n"));
    auto r = run("frames 2\nclock +20\ngoto rm_sauna\nframes 2\n" + dump(0), true);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(bakeItem(r[0], 0), -1);
    EXPECT_EQ(count(r[0], 6), 2) << "the sweet potato baked on real time";
    EXPECT_EQ(count(r[0], 1), 1);
}

TEST_F(SaunaScenario, TheBuyButtonRefusesBelowLevelTwentyOrThreeHundredThousandAcorns) {
    struct Case {
        double level, money;
        bool buys;
    };
    for (const Case& c :
         {Case{19, 400000, false}, Case{20, 299999, false}, Case{20, 300000, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.money));
        auto d = run("frames 2\nset achievementLevel " + std::to_string(c.level) + "\nset money " +
                     std::to_string(c.money) + "\ngoto rm_saunaReady\nframes 2\n" +
                     "tap 313 439\nframes 2\n" + dump(0) + "seconds 1\n" + dump(1));
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0]["saunaUnlock"], c.buys ? 1 : 0);
        EXPECT_EQ(d[0]["money"], c.buys ? 0 : c.money);
        EXPECT_EQ(d[1]["screen"], c.buys ? "rm_sauna" : "rm_saunaReady");
        if (c.buys) {
            EXPECT_EQ(d[1]["achievementLevel"], 21) << "opening the sauna completes level 20";
        }
        for (const json& e : d[0]["entities"]) {
            if (e["kind"] == "object332" && !c.buys) {
                EXPECT_EQ(e["fields"]["canClick"], 0);
            }
        }
    }
}

TEST_F(SaunaScenario, AcornsInFlightWhenThePlayerLeavesTheSaunaAreCreditedAtOnce) {
    std::string probe = kStoveTap;
    for (int i = 0; i < 400; ++i) probe += "frames 4\n" + dump(i);
    auto p = run(inSauna("", probe));
    const int at = firstWhere(p, [](const json& d) {
        return !entities(d, "obj_dotoriEffect").empty() ||
               !entities(d, "obj_heartMovingEffect").empty() ||
               !entities(d, "obj_goldEffect").empty();
    });
    ASSERT_GE(at, 0) << "nobody paid in 26 s";
    const json& before = p[static_cast<std::size_t>(at)];
    double acorns = 0;
    for (const json& e : entities(before, "obj_dotoriEffect"))
        acorns += e["fields"]["money"].get<double>();
    std::string body = kStoveTap;
    for (int i = 0; i <= at; ++i) body += "frames 4\n";
    body += "goto rm_bath00\nframes 1\n" + dump(0) + "quit\n";
    auto d = run(inSauna("", body));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["money"].get<double>(), before["money"].get<double>() + acorns);
    // And it was saved: the next start holds it.
    auto r = run("frames 2\n" + dump(0), true);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["money"], d[0]["money"]);
}

TEST_F(SaunaScenario, RestlessTapsDragsScreenChangesAndClockJumpsLoseAndMakeNoSnack) {
    std::string body;
    // Three minutes of taps on the stove, one every frame or two.
    for (int i = 0; i < 5400; ++i) body += i % 2 ? "press 276 790\nrelease 276 790\n" : kStoveTap;
    body += dump(0);
    // Drags ending off the screen, on two guests at once, on the stove.
    for (int i = 0; i < 5; ++i)
        body += "drag " + std::to_string(50 + 100 * (i % 3)) + " 960 -900 2500 6\n" +
                "drag 150 960 512 425 6\ndrag 50 960 276 760 6\nframes 20\n";
    // A drag cut by a screen change, and back.
    body +=
        "press 50 960\nmove 50 900\nframes 2\nmove 200 600\ngoto rm_bath00\nframes 2\n"
        "release 200 600\ngoto rm_sauna\nframes 2\n";
    // Clock jumps of days while baking and on duty.
    body += "tap 276 790\ndrag 50 960 276 760 6\ndrag 250 960 276 760 6\n" + dump(1) +
            "clock +259200\nframes 2\nclock +-432000\nframes 2\n" +
            "set saunaRoomState 11 owned 1\nset fireAlbaStartTime " + std::to_string(kNowDays) +
            "\nframes 2\nclock +-86400\nframes 2\nclock +172800\nframes 2\nseconds 3\n" + dump(2);
    auto d = run(inSauna("", body));
    ASSERT_EQ(d.size(), 3u);
    for (const json& dd : d) {
        EXPECT_LE(dd["fireKeep"].get<double>(), 180);
        EXPECT_LE(dd["fireTime"].get<double>(), 180);
        for (int r = 0; r < 10; ++r) EXPECT_GE(count(dd, r), 0) << "row " << r;
    }
    // Baking turns a raw snack into a baked one; nothing else makes or loses one.
    EXPECT_EQ(snacks(d[0]), snacks(d[1]));
    EXPECT_EQ(snacks(d[1]), snacks(d[2]));
    EXPECT_EQ(d[2]["fireAlbaStartTime"], -1) << "the clock jumps ended the duty";
}

}  // namespace
