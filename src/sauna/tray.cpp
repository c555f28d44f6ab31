// The sauna's tray, dragged snacks, return effects and help button.
#include "sauna/tray.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "sauna/sauna.h"
#include "state/catalogue_names.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

constexpr const char* kTrayPicture = "spr_saunaItemTray";
constexpr const char* kHelpPicture = "spr_saunaItemHelp";
constexpr double kHelpX = 0, kHelpY = 490, kHelpTextY = 328;
// The fire's line in the lower band: what the stove's hint says on a first visit.
constexpr double kHelpFireY = 756, kHelpFireW = 480, kHelpFireH = 110;
// Five raw kinds, numbers 0 to 4, followed by their five baked forms, 5 to 9, in the same order as
// the stock rows.
constexpr int kReturnKinds = 10;

// Builds the kind name from a two-digit number: 3 gives "obj_saunaBackItem03". Registration and
// both lookups go through here, so the names cannot drift apart.
std::string returnKindName(int n) {
    char b[40];
    std::snprintf(b, sizeof b, "obj_saunaBackItem%02d", n);
    return b;
}

int pageOf(int row) {
    return row < kRawSaunaItems ? 0 : 1;
}

// Skips the raw rows and looks for one baked row in stock. The answer decides whether the tray has
// a second page to turn to.
bool heldBaked() {
    const auto& rows = gs().itemSaunaState;
    for (std::size_t i = kRawSaunaItems; i < rows.size(); ++i)
        if (rows[i].count > 0) return true;
    return false;
}

// A value that names no row falls back to row 0, so there is a picture name to draw in any case.
std::string itemPicture(double row) {
    int r = rowIndexOr(kSaunaItemCount, row, 0);
    return saunaItemSpriteName(r);
}

}  // namespace

// --- Tray --------------------------------------------------------------------------------

void ObjSaunaItemController::onCreate() {
    // Ten further back than the slots and the arrow, so the strip is drawn behind them.
    depth = kSaunaTrayDepth + 10;
    solidHit = false;
    // This check must come before anything is created: a second controller removes itself here
    // without leaving a second arrow or second slots behind.
    for (Entity* other : rt().all(kSaunaItemControllerKind))
        if (other != this) {
            destroy();  // one tray a screen
            return;
        }
    rt().create(kSaunaItemArrowKind, kTrayArrowX, kTrayY, kSaunaTrayDepth);
    // One counter per page packs the slots without gaps. With rows 1, 3 and 6 in stock, rows 1 and
    // 3 take places 0 and 1 of page 1, and row 6 takes place 0 of page 2.
    int k[2] = {0, 0};
    const auto& rows = gs().itemSaunaState;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!(rows[r].count > 0)) continue;
        const int page = pageOf(static_cast<int>(r));
        if (auto* b = rt().createAs<ObjSaunaItemBlock>(
                kSaunaItemBlockKind, traySlotX(page, k[page]++), kTrayY, kSaunaTrayDepth))
            b->index = static_cast<double>(r);
    }
    if (auto* a = rt().findFirstAs<ObjSaunaItemRightArrow>(kSaunaItemArrowKind))
        a->disabled = !heldBaked();
}

void ObjSaunaItemController::onStep() {
    // The flag is raised by whoever changes which rows are in stock; rebuild clears it at its end,
    // so one change costs one rebuild.
    if (gs().isSaunaItemBlockChanged != 0) rebuild();
}

