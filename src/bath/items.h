// The ten bath items as tray entities: the dragged item (obj_itemParents and
// its kinds obj_item00 .. obj_item09, one per item row, differing only in
// their pictures) and the flying hand-over item obj_itemAuto.
#pragma once

#include <string>

#include "platform/entity.h"

namespace purlo {

class Runtime;

constexpr const char* kItemParentsKind = "obj_itemParents";
// Blocks and dragged items share this hit shape.
constexpr const char* kItemHitShape = "spr_item09";
// Dragged items fly back at this speed and are home once below this line.
constexpr double kItemReturnSpeed = 30;
constexpr double kItemHomeY = 930;

// A bath item pulled out of its block. It follows the pointer while `isDrag`;
// once `isCancel` is set it flies back to its block and vanishes there.
class ObjItemParents : public Entity {
  public:
    double index = 0;                   // item row
    long long parentItemBlockInst = 0;  // id of the block it came from
    double isDrag = 0;
    double isCancel = 0;

    // Where the block stood when last seen, so an item whose block was
    // rebuilt away still flies home.
    double homeX = 0, homeY = 960;
    // The frame in which isCancel was set (-1 while not set): an item sent
    // back in an earlier frame is no longer on offer to the animals.
    long long cancelFrame = -1;

    void onCreate() override;
    void onStep() override;
    void onGlobalRelease() override;
    void onPress() override;
    void onPointerEnter() override;
    void onScreenEnd() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    void cancel();
    // Whether an animal may still take it in this frame's release.
    bool onOffer() const;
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
