// The upgrade screens' button rules on the game state directly: the three
// behaviours, balances that are not plain numbers, rows and selections that a
// damaged save may hold, and the bought stamp of every language.
#include "catalogue_screens/upgrade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bath_fixture.h"
#include "ui/screens.h"

namespace purlo::testing_bath {
namespace {

class UpgradeRules : public BathHall {
  protected:
    const UpgradeScreenDef& screen(const char* name) {
        const UpgradeScreenDef* d = upgradeScreenDef(name);
        EXPECT_TRUE(d) << name;
        return *d;
    }
};

TEST_F(UpgradeRules, EachScreenGivesItsRowsTheirBehaviour) {
    const UpgradeScreenDef& bath = screen(kScreenRestUpgrade);
    EXPECT_EQ(upgradeBehaviour(bath, 0), UpgradeBehaviour::BuyOnce);
    EXPECT_EQ(upgradeBehaviour(bath, 5), UpgradeBehaviour::BuyOnce);
    for (int row : {26, 33, 37, 42})
        EXPECT_EQ(upgradeBehaviour(bath, row), UpgradeBehaviour::BuySelect);
    const UpgradeScreenDef& rest1 = screen(kScreenRestUpgrade1);
    EXPECT_EQ(upgradeBehaviour(rest1, 43), UpgradeBehaviour::BuySwitch);
    EXPECT_EQ(upgradeBehaviour(rest1, 44), UpgradeBehaviour::BuySelect);
    EXPECT_EQ(upgradeBehaviour(rest1, 20), UpgradeBehaviour::BuyOnce);
    const UpgradeScreenDef& sauna = screen(kScreenSaunaUpgrade);
    for (int row : {6, 10, 12, 14})
        EXPECT_EQ(upgradeBehaviour(sauna, row), UpgradeBehaviour::BuySelect);
    for (int row : {0, 5, 11}) EXPECT_EQ(upgradeBehaviour(sauna, row), UpgradeBehaviour::BuyOnce);
    EXPECT_EQ(upgradeBehaviour(screen(kScreenBgUpgrade), 13), UpgradeBehaviour::BuySelect);
    EXPECT_EQ(upgradeBehaviour(screen(kScreenRestUpgrade2), 0), UpgradeBehaviour::BuyOnce);
    // Every screen of the table of screens that is an upgrade screen has its row here.
    for (const ScreenInfo& s : screenTable()) {
        if (s.role == ScreenRole::Upgrade && std::string(s.name) != kScreenRestUpgrade2Ready) {
            EXPECT_TRUE(upgradeScreenDef(s.name)) << s.name;
        }
    }
}

TEST_F(UpgradeRules, BalancesThatAreNoPlainNumberBuyNothing) {
    const UpgradeScreenDef& bath = screen(kScreenRestUpgrade);
    for (double money : {std::numeric_limits<double>::quiet_NaN(), -1.0, 9.0}) {
        gs().money = money;
        EXPECT_FALSE(upgradeRelease(bath, 1)) << money;
        EXPECT_EQ(gs().restRoomState[1].owned, 0) << money;
    }
    gs().money = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(upgradeRelease(bath, 1)) << "an endless balance still pays";
    EXPECT_EQ(gs().reputation, 5);
    EXPECT_FALSE(upgradeRelease(bath, 1)) << "bought once";
    EXPECT_EQ(gs().reputation, 5);
}

TEST_F(UpgradeRules, RowsAndSelectionsOutsideTheirTablesNeitherCrashNorBuy) {
    const UpgradeScreenDef& bath = screen(kScreenRestUpgrade);
    gs().money = 1e9;
    for (int row : {-1, 46, 1000}) EXPECT_FALSE(upgradeRelease(bath, row)) << row;
    for (double row : {-1.0, 46.0, 2.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(upgradeOffer(UpgradeTable::Rest, row).owned) << row;
    EXPECT_EQ(gs().money, 1e9);
    // A saved bath selection outside the table: no bath shows as in use; a
    // release selects an owned bath at once.
    gs().selectedBath = 999;
    for (int row = 26; row <= 33; ++row) EXPECT_FALSE(upgradeSelected(bath, row));
    EXPECT_TRUE(upgradeRelease(bath, 26));
    EXPECT_EQ(gs().selectedBath, 26);
    EXPECT_EQ(gs().money, 1e9);
    // The same for the door, the firewood, the background and the outfit.
    struct Case {
        const char* screen;
        double GameState::*field;
        int owned;
    } cases[] = {{kScreenRestUpgrade1, &GameState::restDoorSelectIdx, 44},
                 {kScreenSaunaUpgrade, &GameState::selectedFireWork, 6},
                 {kScreenBgUpgrade, &GameState::selectedBgRoom, 0},
                 {kScreenClothUpgrade, &GameState::selectedMasterCatCloth, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        gs().*c.field = -7;
        EXPECT_FALSE(upgradeSelected(screen(c.screen), c.owned));
        EXPECT_TRUE(upgradeRelease(screen(c.screen), c.owned));
        EXPECT_EQ(gs().*c.field, c.owned);
    }
}

TEST_F(UpgradeRules, EveryLanguageHasItsBoughtStamp) {
    const std::pair<int, const char*> cases[] = {
        {1, "ko"}, {2, "en"}, {3, "ja"},  {4, "zh"},  {5, "es"}, {6, "es"},  {7, "ru"},
        {8, "vi"}, {9, "ms"}, {10, "ms"}, {11, "en"}, {0, "en"}, {12, "en"}, {-3, "en"}};
    for (const auto& [code, group] : cases)
        EXPECT_EQ(boughtStampPicture(code), std::string("spr_boughtStamp_") + group) << code;
}

}  // namespace
}  // namespace purlo::testing_bath
