// A new game: every field and catalogue cell after start-up without a save,
// checked against the documented values.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/startup.h"
#include "text/lang.h"

namespace purlo {
namespace {

// The fixtures folder is reached as a sibling of the scenario folder, whose path comes from a
// macro. The trailing slash matters because file names are appended by plain string concatenation.
const std::string kFixtures = std::string(PURLO_SCENARIO_DIR) + "/../fixtures/";
// DateTime counts days, with the time of day as the fraction: 20454 whole days after 1970-01-01,
// then 0.375 * 24 = 9 hours. The value is exact in binary, so it can be compared with EXPECT_EQ.
constexpr DateTime kNow = 20454.375;  // 2026-01-01T09:00:00

// Gives each test a start state built in English over a deliberately dirty one. The state is
// global, so a test that needs another language or other texts changes gs() and calls
// buildStartState again.
class NewGame : public ::testing::Test {
  protected:
    // The order counts: the texts and langCode must be in place before buildStartState, because it
    // copies names into the catalogue rows as it builds them.
    void SetUp() override {
        gs() = GameState{};
        // Leftovers that start-up must clear or replace.
        gs().money = 999;
        gs().foundNewAnimalStack = {3, 4};
        gs().saveMap["coupon"] = 7.0;
        gs().savelistItemNum = {1.0};
        // More rows than the 50 a new game has. The size check in BathAnimals therefore fails if
        // start-up appends to the old rows or only grows the table.
        gs().animalState.resize(80);
        std::string error;
        // A fatal failure here leaves SetUp and keeps the test body from running, so a missing
        // fixture shows up as one load error and not as many wrong names.
        ASSERT_TRUE(loadLanguageFile(kFixtures + "lang_small.json", error)) << error;
        // Selects text column 2, English in the fixture. ItemNamesComeFromTheGeneralTexts writes
        // to that same column.
        gs().langCode = 2;
        buildStartState(kNow);
    }
};

// Also checks that the leftovers planted by SetUp are gone: money 999, the animal stack, the save
// map and the item number list.
TEST_F(NewGame, PlainFieldsHoldTheirStartValues) {
    const GameState& g = gs();
    // Values are held as double so that one table can serve all the fields. Braces do not allow
    // narrowing, so an integer field added to the table needs an explicit cast to double.
    struct Case {
        const char* name;
        double actual, expected;
    };
    // Some values are tied to the catalogues and have to change with them: selectedBath 26 and
    // restDoorSelectIdx 44 equal the two facility rows owned from the start, and selectedBgRoom 0
    // equals the owned background row. Timers do not share one idle value: several start at -1,
    // fireStartTime at 0, and autoMoneyStartTime takes the time passed to buildStartState.
    const Case cases[] = {
        {"money", g.money, 0},
        {"goldMoney", g.goldMoney, 0},
        {"reputation", g.reputation, 0},
        {"achievementLevel", g.achievementLevel, 1},
        {"coupon", g.coupon, 2},
        {"firstGame", g.firstGame, 1},
        {"isAllTrophy", g.isAllTrophy, 0},
        {"firstBanner", g.firstBanner, 0},
        {"saunaUnlock", g.saunaUnlock, 0},
        {"restRoom2Unlock", g.restRoom2Unlock, 0},
        {"restRoom3Unlock", g.restRoom3Unlock, 0},
        {"masterStartSecond", g.masterStartSecond, -1},
        {"fixMasterTime", g.fixMasterTime, -1},
        {"albaStartTime", g.albaStartTime, -1},
        {"autoMoneyStartTime", g.autoMoneyStartTime, kNow},
        {"fireStartTime", g.fireStartTime, 0},
        {"fireKeep", g.fireKeep, 0},
        {"fireTime", g.fireTime, 0},
        {"fireAlbaStartTime", g.fireAlbaStartTime, -1},
        {"isItemAlba", g.isItemAlba, 0},
        {"selectedBath", g.selectedBath, 26},
        {"selectedFireWork", g.selectedFireWork, 6},
        {"selectedBgRoom", g.selectedBgRoom, 0},
        {"selectedMasterCatCloth", g.selectedMasterCatCloth, 0},
        {"restDoorSelectIdx", g.restDoorSelectIdx, 44},
        {"squidSelect", g.squidSelect, 0},
        {"shopRoomLocation", g.shopRoomLocation, 0},
        {"facilRoomLocation", g.facilRoomLocation, 0},
        {"dogamRoomLocation", g.dogamRoomLocation, 0},
        {"BGM", g.BGM, 1},
        {"SFX", g.SFX, 1},
        {"isItemBlockChanged", g.isItemBlockChanged, 0},
        {"isSaunaItemBlockChanged", g.isSaunaItemBlockChanged, 0},
        {"isAdLoad", g.isAdLoad, 0},
        {"isMainMenu", g.isMainMenu, 0},
        {"isSetting", g.isSetting, 0},
        {"adsTubeAnimalsIdx", g.adsTubeAnimalsIdx, -1},
    };
    // A non-fatal check, so one run reports each wrong field by name and does not stop at the
    // first.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(g.currentRoom, "rm_bath00");
    EXPECT_TRUE(g.foundNewAnimalStack.empty());
    EXPECT_TRUE(g.saveMap.empty());
    EXPECT_TRUE(g.savelistItemNum.empty());
    // Deque equality compares position by position, so the order of the two buffer names is fixed
    // here as well as their spelling.
    EXPECT_EQ(g.saveQ, (std::deque<std::string>{"purlo_buffer00.save", "purlo_buffer01.save"}));
    EXPECT_EQ(g.saveBackupQ,
              (std::deque<std::string>{"purloBackup_buffer00.save", "purloBackup_buffer01.save"}));
}

TEST_F(NewGame, BathAnimals) {
    const auto& a = gs().animalState;
    // Fatal on purpose: the loop below indexes up to row 49 and must not run on a shorter table.
    ASSERT_EQ(a.size(), 50u);
    // The first four thresholds are 0, matching the four animals that start unlocked. Row 4 is the
    // first that has to be earned, at 10.
    const double reputation[50] = {
        0,     0,     0,     0,     10,    30,    60,    100,   200,    300,    500,   700,   1000,
        1300,  1700,  2100,  2500,  3000,  3500,  4100,  4700,  5400,   6100,   6900,  7700,  8500,
        9300,  10200, 11100, 12100, 13100, 14200, 15400, 16700, 18100,  19600,  21200, 22900, 24700,
        26600, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 110000, 130000, 160000};
    // One value for five consecutive rows, picked by integer division: rows 0 to 24 give 10, row
    // 25 gives 25 / 5 = 5 and so 7, row 49 gives 9 and so 3.
    const double chanceByBlockOfFive[10] = {10, 10, 10, 10, 10, 7, 6, 5, 4, 3};
    std::set<std::string> kinds;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(a[i].unlocked, i < 4 ? 1 : 0);
        EXPECT_EQ(a[i].requiredReputation, reputation[i]);
        EXPECT_EQ(a[i].payMultiplier, 1);
        EXPECT_EQ(a[i].visitCount, 0);
        EXPECT_EQ(a[i].level, 1);
        EXPECT_EQ(a[i].discoverChance, chanceByBlockOfFive[i / 5]);
        // A set drops duplicates, so the size check after the loop reaches 50 only if no two rows
        // share a kind.
        kinds.insert(a[i].animalKind);
    }
    EXPECT_EQ(kinds.size(), 50u) << "every animal has its own kind";
    // Pins the naming pattern on one row: the row number is padded to three digits. Bath items use
    // two.
    EXPECT_EQ(a[13].animalKind, "obj_animal013");
    // Names come from animal_langData in entry order; the fixture has three.
    EXPECT_EQ(a[0].name, "A0-english");
    EXPECT_EQ(a[2].name, "A2-english");
    // Row 3 is the first past the end of the fixture's names. A row without a text must still
    // exist, with an empty name.
    EXPECT_EQ(a[3].name, "");
}

// Both halls share one table of 46 facilities, and two order lists split its rows between them.
TEST_F(NewGame, BathHallAndRestRoomFacilities) {
    const auto& r = gs().restRoomState;
    ASSERT_EQ(r.size(), 46u);
    const double price[46] = {
        50,    10,     50,     100,    150,   150,    150,    150,   200,   300,    500,   500,
        500,   500,    700,    1000,   2500,  4000,   6000,   8000,  9000,  10000,  20000, 30000,
        40000, 50000,  0,      1000,   5000,  6000,   6000,   10000, 20000, 100000, 1000,  25000,
        30000, 120000, 120000, 150000, 20000, 170000, 120000, 1000,  0,     2000};
    const double gain[46] = {10,   5,     10,    20,    30,   15,   15,   15,    30,    30,
                             50,   40,    30,    100,   70,   100,  250,  400,   600,   800,
                             900,  1000,  2000,  3000,  4000, 5500, 0,    500,   1000,  1200,
                             1200, 2000,  4000,  20000, 500,  2500, 1000, 21000, 21000, 25000,
                             4000, 26000, 25000, 500,   0,    500};
    for (int i = 0; i < 46; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(r[i].price, price[i]);
        EXPECT_EQ(r[i].reputationGain, gain[i]);
        // Rows 26 and 44 are owned from the start, and both have price 0 and gain 0 in the tables
        // above. If another row becomes a starting one, check its price and gain too.
        EXPECT_EQ(r[i].owned, (i == 26 || i == 44) ? 1 : 0);
    }
    EXPECT_EQ(r[1].name, "F1-english");
    EXPECT_EQ(r[2].name, "");  // the fixture names two facilities only
    // The numbers are row indexes into restRoomState, not positions in a hall. This list has 20
    // entries and the next has 26; together they name each of the 46 rows exactly once. A new
    // facility row needs a place in one of them.
    EXPECT_EQ(gs().bathRoomOrder, (std::vector<int>{0,  1,  2,  3,  4,  5,  26, 27, 28, 29,
                                                    30, 31, 32, 33, 37, 38, 39, 40, 41, 42}));
    EXPECT_EQ(gs().restRoomOrder,
              (std::vector<int>{34, 6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                18, 19, 20, 21, 22, 35, 36, 23, 24, 25, 43, 44, 45}));
}

// Ten items and forty achievements, each table built in full although the fixture's texts run out
// early.
TEST_F(NewGame, BathItemsAndAchievements) {
    const auto& it = gs().itemState;
    ASSERT_EQ(it.size(), 10u);
    const double count[10] = {5, 4, 3, 2, 2, 1, 1, 1, 1, 1};
    const double price[10] = {3, 5, 15, 20, 25, 30, 40, 50, 70, 100};
    const double reward[10] = {1, 3, 6, 10, 15, 21, 28, 36, 45, 55};
    std::set<std::string> kinds;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(it[i].count, count[i]) << i;
        EXPECT_EQ(it[i].price, price[i]) << i;
        EXPECT_EQ(it[i].reward, reward[i]) << i;
        // Checks the rule behind the reward table as well as its numbers: row 3 gives 4 * 5 / 2 =
        // 10 and row 9 gives 10 * 11 / 2 = 55. One of two neighbouring integers is even, so the
        // integer division loses nothing.
        EXPECT_EQ(it[i].reward, (i + 1) * (i + 2) / 2) << "triangular " << i;
        kinds.insert(it[i].itemKind);
    }
    EXPECT_EQ(kinds.size(), 10u);
    EXPECT_EQ(it[9].itemKind, "obj_item09");
    ASSERT_EQ(gs().achievements.size(), 40u);
    EXPECT_EQ(gs().achievements[0].name, "R0-english");
    // The last row has no text in the fixture, so its name is empty while the table still has its
    // 40 rows.
    EXPECT_EQ(gs().achievements[39].name, "");
}

