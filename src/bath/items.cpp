/*
 * Links item rows to pictures and counts, and carries out what happens to a dragged item once it
 * is dropped. An animal finds an item with scr_itemOver, reads its row with itemIndex, and then
 * ends the drag with either scr_itemTaken or scr_itemCancel. Counts are only read here; lowering
 * them is up to the caller. scr_itemAuto launches a separate picture that plays no part in that
 * exchange.
 */
#include "bath/items.h"

#include <cmath>

#include "platform/runtime.h"
#include "state/catalogue_names.h"
#include "state/game_state.h"
#include "ui/effects.h"

namespace purlo {

namespace {

constexpr double kAutoDepth = -1150;

// Rows outside the table, and NaN, count as nothing held.
double rowCount(double row) {
    auto& items = gs().itemState;
    if (!(row >= 0) || row >= static_cast<double>(items.size())) return 0;
    return items[static_cast<std::size_t>(row)].count;
}

// obj_itemAuto: the picture of a handed-over item flying to the animal.
class ObjItemAuto : public Entity {
  public:
    double destX = 0, destY = 0;

    void onCreate() override {
        depth = kAutoDepth;
        solidHit = false;
        rt().playSound("snd_moveItem");
    }
    // With a target y of 300, an item from below is removed at the first y under 300; landing
    // exactly on 300 gives it one more step. The other case ends once the target is within one
    // step's travel.
    void onStep() override {
        // It flies up from the worker cat and is done once above the animal.
        // Started level with or above it, it would vanish unseen: it stops
        // on arrival instead.
        if (startedBelow ? y < destY : std::hypot(destX - x, destY - y) <= speed) destroy();
    }
    bool startedBelow = true;
    void dumpFields(nlohmann::json& out) const override {
        out["destX"] = destX;
        out["destY"] = destY;
    }
};

}  // namespace

double ObjItemParents::held() const {
    return rowCount(index);
}

std::string scr_getItemSprite(double item) {
    // Only whole numbers from 0 to 9 pass: -1, 3.5, 12 and NaN all become row 9.
    int row = (item >= 0 && item <= kBathItemCount - 1 && item == std::floor(item))
                  ? static_cast<int>(item)
                  : kBathItemCount - 1;
    auto& items = gs().itemState;
    if (row < static_cast<int>(items.size())) {
        // The picture registered for the row's kind comes first; the name built from the row
        // number is the fallback when the kind is unknown or has no picture.
        if (const Kind* k = rt().registry.find(items[static_cast<std::size_t>(row)].itemKind))
            if (!k->sprite.empty()) return k->sprite;
    }
    return itemSpriteName(row);
}

// --- Items dropped on an animal ------------------------------------------------------

Entity* scr_itemOver(const Entity& animal) {
    const std::vector<obj_trayItem*> over = trayItemsOver(kItemParentsKind, animal);
    return over.empty() ? nullptr : over.front();
}

// The cast recognises tray items by class, so callers can pass in any entity.
int itemIndex(const Entity& item) {
    auto* i = dynamic_cast<const ObjItemParents*>(&item);
    return i ? static_cast<int>(i->index) : -1;
}

void scr_itemTaken(Entity& item) {
    item.destroy();
}

void scr_itemCancel(Entity& item) {
    if (auto* i = dynamic_cast<ObjItemParents*>(&item)) i->cancel();
}

Entity* scr_itemAuto(double x, double y, int item, double destX, double destY) {
    auto* e = rt().createAs<ObjItemAuto>("obj_itemAuto", x, y);
    if (!e) return nullptr;
    e->sprite = scr_getItemSprite(item);
    e->destX = destX;
    e->destY = destY;
    // Judged from the starting position, before any movement, as y grows downwards. onStep relies
    // on it to choose its end condition.
    e->startedBelow = y > destY;
    e->moveTowards(destX, destY, 20);
    return e;
}

void registerItems(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjItemParents>(kItemParentsKind, "", kItemHitShape, {"snd_moveItem"});
    // Each row's kind is registered as a child of obj_itemParents, which lets scr_itemOver search
    // for all of them under that one kind.
    for (int row = 0; row < kBathItemCount; ++row)
        r.add<ObjItemParents>(itemKindName(row), kItemParentsKind, itemSpriteName(row),
                              {"snd_moveItem"});
    r.add<ObjItemAuto>("obj_itemAuto", "", "", {"snd_moveItem"});
}

}  // namespace purlo
