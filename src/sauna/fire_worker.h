// The sauna's fire worker, bought on the sauna upgrade screen (saunaRoomState
// row 11): resting beside the stove (obj_saunaFireAlbaRest), it offers a
// rewarded video; a watched video puts it on duty for an hour
// (`fireAlbaStartTime`), in which the fire is held burning (fireTime 10,
// fireKeep 0) and feeding is refused. When the hour is over the fire goes on
// with 30 seconds from that moment, also when the hour ended while the game
// was closed. The working worker (obj_saunaFireAlba), its countdown
// (obj_saunaFireAlbaTimer), the offer popup and two workers carrying wood
// past the room (decoration) belong to it.
#pragma once

#include <string>

#include "platform/entity.h"
#include "ui/rewarded_video.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

constexpr double kDutySeconds = 3600;
constexpr double kDutyFireTime = 10;
constexpr double kAfterDutySeconds = 30;

// The per-frame duty rules (steps 2-4 of the resting worker), also run once
// when the sauna is entered so that the fire's state is known from its first
// frame. `restingId` is the resting worker (0 when none).
void scr_fireWorkerDuty(long long restingId);

class ObjSaunaFireAlbaRest : public Entity, public VideoReceiver {
  public:
    std::string state = "normal";  // "rest", "work" or "normal"

    void onCreate() override;
    void onStep() override;
    void onPress() override;
    void dumpFields(nlohmann::json& out) const override;
    void onVideoReward(int offer) override;
};

class ObjSaunaFireAlbaTimer : public Entity {
  public:
    void onCreate() override;
    void onDraw() override;
};

class ObjSaunaFireAlbaPopup : public obj_videoOfferPopup {
  public:
    long long workerId = 0;  // the resting worker that receives the reward

    void onCreate() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

class ObjSaunaFireAlbaPopupOK : public obj_videoOfferOKBtn {
  public:
    void offer() override;
};

class ObjSaunaFireAlbaPopupNo : public obj_superBtn {
  public:
    long long popupID = 0;
    void onClick() override;
};

// A worker carrying wood along the bottom of the room; the first, once past
// the left edge, sends the second.
class ObjSaunaFireAlbaWalk : public Entity {
  public:
    bool second = false;
    void onCreate() override;
    void onStep() override;
};

// Opens the worker's offer popup unless a popup is open.
Entity* openFireWorkerPopup(long long workerId);

void registerSaunaFireWorker(Runtime& rt);

}  // namespace purlo
