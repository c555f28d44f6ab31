// The sauna's names and layout: every kind the sauna registers, the places of
// its fixed entities on rm_sauna, the depths they draw at, and the small
// helpers its files share (real-time spans, the sauna's tables read safely).
#pragma once

#include <string>

#include "platform/util.h"
#include "state/catalogue.h"
#include "ui/screens.h"

namespace purlo {

// --- Screens ---------------------------------------------------------------------
constexpr const char* kSaunaScreen = kScreenSauna;
constexpr const char* kSaunaReadyScreen = kScreenSaunaReady;

// --- Kinds -------------------------------------------------------------------------
// The room.
constexpr const char* kSaunaRoomControllerKind = "obj_saunaRoomController";
constexpr const char* kSaunaRoomKind = "obj_saunaRoom";  // the room picture behind everything
constexpr const char* kSaunaDoorKind = "obj_saunaDoor";
constexpr const char* kSaunaFacilParentsKind = "obj_saunFacilParents";
constexpr const char* kSaunaHelpBtnKind = "obj_saunaHelpBtn";
constexpr const char* kSaunaItemHelpKind = "obj_saunaItemHelp";  // the picture it shows
// Visitors.
constexpr const char* kSaunaAnimalsControllerKind = "obj_saunaAnimalsController";
constexpr const char* kSaunaWalkParentsKind = "obj_saunaWalkAnimalsParents";
constexpr const char* kSaunaSeatParentsKind = "obj_saunaSeatAnimalsParents";
// The fire.
constexpr const char* kFireWorkKind = "obj_fireWork";
constexpr const char* kFireLevelKind = "obj_fireLevel";
constexpr const char* kSaunaTimerKind = "obj_saunaTimer";
constexpr const char* kSaunaBakedEffetKind = "obj_saunaBakedEffet";
constexpr const char* kStoveHintKind = "obj_stoveHint";
// The fire worker.
constexpr const char* kFireAlbaRestKind = "obj_saunaFireAlbaRest";
constexpr const char* kFireAlbaKind = "obj_saunaFireAlba";
constexpr const char* kFireAlbaTimerKind = "obj_saunaFireAlbaTimer";
constexpr const char* kFireAlbaPopupKind = "obj_saunaFireAlbaPopup";
constexpr const char* kFireAlbaPopupOKKind = "obj_saunaFireAlbaPopupOK";
constexpr const char* kFireAlbaPopupNoKind = "obj_saunaFireAlbaPopupNo";
constexpr const char* kFireAlbaWalkKind = "obj_saunaFireAlbaWalk";
constexpr const char* kFireAlbaWalk2Kind = "obj_saunaFireAlbaWalk2";
// Items and the tray.
constexpr const char* kSaunaItemControllerKind = "obj_saunaItemController";
constexpr const char* kSaunaItemBlockKind = "obj_saunaItemBlock";
constexpr const char* kSaunaItemArrowKind = "obj_saunaItemRightArrow";
constexpr const char* kSaunaItemParentsKind = "obj_saunaItemParents";
constexpr const char* kNormalSaunaItemKind = "obj_normalSaunaItem";
constexpr const char* kBakedSaunaItemKind = "obj_bakedSaunaItem";
constexpr const char* kSaunaBackItemParentsKind = "obj_saunaBackItemParents";
// Progression.
constexpr const char* kSaunaLevelUpPopupKind = "obj_saunalevelUpPopup";
constexpr const char* kSaunaLevelUpPopupBtnKind = "obj_saunalevelUpPopupBtn";
// The opening screen.
constexpr const char* kReadyStoveKind = "object328";
constexpr const char* kReadyGrillKind = "object329";
constexpr const char* kReadySteamKind = "object330";
constexpr const char* kReadyPanelKind = "object331";
constexpr const char* kReadyBuyBtnKind = "object332";
constexpr const char* kSaunaReadyRoomKind = "obj_saunaReadyRoom";

// --- Sounds ------------------------------------------------------------------------
constexpr const char* kFireSound = "snd_fireWood";
constexpr const char* kSizzleSound = "snd_sizzle";
constexpr const char* kAcornSound = "snd_getDotori";
constexpr const char* kItemSound = "snd_getItem";
constexpr const char* kItemMoveSound = "snd_moveItem";
constexpr const char* kFindSound = "snd_findAnimal";

// --- Texts (langData) ----------------------------------------------------------------
// How to light the fire (the stove's first hint and the help's lower band),
// and that it went out.
constexpr int kTextLightStove = 129, kTextFireWentOut = 130;

// --- Layout of rm_sauna --------------------------------------------------------------
constexpr double kSaunaDoorX = 0, kSaunaDoorY = 680;
// Where guests step out of the door (every route begins here).
constexpr double kDoorStepX = 58, kDoorStepY = 868;
// The stove's top-left corner; its flame and grill stand 90 right and 53 down.
constexpr double kStoveX = 186, kStoveY = 676;
constexpr double kFlameDX = 90, kFlameDY = 53;
constexpr double kHeatTimerX = 404, kHeatTimerY = 708;
constexpr double kFireWorkerX = 452, kFireWorkerY = 846;
// The duty countdown takes the heat timer's place, which stands idle and
// hidden while the worker keeps the fire, above the worker's head.
constexpr double kDutyTimerX = kHeatTimerX, kDutyTimerY = kHeatTimerY;
constexpr double kSaunaHelpBtnX = 40, kSaunaHelpBtnY = 128;
// The tray along the bottom stands where every tray does (ui/tray.h).

// --- Depths --------------------------------------------------------------------------
// Guests, the stove and the worker draw at -y of their feet (lower is in front).
constexpr double kRoomDepth = 100000;
constexpr double kWallDecorDepth = 9000;
constexpr double kDoorDepth = 8000;
constexpr double kSaunaHudDepth = -900;  // heat timer, duty countdown, help button
constexpr double kSaunaTrayDepth = -1000;
// A guest's sweat and wish stand in front of the go-to buttons and the tray.
constexpr double kGuestEffectDepth = -1150;
constexpr double kReturnEffectDepth = -1100;
// A dragged snack draws at kTrayItemDepth (ui/tray_item.h): in front of the
// above, behind the help picture, which is drawn over the whole screen and
// keeps the pointer from everything behind this depth.
constexpr double kSaunaHelpDepth = -4000;
constexpr double kSaunaPopupDepth = -10000;

// --- Shared helpers ------------------------------------------------------------------------
// Whole seconds between date-time `t` and now, whichever is later (never
// negative); a date-time that is no number counts as long ago.
double secondsSince(DateTime t);
// The height of a guest's picture above its feet (effects start from it).
double guestHeight(const std::string& sprite);

// The live entity `id` if it is of `kind` (or a child of it), else null.
class Entity;
Entity* entityOf(const char* kind, long long id);

// Rows of the sauna tables, or null for a value that names no row.
SaunaAnimalRow* saunaAnimal(double row);
ItemRow* saunaItem(double row);
const SaunaSeatRow* saunaSeat(double seat);

}  // namespace purlo
