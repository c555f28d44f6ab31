// The fire worker: resting, on duty, its countdown, its offer popup, walkers.
#include "sauna/fire_worker.h"

#include <cmath>

#include "platform/runtime.h"
#include "sauna/fire.h"
#include "sauna/sauna.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "state/sauna_rules.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/labels.h"

namespace purlo {

namespace {

// Lets a worker keep the fire burning for an hour in return for a watched video. A press on the
// resting worker opens the offer, its OK button asks for the video with the worker's id, and the
// reward sets the worker's state to "work". The next step turns that into a duty by stamping
// `fireAlbaStartTime`, where -1 means off duty. From then on scr_fireWorkerDuty holds the fire on
// every step, until the hour is up and the fire goes back to the heat timer.
constexpr const char* kRestPicture = "spr_saunaFireAlbaRest";
constexpr const char* kWorkPicture = "spr_saunaFireAlba";
constexpr const char* kDutyIcon = "spr_saunaFireAlbaTimer";
constexpr const char* kPopupPicture = "spr_saunaFireAlbaPopup";
constexpr const char* kOKPicture = "spr_saunaFireAlbaPopupOK";
constexpr const char* kNoPicture = "spr_saunaFireAlbaPopupNo";
constexpr const char* kWalkPicture = "spr_saunaFireAlbaWalk";
constexpr double kPopupX = 0, kPopupY = 290;
// At 20 per step from 640, a walker reaches -60 after 35 steps and is gone on the 36th.
constexpr double kWalkStartX = 640, kWalkY = 920, kWalkGoneX = -60, kWalkSpeed = 20;
constexpr int kNarrowOfferLang = 9;  // the language whose offer text is drawn narrower
// The offer's text: centred in the band from 44 to 148 below the popup's top,
// clear of its buttons (their tops at 170).
constexpr double kOfferTextX = 288, kOfferTextY = 96, kOfferTextW = 500, kOfferTextH = 104;

// A missing row in the saved list counts as not bought.
bool workerOwned() {
    const GoldFacilityRow* row = rowAt(gs().saunaRoomState, kFireWorkerRow);
    return row && row->owned != 0;
}

void showWorking(bool show) {
    rt().forEach(kFireAlbaKind, [show](Entity& e) { e.visible = show; });
}

}  // namespace

void scr_fireWorkerDuty(long long restingId) {
    GameState& g = gs();
    Entity* resting = entityOf(kFireAlbaRestKind, restingId);
    if (g.fireAlbaStartTime == -1) return;
    if (resting) resting->visible = false;
    showWorking(true);
    // Written again on each call: the fixed `fireTime` reads as burning everywhere, and `fireKeep`
    // at 0 stops scr_updateHeat from counting down or ending the fire.
    g.fireTime = kDutyFireTime;
    g.fireKeep = 0;
    // At 3599 seconds the duty goes on; at 3600 it ends. The 30 seconds after it start from the
    // present moment, so a duty that ran out long ago still leaves a fresh fire.
    if (secondsSince(g.fireAlbaStartTime) < kDutySeconds) return;
    // The hour is over: the fire goes on with 30 seconds from now.
    showWorking(false);
    g.fireAlbaStartTime = -1;
    g.fireTime = 0;
    g.fireStartTime = rt().now();
    g.fireKeep = kAfterDutySeconds;
    scr_gameSave();
    if (auto* r = dynamic_cast<ObjSaunaFireAlbaRest*>(resting)) r->state = "rest";
    // Turns the new `fireKeep` into `fireTime` right away. Without it the 0 set above would show a
    // dead fire until the heat timer's next step.
    scr_updateHeat();
}

// --- Resting worker --------------------------------------------------------------------

void ObjSaunaFireAlbaRest::onCreate() {
    sprite = kRestPicture;
    animSpeed = 0.04;
    depth = -y;
    visible = workerOwned();
    // Runs after `visible` is set, because a duty still going on must hide the resting worker
    // again. It also settles a duty that ended in the meantime.
    scr_fireWorkerDuty(id);
}

void ObjSaunaFireAlbaRest::onStep() {
    visible = workerOwned();
    // Each request is handled once: the state goes back to "normal" in the same step, so one
    // reward starts one duty and one pair of walkers.
    if (state == "work") {
        visible = false;
        gs().fireAlbaStartTime = rt().now();
        scr_gameSave();
        showWorking(true);
        rt().create(kFireAlbaWalkKind, kWalkStartX, kWalkY);
        state = "normal";
    } else if (state == "rest") {
        visible = true;
        state = "normal";
    }
    // Must stay last: it hides the worker that the first line of this step made visible, and sees
    // a duty started just above.
    scr_fireWorkerDuty(id);
}

void ObjSaunaFireAlbaRest::onPress() {
    // Under an open main menu a press is the menu's.
    if (!visible || gs().isMainMenu == 1 || rt().instanceExists(kSuperPopupKind)) return;
    openFireWorkerPopup(id);
}

void ObjSaunaFireAlbaRest::onVideoReward(int) {
    // Only leaves a request; the duty itself begins in the next onStep.
    state = "work";
}

void ObjSaunaFireAlbaRest::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
}

