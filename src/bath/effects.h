// Flying rewards and small effects, used by every area.
//
// An amount earned anywhere is carried by a flying effect from where it was
// earned to its counter in the top bar; it is added to `money`, `goldMoney` or
// `reputation` only when the effect arrives (its y is 40 or less), and the game
// is saved at once. A rising "+" text beside it shows the amount.
//
// Every creator below makes the entity on the current screen, sets its amount
// and returns it (null only when the kind is not registered).
#pragma once

#include <string>

namespace purlo {

class Entity;
class Runtime;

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
// Animated pictures whose owner sets `sprite` (animation speed 0.05):
// obj_steamEffect (the bubble over a bath animal), obj_saunaItemEffect and
// obj_sweatEffect (drawn with its `rot` facing, 1 at creation, and a tilt).
Entity* scr_steamEffect(double x, double y);
Entity* scr_saunaItemEffect(double x, double y);
Entity* scr_sweatEffect(double x, double y);
// obj_itemAuto: the picture of item row `item` flying at 20 units a frame to
// (destX, destY); only a picture (the count was already taken).
Entity* scr_itemAuto(double x, double y, int item, double destX, double destY);

// --- Tray items dropped on an animal ------------------------------------------------
// A dragged tray item is an entity of kind obj_itemParents or a child with the
// fields `index` (item row) and `isCancel`. On the pointer's release every
// animal looks for one over it:
//   Entity* item = scr_itemOver(animal);       // null: nothing dropped here
//   if (wanted(itemIndex(*item))) { count -= 1; ...; scr_itemTaken(*item); }
//   else scr_itemCancel(*item);                // it flies back to its block
// A taken item is gone at once, so a second animal under the same drop finds
// nothing.
// The first live tray item whose hit box overlaps the animal's box, or null.
Entity* scr_itemOver(const Entity& animal);
// The item row of a tray item; -1 for an entity that is no tray item.
int itemIndex(const Entity& item);
// The item was handed over: it disappears (its count is the taker's business).
void scr_itemTaken(Entity& item);
// The item is not wanted here: it flies back to its block (isCancel = true).
void scr_itemCancel(Entity& item);

// Registers every effect kind above.
void registerEffects(Runtime& rt);

}  // namespace purlo
