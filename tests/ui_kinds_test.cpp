// Kinds after the game's registration: every kind one folder names for
// another resolves and is of the behaviour it is asked for, and every kind's
// registered parent is a class its entities really derive from.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "game/game.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "ui/background.h"
#include "ui/effects.h"
#include "ui/levels.h"
#include "ui/rewarded_video.h"
#include "ui/shared_kinds.h"
#include "ui/super_btn.h"
#include "ui/toast.h"
#include "ui/topbar.h"

namespace purlo {
namespace {

// Each instantiation of this template has the plain signature bool(const Entity&), so a class can
// be stored in a table row as a function pointer. The pointer form of dynamic_cast gives null on a
// mismatch instead of throwing, and it accepts derived classes: is<obj_superBtn> also holds for an
// entity of a subclass.
template <typename T>
bool is(const Entity& e) {
    // For Entity itself the answer is true without a cast, so a row using is<Entity> checks only
    // that the kind is registered and, if it has a maker, that the maker runs.
    if constexpr (std::is_same_v<T, Entity>)
        return true;
    else
        return dynamic_cast<const T*>(&e) != nullptr;
}

// GoogleTest builds a new fixture for each test, so each starts with its own Runtime and a fresh
// registration.
class GameKinds : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before registerGame, so this runtime is already the current one during registration
        // and when the tests make entities.
        setCurrentRuntime(&runtime);
        registerGame(runtime);
    }
    // Runs while the runtime member still exists, so the global pointer never outlives what it
    // points to.
    void TearDown() override { setCurrentRuntime(nullptr); }
    Runtime runtime;
};

// The names below are written in one folder and used by others.
TEST_F(GameKinds, NamesUsedAcrossFoldersResolveToTheirBehaviour) {
    struct Row {
        const char* name;
        bool (*behaves)(const Entity&);
    } rows[] = {
        {kSuperBtnKind, is<obj_superBtn>},
        {kSuperMenuBtnKind, is<ojb_superMenuBtn>},
        {kSuperPopupKind, is<obj_superPopup>},
        {kMainMenuKind, is<obj_mainMenu>},
        {kHelpBathMenuKind, is<obj_helpBathMenu>},
        {kAlbaCatKind, is<ItemGiver>},
        {kBgChangerKind, is<obj_bgChanger>},
        {kArchivementToastKind, is<Entity>},
        {kArchivementControllerKind, is<ObjArchivementController>},
        {kLevelUpPopupKind, is<ObjLevelUpPopup>},
        {kLevelUpPopupBtnKind, is<obj_superBtn>},
        {kVideoOfferPopupKind, is<obj_videoOfferPopup>},
        {kVideoOfferOKKind, is<obj_videoOfferOKBtn>},
        {kGuiMenuBtnKind, is<obj_superBtn>},
        {kUpgradeExitKind, is<obj_superBtn>},
        {kGuiMoneyKind, is<Entity>},
        {kGuiGoldMoneyKind, is<Entity>},
        {kGuiReputationKind, is<Entity>},
        {kDotoriEffectKind, is<Entity>},
        {kDotoriFastEffectKind, is<Entity>},
        {kGoldEffectKind, is<Entity>},
        {kHeartMovingEffectKind, is<Entity>},
        {kPlusTextEffectKind, is<Entity>},
        {kPlusTextGoldEffectKind, is<Entity>},
        {kPlusTimeEffectKind, is<Entity>},
        {kRepuTextEffectKind, is<Entity>},
        {kHeartEffectKind, is<Entity>},
        {kParticleClickKind, is<Entity>},
        {kSteamEffectKind, is<Entity>},
        {kSaunaItemEffectKind, is<Entity>},
        {kSweatEffectKind, is<Entity>},
        {kWhiteBlankEffectKind, is<Entity>},
    };
    for (const Row& row : rows) {
        const Kind* k = runtime.registry.find(row.name);
        // The pointer is dereferenced next, so a missing name has to end the test here.
        ASSERT_NE(k, nullptr) << row.name << " is not registered";
        if (!k->make) {
            // An abstract parent: its class is what its children are checked against.
            EXPECT_TRUE(k->holds) << row.name;
            continue;
        }
        auto e = k->make();
        EXPECT_TRUE(row.behaves(*e)) << row.name << " is registered with another behaviour";
    }
}

// Only the direct link is tested: in a chain A, B, C, an entity of C is tried against B's class,
// not A's.
TEST_F(GameKinds, EveryParentIsAClassItsChildrenDeriveFrom) {
    for (const auto& kind : runtime.registry.all()) {
        if (!kind->parent) continue;
        // Comes before the maker check, so even a kind that cannot be made needs a parent with a
        // class test.
        ASSERT_TRUE(kind->parent->holds)
            << kind->parent->name << " is a parent but was registered without its class";
        if (!kind->make) continue;
        auto e = kind->make();
        EXPECT_TRUE(kind->parent->holds(*e))
            << kind->name << " names the parent " << kind->parent->name
            << " but its behaviour does not derive from the parent's";
        // A kind's own class test is optional, but when present it must accept what the kind's
        // maker builds.
        if (kind->holds) {
            EXPECT_TRUE(kind->holds(*e)) << kind->name;
        }
    }
}

}  // namespace
}  // namespace purlo
