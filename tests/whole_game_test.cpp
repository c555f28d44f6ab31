// The whole game, end to end, played in the test process with every area
// registered: from a fresh save, changing only balances and the level, the
// player opens the sauna and rest rooms 2 and 3 through their buy buttons and
// reaches every screen of the game through the game's own buttons and the
// back key: the go-to buttons, the main menu (shop, upgrades, collection
// book, goals, options, help), the shops' and books' tabs and the upgrade
// chain. Each step checks where it arrived, and that no button on the way is
// dimmed for want of a screen; the new sauna and Lounge 2 show their hints.
// A restart keeps everything.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "game/game.h"
#include "platform/runtime.h"
#include "restrooms/restroom2.h"
#include "restrooms/restroom3.h"
#include "sauna/sauna.h"
#include "save/save.h"
#include "save/save_screens.h"
#include "state/game_state.h"
#include "support/game_process.h"
#include "support/scenario.h"
#include "ui/screens.h"
#include "ui/super_btn.h"
#include "ui/topbar.h"

namespace purlo {
namespace {

class WholeGame : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = scenario::freshTestDir();
        start();
    }
    void TearDown() override { setCurrentRuntime(nullptr); }

    // A new process on the save folder.
    void start() {
        r = testing_game::startGame(dir);
        frames(29);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) r->step();
    }
    std::string screen() const { return r->currentScreen(); }

    void tap(const Entity& e) {
        const Rect b = e.box();
        const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        r->post({InputType::Press, x, y});
        frames(1);
        r->post({InputType::Release, x, y});
        frames(20);
    }
    void back() {
        r->post({InputType::Back});
        frames(20);
    }

    // Every button on the screen (some kinds have no parent kind but are
    // buttons all the same).
    std::vector<Entity*> buttons() const {
        std::vector<Entity*> out;
        for (Entity* e : r->all())
            if (dynamic_cast<obj_superBtn*>(e)) out.push_back(e);
        return out;
    }
    static std::string targetOf(const Entity& e) {
        nlohmann::json f;
        e.dumpFields(f);
        return f.value("toRoom", "");
    }

    // The first shown button of a kind on the screen.
    Entity* button(const char* kind) const {
        for (Entity* e : r->all(kind))
            if (e->visible && e->hasBox()) return e;
        return nullptr;
    }
    // The shown button that leads to `target` (go-to buttons, menu buttons,
    // chain arrows and tabs all name it in their `toRoom`).
    Entity* buttonTo(const std::string& target) const {
        for (Entity* e : buttons()) {
            if (!e->visible || !e->hasBox()) continue;
            nlohmann::json f;
            e->dumpFields(f);
            if (f.value("toRoom", "") == target) return e;
        }
        return nullptr;
    }

    // Taps a kind's button and checks where it leads.
    void press(const char* kind, const std::string& arrive) {
        Entity* b = button(kind);
        ASSERT_NE(b, nullptr) << "no " << kind << " on " << screen();
        tap(*b);
        ASSERT_EQ(screen(), arrive) << "after " << kind;
        visited.insert(screen());
        noDimmedButtons();
    }
    // Taps the button that leads to `target` and checks it arrived there.
    void go(const std::string& target, std::string arrive = "") {
        if (arrive.empty()) arrive = target;
        Entity* b = buttonTo(target);
        ASSERT_NE(b, nullptr) << "no button to " << target << " on " << screen();
        tap(*b);
        ASSERT_EQ(screen(), arrive) << "from the button to " << target;
        visited.insert(screen());
        noDimmedButtons();
    }
    void backTo(const std::string& arrive) {
        back();
        ASSERT_EQ(screen(), arrive);
    }

    // Every button on the screen that leads to a screen leads to one that
    // exists (a tab to the sauna's shop may stay dark while the sauna is closed).
    void noDimmedButtons() {
        for (Entity* e : buttons()) {
            const std::string target = targetOf(*e);
            if (e->visible && !target.empty() && !screenBuilt(target))
                ADD_FAILURE() << e->kind->name << " on " << screen() << " leads to " << target
                              << ", which is not built";
        }
    }

    void openMenuWithItsButton() {
        Entity* m = button(kGuiMenuBtnKind);
        ASSERT_NE(m, nullptr) << "no menu button on " << screen();
        tap(*m);
        ASSERT_TRUE(r->instanceExists(kMainMenuKind)) << "on " << screen();
        noDimmedButtons();
    }
    void openMenuWithBackKey() {
        back();
        ASSERT_TRUE(r->instanceExists(kMainMenuKind)) << "on " << screen();
    }

    // The tab to the other shop or book: it leads there once the sauna is open.
    void otherTab(const std::string& target) {
        Entity* tab = buttonTo(target);
        ASSERT_NE(tab, nullptr) << "no tab to " << target;
        if (gs().saunaUnlock == 1) {
            go(target);
        } else {
            const std::string was = screen();
            tap(*tab);
            EXPECT_EQ(screen(), was) << "the tab to " << target << " with the sauna closed";
        }
    }

    // The main menu of a play screen, every button of it.
    void menuTour(const std::string& room) {
        openMenuWithItsButton();
        const Entity* shop = button("obj_shopBtn");
        ASSERT_NE(shop, nullptr);
        const std::string firstShop = targetOf(*shop);
        go(firstShop);
        otherTab(firstShop == kScreenShop ? kScreenSaunaShop : kScreenShop);
        backTo(room);

        openMenuWithBackKey();
        go(upgradeScreenFor(room));
        backTo(room);

        openMenuWithBackKey();
        Entity* book = button("obj_dogamBtn");
        ASSERT_NE(book, nullptr);
        const std::string firstBook = targetOf(*book);
        go(firstBook);
        otherTab(firstBook == kScreenDogam ? kScreenDogamSauna : kScreenDogam);
        backTo(room);

        openMenuWithBackKey();
        tap(*button("obj_goalBtn"));
        EXPECT_TRUE(r->instanceExists("obj_goalDesc"));
        tap(*button("obj_goalDescOK"));
        EXPECT_TRUE(r->instanceExists("obj_shopBtn"));
        tap(*button("obj_optionBtn"));
        ASSERT_NE(button("obj_optionBack"), nullptr);
        tap(*button("obj_optionBack"));
        EXPECT_TRUE(r->instanceExists("obj_shopBtn"));
        back();
        EXPECT_FALSE(r->instanceExists(kMainMenuKind));
        EXPECT_EQ(screen(), room);
    }

    // The upgrade chain, walked from the screen shown to its right end and
    // back to its left end.
    void chainWalk() {
        for (int guard = 0; guard < 10; ++guard) {
            Entity* right = nullptr;
            for (Entity* e : buttons())
                if (e->visible && e->x > kScreenW / 2 && e->y > 80 && e->y < 200 &&
                    !targetOf(*e).empty())
                    right = e;
            if (!right) break;
            go(targetOf(*right));
        }
        EXPECT_EQ(screen(), kScreenRestUpgrade3) << "the chain's right end";
        for (int guard = 0; guard < 10; ++guard) {
            Entity* left = nullptr;
            for (Entity* e : buttons())
                if (e->visible && e->x < kScreenW / 2 && e->y > 80 && e->y < 200 &&
                    !targetOf(*e).empty())
                    left = e;
            if (!left) break;
            go(targetOf(*left));
        }
        EXPECT_EQ(screen(), kScreenClothUpgrade) << "the chain's left end";
    }

    std::unique_ptr<Runtime> r;
    std::filesystem::path dir;
    std::set<std::string> visited;
};

