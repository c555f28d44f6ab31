// The ten bath items as tray entities: the dragged item (obj_itemParents and
// its kinds obj_item00 .. obj_item09, one per item row, differing only in
// their pictures) and the flying hand-over item obj_itemAuto.
#pragma once

#include <string>

#include "platform/entity.h"
#include "ui/tray_item.h"

namespace purlo {

class Runtime;

constexpr const char* kItemParentsKind = "obj_itemParents";
// Blocks and dragged items share this hit shape.
constexpr const char* kItemHitShape = "spr_item09";

// A bath item pulled out of its block (see ui/tray_item.h).
class ObjItemParents : public obj_trayItem {
  protected:
    double held() const override;
    const char* hitShape() const override { return kItemHitShape; }
};

// The picture of the kind of item row `item` (rows 0-9; any other value gives
// row 9's picture).
std::string scr_getItemSprite(double item);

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

void registerItems(Runtime& rt);

}  // namespace purlo
