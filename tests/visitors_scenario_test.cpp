// Scripted play in rest room 1 through the headless game: the acorn pack's
// fill, cap and tap (its acorns are credited even when the room is left before
// they land), the master cat's trip with its time left, its end, tickets,
// results and trophies, the bell and the part-time worker's videos, and ad
// events, taps and clock jumps in odd orders.
//
// Every run starts a new game at 2026-01-01T12:00:00 with seed 1 in its own
// save folder, goes straight to the rest room and plays the test's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;
namespace sc = scenario;
using nlohmann::json;

// Where the room's pieces stand (their pictures' middles).
constexpr const char* kTapMaster = "tap 281 700\n";
// The confirm popups share this spot: the trip, the ticket, the worker's offer and the bell's
// video are all confirmed with it. Which one is meant depends on the taps before it, so a script
// must open its popup first.
constexpr const char* kTapPopupOK = "tap 203 493\n";
constexpr const char* kTapPopupNo = "tap 351 492\n";
// The result's OK sits between the two buttons of the confirm popups. The trophy test also closes
// the trophy popup with it.
constexpr const char* kTapResultOK = "tap 273 493\n";
constexpr const char* kTapBell = "tap 404 740\n";
constexpr const char* kTapPack = "tap 96 890\n";
constexpr const char* kTapTicket = "tap 470 890\n";
constexpr const char* kTapWorker = "tap 488 570\n";
// Each script begins with this unless it checks only what a saved game loads. The closing frames
// let the room run before the first dump or tap.
constexpr const char* kEnter = "frames 2\ngoto rm_restRoom\nframes 2\n";

class RestRoomPlay : public ::testing::Test {
  protected:
    // Dumps, scripts, logs and save folders all land below this folder, so one test cannot read
    // what another left there.
    void SetUp() override { root = sc::freshTestDir(); }

    // Runs `script` in save folder `name` (fresh unless `keepSave`), starting at
    // `now`; dumps named in it land in root. Returns the exit status.
    int play(const std::string& name, const std::string& script, bool keepSave = false,
             const std::string& now = "2026-01-01T12:00:00", const std::string& flags = "") {
        // The script and the log go beside the save folder, not into it, so clearing the save
        // leaves them and earlier dumps alone. A second run under the same name writes the same
        // script file again.
        const fs::path save = root / name;
        if (!keepSave) fs::remove_all(save);
        fs::create_directories(save);
        const fs::path file = sc::writeScript(root, name + ".script", script);
        return sc::runHeadless(root, file, "--now " + now + " " + flags, save, name + ".log");
    }
    json dump(const std::string& file) { return sc::readJson(root / file); }

    // Returns a copy of the first entity of this kind in dump order, or nothing if there is none.
    // A caller that dereferences the result at once needs the kind to be in the dump, even if it
    // is hidden.
    static std::optional<json> entity(const json& d, const std::string& kind) {
        for (const auto& e : d["entities"])
            if (e["kind"] == kind) return e;
        return std::nullopt;
    }
    // An absent kind gives an empty object. Looking up a key on the returned temporary then yields
    // null, so the comparison fails in the ordinary way. A result kept as a const json has no such
    // fallback: there the key must exist.
    static json fields(const json& d, const std::string& kind) {
        auto e = entity(d, kind);
        return e ? (*e)["fields"] : json::object();
    }
    static bool has(const json& d, const std::string& kind) { return entity(d, kind).has_value(); }
    // Without a controller in the dump this is an empty string, which equals none of the states
    // the tests expect.
    static std::string master(const json& d) {
        return fields(d, "obj_masterController").value("state", "");
    }

    fs::path root;
};

// --- The acorn pack -------------------------------------------------------------------

TEST_F(RestRoomPlay, AFreshPackFillsOneAcornEveryTwoSeconds) {
    ASSERT_EQ(play("fill", std::string(kEnter) + "dump a.json\nclock +9\nframes 1\ndump b.json\n"),
              0);
    const json a = fields(dump("a.json"), "obj_restDotoriPack");
    const json b = fields(dump("b.json"), "obj_restDotoriPack");
    EXPECT_EQ(a["totalNum"], 1) << "a fresh game counts its first door";
    // Nine seconds at one acorn per two seconds make four whole acorns with one second over. The
    // difference of two dumps is used because the pack may already hold something when the room
    // has opened.
    EXPECT_EQ(b["stored"].get<double>() - a["stored"].get<double>(), 4) << "9 s more hold 4 more";
    EXPECT_EQ(b["text"], std::to_string(b["stored"].get<int>()) + "(+1)");
}

