// Rest rooms 2 and 3 in one process, with the whole game registered: the
// facilities' places and the residents' conditions, the opening screens' buy
// buttons, the crane game, the tube animals of the pool and the stone beds,
// and bad saved values.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue_screens/tube_rows.h"
#include "game/game.h"
#include "platform/null_services.h"
#include "platform/runtime.h"
#include "restrooms/crane.h"
#include "restrooms/restroom2.h"
#include "restrooms/restroom3.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "support/fake_ads.h"
#include "support/frame_input.h"
#include "support/game_process.h"
#include "support/scenario.h"
#include "ui/levels.h"
#include "ui/screens.h"

namespace purlo {
namespace {

// Shared fixture of the tests below. The state under test is reached through gs(), which lives
// outside the fixture, while r drives the frames; driven() is how the inherited input helpers find
// this runtime. Tests set gs() directly and then enter a screen, because much of what a screen
// shows is decided on entry.
class RestRooms : public ::testing::Test, public testsupport::FrameInput {
  protected:
    void SetUp() override {
        dir = scenario::freshTestDir();
        // The game keeps its files in the fresh directory made just before and is handed the
        // address of the fixture's own ads object, so a test can script ad results and read back
        // the calls made.
        r = testing_game::startGame(dir, &ads);
    }
    // Runs before the fixture's members are destroyed, so the global pointer is cleared while the
    // runtime it names still exists.
    void TearDown() override { setCurrentRuntime(nullptr); }
    Runtime& driven() override { return *r; }
    // Changes the screen and runs one frame, so what a test reads next is the state after the
    // screen's first frame and not merely after its creation.
    void enter(const char* screen) {
        r->gotoScreen(screen);
        frames(1);
    }
    std::string screen() const { return r->currentScreen(); }
    // What the next start reads back: fresh start values, then the save.
    void reload() {
        // Assigning a fresh GameState wipes the language as well, so it is kept aside and put back
        // before the start state is built. scr_gameLoad has to come last, or the start values
        // would overwrite what was read from the save.
        const int lang = gs().langCode;
        gs() = GameState{};
        resetSaveSession();
        gs().langCode = lang;
        buildStartState(r->now());
        scr_gameLoad();
    }
    NullAudio& audio() { return dynamic_cast<NullAudio&>(r->audio()); }
    // Counts the click sounds in the audio record as it stands. Nothing here empties that record,
    // so tests compare a count taken before an action with one taken after it.
    long clicks() const {
        auto& a = dynamic_cast<NullAudio&>(r->audio());
        return std::count(a.played.begin(), a.played.end(), kClickSound);
    }
    Entity* first(const char* kind) const { return r->findFirst(kind); }
    template <typename T>
    T* firstAs(const char* kind) const {
        return r->findFirstAs<T>(kind);
    }
    // Marks rows of rest room 2's table as owned, or as not owned when v is 0. The row numbers
    // index the table unchecked, so they must lie inside it.
    void own2(std::initializer_list<int> rows, double v = 1) {
        for (int row : rows) gs().restRoom2State[static_cast<std::size_t>(row)].owned = v;
    }
    void own3(std::initializer_list<int> rows, double v = 1) {
        for (int row : rows) gs().restRoom3State[static_cast<std::size_t>(row)].owned = v;
    }
    // Sums the visits over both the bath and the sauna table, so a crane catch shows up as a rise
    // of ten whichever table the animal came from.
    double visitSum() const {
        double s = 0;
        for (const AnimalRow& a : gs().animalState) s += a.visitCount;
        for (const SaunaAnimalRow& a : gs().animalSaunaState) s += a.visitCount;
        return s;
    }

