// The stove, the flame and grill, and the heat timer.
#include "sauna/fire.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "platform/runtime.h"
#include "platform/value.h"
#include "sauna/sauna.h"
#include "sauna/tray.h"
#include "sauna/visitors.h"
#include "save/save.h"
#include "state/catalogue_names.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "state/sauna_rules.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/effects.h"
#include "ui/hint.h"

namespace purlo {

namespace {

// Keeps the sauna's fire on real time and bakes the grill on it. The fuel is `fireKeep` seconds
// counted from `fireStartTime`; what is left of it, `fireTime`, is the value the stove, the flame
// and the hint read to tell a burning fire from a dead one. A tap goes through scr_feedFire, the
// heat timer recomputes `fireTime` each step through scr_updateHeat, and running out leads to
// scr_endFire. The stove creates and removes the flame, and the flame does the same for its glows.
// Snacks on the grill live in `bakeState`: the stove fills a place, the flame empties it when
// baked, and the fire's end empties it raw.
constexpr const char* kTimerIcon = "spr_saunaTimer";
// Stove frames: its window glowing, or cold and dark.
constexpr int kStoveLitFrame = 0, kStoveOutFrame = 1;
// The stove's hint: its balloon in the clear band under the upper benches,
// clear of the thermometer and the candles over the stove; the paw on the
// firebox.
constexpr double kHintX = kStoveX + 92, kHintY = kStoveY - 320;
constexpr double kHintPawX = kStoveX + 158, kHintPawY = kStoveY + 112;
// It says how to light the fire until it has been lit once (the fire has a
// start then, which the save keeps); afterwards, that it went out.
constexpr Color kTimerOutline{90, 40, 30};
// Flame frames: 0 unlit, 1-2 a normal flame, 3-4 a strong one (flickering).
constexpr int kUnlitFrame = 0, kNormalFrame = 1, kStrongFrame = 3;
// Half a step puts a glow between stove and flame: with the stove at depth D, the flame is created
// at D - 1 and its glows at D - 0.5.
constexpr double kGlowDepthStep = 0.5;

// Pads the number to two digits, so "spr_fireWork" and 3 give "spr_fireWork03". A longer result
// would be cut to the buffer, not written past it.
std::string numbered(const char* prefix, int n) {
    char b[40];
    std::snprintf(b, sizeof b, "%s%02d", prefix, n);
    return b;
}

std::string stovePicture() {
    return numbered("spr_fireWork", firewoodLook(gs().selectedFireWork));
}

std::string flamePicture() {
    return numbered("spr_fireLevel", firewoodLook(gs().selectedFireWork));
}

// Only -1 means free. A damaged value counts as used, so that dropBrokenPlace gets to see it and
// clear it.
bool usedPlace(const BakeRow& b) {
    return b.bakeItem != -1;
}

// Gives nothing back and does not save. Callers must first read `bakeItem` for the stock they
// return, since it is lost here.
void emptyPlace(BakeRow& b) {
    b.bakeItem = -1;
    b.bakeStart = -1;
}

// A place holding something that is no raw snack (a damaged save) is emptied
// and nothing is given for it. Returns true when that happened.
bool dropBrokenPlace(BakeRow& b, int place) {
    if (isRowIndex(kRawSaunaItems, b.bakeItem)) return false;
    std::cerr << "purlo: grill place " << place << " held no snack (" << b.bakeItem
              << "); it is cleared\n";
    emptyPlace(b);
    return true;
}

// The grill bakes on real time while the fire burns.
void bakeGrill() {
    auto& places = gs().bakeState;
    bool changed = false;
    // Both bounds are needed: the saved list may be shorter than the grill, and places beyond the
    // fourth have no offset or glow.
    for (std::size_t p = 0; p < places.size() && p < kGrillPlaces; ++p) {
        BakeRow& b = places[p];
        if (!usedPlace(b)) continue;
        if (dropBrokenPlace(b, static_cast<int>(p))) {
            changed = true;
            continue;
        }
        // The baking time is asked for at each check and not stored with the snack. With a time of
        // 20 and a start 15 seconds ago, 5 are left and the place waits.
        const double left = scr_getSelectedFireWorkTime() - secondsSince(b.bakeStart);
        if (left > 0) continue;
        auto [px, py] = grillPlacePosition(static_cast<int>(p));
        createSaunaReturnEffect(scr_findBackBakedSaunaItem(static_cast<double>(p)), px, py);
        // A snack's baked row lies kRawSaunaItems after its raw one: with five raw rows, raw row 2
        // adds to row 7. This has to come before emptyPlace, which overwrites `bakeItem`.
        if (ItemRow* baked = saunaItem(b.bakeItem + kRawSaunaItems)) baked->count += 1;
        gs().isSaunaItemBlockChanged = 1;
        emptyPlace(b);
        rt().playSound(kSizzleSound);
        changed = true;
    }
    // One save covers all places that finished or were cleared in this pass, and a frame without a
    // change writes nothing.
    if (changed) scr_gameSave();
}

}  // namespace

// Anything negative or not finite shows as 0:0. Minutes do not roll over into hours: 125.7 gives
// 2:5 and 3600 gives 60:0.
std::string formatFireTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const double minutes = std::floor(seconds / 60);
    const double secs = std::floor(seconds - minutes * 60);
    return numberText(minutes) + ":" + numberText(secs);
}

