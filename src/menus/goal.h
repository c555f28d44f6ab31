// The goal panel obj_goalDesc, opened from the main menu's goal button: its
// title and, by achievementLevel, the two lines of what the next level needs
// (bath animals for levels 1 to 19, sauna animals for 21 to 39), the sauna's
// opening at level 20 and the last words at level 40. Its OK button
// obj_goalDescOK puts the main-menu buttons back and closes the panel.
#pragma once

#include "platform/entity.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

constexpr const char* kGoalPanelKind = "obj_goalDesc";
constexpr const char* kGoalOkKind = "obj_goalDescOK";

// The two goal lines of a bath level at (x, y), the panel's position: the
// discovered animals still needed on the first line, the regulars still
// needed 80 units lower (or the texts saying each is done).
void scr_drawGoal(double u, double r);
// The same for a sauna level, with the sauna's texts and colours.
void scr_drawSaunaGoal(double u, double r);

class ObjGoalDesc : public Entity {
  public:
    void onDraw() override;
};

class ObjGoalDescOK : public obj_superBtn {
  public:
    void onClick() override;
};

// Opens the panel at (x, y) with its OK button 70 units below.
Entity* openGoalPanel(double x, double y);

void registerGoal(Runtime& rt);

}  // namespace purlo
