// Rewarded videos: requests with their retry wait, the shared event handling
// and the offer popup bases (see rewarded_video.h).
#include "ui/rewarded_video.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "state/game_state.h"

namespace purlo {

namespace {

// These names are compared with the network carried by each event and with the open offer's
// offerNetwork, so the spelling must match what the events carry.
constexpr const char* kMainNetwork = "main";
constexpr const char* kFallbackNetwork = "fallback";

// Looked up on each call rather than stored; the callers handle null, which is the result while no
// keeper exists.
obj_rewardedVideo* keeper() {
    return rt().findFirstAs<obj_rewardedVideo>(kRewardedVideoKind);
}

// What each event of the service does besides the reward, one row per event
// (the same whichever screen is shown).
struct EventRule {
    AdEventType type;
    void (*apply)(obj_rewardedVideo& k, const AdEvent& e);
};

// A load on the second network is ignored, since isAdLoad and the retry wait describe the main one
// only. Success also cancels a waiting retry.
void onLoaded(obj_rewardedVideo& k, const AdEvent& e) {
    if (e.network != kMainNetwork) return;
    gs().isAdLoad = 1;
    k.retryDelay = kVideoRetryFirst;
    k.retryIn = -1;
}

void onFailed(obj_rewardedVideo& k, const AdEvent& e) {
    if (e.network != kMainNetwork) return;
    gs().isAdLoad = 0;
    // Retry later, each failure waiting twice as long as the one before.
    if (k.retryIn < 0) {
        // The wait is stored in frames and then doubled for the next failure: 1, 2, 4, 8, 16, 32
        // and then 60 seconds, since 64 is over the cap. A failure that arrives while a retry is
        // counting down changes neither value.
        k.retryIn = static_cast<int>(std::lround(k.retryDelay * kFps));
        k.retryDelay = std::min(k.retryDelay * 2, kVideoRetryMax);
    }
}

void onConsent(obj_rewardedVideo&, const AdEvent& e) {
    // "personalized" / "non_personalized"; an event carrying anything else
    // (an error, an unknown status) changes nothing.
    if (e.detail == "personalized") rt().ads().setPersonalized(true);
    if (e.detail == "non_personalized") rt().ads().setPersonalized(false);
}

// Both the rewarded and the completed event lead here; grant pays on the first that fits the open
// offer and drops the second.
void onRewarded(obj_rewardedVideo& k, const AdEvent& e) {
    k.grant(e.network);
}

void onClosed(obj_rewardedVideo& k, const AdEvent& e) {
    if (e.network != kMainNetwork) return;
    // The flag must be cleared before request(), which would otherwise take the video just used as
    // still available and load nothing.
    gs().isAdLoad = 0;
    k.closed();
    k.request();
}

void ignore(obj_rewardedVideo&, const AdEvent&) {}

const EventRule kEventRules[] = {
    {AdEventType::Opened, ignore},       {AdEventType::Started, ignore},
    {AdEventType::Rewarded, onRewarded}, {AdEventType::VideoCompleted, onRewarded},
    {AdEventType::Closed, onClosed},     {AdEventType::Loaded, onLoaded},
    {AdEventType::Failed, onFailed},     {AdEventType::Consent, onConsent},
};

}  // namespace

bool scr_videoCanShow() {
    return gs().isAdLoad != 0 || rt().ads().isLoaded();
}

bool scr_videoCanOffer() {
    if (scr_videoCanShow()) return true;
    return rt().adPlatform() == PlatformId::Ios && rt().ads().fallbackCanShow();
}

// Without a keeper there is no retry wait to respect, so the service is asked directly.
void scr_videoRequest() {
    if (obj_rewardedVideo* k = keeper()) {
        k->request();
    } else if (!scr_videoCanShow()) {
        rt().ads().load();
    }
}

bool scr_videoShow(long long receiverId, int offer) {
    obj_rewardedVideo* k = keeper();
    return k && k->show(receiverId, offer);
}

long long scr_videoOfferReceiver() {
    obj_rewardedVideo* k = keeper();
    return k ? k->receiver : -1;
}

// --- obj_rewardedVideo --------------------------------------------------------------

void obj_rewardedVideo::request() {
    if (scr_videoCanShow()) return;
    if (retryIn >= 0) return;  // a retry after a failure is already waiting
    rt().ads().load();
}

bool obj_rewardedVideo::show(long long receiverId, int offerNo) {
    std::string network;
    if (scr_videoCanShow()) {
        network = kMainNetwork;
        rt().ads().show();
    } else {
        request();
        if (rt().adPlatform() == PlatformId::Ios && rt().ads().fallbackCanShow()) {
            network = kFallbackNetwork;
            rt().ads().fallbackShow();
        }
    }
    if (network.empty()) return false;
    // A new video replaces whatever offer was still open or closed unpaid.
    clearLate();
    receiver = receiverId;
    offer = offerNo;
    offerScreen = rt().currentScreen();
    offerNetwork = network;
    rewarded = false;
    return true;
}

void obj_rewardedVideo::onStep() {
    // An idle -1 fails the first test and is not counted down. A wait of 60 reaches zero on the
    // 60th step.
    if (retryIn > 0 && --retryIn == 0) {
        // Back to idle before loading, so that another failure can start the next, longer wait.
        retryIn = -1;
        if (!scr_videoCanShow()) rt().ads().load();
    }
}

// The receiver is kept as an id and looked up at each use, so one that has been destroyed gives
// null instead of a stale pointer.
VideoReceiver* obj_rewardedVideo::receiverOnScreen() const {
    if (offerScreen != rt().currentScreen()) return nullptr;
    return dynamic_cast<VideoReceiver*>(rt().byId(receiver));
}

void obj_rewardedVideo::grant(const std::string& network) {
    if (receiver < 0 || rewarded || network != offerNetwork) {
        grantLate(network);
        return;
    }
    rewarded = true;
    const int which = offer;
    if (VideoReceiver* r = receiverOnScreen()) r->onVideoReward(which);
    // The second network sends no close event: its completion ends the offer.
    if (network == kFallbackNetwork) closeOffer();
}

// A close of the main video leaves an offer on the second network open, because that one ends in
// grant.
void obj_rewardedVideo::closed() {
    if (offerNetwork == kMainNetwork) closeOffer();
}

void obj_rewardedVideo::closeOffer() {
    if (receiver < 0) return;
    VideoReceiver* r = receiverOnScreen();
    const int which = offer;
    const bool got = rewarded;
    // Closed unpaid on the primary network: its reward may still follow.
    if (r && !got && offerNetwork == kMainNetwork) {
        lateReceiver = receiver;
        lateOffer = which;
        lateScreen = offerScreen;
    }
    receiver = -1;
    offer = 0;
    offerScreen.clear();
    offerNetwork.clear();
    rewarded = false;
    if (r) r->onVideoClosed(which, got);
}

void obj_rewardedVideo::grantLate(const std::string& network) {
    if (lateReceiver < 0 || network != kMainNetwork || lateScreen != rt().currentScreen()) return;
    auto* r = dynamic_cast<VideoReceiver*>(rt().byId(lateReceiver));
    const int which = lateOffer;
    clearLate();  // one reward per video
    if (r) r->onVideoReward(which);
}

void obj_rewardedVideo::clearLate() {
    lateReceiver = -1;
    lateOffer = 0;
    lateScreen.clear();
}

void obj_rewardedVideo::onScreenEnd() {
    clearLate();  // the screen that showed the video is left
}

void obj_rewardedVideo::onAdEvent(const AdEvent& e) {
    for (const EventRule& rule : kEventRules)
        if (rule.type == e.type) rule.apply(*this, e);
}

void obj_rewardedVideo::dumpFields(nlohmann::json& out) const {
    out["retryDelay"] = retryDelay;
    out["retryIn"] = retryIn;
    out["receiver"] = receiver;
    out["offer"] = offer;
    out["lateReceiver"] = lateReceiver;
}

// --- Offer popups -------------------------------------------------------------------

void obj_videoOfferPopup::onCreate() {
    scr_videoRequest();
    updateState();
}

// Worked out afresh on each call, so a popup can also fall back from normal to loading when the
// video is no longer available.
void obj_videoOfferPopup::updateState() {
    state = scr_videoCanOffer() ? kOfferNormal : kOfferLoading;
}

void obj_videoOfferPopup::onStep() {
    updateState();
}

// Ids are stored, not pointers, so a button that was destroyed earlier is simply skipped when the
// popup closes.
void obj_videoOfferPopup::adopt(Entity* e) {
    if (e) buttons_.push_back(e->id);
}

void obj_videoOfferPopup::onDestroy() {
    for (long long id : buttons_)
        if (Entity* e = rt().byId(id)) e->destroy();
    buttons_.clear();
}

void obj_videoOfferPopup::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
}