void drawCountdown(const char* icon, double scale, double x, double y, double seconds,
                   Color outline) {
    rt().drawSprite(icon, 0, x, y, scale, scale);
    scr_setItemNumberStyle();
    // Alignment and colour are set after the number style so that they hold whatever the style
    // chose. They stay set in the shared draw state after the call.
    DrawState& d = rt().drawState;
    d.halign = HAlign::Left;
    d.valign = VAlign::Middle;
    d.color = kWhite;
    draw_text_outline(x + 26, y, formatFireTime(seconds), 2, outline, 8);
}

std::pair<double, double> grillPlacePosition(int place) {
    double fx = kStoveX + kFlameDX, fy = kStoveY + kFlameDY;
    if (Entity* flame = rt().findFirst(kFireLevelKind)) {
        fx = flame->x;
        fy = flame->y;
    }
    // The remainder wraps a place past the last one, so 5 uses the offset of 1. `place` must not
    // be negative, as its remainder would be negative too.
    const GrillOffset& o = kGrillPlaceOffsets[static_cast<std::size_t>(place % kGrillPlaces)];
    return {fx + o.dx, fy + o.dy};
}

bool scr_updateHeat() {
    GameState& g = gs();
    // With `fireKeep` at 0 the timer is idle and leaves `fireTime` alone, which lets the fire
    // worker hold it at a fixed value.
    if (!(g.fireKeep > 0)) return false;
    // Worked out from the start time instead of counted down per frame, so time spent away from
    // the sauna counts as well: 90 seconds of fuel lit 60 seconds ago leave 30.
    g.fireTime = g.fireKeep - secondsSince(g.fireStartTime);
    if (g.fireTime > 0) return false;
    scr_endFire();
    return true;
}

void scr_endFire() {
    GameState& g = gs();
    sendAllGuestsOut();
    // Makes the next scr_updateHeat return early, so the fire ends once and not on every step.
    // `fireTime` is not touched here; scr_updateHeat has already brought it to 0 or below.
    g.fireKeep = 0;
    auto& places = g.bakeState;
    for (std::size_t p = 0; p < places.size() && p < kGrillPlaces; ++p) {
        BakeRow& b = places[p];
        if (!usedPlace(b) || dropBrokenPlace(b, static_cast<int>(p))) continue;
        auto [px, py] = grillPlacePosition(static_cast<int>(p));
        createSaunaReturnEffect(scr_findBackSaunaItem(static_cast<double>(p)), px, py);
        // The snack returns to its own raw row without the baked offset, however long it had been
        // on the grill.
        if (ItemRow* raw = saunaItem(b.bakeItem)) raw->count += 1;
        g.isSaunaItemBlockChanged = 1;
        emptyPlace(b);
    }
    scr_gameSave();
}

void scr_feedFire() {
    GameState& g = gs();
    // A dead fire restarts its clock. With the old start time kept, the new 30 seconds would be
    // counted from a moment long past and could be used up at once.
    if (!(g.fireTime > 0)) {
        sendWalkersOn();
        g.fireStartTime = rt().now();
        g.fireKeep = 0;
    }
    // A damaged save may hold no number here: start counting afresh.
    if (!std::isfinite(g.fireKeep) || g.fireKeep < 0) g.fireKeep = 0;
    g.fireKeep += kFeedSeconds;
    const double most = scr_getMaxSaunaKeep();
    // The limit applies to what is left, not to the total fed. With a limit of 120, 150 seconds of
    // fuel started 20 ago leave 130, so it becomes 120 from now. Both fields change together;
    // keeping the old start would take the 20 seconds off again.
    if (g.fireKeep - secondsSince(g.fireStartTime) >= most) {
        g.fireKeep = most;
        g.fireStartTime = rt().now();
    }
    // Brought up to date at once, so that code running before the next timer step already sees the
    // fire burning. Saving is left to the caller.
    g.fireTime = g.fireKeep - secondsSince(g.fireStartTime);
}

