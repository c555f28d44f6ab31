// Rest room 1's bell, whose video brings the master home and which also pays
// the part-time worker's video; the worker asleep, its offer, its duty timer
// and the worker at work on the bath floor.
#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/value.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "visitors/popup_parts.h"
#include "visitors/visitor_kinds.h"

namespace purlo {

namespace {

// Two video offers share one receiver here: the bell cuts the master's trip short, and the
// sleeping worker can be put on a timed duty. A tap opens an offer popup, its OK button asks for a
// video with the bell's id and an offer number, and the bell's onVideoReward acts on that number.
// The duty is kept in the game state as isItemAlba and albaStartTime: the OK press stores the time
// and the reward raises the flag. The sleeper, the timer and the cat on the bath floor follow that
// flag every step, and scr_albaDutyCheck lowers it when the time is up.
constexpr double kBalloonX = 290, kBalloonY = 945;
// The sleep effect floats over the worker's head.
constexpr double kSleepEffectDX = 30, kSleepEffectDY = -78;
constexpr double kWorkerLeft = 150, kWorkerRight = 426;
constexpr int kGiveFrames = kFps / 2;
constexpr Color kTextOutline{60, 40, 50};

const char* const kWorkerNormal = "normal";
const char* const kWorkerWork = "work";
const char* const kWorkerGive = "give";

// The two times are put in order first, so the span does not turn negative when the clock was set
// back: a start at 1000 and a present of 900 give 100.
double secondsSince(DateTime t) {
    const DateTime now = rt().now();
    return static_cast<double>(secondSpan(std::min(t, now), std::max(t, now)));
}

// A missing row counts as not owned, which keeps the sleeper hidden.
bool workerOwned() {
    const FacilityRow* r = rowAt(gs().restRoomState, kWorkerRow);
    return r && r->owned != 0;
}

class ObjAlbaCatSleep;
ObjAlbaCatSleep* sleepingWorker();

}  // namespace

// Returns the seconds on duty, or 0 when off duty. The call that ends the duty still returns the
// full span, so callers must read isItemAlba afterwards to learn whether it goes on.
double scr_albaDutyCheck() {
    GameState& g = gs();
    if (g.isItemAlba != 1) return 0;
    const double due = secondsSince(g.albaStartTime);
    // Exactly kDutySeconds still counts as on duty. A start that is negative or not finite cannot
    // be measured from, so it ends the duty at once instead of leaving it running for good.
    if (due > kDutySeconds || !std::isfinite(g.albaStartTime) || g.albaStartTime < 0) {
        g.isItemAlba = 0;
        // Saved in the same call, so that a restart does not bring the ended duty back.
        scr_gameSave();
    }
    return due;
}

namespace {

// --- The sleeping worker -----------------------------------------------------------------

class ObjAlbaCatSleep : public obj_superBtn {
  public:
    double facilID = kWorkerRow;
    std::string state = kWorkerNormal;
    double finishTime = kDutySeconds;
    double dueTime = 0;
    // The effect is held by id and looked up at each use, so no pointer to it can go stale; -1
    // stands for no effect.
    long long effectID = -1;