// Brings the slots in line with the stock. Slots that are still needed are moved, not recreated,
// so their other fields, such as readyDrag, survive the rebuild.
void ObjSaunaItemController::rebuild() {
    // 1. The arrow is replaced, its page remembered.
    std::string was = kArrowRight;
    // The old state has to be read before destroyAll below, or the page in view would be
    // forgotten. Without an old arrow the first page is assumed.
    if (auto* old = rt().findFirstAs<ObjSaunaItemRightArrow>(kSaunaItemArrowKind)) was = old->state;
    rt().destroyAll(kSaunaItemArrowKind);
    auto* arrow = rt().createAs<ObjSaunaItemRightArrow>(kSaunaItemArrowKind, kTrayArrowX, kTrayY,
                                                        kSaunaTrayDepth);
    // 2. Every slot to its packed place on page 1; slots come and go with the stock.
    std::vector<ObjSaunaItemBlock*> slots;
    for (Entity* e : rt().all(kSaunaItemBlockKind))
        if (auto* b = dynamic_cast<ObjSaunaItemBlock*>(e); b && b->alive()) slots.push_back(b);
    int k[2] = {0, 0};
    const auto& rows = gs().itemSaunaState;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int page = pageOf(static_cast<int>(r));
        ObjSaunaItemBlock* slot = nullptr;
        // Slots are matched to rows by index, not by position, since positions shift whenever a
        // row before them empties or fills.
        for (ObjSaunaItemBlock* b : slots)
            if (b->alive() && b->index == static_cast<double>(r)) {
                if (!slot)
                    slot = b;
                else
                    b->destroy();  // a second slot of one row never stays
            }
        // An empty row leaves the loop before the page counter moves on, so the next held row
        // closes the gap.
        if (!(rows[r].count > 0)) {
            if (slot) slot->destroy();
            continue;
        }
        // Places are worked out as if page 1 were in view; step 3 shifts them all together if page
        // 2 was.
        const double sx = traySlotX(page, k[page]++);
        if (slot) {
            slot->x = sx;
            slot->y = kTrayY;
        } else if (auto* b = rt().createAs<ObjSaunaItemBlock>(kSaunaItemBlockKind, sx, kTrayY,
                                                              kSaunaTrayDepth)) {
            b->index = static_cast<double>(r);
        }
    }
    // 3. The page in view stays in view while there are baked snacks.
    if (arrow) {
        // Once the last baked snack is gone, page 2 would be empty. The slots keep their page 1
        // places, so the view returns to page 1 even if page 2 was open.
        if (!heldBaked()) {
            arrow->disabled = true;
        } else if (was == kArrowLeft || was == kArrowStopRight) {
            // Both of these arrow states count as page 2 in view. The slots, reused and new alike,
            // move one page width left, and the new arrow is set to match.
            rt().forEach(kSaunaItemBlockKind, [](Entity& b) { b.x -= kTrayPageWidth; });
            arrow->point(true);
        } else {
            arrow->point(false);
        }
    }
    // 4. Done.
    gs().isSaunaItemBlockChanged = 0;
}

void ObjSaunaItemController::onDraw() {
    drawTrayStrip(kTrayPicture, Color{110, 70, 45}, 0.6);
}

// --- Slot ----------------------------------------------------------------------------------

void ObjSaunaItemBlock::onCreate() {
    // Every slot takes its mask from the same picture, so the area that reacts does not vary with
    // the snack shown.
    maskSprite = saunaItemSpriteName(9);
}

const ItemRow* ObjSaunaItemBlock::row() const {
    // Null when index names no row.
    return saunaItem(index);
}

std::string ObjSaunaItemBlock::picture() const {
    return itemPicture(index);
}

Color ObjSaunaItemBlock::countOutline() const {
    return Color{70, 40, 30};
}

void ObjSaunaItemBlock::dumpFields(nlohmann::json& out) const {
    out["index"] = index;
    out["readyDrag"] = readyDrag != 0;
    out["startMouseY"] = startMouseY;
}

// --- Page arrow ------------------------------------------------------------------------------

void ObjSaunaItemRightArrow::onCreate() {
    obj_trayPageArrow::onCreate();
    // Must follow the base onCreate, so that no speed set there outlasts it and the arrow's
    // picture stands still.
    animSpeed = 0;
}

const char* ObjSaunaItemRightArrow::slotKind() const {
    return kSaunaItemBlockKind;
}

// The dimmed look goes with inactive(), which reports the same flag to the base class.
void ObjSaunaItemRightArrow::onDraw() {
    if (sprite.empty()) return;
    if (disabled)
        rt().drawSprite(sprite, 0, x, y, 1, 1, 0, kDimBlend, kDimAlpha);
    else
        drawSelf();
}