    // Declared before r and therefore destroyed after it: the runtime was started with this
    // object's address and must not outlive it.
    FakeAds ads;
    std::unique_ptr<Runtime> r;
    std::filesystem::path dir;
};

// --- Rest room 2 -------------------------------------------------------------------

TEST_F(RestRooms, BuyingTheSnackShelfMovesTheFourRamenUpOnTheNextFrame) {
    gs().restRoom2Unlock = 1;
    // Rows 3 to 6 are the four cups, owned from the start so that they are visible; row 2, the
    // shelf, is left out until the low places have been checked.
    own2({3, 4, 5, 6});
    enter(kScreenRestRoom2);
    const char* cups[] = {"obj_rest2_ramen01", "obj_rest2_ramen02", "obj_rest2_ramen03",
                          "obj_rest2_ramen04"};
    const double low[][2] = {{400, 175}, {410, 190}, {420, 206}, {430, 225}};
    // The shelf's places, hung kRest2WallDrop lower (below the top bar).
    const double high[][2] = {{412, 60 + kRest2WallDrop},
                              {411, 100 + kRest2WallDrop},
                              {408, 140 + kRest2WallDrop},
                              {409, 182 + kRest2WallDrop}};
    for (int i = 0; i < 4; ++i) {
        Entity* cup = first(cups[i]);
        ASSERT_NE(cup, nullptr);
        EXPECT_TRUE(cup->visible);
        EXPECT_EQ(cup->x, low[i][0]);
        EXPECT_EQ(cup->y, low[i][1]);
    }
    // The screen is not entered again after this purchase, so the cups reach their new places only
    // if the room looks at the shelf's row while it is running.
    own2({2});
    frames(1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first(cups[i])->x, high[i][0]) << cups[i];
        EXPECT_EQ(first(cups[i])->y, high[i][1]) << cups[i];
    }
    // Rows 10 and 11 climb onto the café counter the same way.
    own2({10, 11});
    frames(1);
    EXPECT_EQ(first("object385")->y, 120);
    // Row 9 is the counter. Until it is owned object385 rests at y 120; one frame later it must
    // stand at 65 plus the wall drop.
    own2({9});
    frames(1);
    EXPECT_EQ(first("object385")->y, 65 + kRest2WallDrop);
    EXPECT_EQ(first("object386")->y, 132 + kRest2WallDrop);
}

TEST_F(RestRooms, EveryFacilityShowsExactlyWhileItsRowIsOwned) {
    gs().restRoom2Unlock = 1;
    enter(kScreenRestRoom2);
    // Each facility's row is set and cleared again before the next one is tried, so a single row
    // is owned at a time and a facility tied to the wrong row fails by name.
    for (const FacilityPlace& p : restRoom2Facilities()) {
        Entity* e = first(p.kind);
        ASSERT_NE(e, nullptr) << p.kind;
        EXPECT_FALSE(e->visible) << p.kind;
        gs().restRoom2State[static_cast<std::size_t>(p.row)].owned = 1;
        frames(1);
        EXPECT_TRUE(e->visible) << p.kind;
        gs().restRoom2State[static_cast<std::size_t>(p.row)].owned = 0;
        frames(1);
        EXPECT_FALSE(e->visible) << p.kind;
    }
}

TEST_F(RestRooms, TheTablePigNeedsBothTheTableAndTheFreezer) {
    gs().restRoom2Unlock = 1;
    struct Case {
        std::vector<int> owned;
        bool canShow;
    };
    const Case cases[] = {{{8}, false}, {{13}, false}, {{8, 13}, true}};
    for (const Case& c : cases) {
        for (auto& row : gs().restRoom2State) row.owned = 0;
        for (int o : c.owned) gs().restRoom2State[static_cast<std::size_t>(o)].owned = 1;
        int shown = 0;
        // Whether the pig turns up varies from visit to visit. With both rows owned one appearance
        // in twenty is therefore enough, while with one row missing a single appearance fails the
        // case. Passing through the bath makes every round a new visit.
        for (int visit = 0; visit < 20; ++visit) {
            enter(kScreenBath);
            enter(kScreenRestRoom2);
            frames(1);
            if (first("obj_restRoom2TablePig")->visible) ++shown;
        }
        if (c.canShow)
            EXPECT_GT(shown, 0);
        else
            EXPECT_EQ(shown, 0) << "rows " << c.owned.front();
    }
}

TEST_F(RestRooms, ResidentsDrawANewLookAtEveryVisit) {
    gs().restRoom2Unlock = 1;
    for (auto& row : gs().restRoom2State) row.owned = 1;
    std::set<std::string> looks;
    for (int visit = 0; visit < 30; ++visit) {
        enter(kScreenBath);
        enter(kScreenRestRoom2);
        Entity* e = first("object398");
        // A hidden resident is recorded as an empty string whatever sprite it carries, so all
        // visits with nobody on the bed count as one look beside the four animals.
        looks.insert(e->visible ? e->sprite : "");
    }
    // Four animals on the left massage bed and, now and then, nobody.
    EXPECT_EQ(looks.size(), 5u);
    EXPECT_TRUE(looks.count(""));
}

// --- Opening screens -------------------------------------------------------------

struct BuyCase {
    const char* ready;
    const char* room;
    const char* button;
    // What the player has before the tap, not what the room asks. The cases stand one short of
    // each limit and exactly on both: level 10 and 50000 for rest room 2, level 30 and 400000 for
    // rest room 3.
    double level, money;
    bool opens;
};

TEST_F(RestRooms, BuyButtonsOpenOnlyAtTheirLevelWithTheirPriceAndRefuseSilently) {
    const BuyCase cases[] = {
        {kScreenRestRoom2Ready, kScreenRestRoom2, kRestRoom2BuyBtnKind, 9, 50000, false},
        {kScreenRestRoom2Ready, kScreenRestRoom2, kRestRoom2BuyBtnKind, 10, 49999, false},
        {kScreenRestRoom2Ready, kScreenRestRoom2, kRestRoom2BuyBtnKind, 10, 50000, true},
        {kScreenRestRoom3Ready, kScreenRestRoom3, kRestRoom3BuyBtnKind, 29, 400000, false},
        {kScreenRestRoom3Ready, kScreenRestRoom3, kRestRoom3BuyBtnKind, 30, 399999, false},
        {kScreenRestRoom3Ready, kScreenRestRoom3, kRestRoom3BuyBtnKind, 30, 400000, true},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(std::string(c.ready) + " level " + std::to_string(c.level) + " money " +
                     std::to_string(c.money));
        // Both flags are cleared for every case, since a case that opens its room leaves the flag
        // at 1 and would spoil the next one.
        gs().restRoom2Unlock = gs().restRoom3Unlock = 0;
        gs().achievementLevel = c.level;
        gs().money = c.money;
        enter(c.ready);
        Entity* btn = first(c.button);
        ASSERT_NE(btn, nullptr);
        const long before = clicks();
        // Rapid taps: at most one payment.
        tap(*btn);
        // The button belongs to the opening screen, so the pointer is used a second time only
        // while that screen is still the current one.
        if (screen() == c.ready) tap(*btn);
        frames(1);
        const bool room2 = std::string(c.room) == kScreenRestRoom2;
        const double flag = room2 ? gs().restRoom2Unlock : gs().restRoom3Unlock;
        if (c.opens) {
            EXPECT_EQ(screen(), c.room);
            EXPECT_EQ(flag, 1);
            // In the opening cases the money equals the price exactly, so a single payment leaves
            // 0 and a second one would show as a different amount.
            EXPECT_EQ(gs().money, 0);
            EXPECT_GT(clicks(), before);
        } else {
            EXPECT_EQ(screen(), c.ready);
            EXPECT_EQ(flag, 0);
            EXPECT_EQ(gs().money, c.money);
            EXPECT_EQ(clicks(), before);
        }
    }
}

TEST_F(RestRooms, AnOpenedRoomIsSavedAndTheBackKeyLeavesTheOpeningScreen) {
    // The back key returns to the room recorded here, which is why it is set before the opening
    // screen is entered.
    gs().currentRoom = kScreenBath;
    enter(kScreenRestRoom2Ready);
    r->post({InputType::Back});
    frames(2);
    EXPECT_EQ(screen(), kScreenBath);
    gs().achievementLevel = 10;
    gs().money = 60000;
    enter(kScreenRestRoom2Ready);
    tap(*first(kRestRoom2BuyBtnKind));
    frames(1);
    ASSERT_EQ(screen(), kScreenRestRoom2);
    EXPECT_EQ(gs().currentRoom, kScreenRestRoom2);
    // What the next start reads back.
    reload();
    EXPECT_EQ(gs().restRoom2Unlock, 1);
    // 60000 less the price of 50000. Since reload() threw away the state in memory, this figure
    // and the open flag can only have come from the start values and the save, so the payment and
    // the opening were stored together.
    EXPECT_EQ(gs().money, 10000);
}

// --- Crane ---------------------------------------------------------------------------

class Crane : public RestRooms {
  protected:
    void SetUp() override {
        // The base has to start the game before gs() is filled in, and the room and the crane's
        // row must be owned before the screen is entered, so that the machine is there to be
        // tapped.
        RestRooms::SetUp();
        gs().restRoom2Unlock = 1;
        own2({kCraneRow});
        enter(kScreenRestRoom2);
        frames(1);
    }
    // Looked up on every call, so a test that leaves the room and comes back does not hold on to
    // the machine of the earlier visit.
    object392* crane() { return firstAs<object392>(kCraneKind); }
    // Below the popups, on the cabinet.
    void openPopup() { tap(crane()->x, crane()->y + 230); }
    // Pays for one play and runs 300 frames, long enough for the claw to finish and the result to
    // appear. The result popup is left open, and the machine stays busy until its OK is tapped.
    void playOnce() {
        openPopup();
        ASSERT_NE(first(kCraneOKKind), nullptr);
        tap(*first(kCraneOKKind));
        frames(300);
    }
};

TEST_F(Crane, WithNineGoldAcornsTheOKIsLockedAndSilent) {
    gs().goldMoney = 9;
    openPopup();
    ASSERT_TRUE(r->instanceExists(kCranePopupKind));
    // Taken after the popup has opened, so a click made by opening it is not blamed on the locked
    // OK.
    const long before = clicks();
    tap(*first(kCraneOKKind));
    frames(300);
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(gs().goldMoney, 9);
    EXPECT_EQ(crane()->state, 0);
    EXPECT_TRUE(r->instanceExists(kCranePopupKind));
    EXPECT_FALSE(r->instanceExists(kCraneResultKind));
    // No closes it.
    tap(*first(kCraneNoKind));
    EXPECT_FALSE(r->instanceExists(kCranePopupKind));
}

TEST_F(Crane, APlayRaisesOneAnimalByOneVipStepAndOpensNoLevelUpPopup) {
    gs().goldMoney = 25;
    const double visits = visitSum(), reputation = gs().reputation;
    playOnce();
    auto* result = firstAs<obj_cranePopupResult>(kCraneResultKind);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(gs().goldMoney, 15);
    EXPECT_EQ(visitSum(), visits + 10);
    EXPECT_EQ(result->whereAnimal, 0);
    // Asked after the play, when the ten new visits have already been added; the reputation must
    // have grown by exactly this figure, with no level-up popup on the way.
    const double worth = craneWorth({result->resultAnimalID, result->whereAnimal});
    EXPECT_GT(worth, 0);
    EXPECT_EQ(gs().reputation, reputation + worth);
    EXPECT_FALSE(r->instanceExists(kLevelUpPopupKind));
    // The machine waits for the result's OK.
    EXPECT_EQ(crane()->state, 1);
    // A tap on the cabinet while the result is still open must not start another round.
    openPopup();
    EXPECT_FALSE(r->instanceExists(kCranePopupKind));
    tap(*first(kCraneResultOKKind));
    EXPECT_FALSE(r->instanceExists(kCraneResultKind));
    EXPECT_EQ(crane()->state, 0);
}

TEST_F(Crane, WithTheSaunaClosedOnlyBathAnimalsAreCaughtAndWithItOpenBoth) {
    // With every sauna animal unlocked, the closed sauna itself is the one thing left that can
    // keep them out of the catch.
    for (auto& a : gs().animalSaunaState) a.unlocked = 1;
    std::set<double> where;
    for (int i = 0; i < 40; ++i) where.insert(scr_craneCatch().whereAnimal);
    EXPECT_EQ(where, std::set<double>{0});
    gs().saunaUnlock = 1;
    where.clear();
    // The catch is drawn at random, so forty draws make it very unlikely, though not impossible,
    // that one of the two tables is missed.
    for (int i = 0; i < 40; ++i) where.insert(scr_craneCatch().whereAnimal);
    EXPECT_EQ(where, (std::set<double>{0, 1}));
}

TEST_F(Crane, ASaunaCatchIsWorthTheSaunaPaymentWithItsNewVisits) {
    struct Case {
        // Row 5 at level 1 traced: the base is 2 + 5 = 7, the level adds half of it rounded up, 4,
        // and the 25 visits bring the remaining 6, which makes 17. Row 31 without visits gives 33
        // + 17 = 50.
        double row, level, visits, worth;
    };
    // 2 + row, plus half of it (rounded up) a level, plus 0.3 of it a VIP step.
    const Case cases[] = {
        {0, 1, 0, 3}, {5, 1, 25, 17}, {31, 1, 0, 50}, {40, 1, 0, 0}, {-1, 1, 0, 0}};
    for (const Case& c : cases) {
        // The table is written only for rows 0 to 31; 40 and -1 would index outside it. craneWorth
        // is still asked about them and must answer 0.
        if (c.row >= 0 && c.row < 32) {
            gs().animalSaunaState[static_cast<std::size_t>(c.row)].level = c.level;
            gs().animalSaunaState[static_cast<std::size_t>(c.row)].visitCount = c.visits;
        }
        EXPECT_EQ(craneWorth({c.row, 1}), c.worth) << c.row;
    }
}

TEST_F(Crane, LeavingDuringAPlayStillGrantsTheCatch) {
    gs().goldMoney = 10;
    openPopup();
    tap(*first(kCraneOKKind));
    frames(20);
    ASSERT_EQ(crane()->state, 1);
    // Twenty frames in, the play is paid but the catch is not yet granted, so the ten visits found
    // after leaving must come from the leaving itself.
    const double visits = visitSum();
    enter(kScreenBath);
    EXPECT_EQ(gs().goldMoney, 0);
    EXPECT_EQ(visitSum(), visits + 10);
    enter(kScreenRestRoom2);
    EXPECT_EQ(crane()->state, 0);
}

TEST_F(Crane, NobodyToCatchRefundsThePlay) {
    // The sauna is closed in this new game, so locking all bath animals leaves nobody to catch.
    // The play still ends with its result popup, but the ten gold acorns must be back.
    for (auto& a : gs().animalState) a.unlocked = 0;
    gs().goldMoney = 10;
    playOnce();
    EXPECT_EQ(gs().goldMoney, 10);
    EXPECT_TRUE(r->instanceExists(kCraneResultKind));
}

TEST_F(Crane, RapidTapsStartOnePlayAndOpenOnePopup) {
    gs().goldMoney = 100;
    for (int i = 0; i < 5; ++i) openPopup();
    EXPECT_EQ(r->instanceCount(kCranePopupKind), 1);
    Entity* ok = first(kCraneOKKind);
    // The position is copied because the first tap may destroy the popup and its button; the later
    // taps go to the same spot without touching the entity. One payment takes 100 to 90.
    const double x = ok->x, y = ok->y;
    for (int i = 0; i < 5; ++i) tap(x, y);
    frames(300);
    EXPECT_EQ(gs().goldMoney, 90);
    EXPECT_EQ(r->instanceCount(kCraneResultKind), 1);
}

TEST_F(Crane, TheMachineAndItsLightHideWhileItsRowIsNotOwned) {
    own2({kCraneRow}, 0);
    enter(kScreenBath);
    enter(kScreenRestRoom2);
    frames(1);
    EXPECT_FALSE(crane()->visible);
    EXPECT_FALSE(first(kCraneLightKind)->visible);
    openPopup();
    EXPECT_FALSE(r->instanceExists(kCranePopupKind));
}

// --- Rest room 3 ---------------------------------------------------------------------

TEST_F(RestRooms, InANewGameOnlyTubeAnimalZeroFloatsAndTheNextWaitsUntilItHasLeft) {
    gs().restRoom3Unlock = 1;
    enter(kScreenRestRoom3);
    int launches = 0;
    // The id of the tube animal seen last; -1 matches none. Number 0 is the one that comes back
    // each time, so a launch is recognised by a new instance id and not by its idx.
    long long lastId = -1;
    for (int f = 0; f < 60 * 40; ++f) {
        frames(1);
        const auto tubes = r->all(kTubeAnimalKind);
        ASSERT_LE(tubes.size(), 1u);
        if (tubes.empty()) continue;
        auto* t = dynamic_cast<obj_tubeAnimal*>(tubes.front());
        EXPECT_EQ(t->idx, 0);
        EXPECT_LE(t->x, kScreenW + kTubeLeaveMargin);
        EXPECT_GE(t->y, kTubeTopY);
        EXPECT_LE(t->y, kTubeBottomY);
        if (t->id != lastId) {
            ++launches;
            lastId = t->id;
        }
    }
    EXPECT_GE(launches, 2);
    // The list in the game state has to keep step with the tube animals really afloat, one entry
    // for each.
    EXPECT_EQ(gs().tubeExistList.size(), r->all(kTubeAnimalKind).size());
}

TEST_F(RestRooms, WithAllSixOwnedEachFloatsAtMostOnceAtATime) {
    gs().restRoom3Unlock = 1;
    for (auto& t : gs().tubeAnimalState) t.owned = 1;
    enter(kScreenRestRoom3);
    std::size_t most = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        frames(1);
        std::set<double> rows;
        for (Entity* e : r->all(kTubeAnimalKind))
            EXPECT_TRUE(rows.insert(dynamic_cast<obj_tubeAnimal*>(e)->idx).second);
        most = std::max(most, rows.size());
        // Each tube animal's ripple follows it.
        for (Entity* e : r->all(kTubeAnimalKind)) {
            auto* t = dynamic_cast<obj_tubeAnimal*>(e);
            Entity* wave = rt().byId(t->eInst);
            ASSERT_NE(wave, nullptr);
            EXPECT_EQ(wave->x, t->x);
        }
    }
    EXPECT_LE(most, 6u);
    // At least three together at some moment shows that several did float side by side; otherwise
    // the check for duplicates would have had nothing to compare.
    EXPECT_GE(most, 3u);
    // Leaving takes every tube animal and ripple along; the next visit starts empty.
    enter(kScreenBath);
    EXPECT_TRUE(gs().tubeExistList.empty());
    enter(kScreenRestRoom3);
    EXPECT_EQ(r->instanceCount(kTubeAnimalKind), 0);
    EXPECT_EQ(r->instanceCount(kWaveBigEffectKind), 0);
}