// Null when popupID names no living offer popup; available() then reports the button as locked.
obj_videoOfferPopup* obj_videoOfferOKBtn::popup() const {
    return dynamic_cast<obj_videoOfferPopup*>(rt().byId(popupID));
}

bool obj_videoOfferOKBtn::available() const {
    const obj_videoOfferPopup* p = popup();
    return p && !p->loading();
}

void obj_videoOfferOKBtn::onPress() {
    // The main menu may stand over the popup (the back key opens it on any
    // play screen): a press there is the menu's, never a video's.
    if (!available() || gs().isMainMenu == 1) return;
    obj_superBtn::onPress();
}

void obj_videoOfferOKBtn::onClick() {
    obj_videoOfferPopup* p = popup();
    if (!p || p->loading() || gs().isMainMenu == 1) return;
    offer();
    p->destroy();  // takes this button and its sibling with it
    destroy();
}

void obj_videoOfferOKBtn::onDraw() {
    // The locked picture is frame 2 when the button has one, else the dimmed look.
    if (!available() && frameCount() >= 3) {
        rt().drawSprite(sprite, 2, x, y, xscale, yscale, angle, blend, alpha);
        return;
    }
    drawButton();
}

void obj_videoOfferOKBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["popupID"] = popupID;
}

// The two base kinds are abstract and serve only as parents. The keeper's kind must be added
// before the last line can create it.
void registerRewardedVideo(Runtime& rt) {
    Registry& k = rt.registry;
    k.add<obj_rewardedVideo>(kRewardedVideoKind);
    k.addAbstract<obj_videoOfferPopup>(kVideoOfferPopupKind, kSuperPopupKind);
    k.addAbstract<obj_videoOfferOKBtn>(kVideoOfferOKKind, kSuperBtnKind, "", {kClickSound});
    rt.createGlobal(kRewardedVideoKind);
}

}  // namespace purlo