TEST_F(NewGame, SaunaAnimals) {
    const auto& s = gs().animalSaunaState;
    ASSERT_EQ(s.size(), 32u);
    // The two leading zeros belong to the two animals unlocked at the start. From row 2 on,
    // thresholds begin at 170000, above the bath hall's highest of 160000.
    const double reputation[32] = {0,       0,       170000,  180000,  190000,  200000,  220000,
                                   240000,  260000,  280000,  310000,  340000,  370000,  400000,
                                   440000,  480000,  520000,  570000,  620000,  680000,  740000,
                                   800000,  870000,  940000,  1000000, 1050000, 1100000, 1150000,
                                   1200000, 1250000, 1300000, 1350000};
    const double chance[32] = {10, 10, 10, 10, 7, 7, 7, 6, 6, 6, 5, 5, 5, 4, 4, 4,
                               3,  3,  3,  2,  2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1};
    std::set<std::string> names;
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(s[i].unlocked, i < 2 ? 1 : 0);
        EXPECT_EQ(s[i].requiredReputation, reputation[i]);
        EXPECT_EQ(s[i].discoverChance, chance[i]);
        EXPECT_EQ(s[i].payMultiplier, 1);
        EXPECT_EQ(s[i].visitCount, 0);
        EXPECT_EQ(s[i].level, 1);
        // Not a valid row number: the seat table checked further down has rows 0 to 11, so a new
        // animal starts without one.
        EXPECT_EQ(s[i].seat, -1);
        // Thresholds may repeat but never fall from one row to the next; rows 0 and 1 are both 0,
        // hence GE and not GT. The guard keeps row 0 from reading index -1.
        if (i > 0) {
            EXPECT_GE(s[i].requiredReputation, s[i - 1].requiredReputation);
        }
        names.insert(s[i].portrait);
        names.insert(s[i].walkingKind);
        names.insert(s[i].seatedKind);
    }
    // 32 rows times three names is 96. All three go into one set, so a portrait that equals some
    // walking or seated kind fails just like two equal portraits.
    EXPECT_EQ(names.size(), 96u) << "no picture or kind is shared";
    EXPECT_EQ(s[0].name, "S0-english");
}

