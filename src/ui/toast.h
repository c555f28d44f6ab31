// The level toast obj_archivementToast: it slides in along the top of the
// screen when the achievement level has risen, pays the level's reward on
// creation (acorns up to level 20, gold acorns above), saves, stands for 5
// seconds and slides out. The toast of level 3 asks the player to rate the game
// as it leaves.
#pragma once

namespace purlo {

class Entity;
class Runtime;

constexpr const char* kArchivementToastKind = "obj_archivementToast";
// The toast draws in front of the play screens' pictures and the top bar.
constexpr double kToastDepth = -1500;

// Creates the toast for the current achievementLevel (raise the level first).
Entity* scr_createArchivementToast();
// The reward of reaching a level: 300 x level acorns up to level 20, else
// level - 20 gold acorns.
double archivementToastReward(double level);

void registerToast(Runtime& rt);

}  // namespace purlo
