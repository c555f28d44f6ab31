// Achievement levels 1 to 40: the routines that raise the level (each raise
// creates the level toast, which pays the reward, and saves), the level
// watcher obj_archivementController, and the level-up popup obj_levelUpPopup
// that every tenth visit of an animal opens, with the queue that keeps such
// popups waiting while another popup is open. What each level needs is in
// ui/progress.h.
#pragma once

#include "platform/entity.h"
#include "ui/progress.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

constexpr const char* kArchivementControllerKind = "obj_archivementController";
constexpr const char* kLevelUpPopupKind = "obj_levelUpPopup";
constexpr const char* kLevelUpPopupBtnKind = "obj_levelUpPopupBtn";

// Raises achievementLevel to `level` unless it is there already: creates the
// level toast and saves.
void scr_archivementReward(double level);
// The sauna levels' twin (identical).
void scr_archivementSaunaReward(double level);

// The level watcher's check, run every frame: when the current level's
// condition holds, raise the level by exactly one. Returns true when it rose.
bool checkAchievementLevel();

// The watcher: no fields; checks every frame while its screen is shown, and
// opens the next VIP-step popup waiting for this screen once no popup is open.
class ObjArchivementController : public Entity {
  public:
    void onStep() override;
};

// The popup of an animal's new VIP step.
class ObjLevelUpPopup : public obj_superPopup {
  public:
    double resultAnimalID = 0;
    double resultReputation = 0;
    double vipStep = 0;        // the step reached, as it was when it fell due
    long long okButtonID = 0;  // its OK button; 0 once gone

    void onCreate() override;
    void onDestroy() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

// What the VIP-step popups of the bath and the sauna draw on their panel
// (spr_levelUpPopup, top-left at popupY): the animal's portrait, fitted into
// the room between the ribbon and the band, and the two lines on the band,
// "VIP UP! (LV n)" and the reputation gained.
void drawVipPortrait(const std::string& picture, double cx, double popupY);
void drawVipLines(double cx, double popupY, double step, double reputation);

// Opens the level-up popup at (0, 290) for an animal row, the reputation
// just gained and the VIP step reached.
ObjLevelUpPopup* createLevelUpPopup(double animal, double reputation, double step);

// A popup stands alone: announces a new VIP step with `open` at once when no
// popup or menu is open and none waits on this screen, else queues it for
// this screen, to open in turn (each with its own OK) once the way is clear.
void announceVipStep(void (*open)(double animal, double reputation, double step), double animal,
                     double reputation, double step);
// Opens the first announcement waiting for the current screen when no popup
// or menu is open. Returns true when it opened one.
bool openWaitingVipStep();

// Registers the watcher, the popup and its OK button.
void registerLevels(Runtime& rt);

}  // namespace purlo