TEST_F(RestRooms, NoTubeAnimalFloatsWhileTheRoomIsClosed) {
    gs().restRoom3Unlock = 0;
    enter(kScreenRestRoom3);
    frames(60 * 20);
    EXPECT_EQ(r->instanceCount(kTubeAnimalKind), 0);
}

TEST_F(RestRooms, AStoneBedDrawOfSixLeavesBothBedsEmpty) {
    gs().restRoom3Unlock = 1;
    own3({10});
    int seen = 0;
    for (int visit = 0; visit < 80; ++visit) {
        enter(kScreenBath);
        enter(kScreenRestRoom3);
        Entity* a = first(kStoneBedAnimal0Kind);
        Entity* b = first(kStoneBedAnimal1Kind);
        // A copy of this visit's draw: one entry for each bed, with 0 for an empty bed. Equal
        // entries are allowed only when both are 0.
        const auto stat = gs().fallAnimalStat;
        EXPECT_TRUE(stat[0] != stat[1] || stat[0] == 0) << "the beds never share an animal";
        EXPECT_EQ(a->visible, stat[0] != 0);
        EXPECT_EQ(b->visible, stat[1] != 0);
        if (stat[0] == 0 && stat[1] == 0) {
            ++seen;
            EXPECT_FALSE(a->visible);
            EXPECT_FALSE(b->visible);
        }
    }
    // Eighty visits are made so that the draw that leaves both beds empty turns up at least once;
    // without it the check above would prove nothing.
    EXPECT_GT(seen, 0);
}