TEST_F(NewGame, SaunaFacilitiesItemsBakingAndSeats) {
    const GameState& g = gs();
    ASSERT_EQ(g.saunaRoomState.size(), 15u);
    const double gold[15] = {5, 10, 25, 20, 30, 30, 0, 20, 30, 40, 50, 10, 60, 70, 80};
    // Rows 0 to 5 give 2000 reputation per gold. Rows 7 to 14 give 500 per gold, except row 11,
    // which gives 10000 for 10 gold. Row 6 is free, gives nothing and is owned from the start.
    const double gain[15] = {10000, 20000, 50000, 40000, 60000, 60000, 0,    10000,
                             15000, 20000, 25000, 10000, 30000, 35000, 40000};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(g.saunaRoomState[i].goldPrice, gold[i]) << i;
        EXPECT_EQ(g.saunaRoomState[i].reputationGain, gain[i]) << i;
        EXPECT_EQ(g.saunaRoomState[i].owned, i == 6 ? 1 : 0) << i;
    }
    // Uses each of the 15 rows once, led by the owned row 6. Row 11 comes after 14, so the list
    // cannot be replaced by a simple count.
    EXPECT_EQ(g.saunaRoomOrder,
              (std::vector<int>{6, 7, 8, 9, 10, 12, 13, 14, 11, 0, 1, 2, 3, 4, 5}));

    ASSERT_EQ(g.itemSaunaState.size(), 10u);
    // Two groups of five: rows 0 to 4 have a price and a name, rows 5 to 9 have price 0 and no
    // name. Rewards repeat across the groups, so row 7 gives 80 like row 2, yet all ten kinds
    // differ.
    const double count[10] = {3, 2, 1, 0, 0, 1, 1, 0, 0, 0};
    const double price[10] = {1000, 1500, 2000, 2500, 3000, 0, 0, 0, 0, 0};
    const double reward[10] = {60, 70, 80, 90, 100, 60, 70, 80, 90, 100};
    std::set<std::string> kinds;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(g.itemSaunaState[i].count, count[i]) << i;
        EXPECT_EQ(g.itemSaunaState[i].price, price[i]) << i;
        EXPECT_EQ(g.itemSaunaState[i].reward, reward[i]) << i;
        if (i >= 5) {
            EXPECT_EQ(g.itemSaunaState[i].name, "") << i;
        }
        kinds.insert(g.itemSaunaState[i].itemKind);
    }
    EXPECT_EQ(kinds.size(), 10u);

    ASSERT_EQ(g.bakeState.size(), 4u);
    // Each of the four places starts with -1 in both fields: no item and no start time.
    for (const BakeRow& b : g.bakeState) {
        EXPECT_EQ(b.bakeItem, -1);
        EXPECT_EQ(b.bakeStart, -1);
    }

    ASSERT_EQ(g.saunaPath.size(), 12u);
    // Columns are seat x, seat y, facing while walking and facing while seated. Neither facing
    // follows from the other: row 0 has -1 then 1, row 4 has 1 and 1, row 7 has -1 and -1, so both
    // must be stored for each seat.
    const double seat[12][5] = {{170, 210, -1, 1}, {80, 310, -1, 1},   {50, 420, -1, 1},
                                {60, 530, -1, 1},  {270, 350, 1, 1},   {500, 330, 1, -1},
                                {520, 420, 1, -1}, {330, 640, -1, -1}, {410, 180, 1, 1},
                                {70, 660, -1, 1},  {510, 650, 1, -1},  {510, 510, 1, -1}};
    std::set<std::string> routes;
    for (int i = 0; i < 12; ++i) {
        const SaunaSeatRow& p = g.saunaPath[i];
        EXPECT_EQ(p.walkSpeed, 30) << i;
        EXPECT_EQ(p.seatX, seat[i][0]) << i;
        EXPECT_EQ(p.seatY, seat[i][1]) << i;
        EXPECT_EQ(p.walkFacing, seat[i][2]) << i;
        EXPECT_EQ(p.seatFacing, seat[i][3]) << i;
        routes.insert(p.route);
    }
    EXPECT_EQ(routes.size(), 12u);
}

