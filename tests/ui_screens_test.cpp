// The table of screens: its rows agree with each other and with the screens
// the game registers, and entities placed on another folder's screen come
// with every build of that screen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/game.h"
#include "platform/runtime.h"
#include "ui/register_ui.h"
#include "ui/screens.h"
#include "ui/super_btn.h"

namespace purlo {
namespace {

TEST(ScreenTable, RowsAreUniqueAndPointAtRowsOfTheRightRole) {
    std::set<std::string> names;
    std::map<ScreenRole, std::set<int>> locations;
    for (const ScreenInfo& s : screenTable()) {
        EXPECT_TRUE(names.insert(s.name).second) << "twice: " << s.name;
        EXPECT_EQ(std::string(s.name).rfind("rm_", 0), 0u) << s.name;
        EXPECT_EQ(screenInfo(s.name), &s);
        if (s.location >= 0) {
            EXPECT_TRUE(locations[s.role].insert(s.location).second)
                << s.name << " repeats location " << s.location;
        }
        const bool play = s.role == ScreenRole::Play;
        for (auto [link, role] :
             {std::pair{s.upgrade, ScreenRole::Upgrade}, std::pair{s.shop, ScreenRole::Shop},
              std::pair{s.book, ScreenRole::Book}}) {
            EXPECT_EQ(link != nullptr, play) << s.name;
            if (!link) continue;
            const ScreenInfo* target = screenInfo(link);
            ASSERT_NE(target, nullptr) << s.name << " -> " << link;
            EXPECT_EQ(target->role, role) << s.name << " -> " << link;
        }
    }
    // Each list role numbers its screens 0, 1, 2, ... with no gap.
    for (const auto& [role, used] : locations)
        EXPECT_EQ(*used.rbegin(), static_cast<int>(used.size()) - 1);
    EXPECT_EQ(screenInfo("rm_nowhere"), nullptr);
}

TEST(ScreenTable, LookupsFollowTheTable) {
    EXPECT_TRUE(isPlayScreen(kScreenBath));
    EXPECT_TRUE(isPlayScreen(kScreenRestRoom3));
    EXPECT_FALSE(isPlayScreen(kScreenSaunaReady));
    EXPECT_FALSE(isPlayScreen("rm_nowhere"));
    EXPECT_TRUE(returnsToCurrentRoom(kScreenShop));
    EXPECT_TRUE(returnsToCurrentRoom(kScreenRestUpgrade2Ready));
    EXPECT_TRUE(returnsToCurrentRoom(kScreenDogamSauna));
    EXPECT_FALSE(returnsToCurrentRoom(kScreenBath));
    EXPECT_EQ(screenAtLocation(ScreenRole::Shop, 1), kScreenSaunaShop);
    EXPECT_EQ(screenAtLocation(ScreenRole::Upgrade, 7), kScreenRestUpgrade3);
    EXPECT_EQ(screenAtLocation(ScreenRole::Book, 9), kScreenDogam);
}

// Every screen the game registers has its row, and was registered as the
// row says; a row not registered is a screen not built yet.
TEST(ScreenTable, RegisteredScreensMatchTheirRows) {
    Runtime runtime;
    setCurrentRuntime(&runtime);
    registerGame(runtime);
    for (const std::string& name : runtime.screenNames()) {
        const ScreenInfo* row = screenInfo(name);
        ASSERT_NE(row, nullptr) << name << " is registered but missing from the table";
        const ScreenDef* def = runtime.screenDef(name);
        EXPECT_EQ(def->persistent, row->persistent) << name;
        EXPECT_EQ(def->background, row->background) << name;
        EXPECT_TRUE(screenBuilt(name));
    }
    for (const ScreenInfo& s : screenTable())
        EXPECT_EQ(screenBuilt(s.name), runtime.screenDef(s.name) != nullptr) << s.name;
    setCurrentRuntime(nullptr);
}

// A menu button whose screen is a row not built yet is dimmed and ignores
// taps; once the screen's owner registers it, the same button works.
TEST(ScreenTable, ButtonsToScreensNotBuiltAreDimmedUntilTheScreenIsRegistered) {
    Runtime runtime;
    setCurrentRuntime(&runtime);
    registerUi(runtime);
    runtime.assets.addSprite({"spr_box", "", 2, 100, 100, 50, 50, {0, 0, 100, 100}});
    addTableScreen(runtime, kScreenBath, nullptr);
    runtime.gotoScreen(kScreenBath);
    auto* button = runtime.createAs<ojb_superMenuBtn>(kSuperMenuBtnKind, 200, 200);
    ASSERT_NE(button, nullptr);
    button->maskSprite = "spr_box";
    button->toRoom = kScreenSaunaShop;
    auto tap = [&] {
        runtime.post({InputType::Press, 200, 200});
        runtime.post({InputType::Release, 200, 200});
        runtime.step();
    };
    EXPECT_FALSE(screenBuilt(kScreenSaunaShop));
    EXPECT_FALSE(button->available());
    nlohmann::json fields;
    button->dumpFields(fields);
    EXPECT_EQ(fields["dimmed"], 1);
    tap();
    EXPECT_EQ(runtime.currentScreen(), kScreenBath);
    addTableScreen(runtime, kScreenSaunaShop, nullptr);
    EXPECT_TRUE(button->available());
    tap();
    EXPECT_EQ(runtime.currentScreen(), kScreenSaunaShop);
    setCurrentRuntime(nullptr);
}

struct Marker : Entity {};

TEST(ScreenFixtures, ComeWithEveryBuildAfterTheScreensOwnEntities) {
    Runtime runtime;
    setCurrentRuntime(&runtime);
    runtime.registry.add<Marker>("obj_ownMarker");
    runtime.registry.add<Marker>("obj_guestMarker");
    // The guest is added before the screens exist, as an area registered
    // earlier than the screen's owner would.
    addScreenFixture(runtime, kScreenShop, "obj_guestMarker", 40, 50, -7);
    addScreenFixture(runtime, kScreenBath, "obj_guestMarker");
    addTableScreen(runtime, kScreenShop, [](Runtime& r) { r.create("obj_ownMarker"); });
    addTableScreen(runtime, kScreenBath, nullptr);
    for (int visit = 0; visit < 2; ++visit) {
        runtime.gotoScreen(kScreenShop);
        ASSERT_EQ(runtime.instanceCount("obj_guestMarker"), 1);
        Entity* guest = runtime.findFirst("obj_guestMarker");
        EXPECT_GT(guest->id, runtime.findFirst("obj_ownMarker")->id);
        EXPECT_EQ(guest->x, 40);
        EXPECT_EQ(guest->y, 50);
        EXPECT_EQ(guest->depth, -7);
        runtime.gotoScreen(kScreenBath);
        EXPECT_EQ(runtime.instanceCount("obj_guestMarker"), 1) << "the kept hall builds once";
    }
    setCurrentRuntime(nullptr);
}

}  // namespace
}  // namespace purlo