TEST_F(RestRooms, RestRoomThreeChecksItsFacilitiesAtScreenStartOnly) {
    gs().restRoom3Unlock = 1;
    enter(kScreenRestRoom3);
    for (const FacilityPlace& p : restRoom3Facilities()) EXPECT_FALSE(first(p.kind)->visible);
    // Owning everything while the room is open must change nothing during the next five frames.
    // Rest room 2 differs here: it follows its rows from frame to frame.
    for (auto& row : gs().restRoom3State) row.owned = 1;
    frames(5);
    EXPECT_FALSE(first("obj_rest3_towel")->visible);
    enter(kScreenBath);
    enter(kScreenRestRoom3);
    for (const FacilityPlace& p : restRoom3Facilities())
        EXPECT_TRUE(first(p.kind)->visible) << p.kind;
    EXPECT_EQ(gs().currentRoom, kScreenRestRoom3);
    EXPECT_EQ(gs().facilRoomLocation, 7);
}

TEST_F(RestRooms, OddSavedValuesNeitherCrashNorShowAnything) {
    gs().restRoom2Unlock = 1;
    gs().restRoom3Unlock = 1;
    // Tables cut short or grown long by a damaged save, odd flags.
    gs().restRoom2State.resize(3);
    gs().restRoom3State.resize(30);
    for (auto& row : gs().restRoom3State) row.owned = 7;
    gs().tubeAnimalState[2].owned = -3;
    gs().fallAnimalStat = {9, -4};
    enter(kScreenRestRoom2);
    frames(30);
    enter(kScreenRestRoom3);
    frames(60 * 10);
    // The saved -3 of tube animal 2 must not pass for owned, so number 0 remains the only one that
    // may float.
    for (Entity* e : r->all(kTubeAnimalKind)) EXPECT_EQ(dynamic_cast<obj_tubeAnimal*>(e)->idx, 0);
    SUCCEED();
}

