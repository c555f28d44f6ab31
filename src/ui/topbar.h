// The top bar of the play and shop screens: the acorn counter, the gold-acorn
// counter, the reputation display, and at the left end the menu button (play
// screens) or the exit button (shops, upgrade screens, collection books);
// and the main menu's toggle, which that menu button and the play screens'
// back key share.
#pragma once

#include "ui/shared_kinds.h"

namespace purlo {

class Runtime;

// Points the flying rewards head for.
constexpr double kAcornCounterX = 170, kGoldCounterX = 320, kHeartTargetX = 410,
                 kCounterTargetY = 40;

// The acorn and gold-acorn icons of the counters (also on the level toast).
constexpr const char* kAcornIcon = "spr_guiDotori";
constexpr const char* kGoldAcornIcon = "spr_guiGoldDotori";

// The top bar's kinds.
constexpr const char* kGuiMenuBtnKind = "obj_guiMenuBtn";
constexpr const char* kUpgradeExitKind = "obj_upgradeExit";
constexpr const char* kGuiMoneyKind = "obj_guiMoney";
constexpr const char* kGuiGoldMoneyKind = "obj_guiGoldMoney";
constexpr const char* kGuiReputationKind = "obj_guiReputation";

// The main menu (kMainMenuKind) opens with its panel's top-left corner at
// (kMenuX, kMenuY), at depth kMenuDepth. The
// menu stands in front of the level-up popup (-10000, its button one layer
// up) and of the particles (-10000), so an opened menu covers them whole.
constexpr double kMenuX = 10, kMenuY = 172;
constexpr double kMenuDepth = -10010;

// Opens the main menu on the current screen when none is there (isMainMenu =
// 1), otherwise asks the open one to close (isMainMenu = 0). Used by the top
// bar's menu button and the play screens' back key.
void toggleMainMenu();
// True while a main menu entity stands on the current screen.
bool mainMenuOpen();

// Back to the play screen the player came from (`currentRoom`; the bath hall
// when that screen is not built), closing the main-menu flag: the exit button,
// and the back key and close buttons of the shops, upgrade screens and books.
void leaveToCurrentRoom();

// Creates the play-screen bar: obj_guiMenuBtn (60, 35), obj_guiMoney (150, 35),
// obj_guiGoldMoney (320, 35), obj_guiReputation (570, 35).
void gui_main_batch();
// The same bar with the exit button obj_upgradeExit at (60, 35) instead of the
// menu button.
void gui_shop_batch();

void registerTopBar(Runtime& rt);

}  // namespace purlo
