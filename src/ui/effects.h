// Flying rewards and small effects, used by every area.
//
// An amount earned anywhere is carried by a flying effect from where it was
// earned to its counter in the top bar; it is added to `money`, `goldMoney` or
// `reputation` when the effect arrives (its y is 40 or less), and the game is
// saved at once. An effect removed before it arrives (its screen left and
// rebuilt, the game closing) credits its amount and saves as it goes, so no
// earning is ever lost. A rising "+" text beside it shows the amount.
//
// Every creator below makes the entity on the current screen, sets its amount
// and returns it (null only when the kind is not registered).
#pragma once

#include <string>

namespace purlo {

class Entity;
class Runtime;

// The effect kinds.
constexpr const char* kDotoriEffectKind = "obj_dotoriEffect";
constexpr const char* kDotoriFastEffectKind = "obj_dotoriFastEffect";
constexpr const char* kGoldEffectKind = "obj_goldEffect";
constexpr const char* kHeartMovingEffectKind = "obj_heartMovingEffect";
constexpr const char* kPlusTextEffectKind = "obj_plusTextEffect";
constexpr const char* kPlusTextGoldEffectKind = "obj_plusTextGoldEffect";
constexpr const char* kPlusTimeEffectKind = "obj_plusTimeEffect";
constexpr const char* kRepuTextEffectKind = "obj_repuTextEffect";
constexpr const char* kHeartEffectKind = "obj_heartEffect";
constexpr const char* kParticleClickKind = "obj_particleClick";
constexpr const char* kSteamEffectKind = "obj_steamEffect";
constexpr const char* kSaunaItemEffectKind = "obj_saunaItemEffect";
constexpr const char* kSweatEffectKind = "obj_sweatEffect";
constexpr const char* kWhiteBlankEffectKind = "obj_whiteBlankEffect";
constexpr const char* kSpendTextEffectKind = "obj_spendTextEffect";
constexpr const char* kPurchaseSound = "snd_purchase";

// --- Flying rewards (credit on arrival, then scr_gameSave) ------------------------
// obj_dotoriEffect: acorns to the acorn counter (170, 40) at 13 units a frame.
Entity* scr_flyAcorn(double x, double y, double amount);
// obj_dotoriFastEffect: the same at 26 units a frame.
Entity* scr_flyAcornFast(double x, double y, double amount);
// obj_goldEffect: gold acorns to the gold-acorn counter (320, 40) at 13.
Entity* scr_flyGold(double x, double y, double amount);
// obj_heartMovingEffect: reputation to (410, 40) at 13.
Entity* scr_flyHeart(double x, double y, double reputation);

// --- Rising texts: "+value", rising 0.5 a frame, gone after 1 second -----------
// obj_plusTextEffect: acorns, green.
Entity* scr_plusText(double x, double y, double amount);
// obj_plusTextGoldEffect: gold acorns, yellow.
Entity* scr_plusGoldText(double x, double y, double amount);
// obj_plusTimeEffect: seconds of sauna fire, red (field `time`).
Entity* scr_plusTimeText(double x, double y, double seconds);
// obj_repuTextEffect: reputation, cyan, drawn 15 units above its position.
Entity* scr_repuText(double x, double y, double amount);

// --- Other effects ----------------------------------------------------------------
// obj_heartEffect: an animated heart burst, gone after 2 seconds.
Entity* scr_heartBurst(double x, double y);
// obj_particleClick: a short burst of yellow-orange sparks.
Entity* scr_clickBurst(double x, double y);
// obj_whiteBlankEffect: a white flash over the whole screen, fading out.
Entity* scr_whiteFlash();
// A purchase's flourish where it was bought: a burst of sparks and a clink.
void scr_purchaseFlourish(double x, double y);
// obj_spendTextEffect: "-amount" sinking from under a counter and fading in
// 0.8 seconds, as a balance is spent.
Entity* scr_spendText(double x, double y, double amount);
// Animated pictures whose owner sets `sprite` (animation speed 0.05):
// obj_steamEffect (the bubble over a bath animal), obj_saunaItemEffect and
// obj_sweatEffect (drawn with its `rot` facing, 1 at creation, and a tilt).
Entity* scr_steamEffect(double x, double y);
Entity* scr_saunaItemEffect(double x, double y);
Entity* scr_sweatEffect(double x, double y);
// Turns a sweat effect to face `rot` (1 right, -1 left); nothing for another kind.
void setSweatFacing(Entity& sweat, double rot);

// Registers every effect kind above.
void registerEffects(Runtime& rt);

}  // namespace purlo