TEST_F(WholeGame, AFreshSaveOpensEveryAreaAndReachesEveryScreenThroughTheGamesOwnButtons) {
    // The first start: caution, title, the six first-run help pages, the hall.
    ASSERT_EQ(screen(), kScreenCaution);
    visited.insert(screen());
    press("obj_cautionOKbtn", kScreenTitle);
    press("obj_mainStartBtn", kScreenHelp);
    for (int page = 0; page < 6 && screen() == kScreenHelp; ++page)
        tap(*button("obj_firstHelpOKbtn"));
    ASSERT_EQ(screen(), kScreenBath);
    visited.insert(screen());

    // Only balances and the level are given.
    gs().money = 3000000;
    gs().goldMoney = 5000;
    gs().achievementLevel = 30;
    frames(2);
    noDimmedButtons();

    // The bath hall's menu, the upgrade chain with every area still closed,
    // and the help from the menu (its last page leads to the hall).
    menuTour(kScreenBath);
    openMenuWithBackKey();
    go(kScreenRestUpgrade);
    chainWalk();
    backTo(kScreenBath);
    openMenuWithBackKey();
    go(kScreenHelp);
    for (int page = 0; page < 6 && screen() == kScreenHelp; ++page)
        if (Entity* ok = button("obj_firstHelpOKbtn")) tap(*ok);
    ASSERT_EQ(screen(), kScreenBath);

    // The sauna, bought on its opening screen.
    go(kScreenSaunaReady);
    press(kReadyBuyBtnKind, kScreenSauna);
    EXPECT_EQ(gs().saunaUnlock, 1);
    // It opens cold: the stove's hint teaches its tap, and the tap lights it.
    Entity* stoveHint = r->findFirst(kStoveHintKind);
    ASSERT_NE(stoveHint, nullptr);
    EXPECT_TRUE(stoveHint->visible);
    press(kFireWorkKind, kScreenSauna);
    EXPECT_GT(gs().fireTime, 0);
    EXPECT_FALSE(stoveHint->visible);
    menuTour(kScreenSauna);

    // Rest room 1, open from the start.
    go(kScreenRestRoom);
    menuTour(kScreenRestRoom);

    // Rest room 2, bought on its opening screen.
    go(kScreenRestRoom2Ready);
    press(kRestRoom2BuyBtnKind, kScreenRestRoom2);
    EXPECT_EQ(gs().restRoom2Unlock, 1);
    // It opens empty, and its hint points to the menu.
    Entity* loungeHint = r->findFirst("obj_lounge2Hint");
    ASSERT_NE(loungeHint, nullptr);
    EXPECT_TRUE(loungeHint->visible);
    menuTour(kScreenRestRoom2);

    // Rest room 3, bought on its opening screen (from rest room 2's go-to button).
    go(kScreenRestRoom3Ready);
    press(kRestRoom3BuyBtnKind, kScreenRestRoom3);
    EXPECT_EQ(gs().restRoom3Unlock, 1);
    menuTour(kScreenRestRoom3);

    // Every go-to button of every play screen now leads to an open area.
    go(kScreenRestRoom2);
    go(kScreenRestRoom);
    go(kScreenSauna);
    go(kScreenBath);
    go(kScreenRestRoom2);
    go(kScreenRestRoom3);
    go(kScreenBath);

    // The chain with every area open, from the hall's upgrade screen.
    openMenuWithBackKey();
    go(kScreenRestUpgrade);
    chainWalk();
    backTo(kScreenBath);

    // Every screen of the game was reached (but the one shown only when a
    // save file cannot be read: tests/save_screens_test.cpp plays it).
    for (const std::string& s : r->screenNames())
        if (s != kScreenStart && s != kSaveProblemScreen) {
            EXPECT_TRUE(visited.count(s)) << s << " was never reached";
        }
    const double money = gs().money, gold = gs().goldMoney;
    EXPECT_EQ(money, 3000000 - 300000 - 50000 - 400000);

    // A restart keeps every area open and the balances; the title leads to
    // the hall now, and its go-to buttons into the opened rooms.
    start();
    ASSERT_EQ(screen(), kScreenCaution);
    press("obj_cautionOKbtn", kScreenTitle);
    press("obj_mainStartBtn", kScreenBath);
    EXPECT_EQ(gs().saunaUnlock, 1);
    EXPECT_EQ(gs().restRoom2Unlock, 1);
    EXPECT_EQ(gs().restRoom3Unlock, 1);
    EXPECT_EQ(gs().money, money);
    EXPECT_EQ(gs().goldMoney, gold);
    EXPECT_EQ(gs().achievementLevel, 30);
    go(kScreenSauna);
    go(kScreenRestRoom);
    go(kScreenRestRoom2);
    go(kScreenRestRoom3);
}

}  // namespace
}  // namespace purlo
