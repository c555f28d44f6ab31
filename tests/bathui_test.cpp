// The item tray, the flying rewards and the level toast, driven frame by
// frame in a runtime with only the shared and the bath hall's interface kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bath/bath_ui.h"
#include "bath/item_tray.h"
#include "bath/items.h"
#include "platform/null_services.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "support/scenario.h"
#include "text/lang.h"
#include "ui/effects.h"
#include "ui/rate_prompt.h"
#include "ui/register_ui.h"
#include "ui/toast.h"
#include "ui/topbar.h"

namespace purlo {
namespace {

const std::string kFixtures = std::string(PURLO_SCENARIO_DIR) + "/../fixtures/";
constexpr DateTime kNow = 20454.375;

// A stand-in for a bath animal: a box that takes dropped items it wants.
struct Taker : Entity {
    int wants = -1;
    int taken = 0;
    // Runs for a release anywhere on the screen, so scr_itemOver must decide whether a dropped
    // item lies on this box. With two takers under one drop both are called; once the first has
    // taken the item, the second must find none.
    void onGlobalRelease() override {
        Entity* item = scr_itemOver(*this);
        if (!item) return;
        if (itemIndex(*item) == wants) {
            ++taken;
            // The taker lowers the count, not the tray; that is why an item that is pulled out and
            // goes back leaves the count as it was.
            gs().itemState[static_cast<std::size_t>(wants)].count -= 1;
            scr_itemTaken(*item);
        } else {
            scr_itemCancel(*item);
        }
    }
};

// Drives a real Runtime step by step without a window. The game state is global, so SetUp rebuilds
// it and the save folder for each test; the runtime is made current because the scr_ and gui_
// helpers take none as an argument.
class BathUi : public ::testing::Test {
  protected:
    void SetUp() override {
        setCurrentRuntime(&rt);
        gs() = GameState{};
        std::string error;
        ASSERT_TRUE(loadLanguageFile(kFixtures + "lang_small.json", error)) << error;
        gs().langCode = 2;
        buildStartState(kNow);
        dir = scenario::freshTestDir();
        rt.storage = Storage(dir.string());
        rt.assets.addSprite({"spr_item09", "", 1, 80, 80, 40, 40, {0, 0, 80, 80}});
        for (const char* arrow : {"spr_itemRightArrow", "spr_itemLeftArrow"})
            rt.assets.addSprite({arrow, "", 1, 60, 84, 30, 42, {0, 0, 60, 84}});
        // The size and centred origin decide what a drop hits: a taker at 300, 500 covers 250 to
        // 350 across and 450 to 550 down.
        rt.assets.addSprite({"spr_box", "", 1, 100, 100, 50, 50, {0, 0, 100, 100}});
        registerUi(rt);
        registerUi(rt);
        registerBathUi(rt);
        rt.registry.add<Taker>("obj_taker", "", "spr_box");
        // The flag keeps a screen's entities while another screen is up. The hall has it, the shop
        // does not and loses its entities when left; the reward tests use both.
        rt.addScreen({"rm_bath00", true, nullptr});
        rt.addScreen({"rm_shop", false, nullptr});
        rt.gotoScreen("rm_bath00");
    }
    // The fixture's runtime is destroyed after this, so the global pointer must not go on naming
    // it.
    void TearDown() override { setCurrentRuntime(nullptr); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    // Posting only queues the event; the step handles it. Each call therefore costs one frame, and
    // its effects can be checked on return.
    void input(InputType t, double x, double y) {
        rt.post({t, x, y});
        rt.step();
    }
    std::vector<Entity*> blocks() { return rt.all("obj_itemBlock"); }
    std::vector<double> blockXs() {
        std::vector<double> xs;
        for (Entity* b : blocks()) xs.push_back(b->x);
        return xs;
    }
    std::vector<double> blockRows() {
        std::vector<double> rows;
        for (Entity* b : blocks()) rows.push_back(dynamic_cast<ObjItemBlock*>(b)->index);
        return rows;
    }
    ObjItemRightArrow* arrow() { return rt.findFirstAs<ObjItemRightArrow>("obj_itemRightArrow"); }
    ObjItemController* tray() { return rt.findFirstAs<ObjItemController>("obj_itemController"); }
    double& count(int row) { return gs().itemState[static_cast<std::size_t>(row)].count; }
    // The fill (last drawn copy) of every outlined text of one frame.
    std::vector<DrawRecord> drawnTexts() {
        auto& nr = dynamic_cast<NullRenderer&>(rt.renderer());
        nr.record = true;
        rt.draw();
        nr.record = false;
        std::vector<DrawRecord> out;
        for (const DrawRecord& d : nr.records)
            if (d.type == DrawRecord::Text) {
                // Copies of an outlined text are drawn one after another with the same string;
                // each replaces the one before, so the last, the fill, remains. Two equal texts
                // drawn back to back would count as one.
                if (!out.empty() && out.back().name == d.name)
                    out.back() = d;
                else
                    out.push_back(d);
            }
        return out;
    }
    bool saved() const {
        return std::filesystem::exists(dir / "purlo_buffer00.save") ||
               std::filesystem::exists(dir / "purlo_buffer01.save");
    }

    Runtime rt;
    std::filesystem::path dir;
};

TEST_F(BathUi, TrayLaysOutTheHeldItemsFiveToAPage) {
    // Block k of the first page is at 50 + 100k and the second page starts 576 further right, so
    // the sixth block is at 626. The end marker is at 100 per block on a single page, 500 for
    // five, and 100 past the last block on two pages, 726 for six. noNeed is 1 up to five blocks,
    // when there is no page to flip to.
    struct Case {
        std::vector<int> held;
        std::vector<double> xs;
        double endMarker;
        double noNeed;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {50, 150, 250, 350, 450, 626, 726, 826, 926, 1026},
         1126,
         0},
        {{1, 3, 5, 7, 9}, {50, 150, 250, 350, 450}, 500, 1},
        {{2, 4, 6, 8, 9, 0}, {50, 150, 250, 350, 450, 626}, 726, 0},
        {{}, {}, 0, 1},
    };
    for (const auto& c : cases) {
        for (int row = 0; row < 10; ++row) count(row) = 0;
        for (int row : c.held) count(row) = 3;
        // Each case starts without any tray part, since a new controller beside an old one would
        // not stay, as the one-tray test shows.
        rt.destroyAll("obj_itemController");
        rt.destroyAll("obj_itemMarkingBlock");
        rt.destroyAll("obj_itemBlock");
        rt.destroyAll("obj_itemRightArrow");
        frames(1);
        rt.create("obj_itemController");
        std::vector<int> sorted = c.held;
        std::sort(sorted.begin(), sorted.end());
        std::vector<double> rows(sorted.begin(), sorted.end());
        EXPECT_EQ(blockRows(), rows);
        EXPECT_EQ(blockXs(), c.xs);
        ASSERT_NE(tray(), nullptr);
        EXPECT_EQ(tray()->xPos, static_cast<double>(c.held.size()));
        auto markers = rt.all("obj_itemMarkingBlock");
        ASSERT_EQ(markers.size(), 2u);
        EXPECT_EQ(markers[0]->x, 0);
        EXPECT_EQ(markers[1]->x, c.endMarker);
        ASSERT_NE(arrow(), nullptr);
        EXPECT_EQ(arrow()->noNeed, c.noNeed);
    }
}

TEST_F(BathUi, RebuildDropsEmptiedRowsAndShowsTheFirstPage) {
    rt.create("obj_itemController");
    input(InputType::Press, 540, 960);  // to the second page
    input(InputType::Release, 540, 960);
    EXPECT_EQ(arrow()->state, "left");
    EXPECT_EQ(blockXs().front(), 50 - 576);

    count(2) = 0;
    // The flag asks for the rebuild and the next step clears it. Row 3 then moves into the third
    // place at 250, and the tray goes back to its first page.
    gs().isItemBlockChanged = 1;
    frames(1);
    EXPECT_EQ(gs().isItemBlockChanged, 0);
    EXPECT_EQ(blockRows(), (std::vector<double>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(blockXs(), (std::vector<double>{50, 150, 250, 350, 450, 626, 726, 826, 926}));
    EXPECT_EQ(arrow()->state, "right");
    EXPECT_EQ(rt.instanceCount("obj_itemRightArrow"), 1);
    EXPECT_EQ(rt.instanceCount("obj_itemMarkingBlock"), 2);

    // New items bought elsewhere appear at the next rebuild.
    count(2) = 4;
    gs().isItemBlockChanged = 1;
    frames(1);
    EXPECT_EQ(blocks().size(), 10u);
}

TEST_F(BathUi, ArrowFlipsOnePagePerPressAndIsInertWithFewBlocks) {
    rt.create("obj_itemController");
    input(InputType::Press, 540, 960);
    // The blocks move on the press, but the arrow waits in stopRight until a release. Without that
    // wait the second press would flip the page back.
    EXPECT_EQ(arrow()->state, "stopRight");
    EXPECT_EQ(arrow()->sprite, "spr_itemLeftArrow");
    input(InputType::Press, 540, 960);  // a second press before any release
    EXPECT_EQ(blockXs().front(), 50 - 576);
    input(InputType::Release, 300, 300);  // released anywhere arms the next flip
    EXPECT_EQ(arrow()->state, "left");
    input(InputType::Press, 540, 960);
    input(InputType::Release, 540, 960);
    EXPECT_EQ(arrow()->state, "right");
    EXPECT_EQ(blockXs().front(), 50);

    // Five blocks fit one page, so the arrow goes inert and keeps its state when it is pressed.
    for (int row = 5; row < 10; ++row) count(row) = 0;
    gs().isItemBlockChanged = 1;
    frames(1);
    EXPECT_EQ(arrow()->noNeed, 1);
    input(InputType::Press, 540, 960);
    input(InputType::Release, 540, 960);
    EXPECT_EQ(arrow()->state, "right");
    EXPECT_EQ(blockXs().front(), 50);
}

TEST_F(BathUi, OnlyAPullOfMoreThanThirtyUnitsTakesAnItemOut) {
    rt.create("obj_itemController");
    input(InputType::Press, 150, 960);  // block 1, item row 1
    // From 960 to 930 is exactly 30 units and not yet a pull; 929 below makes 31 and is.
    input(InputType::Move, 150, 930);
    EXPECT_EQ(rt.instanceCount(kItemParentsKind), 0);
    // The release also disarms the block, so the long move that follows has no pull to continue.
    input(InputType::Release, 150, 930);
    input(InputType::Move, 150, 800);  // moving without a press takes nothing
    EXPECT_EQ(rt.instanceCount(kItemParentsKind), 0);

    input(InputType::Press, 150, 960);
    input(InputType::Move, 150, 929);
    auto* item = rt.findFirstAs<ObjItemParents>(kItemParentsKind);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind->name, "obj_item01");
    EXPECT_EQ(item->index, 1);
    EXPECT_EQ(item->isDrag, 1);
    EXPECT_EQ(rt.instanceCount(kItemParentsKind), 1);  // one pull, one item
    input(InputType::Move, 200, 600);
    EXPECT_EQ(item->x, 200);
    EXPECT_EQ(item->y, 600);
}

// At 100 the item misses the taker's box, at 300 it lies on it but is row 1 while row 4 is wanted.
// Both must end in the same way: isCancel set at once, the item gone within 40 frames and nothing
// taken from the stock.
TEST_F(BathUi, ItemsReleasedOnTheFloorOrUnwantedFlyBackWithCountsUnchanged) {
    rt.create("obj_itemController");
    auto* taker = rt.createAs<Taker>("obj_taker", 300, 500);
    taker->wants = 4;
    const double before = count(1);
    for (double dropX : {100.0, 300.0}) {  // the floor, then an animal wanting another item
        input(InputType::Press, 150, 960);
        input(InputType::Move, 150, 900);
        input(InputType::Move, dropX, 500);
        input(InputType::Release, dropX, 500);
        auto* item = rt.findFirstAs<ObjItemParents>(kItemParentsKind);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isCancel, 1);
        frames(40);
        EXPECT_EQ(rt.instanceCount(kItemParentsKind), 0);
        EXPECT_EQ(count(1), before);
    }
    EXPECT_EQ(taker->taken, 0);
}

TEST_F(BathUi, ServingTheLastItemRemovesItsBlock) {
    rt.create("obj_itemController");
    count(0) = 1;  // the last towel
    auto* taker = rt.createAs<Taker>("obj_taker", 300, 500);
    taker->wants = 0;
    input(InputType::Press, 50, 960);
    input(InputType::Move, 50, 900);
    input(InputType::Move, 300, 500);
    input(InputType::Release, 300, 500);
    EXPECT_EQ(taker->taken, 1);
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(rt.instanceCount(kItemParentsKind), 0);
    gs().isItemBlockChanged = 1;  // the animal asks for the rebuild
    frames(1);
    EXPECT_EQ(blockRows().front(), 1);
    EXPECT_EQ(blockXs().front(), 50);
}

TEST_F(BathUi, ADropOnTwoAnimalsIsTakenOnceAndAReturningItemIsNotOnOffer) {
    rt.create("obj_itemController");
    auto* first = rt.createAs<Taker>("obj_taker", 300, 500);
    auto* second = rt.createAs<Taker>("obj_taker", 320, 510);
    first->wants = second->wants = 2;
    const double before = count(2);
    input(InputType::Press, 250, 960);
    input(InputType::Move, 250, 900);
    input(InputType::Move, 310, 505);
    input(InputType::Release, 310, 505);
    // The drop at 310, 505 is inside both boxes. The sum leaves open which taker wins and demands
    // one winner.
    EXPECT_EQ(first->taken + second->taken, 1);
    EXPECT_EQ(count(2), before - 1);

    // An unwanted item on its way home crosses a wishing animal while the
    // player drops nothing: it is not served.
    first->wants = second->wants = -1;
    input(InputType::Press, 250, 960);
    input(InputType::Move, 250, 900);
    input(InputType::Move, 310, 420);
    input(InputType::Release, 310, 420);
    // The first taker now wants the row of the item flying back. The release at 10, 10 still calls
    // its onGlobalRelease, so only the state of the item, not the lack of an event, keeps it from
    // being served.
    first->wants = 2;
    input(InputType::Press, 10, 10);
    input(InputType::Release, 10, 10);
    EXPECT_EQ(first->taken + second->taken, 1);
    EXPECT_EQ(count(2), before - 1);
}

TEST_F(BathUi, FlyingRewardsCreditOnlyOnArrivalAndSave) {
    struct Case {
        Entity* (*make)(double, double, double);
        double GameState::*field;
        double tx;
        int maxFrames;
    } cases[] = {
        {scr_flyAcorn, &GameState::money, 170, 60},
        {scr_flyAcornFast, &GameState::money, 170, 30},
        {scr_flyGold, &GameState::goldMoney, 320, 60},
        {scr_flyHeart, &GameState::reputation, 410, 60},
    };
    for (const auto& c : cases) {
        // Empties the folder so that saved() speaks for this case, not for the reward before it.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const double start = gs().*c.field;
        Entity* e = c.make(300, 700, 25);
        ASSERT_NE(e, nullptr);
        // The entity is gone on arrival, so its kind name is copied while it still exists.
        const std::string kind = e->kind->name;
        int n = 0;
        // Before every step the balance and the folder must be untouched; the limit of 200 ends
        // the loop should a reward never land.
        while (rt.instanceCount(kind) > 0 && n < 200) {
            EXPECT_EQ(gs().*c.field, start);
            EXPECT_FALSE(saved());
            rt.step();
            ++n;
        }
        EXPECT_LE(n, c.maxFrames);
        EXPECT_EQ(gs().*c.field, start + 25);
        EXPECT_TRUE(saved());
    }
}

TEST_F(BathUi, AnAcornInFlightInTheKeptHallArrivesAfterTheReturn) {
    const double start = gs().money;
    scr_flyAcorn(300, 900, 7);
    frames(5);
    rt.gotoScreen("rm_shop");
    // 120 frames are twice the 60 a flight may take, so an unchanged balance means the acorn stood
    // still while the hall was away.
    frames(120);
    EXPECT_EQ(gs().money, start);
    rt.gotoScreen("rm_bath00");
    frames(120);
    EXPECT_EQ(gs().money, start + 7);
}

// A reward whose screen is left and rebuilt, or whose game closes, before it
// arrives credits its whole amount once, at once, and saves.
TEST_F(BathUi, FlyingRewardsRemovedOnTheWayCreditOnceAndSave) {
    struct Case {
        const char* how;
        Entity* (*make)(double, double, double);
        double GameState::*field;
    } cases[] = {
        {"screen left", scr_flyAcorn, &GameState::money},
        {"screen left", scr_flyGold, &GameState::goldMoney},
        {"screen left", scr_flyHeart, &GameState::reputation},
        {"game closed", scr_flyAcornFast, &GameState::money},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const double start = gs().*c.field;
        // Leaving the inner scope destroys a Runtime with the acorn still in it, as closing the
        // game does. It saves into the same folder, so saved() sees the result.
        if (std::string(c.how) == "game closed") {
            Runtime other;
            other.storage = Storage(dir.string());
            setCurrentRuntime(&other);
            registerUi(other);
            other.addScreen({"rm_shop", false, nullptr});
            other.gotoScreen("rm_shop");
            c.make(300, 900, 9);
            other.step();
            EXPECT_EQ(gs().*c.field, start);
        } else {
            // The shop is not kept, so going to the hall removes the reward in flight. The credit
            // must come from that removal, before another frame runs.
            rt.gotoScreen("rm_shop");
            frames(1);
            c.make(300, 900, 9);
            frames(3);
            EXPECT_EQ(gs().*c.field, start);
            EXPECT_FALSE(saved());
            rt.gotoScreen("rm_bath00");
        }
        // In the closing case the current runtime was the one just destroyed; the fixture's must
        // be back before anything else asks for it.
        setCurrentRuntime(&rt);
        EXPECT_EQ(gs().*c.field, start + 9);
        EXPECT_TRUE(saved());
        frames(120);  // nothing arrives later to credit it twice
        EXPECT_EQ(gs().*c.field, start + 9);
    }
}

TEST_F(BathUi, RisingTextsRiseAndLastOneSecond) {
    std::vector<Entity*> texts = {scr_plusText(100, 500, 12), scr_plusGoldText(100, 500, 3),
                                  scr_plusTimeText(100, 500, 60), scr_repuText(100, 500, 8)};
    for (Entity* t : texts) ASSERT_NE(t, nullptr);
    frames(59);
    EXPECT_EQ(rt.instanceCount("obj_plusTextEffect") + rt.instanceCount("obj_plusTextGoldEffect") +
                  rt.instanceCount("obj_plusTimeEffect") + rt.instanceCount("obj_repuTextEffect"),
              4);
    // Half a unit up per frame: 59 frames bring the text from 500 to 470.5. The sixtieth removes
    // it, so the pointer is read before that.
    EXPECT_DOUBLE_EQ(texts[0]->y, 500 - 0.5 * 59);
    frames(1);
    EXPECT_EQ(rt.instanceCount("obj_plusTextEffect") + rt.instanceCount("obj_plusTextGoldEffect") +
                  rt.instanceCount("obj_plusTimeEffect") + rt.instanceCount("obj_repuTextEffect"),
              0);
}

TEST_F(BathUi, ShortEffectsRemoveThemselves) {
    scr_heartBurst(100, 100);
    scr_clickBurst(100, 100);
    scr_whiteFlash();
    frames(30);  // the flash fades out by 0.03 a frame from 0.9
    EXPECT_FALSE(rt.instanceExists("obj_whiteBlankEffect"));
    EXPECT_TRUE(rt.instanceExists("obj_heartEffect"));
    frames(90);
    EXPECT_FALSE(rt.instanceExists("obj_heartEffect"));
    EXPECT_FALSE(rt.instanceExists("obj_particleClick"));
    scr_clickBurst(100, 100);
    // The hall keeps its entities over a visit elsewhere, yet a click burst must not come back
    // with it.
    rt.gotoScreen("rm_shop");
    frames(1);
    rt.gotoScreen("rm_bath00");
    frames(1);
    EXPECT_FALSE(rt.instanceExists("obj_particleClick"));
}

TEST_F(BathUi, ToastPaysTheLevelRewardOnCreationAndSlidesThrough) {
    // The cases stand on both sides of the change from acorns to gold: 300 acorns per level give
    // 600 at level 2 and 6000 at level 20, then one gold for each level above 20 gives 1 at level
    // 21 and 20 at level 40.
    struct Case {
        double level, money, gold;
    } cases[] = {{2, 600, 0}, {20, 6000, 0}, {21, 0, 1}, {40, 0, 20}};
    for (const auto& c : cases) {
        gs().money = gs().goldMoney = 0;
        gs().achievementLevel = c.level;
        Entity* t = scr_createArchivementToast();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(gs().money, c.money);
        EXPECT_EQ(gs().goldMoney, c.gold);
        EXPECT_EQ(t->x, -600);
        frames(31);
        EXPECT_EQ(t->x, 0);
        // 31 + 260 = 291 frames, just short of the 300 that make five seconds. The next 15 pass
        // that mark, and the toast must be moving out.
        frames(260);  // five seconds after creation it leaves
        EXPECT_EQ(t->x, 0);
        frames(15);
        EXPECT_GT(t->x, 0);
        frames(40);
        EXPECT_FALSE(rt.instanceExists("obj_archivementToast"));
    }
    EXPECT_TRUE(saved());
}

TEST_F(BathUi, RatePromptOnlyWhenTheLevelThreeToastLeavesAtLevelThree) {
    gs().achievementLevel = 3;
    scr_createArchivementToast();
    frames(400);
    EXPECT_TRUE(rt.instanceExists(kRatePromptKind));
    // Closes the prompt, so the check at the end can see only one made by the second part.
    rt.post({InputType::Back});
    frames(1);
    ASSERT_FALSE(rt.instanceExists(kRatePromptKind));

    scr_createArchivementToast();
    frames(10);
    // The toast was made at level 3, but the level has risen by the time it leaves; the prompt
    // must look at the current level too.
    gs().achievementLevel = 4;
    scr_createArchivementToast();
    frames(400);
    EXPECT_FALSE(rt.instanceExists(kRatePromptKind));
}

TEST_F(BathUi, LevelsInARowShowTheirToastsInTurnEachWithItsLevelAndReward) {
    auto shown = [&](const std::string& t) {
        for (const DrawRecord& d : drawnTexts())
            if (d.name == t) return true;
        return false;
    };
    gs().money = 0;
    gs().achievementLevel = 4;
    Entity* first = scr_createArchivementToast();
    gs().achievementLevel = 5;  // the next level follows a frame later
    frames(1);
    Entity* second = scr_createArchivementToast();
    EXPECT_EQ(gs().money, 1200 + 1500);  // both paid at once
    frames(30);
    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(second->x, -600);  // waits off screen while the first stands
    EXPECT_TRUE(shown("LV.4 " + gs().achievements[3].name));
    EXPECT_TRUE(shown("1200"));
    EXPECT_FALSE(shown("1500"));
    frames(280);  // the first leaves, the second slides in behind it
    EXPECT_GT(first->x, 0);
    EXPECT_GT(second->x, -600);
    frames(40);
    // Compares addresses and does not read through first, whose entity should be gone by now.
    EXPECT_EQ(rt.instanceCount("obj_archivementToast", [&](Entity& e) { return &e == first; }), 0);
    EXPECT_EQ(second->x, 0);
    EXPECT_TRUE(shown("LV.5 " + gs().achievements[4].name));
    EXPECT_TRUE(shown("1500"));
    frames(400);
    EXPECT_FALSE(rt.instanceExists("obj_archivementToast"));
}

TEST_F(BathUi, ALevelThreeToastRemovedWithoutSlidingOutAsksNothing) {
    gs().achievementLevel = 3;
    scr_createArchivementToast();
    frames(40);
    rt.destroyAll("obj_archivementToast");  // as when the game closes
    frames(1);
    EXPECT_FALSE(rt.instanceExists(kRatePromptKind));
}

TEST_F(BathUi, ReputationIsRightAlignedAtItsPosition) {
    gui_main_batch();
    gs().reputation = 1234;
    const std::string want = langText(8) + " 1234";
    // The position checks run just for a matching text, so without this flag the test would pass
    // with nothing drawn.
    bool found = false;
    for (const DrawRecord& d : drawnTexts())
        if (d.name == want) {
            found = true;
            EXPECT_EQ(d.x, 570);
            EXPECT_EQ(d.y, 35);
        }
    EXPECT_TRUE(found);
}

TEST_F(BathUi, TopBarPlacesItsPartsAndTheHallKeepsOneTray) {
    gui_main_batch();
    rt.create("obj_itemController");  // as the hall's screen does
    struct Want {
        const char* kind;
        double x;
    } want[] = {{"obj_guiMenuBtn", 60},
                {"obj_guiMoney", 150},
                {"obj_guiGoldMoney", 320},
                {"obj_guiReputation", 570}};
    for (const auto& w : want) {
        Entity* e = rt.findFirst(w.kind);
        ASSERT_NE(e, nullptr) << w.kind;
        EXPECT_EQ(e->x, w.x);
        EXPECT_EQ(e->y, 35);
    }
    EXPECT_EQ(rt.instanceCount("obj_itemController"), 1);
    rt.create("obj_itemController");  // a second tray would double every block
    EXPECT_EQ(rt.instanceCount("obj_itemController"), 1);
    EXPECT_EQ(blocks().size(), 10u);
}

TEST_F(BathUi, ExitButtonReturnsToTheCurrentRoom) {
    rt.gotoScreen("rm_shop");
    frames(1);
    gs().currentRoom = "rm_bath00";
    gs().isMainMenu = 1;
    gui_shop_batch();
    EXPECT_FALSE(rt.instanceExists("obj_guiMenuBtn"));
    Entity* exit = rt.findFirst("obj_upgradeExit");
    ASSERT_NE(exit, nullptr);
    // A press needs an area to hit, so the button borrows the 100 by 100 box as its mask.
    exit->maskSprite = "spr_box";
    input(InputType::Press, 60, 35);
    input(InputType::Release, 60, 35);
    EXPECT_EQ(rt.currentScreen(), "rm_bath00");
    EXPECT_EQ(gs().isMainMenu, 0);
}

// The frame limit follows the distance: 200 units within 12 frames, 100 within 6, whether the item
// flies up or down. An item that starts on its goal must vanish after a single frame.
TEST_F(BathUi, HandOverItemFliesToTheAnimalAndVanishes) {
    struct Case {
        double fromY, toY;
        int maxFrames;
    } cases[] = {{700, 500, 12}, {400, 500, 6}, {500, 500, 1}};
    for (const auto& c : cases) {
        Entity* e = scr_itemAuto(300, c.fromY, 3, 300, c.toY);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->sprite, "spr_item03");
        int n = 0;
        while (rt.instanceExists("obj_itemAuto") && n < 100) {
            rt.step();
            ++n;
        }
        EXPECT_LE(n, c.maxFrames) << c.fromY;
    }
}

TEST(ItemSprite, RowsOutsideTheTableGiveRowNine) {
    Runtime rt;
    setCurrentRuntime(&rt);
    gs() = GameState{};
    buildCatalogues();
    registerUi(rt);
    registerBathUi(rt);
    EXPECT_EQ(scr_getItemSprite(0), "spr_item00");
    EXPECT_EQ(scr_getItemSprite(7), "spr_item07");
    // A negative, too large or fractional row must not index the table; each gives the sprite of
    // row 9, the last one.
    for (double bad : {-1.0, 10.0, 2.5, 1e9}) EXPECT_EQ(scr_getItemSprite(bad), "spr_item09");
    setCurrentRuntime(nullptr);
}

}  // namespace
}  // namespace purlo