TEST_F(RestRoomPlay, TwoHoursWithThreeFacilitiesShowAndPayTheCap) {
    // Two more owned rows join the first door, which makes three facilities. Even a single one
    // would give 7200 / 2 = 3600 acorns, so the 2500 shown comes from the cap and not from the
    // time.
    const std::string s = std::string(kEnter) +
                          "set restRoomState 6 owned 1\nset restRoomState 7 owned 1\n"
                          "clock +7200\nframes 1\ndump full.json\n" +
                          kTapPack + "frames 1\ndump emptied.json\n" + kTapPack +
                          "seconds 2\ndump paid.json\n";
    ASSERT_EQ(play("cap", s), 0);
    const json full = dump("full.json");
    EXPECT_EQ(fields(full, "obj_restDotoriPack")["text"], "2500");
    EXPECT_EQ(fields(full, "obj_restDotoriPack")["totalNum"], 3);
    // A tap within 2 s of emptying pays nothing and keeps the time.
    const json paid = dump("paid.json");
    EXPECT_EQ(paid["money"], 2500);
    // The second dump comes after another tap on the pack. Were the start time moved by that tap,
    // repeated tapping would keep throwing away the fraction already filled.
    EXPECT_EQ(paid["autoMoneyStartTime"], dump("emptied.json")["autoMoneyStartTime"]);
}

TEST_F(RestRoomPlay, PackAcornsStillFlyingWhenTheRoomIsLeftAreCreditedAndSaved) {
    // 600 s at one acorn per two seconds hold 300. The room is left right after the tap, with no
    // waiting time in the script, so the acorns have not landed yet.
    const std::string s = std::string(kEnter) + "clock +600\nframes 1\n" + kTapPack +
                          "goto rm_bath00\nframes 1\ndump left.json\n";
    ASSERT_EQ(play("leave", s), 0);
    EXPECT_EQ(dump("left.json")["money"], 300);
    // On disk: the next run finds the balance.
    ASSERT_EQ(play("leave", "frames 2\ndump reload.json\n", true), 0);
    // This run keeps the save folder and never enters the rest room, so the 300 can come only from
    // the loaded save.
    EXPECT_EQ(dump("reload.json")["money"], 300);
}

TEST_F(RestRoomPlay, ClockJumpsNeverFillThePackTwice) {
    // Forward 40 days, empty, back 3 days (nothing to take: the pack starts
    // again from there), forward again to where it was emptied: still only
    // the few seconds played since.
    const std::string s = std::string(kEnter) + "clock +3456000\nframes 1\n" + kTapPack +
                          "seconds 2\ndump one.json\nclock -259200\nframes 1\n" + kTapPack +
                          "seconds 2\nclock +259200\nframes 1\n" + kTapPack +
                          "seconds 2\ndump two.json\n";
    ASSERT_EQ(play("jumps", s), 0);
    const json one = dump("one.json"), two = dump("two.json");
    EXPECT_EQ(one["money"], 2500);
    // Three days would fill the pack to 2500 again if the tap at the earlier time had restarted
    // the count there. Only about four seconds are played between the first and the last emptying,
    // worth some two acorns, and the limit of 4 leaves room for the extra frames.
    EXPECT_LE(two["money"].get<double>() - one["money"].get<double>(), 4);
}

TEST_F(RestRoomPlay, AClockPutRightAfterRunningAheadFillsThePackFromTheCorrectedTime) {
    // The clock a year ahead, the pack emptied there; the clock put right in
    // the same run: 20 s later the pack holds 20 s of acorns.
    const std::string year = "31536000";
    const std::string s = std::string(kEnter) + "clock +" + year + "\nframes 1\n" + kTapPack +
                          "seconds 2\ndump ahead.json\nclock -" + year +
                          "\nframes 1\ndump right.json\nseconds 20\ndump later.json\n";
    ASSERT_EQ(play("right", s), 0);
    EXPECT_EQ(dump("ahead.json")["money"], 2500);
    EXPECT_EQ(fields(dump("right.json"), "obj_restDotoriPack")["stored"], 0);
    const double later = fields(dump("later.json"), "obj_restDotoriPack")["stored"];
    EXPECT_GE(later, 10);
    EXPECT_LE(later, 11);

    // Emptied a year ahead, the game ended; the next start finds the clock
    // right: the pack fills from then, in play and while the game is closed.
    ASSERT_EQ(play("closed", std::string(kEnter) + "clock +" + year + "\nframes 1\n" + kTapPack +
                                 "seconds 2\n"),
              0);
    ASSERT_EQ(play("closed", std::string(kEnter) + "seconds 20\ndump played.json\n", true), 0);
    const double played = fields(dump("played.json"), "obj_restDotoriPack")["stored"];
    EXPECT_GE(played, 10);
    EXPECT_LE(played, 11);
    ASSERT_EQ(
        play("closed", std::string(kEnter) + "dump reopened.json\n", true, "2026-01-01T13:00:00"),
        0);
    EXPECT_EQ(fields(dump("reopened.json"), "obj_restDotoriPack")["stored"], 1800)
        << "the hour closed counts from the corrected time";
}

