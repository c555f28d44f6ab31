// Rewarded videos: the one place every video request of the game goes through,
// the shared handling of the advertising service's events, and the base kinds
// of the offer popups.
//
// What it keeps (global entity obj_rewardedVideo, created by
// registerRewardedVideo and living on every screen):
//   - `isAdLoad`: true from a "loaded" event until a video closes or a load fails.
//   - Load requests: scr_videoRequest() asks for a video unless one can be
//     shown already. After a failed load the next request goes out 1 s later,
//     then 2, 4, ... at most 60 s apart, until a load succeeds (which resets
//     the wait to 1 s); requests made meanwhile wait for that retry, so a
//     network that is down is never asked in a busy loop.
//   - The open offer: at most one video is on screen at a time, and its reward
//     goes to the entity that offered it, once.
//
// How a feature offers a video and gets its reward:
//
//   1. The entity that grants the reward (the "receiver": it must stay on the
//      screen while the video plays, e.g. the bell of rest room 1 or the lucky
//      box's button) also derives from VideoReceiver:
//          class obj_myBonus : public obj_superBtn, public VideoReceiver {
//              void onVideoReward(int offer) override { ...grant...; scr_gameSave(); }
//              void onVideoClosed(int offer, bool rewarded) override { ... }  // optional
//          };
//   2. An offer popup derives from obj_videoOfferPopup (kind parent
//      kVideoOfferPopupKind): it asks for a load on creation and keeps `state`
//      "normal" (a video can be shown) or "loading". Its OK button derives from
//      obj_videoOfferOKBtn (parent kVideoOfferOKKind), which is locked while
//      the popup is "loading" and, on release, runs `offer()`; the child's
//      offer() does its own steps and calls scr_videoShow(receiverId, offer).
//      The button then closes its popup. Buttons without a popup (lucky box,
//      tube animals) call scr_videoCanOffer() and scr_videoShow() directly.
//   3. When the video is watched to the end the receiver's onVideoReward runs
//      exactly once. Ad networks do not promise the order of the reward and
//      the closed event: a reward that comes after its video closed still
//      pays (onVideoClosed has then run already, with rewarded false), as long
//      as the screen that showed it has not been left and no other video has
//      been shown since. Nothing is granted when the video is closed early
//      and no reward follows, when a reward event arrives twice, without an
//      offer, from the other network than the one showing, or when the
//      receiver is gone or no longer on the current screen.
//
// Scripts drive it with `ad loaded`, `ad failed`, `ad rewarded`, `ad closed`,
// `ad completed` (the iOS second network) like the real service.
#pragma once

#include <string>
#include <vector>

#include "platform/entity.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

constexpr const char* kRewardedVideoKind = "obj_rewardedVideo";
constexpr const char* kVideoOfferPopupKind = "obj_videoOfferPopup";
constexpr const char* kVideoOfferOKKind = "obj_videoOfferOKBtn";
// The popup that announces a tube animal unlocked by a watched video: the
// visitors register its kind under this name; rest room 3's upgrade screen
// opens it at (kTubeAnimalPopupX, kTubeAnimalPopupY) from its video reward,
// after setting adsTubeAnimalsIdx. It marks that row owned, saves and shows
// the animal; its OK closes it.
constexpr const char* kTubeAnimalPopupKind = "obj_tubeAnimalResPopup";
constexpr double kTubeAnimalPopupX = 0, kTubeAnimalPopupY = 390;

// Offer popup states.
constexpr const char* kOfferNormal = "normal";
constexpr const char* kOfferLoading = "loading";

// The wait before the first retry after a failed load, and its cap (seconds).
constexpr double kVideoRetryFirst = 1;
constexpr double kVideoRetryMax = 60;

// An entity that grants a reward for a watched video.
class VideoReceiver {
  public:
    virtual ~VideoReceiver() = default;
    // The video offered with scr_videoShow(id, offer) was watched to the end.
    virtual void onVideoReward(int offer) = 0;
    // That video closed (after its reward or without one).
    virtual void onVideoClosed(int offer, bool rewarded) {
        (void)offer;
        (void)rewarded;
    }
};

// A video can be shown by the primary service (`isAdLoad` or its status query).
bool scr_videoCanShow();
// A video can be offered: the primary service has one, or on iOS the second
// network can show one.
bool scr_videoCanOffer();
// Asks the primary service for a video unless one can be shown or a retry
// after a failed load is already waiting.
void scr_videoRequest();
// Shows a video for the receiver entity `receiverId` (an entity deriving from
// VideoReceiver); `offer` tells the receiver which of its offers it was. With
// no primary video it asks for one and, on iOS, shows the second network's
// video when that can. Returns true when a video was shown.
bool scr_videoShow(long long receiverId, int offer = 0);
// The receiver of the video being shown; -1 when no offer is open.
long long scr_videoOfferReceiver();

// The global keeper of the shared state (one per run).
class obj_rewardedVideo : public Entity {
  public:
    double retryDelay = kVideoRetryFirst;  // seconds until the next retry after a failure
    int retryIn = -1;                      // frames until that retry; -1 = none waiting
    long long receiver = -1;               // the open offer's receiver entity
    int offer = 0;
    std::string offerScreen;
    std::string offerNetwork;  // "main" or "fallback"
    bool rewarded = false;
    // The last video, closed unpaid: its late reward still goes to this
    // receiver while `lateScreen` is shown (-1: none waiting).
    long long lateReceiver = -1;
    int lateOffer = 0;
    std::string lateScreen;

    void onStep() override;
    void onScreenEnd() override;
    void onAdEvent(const AdEvent& e) override;
    void dumpFields(nlohmann::json& out) const override;

    void request();
    bool show(long long receiverId, int offerNo);
    // A reward event of `network` ("main" or "fallback") for the open offer.
    void grant(const std::string& network);
    // The primary service's video closed.
    void closed();

  private:
    void closeOffer();
    void grantLate(const std::string& network);
    void clearLate();
    VideoReceiver* receiverOnScreen() const;
};

// Base of the offer popups: `state` "normal" or "loading" every frame; asks
// for a load on creation; removes the buttons it adopted when it closes.
class obj_videoOfferPopup : public obj_superPopup {
  public:
    std::string state = kOfferLoading;

    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& out) const override;

    // Makes `e` one of this popup's buttons (removed with it).
    void adopt(Entity* e);
    bool loading() const { return state != kOfferNormal; }

  protected:
    void updateState();
    std::vector<long long> buttons_;
};

// Base of the offer popups' OK buttons: `popupID` is its popup; locked (no
// press, locked picture) while the popup is "loading"; presses and releases
// are ignored while the main menu is open; a counted release runs offer() and
// closes the popup.
class obj_videoOfferOKBtn : public obj_superBtn {
  public:
    long long popupID = -1;

    void onPress() override;
    void onClick() override;
    void onDraw() override;
    bool available() const override;
    void dumpFields(nlohmann::json& out) const override;

    // The feature's steps on a confirmed offer; usually ends with scr_videoShow.
    virtual void offer() = 0;
    obj_videoOfferPopup* popup() const;
};

// Registers obj_rewardedVideo and the two base kinds and creates the global
// keeper. Call once, after the common buttons are registered.
void registerRewardedVideo(Runtime& rt);

}  // namespace purlo