// --- Duty countdown ----------------------------------------------------------------------

void ObjSaunaFireAlbaTimer::onCreate() {
    solidHit = false;
    depth = kSaunaHudDepth;
}

void ObjSaunaFireAlbaTimer::onDraw() {
    const double left = kDutySeconds - secondsSince(gs().fireAlbaStartTime);
    // Off duty the start time is -1 and `left` means nothing, so nothing is drawn. A fresh duty
    // starts near 60:0.
    if (!(left > 0) || gs().fireAlbaStartTime == -1) return;
    drawCountdown(kDutyIcon, 0.5, x, y, left, Color{40, 60, 90});
}

// --- Offer popup ---------------------------------------------------------------------------

Entity* openFireWorkerPopup(long long workerId) {
    if (rt().instanceExists(kSuperPopupKind)) return nullptr;
    auto* p = rt().createAs<ObjSaunaFireAlbaPopup>(kFireAlbaPopupKind, kPopupX, kPopupY,
                                                   kSaunaPopupDepth);
    // Set once creation is done, so the popup's onCreate cannot use it yet.
    if (p) p->workerId = workerId;
    return p;
}

void ObjSaunaFireAlbaPopup::onCreate() {
    obj_videoOfferPopup::onCreate();
    if (auto* ok = rt().createAs<ObjSaunaFireAlbaPopupOK>(kFireAlbaPopupOKKind, x + 203, y + 203,
                                                          depth - 1)) {
        ok->popupID = id;
        adopt(ok);
    }
    if (auto* no = rt().createAs<ObjSaunaFireAlbaPopupNo>(kFireAlbaPopupNoKind, x + 351, y + 202,
                                                          depth - 1)) {
        no->popupID = id;
        adopt(no);
    }
}

void ObjSaunaFireAlbaPopup::onDraw() {
    drawSelf();
    scr_descNormalStyle();
    const bool normal = !loading();
    // Only the offer text is narrowed; the text shown while the video loads keeps its full width
    // in that language too.
    const double xs = normal && gs().langCode == kNarrowOfferLang ? 0.9 : 1;
    drawFittedLabel(x + kOfferTextX, y + kOfferTextY, langText(normal ? 100 : 79), kOfferTextW, xs,
                    1, kOfferTextH);
}

void ObjSaunaFireAlbaPopup::dumpFields(nlohmann::json& out) const {
    obj_videoOfferPopup::dumpFields(out);
    out["workerId"] = workerId;
}

void ObjSaunaFireAlbaPopupOK::offer() {
    // If the popup is gone or of another type the cast gives null and no video is asked for.
    auto* p = dynamic_cast<ObjSaunaFireAlbaPopup*>(popup());
    if (p) scr_videoShow(p->workerId, 0);
}

void ObjSaunaFireAlbaPopupNo::onClick() {
    if (gs().isMainMenu == 1) return;
    if (Entity* p = entityOf(kFireAlbaPopupKind, popupID)) p->destroy();
    // The button goes even when its popup was already gone.
    destroy();
}

// --- Walkers --------------------------------------------------------------------------------

void ObjSaunaFireAlbaWalk::onCreate() {
    sprite = kWalkPicture;
    animSpeed = 0.2;
    solidHit = false;
    xscale = -1;
    depth = -y;
}

void ObjSaunaFireAlbaWalk::onStep() {
    x -= kWalkSpeed;
    if (x >= kWalkGoneX) return;
    // The flag ends the chain: the first walker sends one with `second` set, and that one sends
    // nobody.
    if (!second)
        if (auto* w = rt().createAs<ObjSaunaFireAlbaWalk>(kFireAlbaWalk2Kind, kWalkStartX, kWalkY))
            w->second = true;
    destroy();
}

void registerSaunaFireWorker(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjSaunaFireAlbaRest>(kFireAlbaRestKind, "", kRestPicture);
    r.add<Entity>(kFireAlbaKind, "", kWorkPicture);
    r.add<ObjSaunaFireAlbaTimer>(kFireAlbaTimerKind, "", kDutyIcon);
    r.add<ObjSaunaFireAlbaPopup>(kFireAlbaPopupKind, kVideoOfferPopupKind, kPopupPicture);
    r.add<ObjSaunaFireAlbaPopupOK>(kFireAlbaPopupOKKind, kVideoOfferOKKind, kOKPicture,
                                   {kClickSound});
    r.add<ObjSaunaFireAlbaPopupNo>(kFireAlbaPopupNoKind, kSuperBtnKind, kNoPicture, {kClickSound});
    r.add<ObjSaunaFireAlbaWalk>(kFireAlbaWalkKind, "", kWalkPicture);
    // Both walker kinds share one class; which of them sends the other depends on `second`, not on
    // the kind.
    r.add<ObjSaunaFireAlbaWalk>(kFireAlbaWalk2Kind, "", kWalkPicture);
}

}  // namespace purlo