// --- Rest room 3's upgrade screen ---------------------------------------------------

class RestUpgrade3 : public RestRooms {
  protected:
    void SetUp() override {
        RestRooms::SetUp();
        // Must be set before the upgrade screen is entered: with the room closed the screen shows
        // its notice and builds no list.
        gs().restRoom3Unlock = 1;
        gs().currentRoom = kScreenRestRoom3;
        enter(kScreenRestUpgrade3);
    }
    // Finds the button by its row index and not by its place among the instances. Returns null
    // when the list has no such row, and most callers use the result unchecked.
    TubeUpgradeButton* tubeButton(int row) {
        for (Entity* e : r->all(kTubeRowKinds.button))
            if (auto* b = dynamic_cast<TubeUpgradeButton*>(e); b && b->index == row) return b;
        return nullptr;
    }
    Entity* facilityButton(int row) {
        for (Entity* e : r->all("obj_upgradeOKRest3"))
            if (auto* b = dynamic_cast<ScrollListButton*>(e); b && b->index == row) return b;
        return nullptr;
    }
    // Sends the event under the name of the network it stands for: a completed video comes from
    // the second network, every other event from the main one.
    void ad(AdEventType t) { adEvent(t, t == AdEventType::VideoCompleted ? "fallback" : "main"); }
    // Counts videos of the main network; those of the second are recorded under another name and
    // are not included.
    long shows() const { return std::count(ads.calls.begin(), ads.calls.end(), "show"); }
    double owned(int row) const {
        return gs().tubeAnimalState[static_cast<std::size_t>(row)].owned;
    }
};