TEST_F(NewGame, RestRoomsTwoAndThreeAndTubeAnimals) {
    const GameState& g = gs();
    ASSERT_EQ(g.restRoom2State.size(), 19u);
    const double price2[19] = {7000,  5000,  15000, 3000,  3000,  3000,  3000,   7000, 20000, 30000,
                               50000, 20000, 60000, 50000, 70000, 70000, 150000, 3000, 3000};
    // Rows 0 to 15 gain a tenth of their price, such as 15000 giving 1500. The last three break
    // the rule: 150000 gives 20000, and 3000 gives 1000 twice.
    const double gain2[19] = {700,  500,  1500, 300,  300,  300,  300,   700,  2000, 3000,
                              5000, 2000, 6000, 5000, 7000, 7000, 20000, 1000, 1000};
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(g.restRoom2State[i].price, price2[i]) << i;
        EXPECT_EQ(g.restRoom2State[i].reputationGain, gain2[i]) << i;
        EXPECT_EQ(g.restRoom2State[i].owned, 0) << i;
        EXPECT_EQ(g.restRoom2Order[i], i);
    }
    EXPECT_EQ(g.restRoom2Order.size(), 19u);

    ASSERT_EQ(g.restRoom3State.size(), 12u);
    const double price3[12] = {10, 30, 50, 30, 150, 100, 100, 100, 100, 200, 250, 250};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(g.restRoom3State[i].price, price3[i]) << i;
        // Gain is derived from the price without exception: 10 gives 15000 and 250 gives 375000.
        EXPECT_EQ(g.restRoom3State[i].reputationGain, 1500 * price3[i]) << i;
        EXPECT_EQ(g.restRoom3State[i].owned, 0) << i;
    }
    EXPECT_EQ(g.restRoom3Order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    ASSERT_EQ(g.tubeAnimalState.size(), 6u);
    std::set<std::string> portraits;
    for (int i = 0; i < 6; ++i) {
        // Only the first tube animal belongs to the player at the start.
        EXPECT_EQ(g.tubeAnimalState[i].owned, i == 0 ? 1 : 0) << i;
        EXPECT_EQ(g.tubeAnimalState[i].name, "") << "the fixture has no tube_lang";
        portraits.insert(g.tubeAnimalState[i].portrait);
    }
    EXPECT_EQ(portraits.size(), 6u);
    EXPECT_EQ(g.tubeAnimalOrder, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(NewGame, BackgroundsAndOutfits) {
    const GameState& g = gs();
    ASSERT_EQ(g.bgRoomState.size(), 14u);
    const double gold[14] = {0, 100, 150, 200, 200, 50, 250, 300, 300, 300, 300, 300, 300, 300};
    // Gain is 100 times the gold price, for example 150 giving 15000, except in row 5, where 50
    // gives 10000. Row 0 is free and is the one background owned at the start.
    const double gain[14] = {0,     10000, 15000, 20000, 20000, 10000, 25000,
                             30000, 30000, 30000, 30000, 30000, 30000, 30000};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(g.bgRoomState[i].goldPrice, gold[i]) << i;
        EXPECT_EQ(g.bgRoomState[i].reputationGain, gain[i]) << i;
        EXPECT_EQ(g.bgRoomState[i].owned, i == 0 ? 1 : 0) << i;
        EXPECT_EQ(g.bgRoomOrder[i], i);
    }
    EXPECT_EQ(g.bgRoomState[0].name, "B0-english");
    ASSERT_EQ(g.clothRoomState.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        // Unlike the facility and background tables, every outfit is owned at once and none adds
        // reputation.
        EXPECT_EQ(g.clothRoomState[i].owned, 1) << i;
        EXPECT_EQ(g.clothRoomState[i].reputationGain, 0) << i;
        EXPECT_EQ(g.clothRoomOrder[i], i);
    }
    EXPECT_EQ(g.clothRoomOrder.size(), 11u);
}

// Changing langCode alone would leave the English names from SetUp in the rows, because names are
// copies. The second build must replace them, which also shows that buildStartState can run over a
// state that is already filled.
TEST_F(NewGame, NamesAreCopiedInTheLanguageOfTheRun) {
    gs().langCode = 3;
    buildStartState(kNow);
    EXPECT_EQ(gs().animalState[1].name, "A1-japan");
    EXPECT_EQ(gs().restRoomState[0].name, "F0-japan");
    EXPECT_EQ(gs().itemState[0].name, "");  // langData has 4 entries, items start at 17
    EXPECT_EQ(gs().animalSaunaState[0].name, "S0-japan");
    EXPECT_EQ(gs().saunaRoomState[0].name, "SF0-japan");
    EXPECT_EQ(gs().restRoom2State[0].name, "F20-japan");
    EXPECT_EQ(gs().restRoom3State[0].name, "F30-japan");
    EXPECT_EQ(gs().achievements[0].name, "R0-japan");
}

TEST_F(NewGame, ItemNamesComeFromTheGeneralTexts) {
    // A reference to the live table, so the edits below are what the next build reads. 124 entries
    // reach well past 99, the highest index whose text is expected in a name.
    TextTable& t = gs().langData;
    t.entries.resize(124);
    for (int n = 0; n < 124; ++n) t.entries[n][2] = "text" + std::to_string(n);
    buildStartState(kNow);
    // Item row i takes general text 17 + i, so rows 0 to 9 use entries 17 to 26. Sauna items use
    // 95 + i in the same way, up to entry 99.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gs().itemState[i].name, "text" + std::to_string(17 + i));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(gs().itemSaunaState[i].name, "text" + std::to_string(95 + i));
    // Entries 100 to 104 do hold text here, so these names are empty by rule and not because the
    // table ran out, as it does with the small fixture.
    for (int i = 5; i < 10; ++i) EXPECT_EQ(gs().itemSaunaState[i].name, "");
}

}  // namespace
}  // namespace purlo
