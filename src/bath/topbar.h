// The top bar of the play and shop screens: the acorn counter, the gold-acorn
// counter, the reputation display, and at the left end the menu button (play
// screens) or the exit button (shops, upgrade screens, collection books).
#pragma once

namespace purlo {

class Runtime;

// Points the flying rewards head for.
constexpr double kAcornCounterX = 170, kGoldCounterX = 320, kHeartTargetX = 410,
                 kCounterTargetY = 40;

// The acorn and gold-acorn icons of the counters (also on the level toast).
constexpr const char* kAcornIcon = "spr_guiDotori";
constexpr const char* kGoldAcornIcon = "spr_guiGoldDotori";

// Creates the play-screen bar: obj_guiMenuBtn (60, 35), obj_guiMoney (150, 35),
// obj_guiGoldMoney (320, 35), obj_guiReputation (570, 35).
void gui_main_batch();
// The same bar with the exit button obj_upgradeExit at (60, 35) instead of the
// menu button.
void gui_shop_batch();

void registerTopBar(Runtime& rt);

}  // namespace purlo
