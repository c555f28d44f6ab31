// Earnings and progression: the worth of a payment, the discovery and
// promotion draws, and the achievement levels with their rewards.
#include <cmath>
#include <limits>

#include "bath/earnings.h"
#include "bath_fixture.h"
#include "ui/levels.h"

namespace purlo::testing_bath {
namespace {

// Checks what payments are worth, how the draws discover or promote animals, and when the
// achievement level rises and what it pays. Each case writes the game state first, then either
// calls the rule directly or lets the bath hall run frames, in which the level watcher acts by
// itself. The cases build on a new game, where rows 0 to 3 are already discovered at level 1.
// Draws are random, so their cases either force the outcome or count many draws against wide
// bounds.
struct MoneyCase {
    double row, level, visits, worth;
};

class CalMoney : public BathHall, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(CalMoney, WorthOfOnePayment) {
    const MoneyCase& c = GetParam();
    // Only whole rows from 0 to 49 may index the table. -1, 50 and 2.5 are kept out, and NaN fails
    // every comparison, so those cases reach the function without touching the state.
    if (c.row >= 0 && c.row < 50 && c.row == std::floor(c.row)) {
        gs().animalState[static_cast<std::size_t>(c.row)].level = c.level;
        gs().animalState[static_cast<std::size_t>(c.row)].visitCount = c.visits;
    }
    EXPECT_EQ(scr_calMoney(c.row), c.worth);
}

// Visits count in full tens: row 9 is worth 18 at 10 and still at 19 visits, then 21 at 20.
INSTANTIATE_TEST_SUITE_P(
    Rows, CalMoney,
    ::testing::Values(MoneyCase{0, 1, 0, 2}, MoneyCase{9, 1, 10, 18}, MoneyCase{49, 1, 0, 75},
                      MoneyCase{9, 1, 19, 18}, MoneyCase{9, 1, 20, 21}, MoneyCase{4, 3, 0, 14},
                      MoneyCase{0, 0, 0, 1},
                      // Not a row: worth nothing.
                      MoneyCase{-1, 1, 0, 0}, MoneyCase{50, 1, 0, 0}, MoneyCase{2.5, 1, 0, 0},
                      MoneyCase{std::numeric_limits<double>::quiet_NaN(), 1, 0, 0}));

struct Caller : PickCaller {};

TEST_F(BathHall, ADiscoveryDrawFindsOnlyAnimalsTheReputationAllows) {
    gs().reputation = 10;  // row 4 needs exactly 10, row 5 needs 30
    Caller c;
    // Set to 1 beforehand, because a promotion writes 0 here; an unchanged 1 tells the two
    // outcomes apart.
    c.resultType = 1;
    EXPECT_EQ(scr_pickAnimal(&c), 4);
    EXPECT_EQ(c.resultAnimalID, 4);
    EXPECT_EQ(c.resultType, 1) << "a discovery leaves the caller's type";
    EXPECT_EQ(gs().animalState[4].unlocked, 1);
    EXPECT_EQ(gs().foundNewAnimalStack, std::vector<double>{4});
    EXPECT_EQ(gs().animalState[5].unlocked, 0);
}

TEST_F(BathHall, AFailedDiscoveryPromotesADiscoveredAnimal) {
    gs().reputation = 10;
    // A chance of 0 makes the discovery fail for certain, so the draw falls through to promoting
    // one of rows 0 to 3 from level 1 to 2.
    gs().animalState[4].discoverChance = 0;
    Caller c;
    c.resultType = 1;
    int row = scr_pickAnimal(&c);
    ASSERT_GE(row, 0);
    ASSERT_LT(row, 4);
    EXPECT_EQ(gs().animalState[static_cast<std::size_t>(row)].level, 2);
    EXPECT_EQ(c.resultAnimalID, row);
    EXPECT_EQ(c.resultType, 0);
    EXPECT_EQ(gs().animalState[4].unlocked, 0);
    EXPECT_TRUE(gs().foundNewAnimalStack.empty());
}

TEST_F(BathHall, ChanceThreeDiscoversThreeDrawsInTen) {
    gs().reputation = 10;
    gs().animalState[4].discoverChance = 3;
    int found = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        // Row 4 is locked again before each draw, since once found it could not be discovered a
        // second time.
        gs().animalState[4].unlocked = 0;
        if (scr_pickAnimal() == 4 && gs().animalState[4].unlocked == 1) ++found;
    }
    // About 900 finds are expected; the margin accepts 780 to 1020, wide enough that chance alone
    // hardly fails it.
    EXPECT_NEAR(found / double(draws), 0.3, 0.04);
}

TEST_F(BathHall, ADiscoveryDrawWithNothingToFindStillPromotes) {
    gs().reputation = 0;
    Caller c;
    int row = scr_pickAnimal(&c);
    EXPECT_GE(row, 0);
    EXPECT_LT(row, 4);
    EXPECT_EQ(c.resultType, 0);
}

TEST_F(BathHall, PromotionDrawsSpreadOverDiscoveredAnimalsOnly) {
    for (int i = 0; i < 400; ++i) scr_pickAnimalAlready();
    double total = 0;
    for (int r = 0; r < 50; ++r) {
        // Levels start at 1, so what lies above it is the number of promotions. 400 draws over
        // four rows give about 100 each, and more than 60 is asked.
        double gained = gs().animalState[static_cast<std::size_t>(r)].level - 1;
        if (r < 4)
            EXPECT_GT(gained, 60) << "row " << r;
        else
            EXPECT_EQ(gained, 0) << "row " << r;
        total += gained;
    }
    // No draw may be lost or counted twice.
    EXPECT_EQ(total, 400);
}

TEST_F(BathHall, ArchiveCounters) {
    // Seven wanted minus four discovered leaves 3; wanting only 2 gives 0, not a negative number.
    EXPECT_EQ(scr_getUnlockAnimal_archive(7), 3);
    EXPECT_EQ(scr_getUnlockAnimal_archive(2), 0);
    EXPECT_EQ(scr_getRegularAnimal_archive(1), 1);
    gs().animalState[3].visitCount = 10;
    EXPECT_EQ(scr_getRegularAnimal_archive(1), 0);
    EXPECT_FALSE(scr_isLevelUP(7, 1));
    EXPECT_TRUE(scr_isLevelUP(4, 1));
    EXPECT_EQ(scr_getUnlockSaunaAnimal_archive(3), 1);
    EXPECT_TRUE(scr_isSaunaLevelUP(2, 0));
}

TEST_F(BathHall, LevelOneIsLeftWithSevenDiscoveredAndOneRegularPaying600) {
    enter();
    unlockFirst(6);
    gs().animalState[0].visitCount = 10;
    // Several frames with six discovered prove that the level waits for the seventh, although the
    // one regular is already there.
    frames(3);
    EXPECT_EQ(gs().achievementLevel, 1);
    gs().animalState[6].unlocked = 1;
    frames(1);
    EXPECT_EQ(gs().achievementLevel, 2);
    EXPECT_EQ(gs().money, 600);
    EXPECT_TRUE(runtime.instanceExists("obj_archivementToast"));
}

// The state meets the needs of levels 1 to 3 at once, yet each frame raises the level by one. The
// five extra frames show that it then rests at 4.
TEST_F(BathHall, SeveralLevelsRiseOnePerFrameEachWithItsReward) {
    enter();
    unlockFirst(11);
    for (int r = 0; r < 3; ++r) gs().animalState[static_cast<std::size_t>(r)].visitCount = 10;
    frames(1);
    EXPECT_EQ(gs().achievementLevel, 2);
    frames(1);
    EXPECT_EQ(gs().achievementLevel, 3);
    frames(1);
    EXPECT_EQ(gs().achievementLevel, 4);
    frames(5);
    EXPECT_EQ(gs().achievementLevel, 4);
    EXPECT_EQ(gs().money, 600 + 900 + 1200);
    EXPECT_EQ(runtime.instanceCount("obj_archivementToast"), 3);
}

// `after` and `gold` are the level and the gold after a single check; a level that does not rise
// pays nothing.
struct LevelCase {
    double level;
    bool saunaOpen;
    int saunaDiscovered;
    double after;
    double gold;
};

class LevelWatcher : public BathHall, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelWatcher, RaisesOnlyWhatTheLevelNeeds) {
    const LevelCase& c = GetParam();
    enter();
    gs().achievementLevel = c.level;
    gs().saunaUnlock = c.saunaOpen;
    for (int r = 0; r < 32; ++r)
        gs().animalSaunaState[static_cast<std::size_t>(r)].unlocked = r < c.saunaDiscovered;
    checkAchievementLevel();
    // NaN is not equal even to itself, so it needs a check of its own.
    if (std::isnan(c.after))
        EXPECT_TRUE(std::isnan(gs().achievementLevel));
    else
        EXPECT_EQ(gs().achievementLevel, c.after);
    EXPECT_EQ(gs().goldMoney, c.gold);
}

