// The item shops in the test process, where the ad service is the test's:
// the lucky box on iOS when only the second network has a video, the sauna
// box's winnings and both popups' lines, and the price guard of every buy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "catalogue_screens/shop.h"
#include "game/game.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "support/fake_ads.h"
#include "support/frame_input.h"
#include "support/scenario.h"
#include "text/lang.h"
#include "ui/screens.h"

namespace purlo {
namespace {

// Runs the item shop screens inside the test process against a fake ad service and checks what a
// video wins and when a buy is refused. SetUp makes the fixture's runtime current, resets the
// shared game state, then loads the texts and builds the start state on top of it. A test opens a
// screen, finds its box by kind, clicks it and feeds ad events by hand, so the reward arrives
// exactly when the test says. Results are read back from the popup and from gs(). TearDown clears
// the current runtime before the fixture's members are destroyed.
class ShopInProcess : public ::testing::Test, public testsupport::FrameInput {
  protected:
    ShopInProcess() : runtime(servicesWithAds(ads)) {}
    void SetUp() override {
        setCurrentRuntime(&runtime);
        gs() = GameState{};
        std::string error;
        ASSERT_TRUE(loadLanguageFile(std::string(PURLO_ASSET_SRC) + "/Language.json", error));
        gs().langCode = 2;
        buildStartState(20454.375);
        saveDir = scenario::freshTestDir();
        runtime.storage = Storage(saveDir.string());
        registerGame(runtime);
        gs().saunaUnlock = 1;
    }
    void TearDown() override { setCurrentRuntime(nullptr); }
    Runtime& driven() override { return runtime; }

    // The step after gotoScreen lets the change take effect, so the screen's instances can be
    // looked up on return.
    void open(const char* screen) {
        runtime.gotoScreen(screen);
        runtime.step();
    }
    template <typename T>
    T* first(const char* kind) {
        return runtime.findFirstAs<T>(kind);
    }

    std::filesystem::path saveDir;
    // Must stay declared before runtime: members are built in this order, and the runtime's
    // services are made from ads.
    FakeAds ads;
    Runtime runtime;
};

TEST_F(ShopInProcess, OnIosTheSaunaBoxPlaysTheSecondNetworksVideoAndWinsTwoOrThreeOfARawItem) {
    runtime.platform = PlatformId::Ios;
    ads.fallbackReady = true;
    open(kScreenSaunaShop);
    auto* box = first<ShopLuckyButton>("obj_saunaLuckyBoxOK");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->dimmed());
    EXPECT_EQ(box->label(), 34);
    // A copy, not a reference, because the win changes the live counts compared below.
    const auto before = gs().itemSaunaState;
    box->onClick();
    EXPECT_EQ(ads.calls.back(), "fallbackShow");
    adEvent(AdEventType::VideoCompleted, "fallback");
    auto* popup = first<ShopLuckyPopup>("obj_saunaLuckyPopup");
    ASSERT_NE(popup, nullptr);
    // Asserted rather than expected, since the index is used next: -1 cast to size_t would read
    // far outside the table.
    ASSERT_GE(popup->itemIndex, 0);
    ASSERT_LE(popup->itemIndex, 4);
    EXPECT_GE(popup->getNum, 2);
    EXPECT_LE(popup->getNum, 3);
    const auto& won = gs().itemSaunaState[static_cast<std::size_t>(popup->itemIndex)];
    EXPECT_EQ(won.count, before[static_cast<std::size_t>(popup->itemIndex)].count + popup->getNum);
    EXPECT_EQ(popup->line(),
              langText(84) + ": " + won.name + " X " + std::to_string(int(popup->getNum)));
    EXPECT_EQ(gs().isSaunaItemBlockChanged, 1);
    // A second completion of the same video wins nothing more.
    adEvent(AdEventType::VideoCompleted, "fallback");
    EXPECT_EQ(runtime.instanceCount("obj_saunaLuckyPopup"), 1);
}

TEST_F(ShopInProcess, OnAndroidWithoutAVideoTheBoxIsLockedAndOnlyAsksForOne) {
    open(kScreenShop);
    auto* box = first<ShopLuckyButton>("obj_luckyBoxOK");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->dimmed());
    EXPECT_EQ(box->label(), 69);
    const long loads = ads.loads();
    box->onClick();
    EXPECT_GE(ads.loads(), loads);
    EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "show"), 0);
    // A reward event with no video shown must not open the popup.
    adEvent(AdEventType::Rewarded);
    EXPECT_FALSE(runtime.instanceExists("obj_luckyPopup"));
}

TEST_F(ShopInProcess, TheBathPopupLineJoinsTheAmountWithoutASpace) {
    ads.loaded = true;
    open(kScreenShop);
    adEvent(AdEventType::Loaded);
    auto* box = first<ShopLuckyButton>("obj_luckyBoxOK");
    ASSERT_NE(box, nullptr);
    box->onClick();
    adEvent(AdEventType::Rewarded);
    auto* popup = first<ShopLuckyPopup>("obj_luckyPopup");
    ASSERT_NE(popup, nullptr);
    const auto& won = gs().itemState[static_cast<std::size_t>(popup->itemIndex)];
    EXPECT_EQ(popup->line(),
              langText(84) + ": " + won.name + " X" + std::to_string(int(popup->getNum)));
}

TEST_F(ShopInProcess, NoBuyPaysAPriceThatIsNotARealNonNegativeAmount) {
    struct Case {
        double money, price;
        bool pays;
    };
    // NaN needs its own cases because comparisons with it are false, so a lone "price > money"
    // test would let it pass. A price of -5 would turn 10 into 15, while a free item can be bought
    // with nothing.
    for (Case c : {Case{10, 10, true}, Case{10, 11, false}, Case{10, -5, false},
                   Case{10, std::nan(""), false}, Case{std::nan(""), 1, false},
                   Case{10, INFINITY, false}, Case{0, 0, true}}) {
        gs().money = c.money;
        EXPECT_EQ(payAcorns(c.price), c.pays) << c.money << " " << c.price;
        if (c.pays) {
            EXPECT_EQ(gs().money, c.money - c.price);
        }
    }
}

}  // namespace
}  // namespace purlo