TEST_F(RestUpgrade3, TheListHoldsTheTwelveFacilitiesThenTheSixTubeAnimals) {
    EXPECT_EQ(r->instanceCount("obj_upgradeBlockRest3"), 12);
    EXPECT_EQ(r->instanceCount(kTubeRowKinds.row), 6);
    auto* ctl = firstAs<ScrollListController>("obj_rest3UpgradeController");
    ASSERT_NE(ctl, nullptr);
    // Twelve facility rows and six tube rows, 12 + 6 = 18.
    EXPECT_EQ(ctl->yPos, 18);
    EXPECT_EQ(gs().facilRoomLocation, 7);
    // Tube row 0 is unlocked from the first start: dimmed, no label.
    EXPECT_TRUE(tubeButton(0)->dimmed());
    EXPECT_EQ(tubeButton(0)->label(), -1);
    for (int row = 1; row < 6; ++row) EXPECT_FALSE(tubeButton(row)->dimmed()) << row;
    EXPECT_FALSE(r->instanceExists("obj_restRoom3BuyPanelOpion"));
}

TEST_F(RestUpgrade3, BuildingTheListClearsTheRecordedRow) {
    gs().adsTubeAnimalsIdx = 4;
    enter(kScreenRestRoom3);
    enter(kScreenRestUpgrade3);
    // -1 stands for no row, so a choice left over from an earlier visit cannot receive a later
    // reward.
    EXPECT_EQ(gs().adsTubeAnimalsIdx, -1);
}