TEST_F(RestRoomPlay, TapsOnThePackEveryFrameNeverPayMoreThanItHolds) {
    std::string s = std::string(kEnter) + "clock +100\nframes 1\n";
    // No frames are put between the taps, so later ones arrive while the acorns of the first are
    // still flying. Each tap must count only what the pack holds at that moment.
    for (int i = 0; i < 40; ++i) s += kTapPack;
    s += "seconds 2\ndump taps.json\n";
    ASSERT_EQ(play("taps", s), 0);
    // 100 s held 50 acorns; the 80 frames of tapping add at most one more.
    EXPECT_LE(dump("taps.json")["money"], 51);
    // The lower limit matters as much as the upper one: it fails if the repeated taps lose acorns
    // that were already on their way.
    EXPECT_GE(dump("taps.json")["money"], 50);
}

TEST_F(RestRoomPlay, TheRoomFollowsWhatIsOwnedAndOpen) {
    std::string s = std::string(kEnter) + "set restRoom2Unlock 1\nframes 1\ndump open.json\n" +
                    "goto rm_bath00\nframes 2\ngoto rm_restRoom\nframes 2\ndump next.json\n";
    // Rows 0 to 9 make ten discoveries, enough for the first trophy and not for the one at twenty.
    // The trophies follow within a frame, without entering the room again.
    for (int r = 0; r < 10; ++r) s += "set animalState " + std::to_string(r) + " unlocked 1\n";
    s += "frames 1\ndump ten.json\nset squidSelect 0\ngoto rm_bath00\nframes 2\n"
         "goto rm_restRoom\nframes 2\ndump off.json\n";
    ASSERT_EQ(play("room", s), 0);
    EXPECT_EQ(fields(dump("open.json"), "obj_restDotoriPack")["maximum"], 2500);
    EXPECT_EQ(fields(dump("next.json"), "obj_restDotoriPack")["maximum"], 5000)
        << "rest room 2 raises the cap at the next screen start";
    const json ten = dump("ten.json");
    EXPECT_TRUE((*entity(ten, "obj_restTrophy10"))["visible"].get<bool>());
    EXPECT_FALSE((*entity(ten, "obj_restTrophy20"))["visible"].get<bool>());
    // The squid game figures stay in the dump when switched off. They are hidden and marked empty,
    // which is why the entity can be dereferenced here.
    const json off = dump("off.json");
    for (const char* k :
         {"obj_squidGameAnimal00", "obj_squidGameAnimal01", "obj_squidGameAnimal02"}) {
        EXPECT_FALSE((*entity(off, k))["visible"].get<bool>()) << k;
        EXPECT_EQ(fields(off, k)["empty"], 1) << k;
    }
}

TEST_F(RestRoomPlay, EachRestRoomStoresItselfAsTheCurrentRoom) {
    ASSERT_EQ(play("current", std::string(kEnter) + "dump one.json\nset restRoom2Unlock 1\n"
                                                    "goto rm_restRoom2\nframes 2\ndump two.json\n"),
              0);
    EXPECT_EQ(dump("one.json")["currentRoom"], "rm_restRoom");
    EXPECT_EQ(dump("two.json")["currentRoom"], "rm_restRoom2");
}

// --- The master's trip -----------------------------------------------------------------

TEST_F(RestRoomPlay, ATripShowsSixtyMinutesAndReturnsAtExactlyAnHour) {
    // The jumps add up to exactly 3600 s. The dump at 3599 s and the one a second later pin the
    // end of the trip to the full hour.
    const std::string s = std::string(kEnter) + kTapMaster + kTapPopupOK +
                          "frames 1\ndump start.json\nclock +3599\nframes 1\ndump before.json\n"
                          "clock +1\nframes 1\ndump at.json\n";
    ASSERT_EQ(play("trip", s), 0);
    const json start = dump("start.json");
    EXPECT_EQ(master(start), "wait");
    EXPECT_EQ(fields(start, "obj_masterController")["timeLeft"], "60m : 0s");
    EXPECT_TRUE(has(start, "obj_masterWalking"));
    // The frames played before this dump must stay below one second in all. Extra waiting in the
    // script would carry the trip past the hour and turn this state into the result.
    EXPECT_EQ(master(dump("before.json")), "wait");
    const json at = dump("at.json");
    EXPECT_EQ(master(at), "result");
    EXPECT_TRUE(has(at, "obj_masterResultPopup"));
    EXPECT_EQ(at["masterStartSecond"], -1) << "a restart now brings no second result";
}