void ObjSaunaItemRightArrow::dumpFields(nlohmann::json& out) const {
    obj_trayPageArrow::dumpFields(out);
    out["disabled"] = disabled;
}

// --- Dragged snack ------------------------------------------------------------------------------

double ObjSaunaItemParents::held() const {
    const ItemRow* row = saunaItem(index);
    return row ? row->count : 0;
}

const char* ObjSaunaItemParents::hitShape() const {
    // The string is static because the caller gets a bare pointer into it; a local string would be
    // gone by the time the pointer is used.
    static const std::string shape = saunaItemSpriteName(9);
    return shape.c_str();
}

std::vector<Entity*> saunaItemsOver(const Entity& receiver) {
    std::vector<Entity*> out;
    for (obj_trayItem* item : trayItemsOver(kSaunaItemParentsKind, receiver)) out.push_back(item);
    return out;
}

// Works for each raw snack because registerSaunaTray puts rows 0 to 4 under this parent kind and
// the later rows under the baked one.
bool isRawSaunaItem(const Entity& e) {
    return e.is(kNormalSaunaItemKind);
}

bool isBakedSaunaItem(const Entity& e) {
    return e.is(kBakedSaunaItemKind);
}

double saunaItemIndex(const Entity& e) {
    auto* i = dynamic_cast<const ObjSaunaItemParents*>(&e);
    // For an entity that is not a snack the answer is -1, which names no row, so a lookup with it
    // finds nothing.
    return i ? i->index : -1;
}

void scr_cancelSaunaItem(Entity& e) {
    // Entities that are not tray items are left alone.
    if (auto* i = dynamic_cast<obj_trayItem*>(&e)) i->cancel();
}

// --- Return effects ---------------------------------------------------------------------------

std::string scr_findBackSaunaItem(double place) {
    // An unknown grill place gives no row, and a bakeItem outside 0 to 4 is no better; both end at
    // item 0.
    const BakeRow* b = rowAt(gs().bakeState, place);
    int item = b ? rowIndexOr(kRawSaunaItems, b->bakeItem, 0) : 0;
    return returnKindName(item);
}

std::string scr_findBackBakedSaunaItem(double place) {
    const BakeRow* b = rowAt(gs().bakeState, place);
    int item = b ? rowIndexOr(kRawSaunaItems, b->bakeItem, 0) : 0;
    // The baked kinds follow the five raw ones, so bakeItem 3 gives 3 + 5 = 8,
    // "obj_saunaBackItem08".
    return returnKindName(item + kRawSaunaItems);
}

Entity* createSaunaReturnEffect(const std::string& kind, double x, double y) {
    return rt().create(kind, x, y, kReturnEffectDepth);
}

void ObjSaunaBackItem::onCreate() {
    solidHit = false;
    rt().playSound(kItemMoveSound);
    // The target keeps the effect's own x, so the snack travels straight along the vertical
    // towards the tray.
    moveTowards(x, kTrayY, 25);
}

void ObjSaunaBackItem::onStep() {
    // Reaching the tray is judged by height alone: the effect ends on the first step that finds it
    // below the home line.
    if (y > kTrayItemHomeY) destroy();
}

void ObjSaunaBackItem::onDraw() {
    if (sprite.empty()) return;
    rt().drawSprite(sprite, 0, x, y, 0.8, 0.8, 0, blend, alpha);
}

// --- Help ----------------------------------------------------------------------------------------

namespace {
// Shared by onPress and onStep, so the conditions that refuse a press are the same ones that close
// an open help.
bool helpCovered() {
    return mainMenuOpen() || rt().instanceExists(kSuperPopupKind);
}
}  // namespace

void ObjSaunaHelpBtn::onPress() {
    if (helpCovered()) return;
    obj_superBtn::onPress();
}

void ObjSaunaHelpBtn::onStep() {
    // Polled each step, so whatever opens the menu or a popup does not need to know about the
    // help.
    if (state == "show" && helpCovered()) show(false);
}

void ObjSaunaHelpBtn::onClick() {
    show(state != "show");
}

void ObjSaunaHelpBtn::onScreenEnd() {
    show(false);
}