TEST_F(RestUpgrade3, PressingAnUnlockedTubeRowStartsNoVideo) {
    // A video is made ready first, so that the row being unlocked already is what keeps it from
    // starting.
    ads.loaded = true;
    ad(AdEventType::Loaded);
    tubeButton(0)->onClick();
    EXPECT_EQ(shows(), 0);
    EXPECT_EQ(gs().adsTubeAnimalsIdx, -1);
}

TEST_F(RestUpgrade3, WithoutAVideoALockedRowOnlyAsksForOne) {
    // Drops the calls made while the screen was starting, so the single load counted below belongs
    // to this press.
    ads.calls.clear();
    tubeButton(3)->onClick();
    EXPECT_EQ(shows(), 0);
    EXPECT_EQ(ads.loads(), 1);
    EXPECT_EQ(gs().adsTubeAnimalsIdx, -1);
    // On iOS the second network's video is shown instead, and its completion unlocks.
    r->platform = PlatformId::Ios;
    ads.fallbackReady = true;
    tubeButton(3)->onClick();
    EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "fallbackShow"), 1);
    EXPECT_EQ(gs().adsTubeAnimalsIdx, 3);
    r->postAdEvent({AdEventType::VideoCompleted, "fallback", ""});
    frames(1);
    EXPECT_EQ(owned(3), 1);
}

TEST_F(RestUpgrade3, ARewardAfterASecondRowsVideoStartedUnlocksThatRow) {
    ads.loaded = true;
    ad(AdEventType::Loaded);
    tubeButton(1)->onClick();
    ads.loaded = true;
    ad(AdEventType::Loaded);
    tubeButton(2)->onClick();
    EXPECT_EQ(shows(), 2);
    // One row is remembered at a time, so the second press replaces row 1 with row 2. The reward
    // goes to whatever is recorded when it arrives, and row 1 gets nothing.
    EXPECT_EQ(gs().adsTubeAnimalsIdx, 2);
    ad(AdEventType::Rewarded);
    ASSERT_TRUE(r->instanceExists(kTubeAnimalPopupKind));
    EXPECT_EQ(owned(2), 1);
    EXPECT_EQ(owned(1), 0);
    ad(AdEventType::Closed);
    // The unlocked row now looks bought and is kept by the next start.
    EXPECT_TRUE(tubeButton(2)->dimmed());
    reload();
    EXPECT_EQ(gs().tubeAnimalState[2].owned, 1);
}