// --- Stove ------------------------------------------------------------------------------

void ObjFireWork::onCreate() {
    animSpeed = 0;
    showFirewood();
    depth = -(y + 180);
    // The flame takes its depth from the stove's, so `depth` must be set first. Its id is kept for
    // the tap, the alarm and the removal.
    if (Entity* flame = rt().create(kFireLevelKind, x + kFlameDX, y + kFlameDY, depth - 1))
        inst = flame->id;
}

void ObjFireWork::showFirewood() {
    sprite = stovePicture();
}

// The stove's picture is chosen on creation and again here, not per step, so a change of firewood
// shows on the next screen start. The flame picks its own picture every step.
void ObjFireWork::onScreenStart() {
    showFirewood();
}

void ObjFireWork::onStep() {
    frame = gs().fireTime > 0 ? kStoveLitFrame : kStoveOutFrame;
}

void ObjFireWork::onPress() {
    // One feed per second at most, and none while the fire worker is on duty (a start time other
    // than -1).
    if (isTouch || gs().fireAlbaStartTime != -1) return;
    scr_feedFire();
    scr_plusTimeText(x + kFlameDX, y, plusTime);
    isTouch = true;
    if (auto* flame = dynamic_cast<ObjFireLevel*>(entityOf(kFireLevelKind, inst))) flame->state = 1;
    scr_gameSave();
    rt().playSound(kFireSound);
    // kFps steps make one second; the alarm then allows the next tap and calms the flame that this
    // one made strong.
    alarm[0] = kFps;
}

void ObjFireWork::onAlarm(int n) {
    if (n != 0) return;
    isTouch = false;
    if (auto* flame = dynamic_cast<ObjFireLevel*>(entityOf(kFireLevelKind, inst))) flame->state = 0;
}

void ObjFireWork::onGlobalRelease() {
    if (!(gs().fireTime > 0)) return;
    auto& places = gs().bakeState;
    // Finds the lowest free place; with places 0 and 2 taken, the snack goes on 1. A full grill
    // leaves the dropped snack alone.
    int place = -1;
    for (std::size_t p = 0; p < places.size() && p < kGrillPlaces; ++p)
        if (!usedPlace(places[p])) {
            place = static_cast<int>(p);
            break;
        }
    if (place < 0) return;
    for (Entity* e : saunaItemsOver(*this)) {
        if (!isRawSaunaItem(*e)) continue;
        const double row = saunaItemIndex(*e);
        ItemRow* item = saunaItem(row);
        // The row is checked before it is stored, so a place filled here holds a valid raw snack
        // that was in stock.
        if (!isRowIndex(kRawSaunaItems, row) || !item || !(item->count > 0)) continue;
        BakeRow& b = places[static_cast<std::size_t>(place)];
        b.bakeItem = row;
        b.bakeStart = rt().now();
        // The snack leaves stock as it goes on the grill, and comes back later as one baked or one
        // raw. The tray is marked changed only when the last one is used.
        item->count -= 1;
        if (item->count <= 0) gs().isSaunaItemBlockChanged = 1;
        e->destroy();
        rt().playSound(kSizzleSound);
        scr_gameSave();
        // One release puts down one snack. The search stops here, right after the dragged entity
        // was destroyed.
        return;
    }
}

void ObjFireWork::onDestroy() {
    if (Entity* flame = entityOf(kFireLevelKind, inst)) flame->destroy();
}

void ObjFireWork::dumpFields(nlohmann::json& out) const {
    out["plusTime"] = plusTime;
    out["isTouch"] = isTouch;
    out["inst"] = inst;
    out["lit"] = frame == kStoveLitFrame;
}

// --- Flame and grill -------------------------------------------------------------------------