// Level 20 looks only at whether the sauna is open: 32 discovered do not help while it is closed,
// and none are needed once it is open. Level 21 needs three discovered, so 2 stays and 3 rises.
// Level 39 also asks for 25 regulars and stays.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelWatcher,
    ::testing::Values(LevelCase{20, false, 32, 20, 0}, LevelCase{20, true, 0, 21, 1},
                      LevelCase{21, true, 2, 21, 0}, LevelCase{21, true, 3, 22, 2},
                      LevelCase{39, true, 32, 39, 0}, LevelCase{40, true, 32, 40, 0},
                      // Levels a damaged save may hold are left alone.
                      LevelCase{0, true, 32, 0, 0}, LevelCase{41, true, 32, 41, 0},
                      LevelCase{3.5, true, 32, 3.5, 0},
                      LevelCase{std::numeric_limits<double>::quiet_NaN(), true, 32,
                                std::numeric_limits<double>::quiet_NaN(), 0}));

// Each pair holds the discovered animals and then the regulars. Levels 20 and 40 have no entry,
// which callers must test before reading the pair.
TEST(LevelNeeds, TablesAtTheirEnds) {
    EXPECT_EQ(levelNeeds(1), (std::pair<double, double>{7, 1}));
    EXPECT_EQ(levelNeeds(19), (std::pair<double, double>{50, 30}));
    EXPECT_EQ(levelNeeds(21), (std::pair<double, double>{3, 0}));
    EXPECT_EQ(levelNeeds(39), (std::pair<double, double>{27, 25}));
    EXPECT_FALSE(levelNeeds(20));
    EXPECT_FALSE(levelNeeds(40));
}

}  // namespace
}  // namespace purlo::testing_bath