TEST_F(RestRoomPlay, ATripRunsOnWhileTheGameIsClosed) {
    // Three runs share one save folder and differ in their start time. The first only starts the
    // trip, so the later ones must work out the time left from the saved start.
    ASSERT_EQ(play("closed", std::string(kEnter) + kTapMaster + kTapPopupOK + "frames 2\n"), 0);
    ASSERT_EQ(play("closed", std::string(kEnter) + "dump half.json\n", true, "2026-01-01T12:30:00"),
              0);
    const json half = fields(dump("half.json"), "obj_masterController");
    EXPECT_EQ(half["state"], "wait");
    // Half of the 3600 s is left at 12:30. The tolerance covers the frames played before the tap
    // in the first run and before the dump in this one.
    EXPECT_NEAR(half["dueTime"].get<double>(), 1800, 2);
    ASSERT_EQ(play("closed", std::string(kEnter) + "dump back.json\n", true, "2026-01-01T13:00:01"),
              0);
    EXPECT_EQ(master(dump("back.json")), "result");
}

TEST_F(RestRoomPlay, TheTripsNaturalEndClosesTheBellsVideoPopup) {
    // The bell opens its popup only during a trip, so the trip is started first. The clock then
    // passes the hour while that popup is still open.
    const std::string s = std::string(kEnter) + kTapMaster + kTapPopupOK + "frames 1\n" + kTapBell +
                          "frames 1\ndump bell.json\nclock +3600\nframes 1\n"
                          "dump end.json\n";
    ASSERT_EQ(play("bell", s), 0);
    EXPECT_TRUE(has(dump("bell.json"), "obj_AdPopup"));
    const json end = dump("end.json");
    EXPECT_FALSE(has(end, "obj_AdPopup"));
    // The OK button is an entity of its own. Left behind, it could still be tapped under the
    // result popup.
    EXPECT_FALSE(has(end, "obj_AdPopupOKbtn"));
    EXPECT_TRUE(has(end, "obj_masterResultPopup"));
}

// --- One popup at a time -----------------------------------------------------------------

// The popups rest room 1 can show.
int popupsOpen(const json& d) {
    int n = 0;
    for (const char* k :
         {"obj_masterPopup", "obj_ticketPopup", "obj_AdPopup", "obj_albaPopup",
          "obj_masterResultPopup", "obj_masterResultSaunaPopup", "obj_masterTrophyPopup"})
        n += sc::countKind(d, k);
    return n;
}

std::vector<json> playFile(const fs::path& root, const std::string& scenario) {
    fs::create_directories(root / "save");
    return sc::runForDumps(root, sc::scenarioText(scenario), "--now 2026-01-01T12:00:00");
}

TEST_F(RestRoomPlay, ATripEndingUnderTheWorkersOfferShowsItsResultOnceTheOfferCloses) {
    const std::vector<json> d = playFile(root, "visitors_trip_ends_under_offer.script");
    ASSERT_EQ(d.size(), 6u);
    for (const json& x : d) EXPECT_LE(popupsOpen(x), 1) << "popups stacked at frame " << x["frame"];
    EXPECT_EQ(master(d[0]), "wait");
    EXPECT_TRUE(has(d[0], "obj_albaPopup"));
    // The hour is over; the trip stays stored until the offer closes.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(master(d[n]), "wait");
        EXPECT_EQ(fields(d[n], "obj_masterController")["timeLeft"], "0m : 0s");
        EXPECT_EQ(d[n]["masterStartSecond"], d[0]["masterStartSecond"]);
        EXPECT_EQ(d[n]["animalState"], d[0]["animalState"]) << "no result drawn yet";
        EXPECT_TRUE(has(d[n], "obj_albaPopupNoBtn"));
        EXPECT_FALSE(has(d[n], "obj_masterResultPopup"));
    }
    // The offer closed, the result stands alone.
    EXPECT_FALSE(has(d[3], "obj_albaPopup"));
    EXPECT_TRUE(has(d[3], "obj_masterResultOKbtn"));
    EXPECT_EQ(master(d[3]), "result");
    EXPECT_EQ(d[3]["masterStartSecond"], -1);
    EXPECT_NE(d[3]["animalState"], d[0]["animalState"]);
    // Confirmed instead, the offer plays its video and the result follows it.
    EXPECT_EQ(fields(d[4], "obj_albaCatSleep")["state"], "work");
    EXPECT_TRUE(has(d[4], "obj_masterResultPopup"));
    EXPECT_EQ(d[5]["isItemAlba"], 1);
    EXPECT_TRUE(has(d[5], "obj_masterResultPopup"));
}

TEST_F(RestRoomPlay, ATripEndingUnderTheOfferKeepsItsResultWhenThePlayerLeavesFirst) {
    // The offer open at the hour's end; the player leaves through the menu.
    const std::string s = std::string(kEnter) + "set restRoomState 36 owned 1\n" + kTapMaster +
                          kTapPopupOK + "frames 1\n" + kTapWorker +
                          "frames 1\nclock +3600\nframes 1\nback\nframes 1\n"
                          "goto rm_bath00\nframes 2\ngoto rm_restRoom\nframes 2\ndump r.json\n";
    ASSERT_EQ(play("leave", s), 0);
    const json r = dump("r.json");
    EXPECT_EQ(master(r), "result");
    EXPECT_TRUE(has(r, "obj_masterResultPopup"));
}