    void onCreate() override {
        obj_superBtn::onCreate();
        depth = -y;
        state = kWorkerNormal;
        if (Entity* e =
                rt().create(kSleepEffectKind, x + kSleepEffectDX, y + kSleepEffectDY, depth - 1)) {
            e->animSpeed = 0.03;
            effectID = e->id;
        }
        // Run once by hand so that worker and effect have the right visibility before their first
        // step.
        onStep();
    }
    // The effect is an entity of its own and would stay on screen without its worker.
    void onDestroy() override {
        if (Entity* e = rt().byId(effectID)) e->destroy();
    }
    void onStep() override {
        visible = workerOwned() && gs().isItemAlba != 1;
        if (Entity* e = rt().byId(effectID)) e->visible = visible;
        // The duty runs down here too, so it also ends where no timer stands. The worker shows
        // itself again on the step after the flag falls, because visible was set above.
        if (gs().isItemAlba == 1) dueTime = scr_albaDutyCheck();
    }
    void onPress() override {
        // A press is noted even while the worker is hidden; onRelease tests visible again, so a
        // hidden worker opens no popup.
        canClick = true;
        frame = 1;
        if (visible) rt().playSound(kClickSound);
    }
    void onRelease() override {
        if (!canClick) return;
        canClick = false;
        frame = 0;
        if (gs().isMainMenu == 1 || gs().isItemAlba == 1 || !visible) return;
        if (!rt().instanceExists(kSuperPopupKind))
            rt().create(kAlbaPopupKind, kPopupX, kPopupY, kPopupDepth);
    }
    void onDraw() override { drawSelf(); }
    void dumpFields(nlohmann::json& out) const override {
        obj_superBtn::dumpFields(out);
        out["facilID"] = facilID;
        out["state"] = state;
        out["dueTime"] = dueTime;
    }
};

ObjAlbaCatSleep* sleepingWorker() {
    return rt().findFirstAs<ObjAlbaCatSleep>(kAlbaCatSleepKind);
}

// --- The bell ----------------------------------------------------------------------------

class ObjBell : public obj_superBtn, public VideoReceiver {
  public:
    // Refreshed at creation and at each screen start; -1 when no worker is found, and the lookups
    // by this id then give null.
    long long workerID = -1;
    void onCreate() override {
        obj_superBtn::onCreate();
        depth = -y;
        findWorker();
    }
    void onScreenStart() override {
        obj_superBtn::onScreenStart();
        findWorker();
    }
    // The bell answers the press itself, not the release. It rings on every press, but makes its
    // offer only while the master is away, no popup is open and the menu is closed.
    void onPress() override {
        obj_masterController* c = masterController();
        if (c && c->state == kMasterWait && !rt().instanceExists(kSuperPopupKind) &&
            gs().isMainMenu != 1)
            rt().create(kAdPopupKind, kPopupX, kPopupY, kPopupDepth);
        rt().playSound(kBellSound);
        frame = 1;
        // Pressing again while it rings sets the alarm anew, so the picture lasts one second from
        // the latest press.
        alarm[0] = kFps;
    }
    void onAlarm(int n) override {
        if (n == 0) frame = 0;
    }
    // The finger lifted (or sliding off) leaves the bell ringing: its alarm
    // ends the ringing picture a second after the tap.
    void onPointerLeave() override { canClick = false; }
    void onRelease() override {}
    void onDraw() override {
        rt().drawSprite(sprite, static_cast<int>(frame), x, y);
        obj_masterController* c = masterController();
        if (!c || c->state != kMasterWait) return;
        rt().drawSprite(kBellBalloonPicture, 0, kBalloonX, kBalloonY);
        drawPopupText(kBalloonX, kBalloonY, langText(77), 250, 64, gs().langCode == 1 ? 1 : 0.8);
    }
    // The worker's video puts it on duty; the bell's brings the master home.
    void onVideoReward(int offer) override {
        GameState& g = gs();
        ObjAlbaCatSleep* worker = dynamic_cast<ObjAlbaCatSleep*>(rt().byId(workerID));
        if (offer == kOfferWorkerDuty) {
            // The offer number says whose video it was, so a reward that
            // comes after its video closed (and set the worker back to
            // "normal") still puts the worker on duty.
            if (worker && g.isItemAlba != 1) {
                // Only the flag is raised: the start time was stored by the OK button. A second
                // reward finds the flag at 1 and changes nothing.
                g.isItemAlba = 1;
                worker->state = kWorkerNormal;
                scr_gameSave();
            }
            return;
        }
        // Only a trip still under way is cut short: a trip that ended by itself
        // while the video played has brought its result already.
        obj_masterController* c = masterController();
        if (offer == kOfferMasterHome && c && c->state == kMasterWait) {
            // This trip ends before its time, so no end is kept for leave() to measure the next
            // start against.
            g.fixMasterTime = -1;
            // Only the state changes here. The controller's next step without an open popup draws
            // the result and saves; until then the trip's start stays stored.
            c->state = kMasterTimeout;
        }
    }
    // Runs the same way with or without a reward, since the mark on the worker only covers the
    // time of the video.
    void onVideoClosed(int, bool) override {
        if (auto* worker = dynamic_cast<ObjAlbaCatSleep*>(rt().byId(workerID)))
            worker->state = kWorkerNormal;
    }
    void dumpFields(nlohmann::json& out) const override {
        obj_superBtn::dumpFields(out);
        out["workerID"] = workerID;
        out["ringing"] = frame == 1 ? 1 : 0;
    }

