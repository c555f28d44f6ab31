#include "bath/item_tray.h"

#include "bath/items.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/labels.h"

namespace purlo {

namespace {

constexpr double kTrayDepth = -1000;
constexpr const char* kBlockKind = "obj_itemBlock";
constexpr const char* kArrowKind = "obj_itemRightArrow";
constexpr const char* kMarkerKind = "obj_itemMarkingBlock";
constexpr const char* kTrayPicture = "spr_itemTray";
constexpr Color kCountOutline{70, 45, 30};

const ItemRow* itemRow(double row) {
    auto& items = gs().itemState;
    if (!(row >= 0) || row >= static_cast<double>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(row)];
}

// The markers at both ends of the row of blocks; nothing more.
struct ObjItemMarkingBlock : Entity {
    void onCreate() override {
        solidHit = false;
        visible = false;
    }
};

}  // namespace

double trayBlockX(int k) {
    return k < kBlocksPerPage ? 50 + 100.0 * k : 626 + 100.0 * (k - kBlocksPerPage);
}

double trayEndMarkerX(int blocks) {
    return blocks <= kBlocksPerPage ? 100.0 * blocks : 626 + 100.0 * (blocks - kBlocksPerPage);
}

std::vector<int> heldItemRows() {
    std::vector<int> rows;
    const auto& items = gs().itemState;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].count > 0) rows.push_back(static_cast<int>(i));
    return rows;
}

// --- Controller ------------------------------------------------------------------------

void ObjItemController::onCreate() {
    // One tray per hall: a second controller would build every block twice.
    if (rt().instanceCount(kItemControllerKind, [this](Entity& e) { return &e != this; }) > 0) {
        destroy();
        return;
    }
    depth = kTrayDepth + 10;
    solidHit = false;
    itemSize = static_cast<double>(gs().itemState.size());
    if (Entity* m = rt().create(kMarkerKind, 0, kTrayY)) firstID = m->id;
    rt().create(kArrowKind, kArrowX, kTrayY);
    buildBlocks();
}

void ObjItemController::buildBlocks() {
    xPos = 0;
    for (int row : heldItemRows()) {
        int k = static_cast<int>(xPos);
        if (auto* b = rt().createAs<ObjItemBlock>(kBlockKind, trayBlockX(k), kTrayY))
            b->index = row;
        xPos += 1;
    }
    int blocks = static_cast<int>(xPos);
    Entity* end = rt().byId(endID);
    if (!end) {
        end = rt().create(kMarkerKind, trayEndMarkerX(blocks), kTrayY);
        if (end) endID = end->id;
    }
    if (end) end->x = trayEndMarkerX(blocks);
    if (auto* arrow = rt().findFirstAs<ObjItemRightArrow>(kArrowKind))
        arrow->noNeed = blocks <= kBlocksPerPage ? 1 : 0;
}

void ObjItemController::rebuild() {
    rt().destroyAll(kBlockKind);
    rt().destroyAll(kArrowKind);
    rt().create(kArrowKind, kArrowX, kTrayY);
    if (Entity* first = rt().byId(firstID)) first->x = 0;
    buildBlocks();
    gs().isItemBlockChanged = 0;
}

void ObjItemController::onStep() {
    if (gs().isItemBlockChanged != 0) rebuild();
}

void ObjItemController::onDraw() {
    // The tray's backing strip under the blocks.
    if (rt().assets.sprite(kTrayPicture))
        rt().drawSprite(kTrayPicture, 0, 0, kTrayY - 60);
    else
        rt().drawRect(0, kTrayY - 60, kScreenW, kScreenH, Color{96, 66, 44}, 0.55);
}

void ObjItemController::dumpFields(nlohmann::json& out) const {
    out["itemSize"] = itemSize;
    out["xPos"] = xPos;
    out["firstID"] = firstID;
    out["endID"] = endID;
}

// --- Block -------------------------------------------------------------------------------

void ObjItemBlock::onCreate() {
    maskSprite = kItemHitShape;
    depth = kTrayDepth;
}

void ObjItemBlock::onPress() {
    readyDrag = 1;
    startMouseY = rt().pointerY();
}

void ObjItemBlock::onStep() {
    if (readyDrag != 0) {
        dragScore = startMouseY - rt().pointerY();
        if (dragScore > kPullThreshold) {
            canDrag = 1;
            readyDrag = 0;
            dragScore = 0;
        }
    }
    const ItemRow* row = itemRow(index);
    if (canDrag != 0 && row && row->count > 0) {
        if (auto* item = rt().createAs<ObjItemParents>(row->itemKind, x - 10, y - 10)) {
            item->index = index;
            item->parentItemBlockInst = id;
            item->isDrag = 1;
        }
        canDrag = 0;
        readyDrag = 0;
        dragScore = 0;
    }
}

void ObjItemBlock::onGlobalRelease() {
    readyDrag = 0;
    canDrag = 0;
    dragScore = 0;
}

void ObjItemBlock::onDraw() {
    const ItemRow* row = itemRow(index);
    if (!row) return;
    rt().drawSprite(scr_getItemSprite(index), 0, x, y);
    scr_setItemNumberStyle();
    DrawState& d = rt().drawState;
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = kWhite;
    draw_text_outline(x + 35, y + 40, formatAmount(row->count), 2, kCountOutline, 8);
}

void ObjItemBlock::dumpFields(nlohmann::json& out) const {
    out["index"] = index;
    out["readyDrag"] = readyDrag;
    out["startMouseY"] = startMouseY;
    out["dragScore"] = dragScore;
    out["canDrag"] = canDrag;
}

// --- Page arrow ---------------------------------------------------------------------------

void ObjItemRightArrow::onCreate() {
    depth = kTrayDepth;
    sprite = "spr_itemRightArrow";
}

void ObjItemRightArrow::onPress() {
    if (noNeed != 0) return;
    double shift = 0;
    if (state == "right") {
        shift = -kPageWidth;
        state = "stopRight";
        sprite = "spr_itemLeftArrow";
    } else if (state == "left") {
        shift = kPageWidth;
        state = "stopLeft";
        sprite = "spr_itemRightArrow";
    }
    if (shift != 0) rt().forEach(kBlockKind, [&](Entity& b) { b.x += shift; });
    rt().playSound("snd_clickBtn");
}

void ObjItemRightArrow::onGlobalRelease() {
    if (noNeed != 0) return;
    if (state == "stopRight")
        state = "left";
    else if (state == "stopLeft")
        state = "right";
}

void ObjItemRightArrow::onDraw() {
    drawSelf();
    if (noNeed != 0 && !sprite.empty())
        rt().drawSprite(sprite, static_cast<int>(frame), x, y, xscale, yscale, angle,
                        Color{128, 128, 128}, 0.5);
}

void ObjItemRightArrow::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
    out["noNeed"] = noNeed;
}

void registerItemTray(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjItemController>(kItemControllerKind);
    r.add<ObjItemBlock>(kBlockKind, "", kItemHitShape);
    r.add<ObjItemMarkingBlock>(kMarkerKind);
    r.add<ObjItemRightArrow>(kArrowKind, "", "spr_itemRightArrow", {"snd_clickBtn"});
}

}  // namespace purlo