TEST_F(RestUpgrade3, AdEventsInAnyOrderGrantOneRowAtMostOnce) {
    const std::vector<std::vector<AdEventType>> orders = {
        {AdEventType::Closed, AdEventType::Rewarded},
        {AdEventType::Rewarded, AdEventType::Rewarded, AdEventType::Closed},
        {AdEventType::Opened, AdEventType::Failed, AdEventType::Rewarded, AdEventType::Closed,
         AdEventType::Rewarded},
        {AdEventType::VideoCompleted, AdEventType::Closed},
    };
    // Each order of events gets a locked row of its own, 1 to 4, so a grant from one order cannot
    // hide a result of the next. Row 5 is left over as the one nobody asked for.
    int row = 1;
    for (const auto& order : orders) {
        SCOPED_TRACE(row);
        ads.loaded = true;
        ad(AdEventType::Loaded);
        tubeButton(row)->onClick();
        for (AdEventType t : order) ad(t);
        // A reward of the primary network pays before or after the close (the
        // network does not promise their order); the second network's does
        // not pay a primary video.
        const bool rewarded =
            std::find(order.begin(), order.end(), AdEventType::Rewarded) != order.end();
        EXPECT_EQ(owned(row), rewarded ? 1 : 0);
        EXPECT_LE(r->instanceCount(kTubeAnimalPopupKind), 1);
        // Popups of this order are removed before the next begins, so the limit of one popup is
        // tested afresh each time.
        for (Entity* p : r->all(kTubeAnimalPopupKind)) p->destroy();
        frames(1);
        ++row;
    }
    // Rows that were never asked for stay locked.
    EXPECT_EQ(owned(5), 0);
}

TEST_F(RestUpgrade3, FacilitiesAreBoughtWithGoldAcornsOnce) {
    gs().goldMoney = 15;
    const double reputation = gs().reputation;
    Entity* towel = facilityButton(0);
    Entity* aloe = facilityButton(1);
    ASSERT_NE(towel, nullptr);
    tap(*towel);
    EXPECT_EQ(gs().restRoom3State[0].owned, 1);
    // The towel costs ten gold acorns: 15 - 10 = 5. The purchase also raises the reputation by
    // 15000.
    EXPECT_EQ(gs().goldMoney, 5);
    EXPECT_EQ(gs().reputation, reputation + 15000);
    tap(*towel);
    tap(*aloe);  // 30 gold acorns: too dear
    EXPECT_EQ(gs().goldMoney, 5);
    EXPECT_EQ(gs().restRoom3State[1].owned, 0);
    // A bought facility shows in the room from the next visit.
    enter(kScreenRestRoom3);
    EXPECT_TRUE(first("obj_rest3_towel")->visible);
}

TEST_F(RestUpgrade3, WhileTheRoomIsClosedOnlyTheNoticeAndTheLeftArrowShow) {
    gs().restRoom3Unlock = 0;
    gs().adsTubeAnimalsIdx = 2;
    // The fixture already stands on the upgrade screen, so another screen is entered in between to
    // have it built anew with the room closed.
    enter(kScreenRestRoom3Ready);
    enter(kScreenRestUpgrade3);
    EXPECT_TRUE(r->instanceExists("obj_restRoom3BuyPanelOpion"));
    EXPECT_TRUE(r->instanceExists("obj_gotoRestRoom3Left"));
    EXPECT_EQ(r->instanceCount(kTubeRowKinds.row), 0);
    EXPECT_EQ(r->instanceCount("obj_upgradeBlockRest3"), 0);
    // Building the list is what clears the recorded row. No list is built here, so the 2 stays.
    EXPECT_EQ(gs().adsTubeAnimalsIdx, 2);
}

TEST_F(RestUpgrade3, ARecordedRowOutsideTheTableUnlocksNothing) {
    ads.loaded = true;
    ad(AdEventType::Loaded);
    tubeButton(1)->onClick();
    // Replaces the row 1 recorded by the press with one beyond the six rows of the table. The
    // reward must neither write there nor fall back on row 1, and the frames that follow must
    // still run.
    gs().adsTubeAnimalsIdx = 17;
    ad(AdEventType::Rewarded);
    for (int row = 1; row < 6; ++row) EXPECT_EQ(owned(row), 0) << row;
    frames(5);
}

}  // namespace
}  // namespace purlo