TEST_F(RestRoomPlay, ATripEndingUnderTheTicketsQuestionClosesItAndUsesNoTicket) {
    const std::vector<json> d = playFile(root, "visitors_trip_ends_under_ticket.script");
    ASSERT_EQ(d.size(), 5u);
    for (const json& x : d) EXPECT_LE(popupsOpen(x), 1) << "popups stacked at frame " << x["frame"];
    EXPECT_TRUE(has(d[0], "obj_ticketPopup"));
    for (const char* k : {"obj_ticketPopup", "obj_ticketPopupOKBtn", "obj_ticketPopupNoBtn"})
        EXPECT_FALSE(has(d[1], k)) << k;
    EXPECT_TRUE(has(d[1], "obj_masterResultPopup"));
    EXPECT_EQ(d[2]["coupon"], 2) << "a tap where the question's OK stood uses no ticket";
    EXPECT_FALSE(has(d[2], "obj_ticketBG"));
    // The ticket's walk: the worker under it is out of reach, and the go-to
    // buttons it lies over hide while the one above it stays.
    EXPECT_TRUE(has(d[3], "obj_ticketBG"));
    EXPECT_FALSE(has(d[3], "obj_albaPopup"));
    EXPECT_EQ(fields(d[3], "obj_gotoRestRoom2Btn").value("hidden", 0), 1);
    EXPECT_EQ(fields(d[3], "obj_gotoSaunaBtn").value("hidden", 0), 1);
    EXPECT_EQ(fields(d[3], "obj_gotoBathBtn").value("hidden", 0), 0);
    EXPECT_EQ(d[4]["coupon"], 1);
    EXPECT_TRUE(has(d[4], "obj_masterResultPopup"));
}

// Lines that unlock bath rows 0 .. n-1 and lock the rest.
std::string unlockFirst(int n) {
    // All 50 rows are written, the locked ones too, so the outcome does not depend on which
    // animals a new game starts with. For n = 4, rows 0 to 3 get 1 and rows 4 to 49 get 0.
    std::string s;
    for (int r = 0; r < 50; ++r)
        s += "set animalState " + std::to_string(r) + " unlocked " + (r < n ? "1" : "0") + "\n";
    return s;
}
// Lines that set the discovery chance of every bath row.
std::string chanceAll(int c) {
    std::string s;
    for (int r = 0; r < 50; ++r)
        s += "set animalState " + std::to_string(r) + " discoverChance " + std::to_string(c) + "\n";
    return s;
}

// One ticket case: the label for failure messages, the script lines that run after the room is
// entered, and the result expected. The number compares by value with the dumped one, whether that
// was written as an integer or not.
struct ResultCase {
    const char* name;
    std::string setup;
    double resultType;
};

TEST_F(RestRoomPlay, ATicketAtHomeGivesTheRightResultAtOnce) {
    // The last two cases differ only in the discovery chance, 0 against 10, so the roll alone
    // decides between them. The second stops earlier, because a reputation of 0 does not reach the
    // next animal.
    const ResultCase cases[] = {
        {"all discovered", unlockFirst(50), 0},
        {"next one out of reach", unlockFirst(4) + "set reputation 0\n", 0},
        {"discovery fails", unlockFirst(4) + "set reputation 100000\n" + chanceAll(0), 0},
        {"discovery", unlockFirst(4) + "set reputation 100000\n" + chanceAll(10), 1},
    };
    int n = 0;
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "ticket" + std::to_string(n++);
        const std::string s =
            std::string(kEnter) + c.setup + kTapTicket + kTapPopupOK + "seconds 2\ndump r.json\n";
        ASSERT_EQ(play(name, s), 0);
        const json d = dump("r.json");
        // The ticket is spent whatever the result. No case sets the count, so 1 is what remains of
        // a new game's tickets.
        EXPECT_EQ(d["coupon"], 1);
        ASSERT_TRUE(has(d, "obj_masterResultPopup"));
        EXPECT_EQ(fields(d, "obj_masterResultPopup")["resultType"], c.resultType);
    }
}