  private:
    void findWorker() {
        ObjAlbaCatSleep* w = sleepingWorker();
        workerID = w ? w->id : -1;
    }
};

// Both OK buttons pass this id, as the bell is the one that receives the rewards.
long long bellID() {
    Entity* b = rt().findFirst(kBellKind);
    return b ? b->id : -1;
}

// --- Video offer popups ---------------------------------------------------------------------

// An offer popup with its OK and No buttons and text `normalText` (text 79
// while no video is ready).
class ObjOfferPopup : public obj_videoOfferPopup {
  public:
    void onDraw() override {
        drawSelf();
        const bool ready = !loading();
        // The stretch belongs to the normal text alone; the waiting text is drawn at its plain
        // size.
        const TextScale s = ready ? normalScale() : TextScale{};
        drawPopupText(x + kPopupTextX, y + kPopupTextY, langText(ready ? normalText() : 79),
                      kPopupTextW, kPopupTextH, s.x, s.y);
    }

  protected:
    // Called from a subclass's onCreate after the base one. Each button gets this popup's id,
    // which ties it to the popup it belongs to, and is adopted by the popup.
    void addButtons(const char* okKind, const char* noKind) {
        sprite = kPopupPanelPicture;
        Entity* ok = rt().create(okKind, x + kPopupOKX, y + kPopupOKY, kPopupButtonDepth);
        if (auto* b = dynamic_cast<obj_videoOfferOKBtn*>(ok)) b->popupID = id;
        adopt(ok);
        Entity* no = rt().create(noKind, x + kPopupNoX, y + kPopupNoY, kPopupButtonDepth);
        if (auto* b = dynamic_cast<obj_visitorPopupBtn*>(no)) b->popupID = id;
        adopt(no);
    }
    // How the normal text is stretched before it is fitted.
    struct TextScale {
        double x = 1, y = 1;
    };
    virtual int normalText() const = 0;
    virtual TextScale normalScale() const { return {}; }
};

class ObjAdPopup : public ObjOfferPopup {
  public:
    void onCreate() override {
        obj_videoOfferPopup::onCreate();
        addButtons(kAdPopupOKKind, kAdPopupNoKind);
        if (ObjAlbaCatSleep* w = sleepingWorker()) w->state = kWorkerNormal;
    }
    int normalText() const override { return 78; }
};

class ObjAdPopupOK : public obj_videoOfferOKBtn {
  public:
    void offer() override { scr_videoShow(bellID(), kOfferMasterHome); }
};

// Serves both offers: neither changes the game before its OK is pressed, so there is nothing to
// undo.
class ObjOfferNo : public obj_visitorPopupBtn {
  public:
    void onClick() override {
        if (gs().isMainMenu == 1) return;
        closePopup();
    }
};

class ObjAlbaPopup : public ObjOfferPopup {
  public:
    void onCreate() override {
        obj_videoOfferPopup::onCreate();
        addButtons(kAlbaPopupOKKind, kAlbaPopupNoKind);
    }
    int normalText() const override { return 91; }
    // Narrower in Korean, taller in every other language.
    TextScale normalScale() const override {
        return gs().langCode == 1 ? TextScale{0.9, 1} : TextScale{1, 1.1};
    }
};

class ObjAlbaPopupOK : public obj_videoOfferOKBtn {
  public:
    // Without a worker no video is asked for. The flag isItemAlba is left alone here, so the
    // stored start time has no effect until the reward arrives.
    void offer() override {
        ObjAlbaCatSleep* w = sleepingWorker();
        if (!w) return;
        // Marked before the video is asked for, so that a refusal, or a closing that comes during
        // the call, can still set it back.
        w->state = kWorkerWork;
        // Should no video come up after all, the worker stays asleep.
        if (!scr_videoShow(bellID(), kOfferWorkerDuty)) w->state = kWorkerNormal;
        // The duty counts from this press, the video's length included.
        gs().albaStartTime = rt().now();
        scr_gameSave();
    }
};

// --- Duty timer ------------------------------------------------------------------------------

class ObjAlbaTimer : public Entity {
  public:
    double finishTime = kDutySeconds;
    double dueTime = 0;
    void onCreate() override {
        sprite = kAlbaTimerPicture;
        onStep();
    }
    void onStep() override {
        // The check comes before the flag is read, so the timer vanishes on the very step the duty
        // ends.
        dueTime = scr_albaDutyCheck();
        visible = gs().isItemAlba == 1;
    }
    void onDraw() override {
        if (gs().isItemAlba != 1) return;
        rt().drawSprite(sprite, 0, x, y, 0.5, 0.5);
        // Held at 0 for a span past the end. With 125 seconds left, minutes is 2 and seconds is
        // 125 - 120 = 5.
        const double left = std::max(0.0, finishTime - dueTime);
        const double minutes = std::floor(left / 60);
        const double seconds = std::floor(left - minutes * 60);
        scr_descNormalStyle();
        rt().drawState.halign = HAlign::Left;
        rt().drawState.valign = VAlign::Middle;
        draw_text_outline(x + 28, y, numberText(minutes) + ":" + numberText(seconds), 2,
                          kTextOutline, 8);
        // The draw state is shared with whatever is drawn next, so the middle alignment is taken
        // back.
        rt().drawState.valign = VAlign::Top;
    }
    void dumpFields(nlohmann::json& out) const override {
        out["finishTime"] = finishTime;
        out["dueTime"] = dueTime;
    }
};

// --- The worker at work on the bath floor ----------------------------------------------------

class ObjAlbaCat : public ItemGiver {
  public:
    std::string state = kWorkerWork;
    // Both the step per frame and the horizontal scale of the picture: 1 walks and faces right, -1
    // left.
    double rot = 1;
    void onCreate() override {
        sprite = kAlbaCatPicture;
        animSpeed = 0.15;
        rot = 1;
        state = kWorkerWork;
        alarm[0] = kFps;
        visible = gs().isItemAlba == 1;
    }
    void onStep() override {
        visible = gs().isItemAlba == 1;
        if (state == kWorkerGive) return;
        // The turn comes one step past the edge: from 426 he steps to 427, and the next frame
        // turns him and brings him back to 426.
        if (x > kWorkerRight) rot = -1;
        if (x < kWorkerLeft) rot = 1;
        x += rot;
    }
    void onAlarm(int n) override {
        if (n == 0) {
            // Off duty it stays out of sight and leaves the random draws alone.
            if (visible && state != kWorkerGive && rt().rng.irandom(1) == 1) rot = -rot;
            // Set again whatever happened above, also while hidden or giving, or the coin tosses
            // would stop for good.
            alarm[0] = 3 * kFps;
        } else if (n == 1) {
            state = kWorkerWork;
            sprite = kAlbaCatPicture;
            animSpeed = 0.15;
            // The way he faced while giving was chosen for the animal, so a new direction is drawn
            // for the walk.
            rot = rt().rng.irandom(1) == 1 ? 1 : -1;
        }
    }
    // Turns to the animal and stands still on the first giving picture until alarm 1 sends him
    // back to work. Another call meanwhile starts the half second again.
    void give(Entity& animal) override {
        rot = x > animal.x ? -1 : 1;
        state = kWorkerGive;
        sprite = kAlbaCatGivePicture;
        frame = 0;
        animSpeed = 0;
        alarm[1] = kGiveFrames;
    }
    void onDraw() override { rt().drawSprite(sprite, static_cast<int>(frame), x, y, rot, 1); }
    void dumpFields(nlohmann::json& out) const override {
        out["state"] = state;
        out["rot"] = rot;
    }
};

}  // namespace

// The parameter hides the global rt() inside this function. The second name is the parent kind,
// through which a search for popups or buttons finds these kinds as well.
void registerBellAndWorker(Runtime& rt) {
    Registry& k = rt.registry;
    const std::vector<std::string> click = {kClickSound};
    k.add<ObjBell>(kBellKind, kSuperBtnKind, kBellPicture, {kBellSound});
    k.add<ObjAdPopup>(kAdPopupKind, kVideoOfferPopupKind, kPopupPanelPicture);
    k.add<ObjAdPopupOK>(kAdPopupOKKind, kVideoOfferOKKind, kPopupOKPicture, click);
    k.add<ObjOfferNo>(kAdPopupNoKind, kSuperBtnKind, kPopupNoPicture, click);
    k.add<ObjAlbaCatSleep>(kAlbaCatSleepKind, kSuperBtnKind, kAlbaSleepPicture, click);
    // A plain entity is enough: the sleeping worker sets its depth, speed and visibility and
    // destroys it.
    k.add<Entity>(kSleepEffectKind, "", kSleepEffectPicture);
    k.add<ObjAlbaPopup>(kAlbaPopupKind, kVideoOfferPopupKind, kPopupPanelPicture);
    k.add<ObjAlbaPopupOK>(kAlbaPopupOKKind, kVideoOfferOKKind, kPopupOKPicture, click);
    k.add<ObjOfferNo>(kAlbaPopupNoKind, kSuperBtnKind, kPopupNoPicture, click);
    k.add<ObjAlbaTimer>(kAlbaTimerKind, "", kAlbaTimerPicture);
    k.add<ObjAlbaCat>(kAlbaCatKind, "", kAlbaCatPicture);
}

}  // namespace purlo
