// The one table of the game's screens: every screen by name, whether it keeps
// its entities while another screen is shown, its role, the upgrade screen of
// each play screen, the value a list screen leaves in its location field, and
// its background. Areas name screens only through the constants of
// state/screen_names.h, which this header brings.
//
// A screen is built once its owner has registered it with the runtime
// (addTableScreen); until then its row stands in the table and every button
// leading there stays dimmed (screenBuilt is false).
//
// Entities of one area that stand on another area's screen are added with
// addScreenFixture, so the screen's owner never names them.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/services.h"
#include "state/screen_names.h"

namespace purlo {

class Runtime;

enum class ScreenRole {
    Start,    // the start-up screen
    Menu,     // caution, title and help, before or beside play
    Play,     // the bath hall, the sauna, the rest rooms: stored in currentRoom
    Opening,  // an area's opening screen, shown until the area is bought
    Shop,     // item shops (shopRoomLocation)
    Upgrade,  // facility, background and outfit screens (facilRoomLocation)
    Book,     // collection books (dogamRoomLocation)
};

// Clear colours behind the screens.
constexpr Color kCreamBackground{252, 244, 230};
constexpr Color kDarkBackground{40, 30, 30};

struct ScreenInfo {
    const char* name;
    bool persistent;  // keeps its entities while other screens are shown
    ScreenRole role;
    // Play screens: the upgrade screen the main menu's upgrade button opens
    // there; the shop and the collection book of the area.
    const char* upgrade = nullptr;
    const char* shop = nullptr;
    const char* book = nullptr;
    // Shops, upgrade screens and books: the value written to their location
    // field (shopRoomLocation, facilRoomLocation, dogamRoomLocation).
    int location = -1;
    Color background = kDarkBackground;  // cleared to before drawing
    bool chosenBackground = false;       // shows the picture chosen in selectedBgRoom
};

// Every screen of the game, in no particular order.
std::span<const ScreenInfo> screenTable();
// The row of a screen; null for a name not in the table.
const ScreenInfo* screenInfo(const std::string& name);

// True once the screen's owner registered it with the runtime.
bool screenBuilt(const std::string& name);
bool screenBuilt(const Runtime& rt, const std::string& name);

// Play screens: the bath hall, the sauna and the three rest rooms.
bool isPlayScreen(const std::string& name);
// Shops, upgrade screens and books: they return to currentRoom.
bool returnsToCurrentRoom(const std::string& name);

// The upgrade screen of a play screen (the bath hall's for any other screen).
std::string upgradeScreenFor(const std::string& room);
// The screen of a role whose location value is `location`; the role's
// location-0 screen for any other value.
std::string screenAtLocation(ScreenRole role, double location);

// Registers screen `name` with the runtime, taking whether it persists and its
// background from the table; `build` creates its fixed entities. The name must
// be in the table (a missing row is reported and the screen still added).
void addTableScreen(Runtime& rt, const char* name, std::function<void(Runtime&)> build);

// Creates an entity of `kind` on `screen` each time that screen is built,
// after the screen's own entities. Registered by the kind's owner.
void addScreenFixture(Runtime& rt, const char* screen, const char* kind, double x = 0, double y = 0,
                      double depth = 0);

}  // namespace purlo