// A new animal gets its moment in the result popup (a reveal of one second
// that a tap anywhere ends at once, the popup staying open); a promotion
// gets the plain popup.
TEST_F(RestRoomPlay, ADiscoveryGetsItsMomentAndATapEndsIt) {
    const std::string found = std::string(kEnter) + unlockFirst(4) + "set reputation 100000\n" +
                              chanceAll(10) + kTapTicket + kTapPopupOK;
    std::string s = found;
    for (int i = 0; i < 24; ++i) s += "frames 5\ndump r" + std::to_string(i) + ".json\n";
    ASSERT_EQ(play("reveal", s), 0);
    int opened = -1;
    for (int i = 0; i < 24 && opened < 0; ++i)
        if (has(dump("r" + std::to_string(i) + ".json"), "obj_masterResultPopup")) opened = i;
    ASSERT_GE(opened, 0) << "no result popup";
    const json first =
        fields(dump("r" + std::to_string(opened) + ".json"), "obj_masterResultPopup");
    EXPECT_EQ(first["resultType"], 1);
    EXPECT_GE(first["reveal"].get<int>(), 0);
    EXPECT_LT(first["reveal"].get<int>(), 60) << "the reveal is under way";
    const json done = fields(dump("r23.json"), "obj_masterResultPopup");
    EXPECT_EQ(done["reveal"], 60) << "it lasts a second";

    // A tap beside the popup's button ends it at once and leaves the popup.
    std::string skip = found;
    for (int i = 0; i < opened; ++i) skip += "frames 5\n";
    skip += "frames 5\ntap 40 600\ndump skip.json\n";
    ASSERT_EQ(play("reveal", skip), 0);
    const json skipped = dump("skip.json");
    ASSERT_TRUE(has(skipped, "obj_masterResultPopup"));
    EXPECT_EQ(fields(skipped, "obj_masterResultPopup")["reveal"], 60);
    EXPECT_FALSE(has(skipped, "obj_whiteBlankEffect")) << "the flash goes with it";

    ASSERT_EQ(play("promotion", std::string(kEnter) + unlockFirst(50) + kTapTicket + kTapPopupOK +
                                    "seconds 2\ndump p.json\n"),
              0);
    EXPECT_EQ(fields(dump("p.json"), "obj_masterResultPopup")["reveal"], -1);
}

TEST_F(RestRoomPlay, WithoutTicketsTheTicketDoesNothing) {
    // The OK tap is sent although no popup should be open. It shows that the spot does nothing by
    // itself and that the count does not drop below 0.
    ASSERT_EQ(play("none", std::string(kEnter) + "set coupon 0\n" + kTapTicket + kTapPopupOK +
                               "seconds 2\ndump n.json\n"),
              0);
    const json d = dump("n.json");
    EXPECT_FALSE(has(d, "obj_ticketPopup"));
    EXPECT_FALSE(has(d, "obj_ticketBG"));
    EXPECT_EQ(master(d), "normal");
    EXPECT_EQ(d["coupon"], 0);
}

TEST_F(RestRoomPlay, TheTrophyForTwentyDiscoveriesShowsOnce) {
    // Nineteen unlocked rows and one sure discovery reach twenty. Closing the result brings the
    // trophy popup, and the next tap on the same spot closes that. The chance is then set to 0, so
    // the second ticket leaves the count at twenty and its result must close without a trophy.
    const std::string s = std::string(kEnter) + unlockFirst(19) + "set reputation 100000\n" +
                          chanceAll(10) + "set coupon 5\n" + kTapTicket + kTapPopupOK +
                          "seconds 2\n" + kTapResultOK + "frames 1\ndump trophy.json\n" +
                          kTapResultOK + "frames 1\n" + chanceAll(0) + kTapTicket + kTapPopupOK +
                          "seconds 2\n" + kTapResultOK + "frames 1\ndump second.json\n";
    ASSERT_EQ(play("trophy", s), 0);
    const json t = dump("trophy.json");
    ASSERT_TRUE(has(t, "obj_masterTrophyPopup"));
    EXPECT_EQ(fields(t, "obj_masterTrophyPopup")["trophy"], 1);
    EXPECT_EQ(t["isAllTrophy"], 1);
    const json second = dump("second.json");
    EXPECT_FALSE(has(second, "obj_masterTrophyPopup"));
    EXPECT_EQ(master(second), "normal");
}

// --- The part-time worker and the bell ---------------------------------------------------

// A worker bought, a video loaded, the worker tapped and its offer confirmed.
const std::string kWorkerOffer = std::string(kEnter) + "set restRoomState 36 owned 1\n" +
                                 "ad loaded\nframes 1\n" + kTapWorker + "frames 1\n" + kTapPopupOK +
                                 "frames 1\n";

TEST_F(RestRoomPlay, ADutyConfirmedAtNoonEndsJustAfterFivePast) {
    // The video takes 30 s; the duty counts from the confirming tap.
    const std::string s = kWorkerOffer +
                          "dump confirmed.json\nclock +30\nad rewarded\nad closed\nframes 1\n"
                          "dump duty.json\nclock +270\nframes 1\ndump five.json\n"
                          "clock +1\nframes 1\ndump after.json\n";
    ASSERT_EQ(play("duty", s), 0);
    // The worker shows as working from the confirming tap on, before the video has paid. The duty
    // flag is checked only after the reward.
    EXPECT_EQ(fields(dump("confirmed.json"), "obj_albaCatSleep")["state"], "work");
    EXPECT_EQ(dump("duty.json")["isItemAlba"], 1);
    // 30 + 270 s is exactly five minutes, and the duty still holds then; it ends with the next
    // second. The trip differs: it is already over at exactly its hour.
    EXPECT_EQ(dump("five.json")["isItemAlba"], 1) << "at 12:05:00 still on duty";
    EXPECT_EQ(dump("after.json")["isItemAlba"], 0);
}

