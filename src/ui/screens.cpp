// The table of screens and the lookups over it.
#include "ui/screens.h"

#include <array>
#include <iostream>

#include "platform/runtime.h"
#include "save/save_screens.h"

namespace purlo {

namespace {

using R = ScreenRole;

// One row per screen. Only the bath hall keeps its entities while away.
const std::array<ScreenInfo, 25> kScreens = {{
    {kScreenStart, false, R::Start},
    // Shown by start-up instead of going on when a save file cannot be read.
    {kSaveProblemScreen, false, R::Menu, nullptr, nullptr, nullptr, -1, kSaveProblemBackground},
    {kScreenCaution, false, R::Menu, nullptr, nullptr, nullptr, -1, kCreamBackground},
    {kScreenTitle, false, R::Menu, nullptr, nullptr, nullptr, -1, kCreamBackground},
    {kScreenHelp, false, R::Menu, nullptr, nullptr, nullptr, -1, kCreamBackground, true},
    {kScreenBath, true, R::Play, kScreenRestUpgrade, kScreenShop, kScreenDogam, -1, kDarkBackground,
     true},
    {kScreenSauna, false, R::Play, kScreenSaunaUpgrade, kScreenSaunaShop, kScreenDogamSauna},
    {kScreenRestRoom, false, R::Play, kScreenRestUpgrade1, kScreenShop, kScreenDogam},
    {kScreenRestRoom2, false, R::Play, kScreenRestUpgrade2, kScreenShop, kScreenDogam},
    {kScreenRestRoom3, false, R::Play, kScreenRestUpgrade3, kScreenShop, kScreenDogam},
    {kScreenSaunaReady, false, R::Opening},
    {kScreenRestRoom2Ready, false, R::Opening},
    {kScreenRestRoom3Ready, false, R::Opening},
    {kScreenShop, false, R::Shop, nullptr, nullptr, nullptr, 0, kCreamBackground},
    {kScreenSaunaShop, false, R::Shop, nullptr, nullptr, nullptr, 1, kCreamBackground},
    {kScreenRestUpgrade, false, R::Upgrade, nullptr, nullptr, nullptr, 0},
    {kScreenSaunaUpgrade, false, R::Upgrade, nullptr, nullptr, nullptr, 1},
    {kScreenBgUpgrade, false, R::Upgrade, nullptr, nullptr, nullptr, 2},
    {kScreenClothUpgrade, false, R::Upgrade, nullptr, nullptr, nullptr, 3},
    {kScreenRestUpgrade1, false, R::Upgrade, nullptr, nullptr, nullptr, 4},
    {kScreenRestUpgrade2, false, R::Upgrade, nullptr, nullptr, nullptr, 5},
    {kScreenRestUpgrade2Ready, false, R::Upgrade, nullptr, nullptr, nullptr, 6},
    {kScreenRestUpgrade3, false, R::Upgrade, nullptr, nullptr, nullptr, 7},
    {kScreenDogam, false, R::Book, nullptr, nullptr, nullptr, 0, kCreamBackground},
    {kScreenDogamSauna, false, R::Book, nullptr, nullptr, nullptr, 1, kCreamBackground},
}};

// A name without a row has no role, so the answer is false for every role asked about.
bool hasRole(const std::string& name, ScreenRole role) {
    const ScreenInfo* s = screenInfo(name);
    return s && s->role == role;
}

}  // namespace

// Gives a view of the static array, not a copy, so it stays valid for the whole run.
std::span<const ScreenInfo> screenTable() {
    return kScreens;
}

// Compares by text, row by row, and the first match wins: a second row with the same name would
// never be found. The pointer leads into the constant table, so callers may keep it but must
// handle null.
const ScreenInfo* screenInfo(const std::string& name) {
    for (const ScreenInfo& s : kScreens)
        if (name == s.name) return &s;
    return nullptr;
}

// Asks the runtime, not the table: a row alone does not make a screen built.
bool screenBuilt(const Runtime& rt, const std::string& name) {
    return rt.screenDef(name) != nullptr;
}

bool screenBuilt(const std::string& name) {
    return screenBuilt(rt(), name);
}

bool isPlayScreen(const std::string& name) {
    return hasRole(name, ScreenRole::Play);
}

// False for the start, menu, play and opening screens, and for a name not in the table.
bool returnsToCurrentRoom(const std::string& name) {
    const ScreenInfo* s = screenInfo(name);
    return s && (s->role == ScreenRole::Shop || s->role == ScreenRole::Upgrade ||
                 s->role == ScreenRole::Book);
}

// Only play rows fill in `upgrade`. The sauna gives kScreenSaunaUpgrade, while a shop or an
// unknown name falls through to kScreenRestUpgrade.
std::string upgradeScreenFor(const std::string& room) {
    const ScreenInfo* s = screenInfo(room);
    return s && s->upgrade ? s->upgrade : kScreenRestUpgrade;
}

// Role Upgrade with location 3 gives kScreenClothUpgrade; with 9 or 1.5 no row matches and the
// location-0 screen kScreenRestUpgrade comes back. A role without a location-0 row, such as Play,
// gives an empty name for a value no row holds.
std::string screenAtLocation(ScreenRole role, double location) {
    const char* first = "";
    for (const ScreenInfo& s : kScreens) {
        if (s.role != role) continue;
        if (s.location == location) return s.name;
        // Only remembered, not returned: a later row may still match exactly.
        if (s.location == 0) first = s.name;
    }
    return first;
}

void addTableScreen(Runtime& rt, const char* name, std::function<void(Runtime&)> build) {
    ScreenDef def{name, false, std::move(build)};
    // The row overrides what `def` was built with. Without a row those first values stand, and the
    // screen is registered all the same.
    if (const ScreenInfo* s = screenInfo(name)) {
        def.persistent = s->persistent;
        def.background = s->background;
    } else {
        std::cerr << "purlo: screen '" << name << "' is missing from the table of screens\n";
    }
    // `def` is moved from here, so nothing may read it afterwards.
    rt.addScreen(std::move(def));
}

void addScreenFixture(Runtime& rt, const char* screen, const char* kind, double x, double y,
                      double depth) {
    // The lambda runs later, on each build of the screen, so it holds its own copy of the text.
    // Capturing the bare pointer would tie it to the lifetime of the caller's string.
    const std::string k = kind;
    rt.addScreenFixture(screen, [k, x, y, depth](Runtime& r) { r.create(k, x, y, depth); });
}

}  // namespace purlo
