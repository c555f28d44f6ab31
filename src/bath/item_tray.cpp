/*
 * Turns the held rows of itemState into a row of blocks with a marker at each end and a page
 * arrow. The controller owns the layout: it builds once on creation and again whenever a step
 * finds isItemBlockChanged set, then clears that flag. Blocks keep just a row index and look up
 * their row and picture through it, so the state stays the single source. The arrow learns from
 * the controller, through noNeed, whether a second page exists.
 */
#include "bath/item_tray.h"

#include "bath/items.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "ui/super_btn.h"

namespace purlo {

namespace {

constexpr double kTrayDepth = -1000;
constexpr const char* kBlockKind = "obj_itemBlock";
constexpr const char* kArrowKind = "obj_itemRightArrow";
constexpr const char* kMarkerKind = "obj_itemMarkingBlock";
constexpr const char* kTrayPicture = "spr_itemTray";

// Written as !(row >= 0) so that NaN is refused along with negative rows. The pointer leads into
// itemState itself, so it should be fetched anew rather than kept.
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

// Block 3 takes slot 3 of page 0; block 7 takes slot 2 of page 1.
double trayBlockX(int k) {
    return k < kBlocksPerPage ? traySlotX(0, k) : traySlotX(1, k - kBlocksPerPage);
}

// Five blocks put the marker at 500, seven at 626 + 200 = 826; the second page starts from its own
// offset.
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
    // At -990 the strip is drawn behind the blocks and the arrow, which sit at -1000.
    depth = kTrayDepth + 10;
    solidHit = false;
    itemSize = static_cast<double>(gs().itemState.size());
    if (Entity* m = rt().create(kMarkerKind, 0, kTrayY)) firstID = m->id;
    // The arrow has to exist before buildBlocks, which looks it up to set noNeed.
    rt().create(kArrowKind, kTrayArrowX, kTrayY);
    buildBlocks();
}

// Expects the old blocks to be gone already, since it only adds. Held rows 0, 3 and 7 become
// blocks 0, 1 and 2, each remembering its own row in `index`; xPos ends up as the number of
// blocks.
void ObjItemController::buildBlocks() {
    xPos = 0;
    for (int row : heldItemRows()) {
        int k = static_cast<int>(xPos);
        if (auto* b = rt().createAs<ObjItemBlock>(kBlockKind, trayBlockX(k), kTrayY))
            b->index = row;
        xPos += 1;
    }
    int blocks = static_cast<int>(xPos);
    // The end marker is kept across rebuilds and only moved; a new one is made when the stored id
    // finds nothing.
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
    // The arrow is replaced too, so it starts afresh along with the blocks, which are laid out
    // from the first page again.
    rt().destroyAll(kArrowKind);
    rt().create(kArrowKind, kTrayArrowX, kTrayY);
    if (Entity* first = rt().byId(firstID)) first->x = 0;
    buildBlocks();
    // Without this reset every following step would rebuild the tray.
    gs().isItemBlockChanged = 0;
}

void ObjItemController::onStep() {
    if (gs().isItemBlockChanged != 0) rebuild();
}

void ObjItemController::onDraw() {
    drawTrayStrip(kTrayPicture, Color{96, 66, 44}, 0.55);
}

void ObjItemController::dumpFields(nlohmann::json& out) const {
    out["itemSize"] = itemSize;
    out["xPos"] = xPos;
    out["firstID"] = firstID;
    out["endID"] = endID;
}

// --- Block -------------------------------------------------------------------------------

void ObjItemBlock::onCreate() {
    // Pictures differ from item to item, but every block is hit-tested with the same shape.
    maskSprite = kItemHitShape;
    depth = kTrayDepth;
}

// Null when `index` is outside the item table.
const ItemRow* ObjItemBlock::row() const {
    return itemRow(index);
}

std::string ObjItemBlock::picture() const {
    return scr_getItemSprite(index);
}

Color ObjItemBlock::countOutline() const {
    return Color{70, 45, 30};
}

// --- Page arrow ---------------------------------------------------------------------------

void ObjItemRightArrow::onCreate() {
    obj_trayPageArrow::onCreate();
    // Set after the base class's setup so that the tray's own depth wins.
    depth = kTrayDepth;
}

const char* ObjItemRightArrow::slotKind() const {
    return kBlockKind;
}

void ObjItemRightArrow::onDraw() {
    drawSelf();
    // An inactive arrow is dimmed by drawing the same picture over itself in half-transparent
    // grey.
    if (noNeed != 0 && !sprite.empty())
        rt().drawSprite(sprite, static_cast<int>(frame), x, y, xscale, yscale, angle,
                        Color{128, 128, 128}, 0.5);
}

void ObjItemRightArrow::dumpFields(nlohmann::json& out) const {
    obj_trayPageArrow::dumpFields(out);
    out["noNeed"] = noNeed;
}

void registerItemTray(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjItemController>(kItemControllerKind);
    r.add<ObjItemBlock>(kBlockKind, "", kItemHitShape);
    r.add<ObjItemMarkingBlock>(kMarkerKind);
    r.add<ObjItemRightArrow>(kArrowKind, "", kTrayRightArrowPicture, {kClickSound});
}

}  // namespace purlo