TEST_F(RestRoomPlay, OnDutyTheWorkerHandsAWishedItemOverByTap) {
    // On duty, into the bath hall until an animal wishes; the run is
    // deterministic, so a second run with the same start taps that animal.
    const std::string start = kWorkerOffer +
                              "ad rewarded\nad closed\nframes 1\ngoto rm_bath00\nseconds 12\n"
                              "dump hall.json\n";
    // The probe only finds out where the wishing animal stands. Both runs must have the same
    // script up to the tap, or the position and the wished item would no longer match.
    ASSERT_EQ(play("probe", start), 0);
    const json hall = dump("hall.json");
    std::optional<json> wisher;
    // The search takes animals by the start of their kind's name and does not stop at the first
    // match, so the last wishing one is used. An entity without a state field falls back to -1 and
    // is passed over.
    for (const auto& e : hall["entities"])
        if (e["kind"].get<std::string>().rfind("obj_animal0", 0) == 0 &&
            e["fields"].value("state", -1.0) == 2)
            wisher = e;
    ASSERT_TRUE(wisher) << "no animal wishes after 12 seconds";
    ASSERT_TRUE(has(hall, "obj_albaCat"));
    EXPECT_TRUE((*entity(hall, "obj_albaCat"))["visible"].get<bool>());
    // The wished item is a row number into the item table, so the same index finds its stock
    // before and after the tap.
    const int item = static_cast<int>((*wisher)["fields"]["choosedItem"].get<double>());
    const std::string tap = "tap " + std::to_string((*wisher)["x"].get<double>()) + " " +
                            std::to_string((*wisher)["y"].get<double>() - 20) + "\n";
    ASSERT_EQ(play("serve", start + tap + "dump served.json\n"), 0);
    const json served = dump("served.json");
    EXPECT_EQ(served["itemState"][item]["count"].get<double>(),
              hall["itemState"][item]["count"].get<double>() - 1);
    EXPECT_EQ(fields(served, "obj_albaCat")["state"], "give");
}

TEST_F(RestRoomPlay, AVideoClosedEarlyLeavesTheWorkerAsleepUnlessItsRewardFollows) {
    // Closed without a reward: asleep. The network may send the reward just
    // after the close: that video was watched, and the worker goes on duty.
    ASSERT_EQ(play("early", kWorkerOffer + "ad closed\nframes 1\ndump e.json\n" +
                                "ad rewarded\nframes 1\ndump late.json\n"),
              0);
    const json d = dump("e.json");
    EXPECT_EQ(d["isItemAlba"], 0);
    EXPECT_EQ(fields(d, "obj_albaCatSleep")["state"], "normal");
    EXPECT_EQ(dump("late.json")["isItemAlba"], 1);
}

TEST_F(RestRoomPlay, TheWorkersVideoAndThenTheBellsEachGrantTheirOwn) {
    // Each reward is sent twice, and the extra one must not carry over to the other offer. A
    // second video is loaded before the bell is rung, since the first one has been used up.
    const std::string s = kWorkerOffer + "ad rewarded\nad rewarded\nad closed\nframes 1\n" +
                          kTapMaster + kTapPopupOK + "frames 1\nad loaded\nframes 1\n" + kTapBell +
                          "frames 1\n" + kTapPopupOK +
                          "frames 1\nad rewarded\nad rewarded\nad closed\nframes 1\n"
                          "dump both.json\n";
    ASSERT_EQ(play("both", s), 0);
    const json d = dump("both.json");
    EXPECT_EQ(d["isItemAlba"], 1);
    // The clock is never moved here, so the trip can only have ended through the bell's reward.
    EXPECT_EQ(master(d), "result");
    EXPECT_EQ(d["fixMasterTime"], -1);
}

TEST_F(RestRoomPlay, TheBellShowsItsRingingPictureForASecondAfterATap) {
    const std::string s = std::string(kEnter) + kTapBell + "frames 30\ndump half.json\n" +
                          "frames 40\ndump after.json\n";
    ASSERT_EQ(play("ring", s), 0);
    EXPECT_EQ(fields(dump("half.json"), "obj_AdMob_Rewarded")["ringing"], 1)
        << "still ringing half a second after the finger lifted";
    EXPECT_EQ(fields(dump("after.json"), "obj_AdMob_Rewarded")["ringing"], 0);
}