// Can be called repeatedly with the same value: a picture is created only if none is found and
// destroyed only if one is. It is looked up by id each time, so one that has gone meanwhile is not
// touched.
void ObjSaunaHelpBtn::show(bool on) {
    state = on ? "show" : "normal";
    Entity* picture = rt().byId(pictureID);
    if (on && !picture) {
        picture = rt().create(kSaunaItemHelpKind, kHelpX, kHelpY, kSaunaHelpDepth);
        pictureID = picture ? picture->id : -1;
    } else if (!on && picture) {
        picture->destroy();
        pictureID = -1;
    }
}

void ObjSaunaItemHelp::onCreate() {
    sprite = kHelpPicture;
    shieldsPointer = true;
}

// Drawn in the overlay pass, which is why the normal onDraw is empty.
void ObjSaunaItemHelp::onDrawOverlay() {
    drawSelf();
    scr_descNormalStyle();
    draw_text_outline(kScreenW / 2, kHelpTextY, langText(103), 2, Color{90, 55, 40}, 8);
    const std::string& fire = langText(kTextLightStove);
    const std::string lines = hashToLineBreaks(fire);
    const double w = rt().textWidth(lines), h = rt().textHeight(lines);
    // Shrinks the text to fit the band and never enlarges it. A text 600 wide and 100 high gives
    // min(1, 480/600, 110/100) = 0.8. An empty text measures 0, and the checks avoid dividing by
    // it.
    const double s = std::min({1.0, w > 0 ? kHelpFireW / w : 1.0, h > 0 ? kHelpFireH / h : 1.0});
    DrawState& d = rt().drawState;
    d.valign = VAlign::Middle;
    draw_text_outline_ext(kScreenW / 2, kHelpFireY, fire, 2, Color{90, 55, 40}, 8, s, s);
    // The draw state is shared, so the alignment is put back; otherwise text drawn later would be
    // centred on its y.
    d.valign = VAlign::Top;
}

void ObjSaunaHelpBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["state"] = state;
}

void registerSaunaTray(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjSaunaItemController>(kSaunaItemControllerKind);
    r.add<ObjSaunaItemBlock>(kSaunaItemBlockKind, "", "", {});
    r.add<ObjSaunaItemRightArrow>(kSaunaItemArrowKind, "", kTrayRightArrowPicture, {kClickSound});
    r.add<ObjSaunaItemParents>(kSaunaItemParentsKind, "", saunaItemSpriteName(9), {kItemMoveSound});
    r.add<ObjSaunaItemParents>(kNormalSaunaItemKind, kSaunaItemParentsKind, saunaItemSpriteName(0),
                               {kItemMoveSound});
    r.add<ObjSaunaItemParents>(kBakedSaunaItemKind, kSaunaItemParentsKind, saunaItemSpriteName(5),
                               {kItemMoveSound});
    // The parent kind chosen here is what isRawSaunaItem and isBakedSaunaItem test, so the split
    // at kRawSaunaItems must stay the same as in pageOf.
    for (int row = 0; row < kSaunaItemCount; ++row)
        r.add<ObjSaunaItemParents>(
            saunaItemKindName(row),
            row < kRawSaunaItems ? kNormalSaunaItemKind : kBakedSaunaItemKind,
            saunaItemSpriteName(row), {kItemMoveSound});
    r.add<ObjSaunaBackItem>(kSaunaBackItemParentsKind, "", saunaItemSpriteName(0),
                            {kItemMoveSound});
    // Numbers run like the stock rows, so each effect shows the picture of the row with its
    // number.
    for (int n = 0; n < kReturnKinds; ++n)
        r.add<ObjSaunaBackItem>(returnKindName(n), kSaunaBackItemParentsKind,
                                saunaItemSpriteName(n), {kItemMoveSound});
    r.add<ObjSaunaHelpBtn>(kSaunaHelpBtnKind, kSuperBtnKind, "spr_saunaHelpBtn", {kClickSound});
    r.add<ObjSaunaItemHelp>(kSaunaItemHelpKind, "", kHelpPicture);
}

}  // namespace purlo