void ObjFireLevel::onCreate() {
    animSpeed = 0;
    solidHit = false;
    sprite = flamePicture();
    for (int p = 0; p < kGrillPlaces; ++p) {
        // Glow p belongs to place p and stands 20 higher: -45 against -25, and 5 against 25.
        const GrillOffset& o = kGrillGlowOffsets[static_cast<std::size_t>(p)];
        if (Entity* g =
                rt().create(kSaunaBakedEffetKind, x + o.dx, y + o.dy, depth + kGlowDepthStep)) {
            g->visible = false;
            g->solidHit = false;
            g->animSpeed = 0.08;
            glows[static_cast<std::size_t>(p)] = g->id;
        }
    }
}

void ObjFireLevel::onStep() {
    sprite = flamePicture();
    const bool burning = gs().fireTime > 0;
    // Baking runs before the glows are updated, so a snack that finishes now loses its glow in the
    // same step.
    if (burning) bakeGrill();
    const auto& places = gs().bakeState;
    for (std::size_t p = 0; p < kGrillPlaces; ++p)
        if (Entity* g = entityOf(kSaunaBakedEffetKind, glows[p]))
            g->visible = p < places.size() && usedPlace(places[p]);
}

void ObjFireLevel::onDraw() {
    int f = kUnlitFrame;
    // The flicker swaps pictures every 8 frames: a strong flame shows 3 for frames 0 to 7 and 4
    // for 8 to 15, a normal one 1 and 2.
    if (gs().fireTime > 0)
        f = (state == 1 ? kStrongFrame : kNormalFrame) + static_cast<int>(rt().frame() / 8 % 2);
    if (!sprite.empty()) rt().drawSprite(sprite, f, x, y);
    const auto& places = gs().bakeState;
    for (std::size_t p = 0; p < places.size() && p < kGrillPlaces; ++p) {
        if (!usedPlace(places[p])) continue;
        // Drawing does not repair a damaged place; it just skips it.
        const int row = rowIndexOr(kRawSaunaItems, places[p].bakeItem, -1);
        if (row < 0) continue;
        const GrillOffset& o = kGrillPlaceOffsets[p];
        rt().drawSprite(saunaItemSpriteName(row), 0, x + o.dx, y + o.dy, 0.7, 0.7);
    }
}

void ObjFireLevel::onDestroy() {
    for (long long id : glows)
        if (Entity* g = entityOf(kSaunaBakedEffetKind, id)) g->destroy();
}

void ObjFireLevel::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
}

// --- Heat timer ---------------------------------------------------------------------------------

void ObjSaunaTimer::onCreate() {
    solidHit = false;
    depth = kSaunaHudDepth;
    // The fire's state is known from the first frame on (before any tap).
    scr_updateHeat();
}

void ObjSaunaTimer::onStep() {
    scr_updateHeat();
}

void ObjSaunaTimer::onDraw() {
    // On worker duty `fireKeep` is 0, so this countdown gives way to the worker's own.
    if (gs().fireKeep > 0) drawCountdown(kTimerIcon, 0.7, x, y, gs().fireTime, kTimerOutline);
}

// --- The stove's hint ---------------------------------------------------------------------------

// Shown while the fire is out and no fire worker keeps it.
class ObjStoveHint : public obj_hintBalloon {
  public:
    ObjStoveHint() : obj_hintBalloon(kHintPawX, kHintPawY) {}
    int textNow() const override {
        const GameState& g = gs();
        if (g.fireTime > 0 || g.fireAlbaStartTime != -1) return -1;
        // The end of a duty also sets `fireStartTime`, so from then on the hint says that the fire
        // went out, even if the stove was never tapped.
        return g.fireStartTime == 0 ? kTextLightStove : kTextFireWentOut;
    }
};

void createStoveHint() {
    rt().create(kStoveHintKind, kHintX, kHintY, kHintDepth);
}

void registerSaunaFire(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjFireWork>(kFireWorkKind, "", "spr_fireWork00", {kFireSound, kSizzleSound});
    r.add<ObjFireLevel>(kFireLevelKind, "", "spr_fireLevel00", {kSizzleSound});
    r.add<ObjSaunaTimer>(kSaunaTimerKind, "", kTimerIcon);
    r.add<Entity>(kSaunaBakedEffetKind, "", "spr_saunaBakedEffet");
    r.add<ObjStoveHint>(kStoveHintKind, "", "spr_hintBalloon");
}

}  // namespace purlo