TEST_F(RestRoomPlay, TheWorkersOfferIsNarrowerInKoreanAndTallerElsewhere) {
    struct Case {
        const char* lang;
        double xscale, yscale;  // before any shrinking to fit, which keeps the ratio
    } cases[] = {{"ko-KR", 0.9, 1}, {"en-US", 1, 1.1}, {"ja-JP", 1, 1.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        ASSERT_EQ(
            play(c.lang,
                 kWorkerOffer.substr(0, kWorkerOffer.rfind(kTapPopupOK)) + "texts offer.json\n",
                 false, "2026-01-01T12:00:00", std::string("--lang ") + c.lang),
            0);
        int found = 0;
        for (const json& t : dump("offer.json")) {
            const double top = t["box"][1], bottom = t["box"][3];
            if (top < 320 || bottom > 470 || t["box"][0].get<double>() > 440) continue;
            ++found;  // the offer's text, between the panel's top and its buttons
            EXPECT_NEAR(t["yscale"].get<double>() / t["xscale"].get<double>(), c.yscale / c.xscale,
                        1e-9);
        }
        EXPECT_EQ(found, 1);
    }
}

TEST_F(RestRoomPlay, OnAndroidWithoutAVideoEveryOfferStaysLoading) {
    // The usual worker offer is not reused because it loads a video. After this dump the No button
    // closes the worker's popup, which clears the way for the tap on the master.
    const std::string s = std::string(kEnter) + "set restRoomState 36 owned 1\nframes 1\n" +
                          kTapWorker + "seconds 2\ndump worker.json\n" + kTapPopupOK +
                          "frames 1\ndump still.json\n" + kTapPopupNo + kTapMaster + kTapPopupOK +
                          "frames 1\n" + kTapBell + "seconds 2\ndump bell.json\n";
    ASSERT_EQ(play("loading", s, false, "2026-01-01T12:00:00", "--platform android"), 0);
    EXPECT_EQ(fields(dump("worker.json"), "obj_albaPopup")["state"], "loading");
    const json still = dump("still.json");
    EXPECT_TRUE(has(still, "obj_albaPopup")) << "the locked OK does nothing";
    EXPECT_EQ(fields(still, "obj_albaCatSleep")["state"], "normal");
    EXPECT_EQ(fields(dump("bell.json"), "obj_AdPopup")["state"], "loading");
}

TEST_F(RestRoomPlay, AdEventsInAnyOrderGrantNothingWithoutAnOpenOffer) {
    // Rewards with no offer, after leaving the room, and a bell rung at home.
    const std::string s = std::string(kEnter) + "set restRoomState 36 owned 1\n" +
                          "ad rewarded\nad completed\nad closed\nad failed\nad loaded\n" +
                          kTapBell + "frames 1\ndump home.json\n" + kTapWorker + "frames 1\n" +
                          kTapPopupOK +
                          "frames 1\ngoto rm_bath00\nframes 2\nad rewarded\n"
                          "ad closed\nframes 1\ngoto rm_restRoom\nframes 2\n"
                          "dump away.json\n";
    // The first group of events arrives with no offer open at all. Later the worker's offer is
    // confirmed, but the room is left before the reward comes, so the reward finds nobody to grant
    // it to.
    ASSERT_EQ(play("odd", s), 0);
    const json home = dump("home.json");
    EXPECT_FALSE(has(home, "obj_AdPopup")) << "the bell only rings while the master is home";
    EXPECT_EQ(master(home), "normal");
    const json away = dump("away.json");
    EXPECT_EQ(away["isItemAlba"], 0);
    EXPECT_EQ(master(away), "normal");
}

TEST_F(RestRoomPlay, ClockJumpsDuringATripAndADutyShowNoNegativeTime) {
    // Both the duty and the trip are running when the clock goes back three days, which puts their
    // start in the future. The jump of 40 days then ends 37 days after the start, far past both
    // ends.
    const std::string s = kWorkerOffer + "ad rewarded\nad closed\nframes 1\n" + kTapMaster +
                          kTapPopupOK + "frames 1\nclock -259200\nframes 1\ndump back.json\n" +
                          "clock +3456000\nframes 1\ndump forward.json\n";
    ASSERT_EQ(play("clock", s), 0);
    const json back = fields(dump("back.json"), "obj_masterController");
    EXPECT_EQ(back["state"], "wait");
    // An empty text would pass the search for a minus sign below, so it is ruled out first.
    EXPECT_GT(back["timeLeft"].get<std::string>().size(), 0u);
    EXPECT_EQ(back["timeLeft"].get<std::string>().find('-'), std::string::npos);
    const json fwd = dump("forward.json");
    EXPECT_EQ(master(fwd), "result");
    EXPECT_EQ(fwd["isItemAlba"], 0);
}

}  // namespace
}  // namespace purlo
