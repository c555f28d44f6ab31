// The sauna's fire: the stove obj_fireWork (a tap feeds 30 seconds of fire,
// up to the firewood's maximum; raw snacks dropped on it go on the grill),
// the flame and grill obj_fireLevel (shows the fire, bakes the snacks on its
// four places on real time while the fire burns, with their glow), and the
// heat timer obj_saunaTimer, which keeps `fireTime` from `fireKeep` and
// `fireStartTime` and ends the fire: guests walk out and whatever is on the
// grill goes back to stock raw.
//
// The fire is held burning while the fire worker is on duty (fire_worker.h):
// `fireTime` is 10 and `fireKeep` 0 then, and feeding is refused.
#pragma once

#include <array>
#include <string>

#include "platform/entity.h"

namespace purlo {

class Runtime;

constexpr double kFeedSeconds = 30;
constexpr int kGrillPlaces = 4;

// Offsets from the flame entity of the grill places and of their glows.
struct GrillOffset {
    double dx, dy;
};
constexpr std::array<GrillOffset, kGrillPlaces> kGrillPlaceOffsets = {
    {{-30, -25}, {30, -25}, {-30, 25}, {30, 25}}};
constexpr std::array<GrillOffset, kGrillPlaces> kGrillGlowOffsets = {
    {{-30, -45}, {30, -45}, {-30, 5}, {30, 5}}};

// minutes ":" seconds of `seconds`, the seconds without a leading zero (4:5).
std::string formatFireTime(double seconds);
// A countdown on the sauna screen: `icon` at `scale` at (x, y) and the time
// left beside it in white with an `outline` colour.
void drawCountdown(const char* icon, double scale, double x, double y, double seconds,
                   Color outline);

// Brings `fireTime` up to date while the heat timer runs (`fireKeep` > 0)
// and ends the fire when it has run out. Returns true when it ended now.
bool scr_updateHeat();
// The fire ends: guests out, the heat timer idle, raw snacks back, save.
void scr_endFire();
// Feeds the fire as a tap on the stove does (no checks of the tap itself).
void scr_feedFire();

class ObjFireWork : public Entity {
  public:
    double plusTime = kFeedSeconds;
    bool isTouch = false;  // a feed happened less than a second ago
    long long inst = 0;    // its flame

    void onCreate() override;
    void onScreenStart() override;
    // Shows the stove out (cold, dark window) or burning.
    void onStep() override;
    void onPress() override;
    void onAlarm(int n) override;
    void onGlobalRelease() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& out) const override;

    void showFirewood();
};

class ObjFireLevel : public Entity {
  public:
    double state = 0;  // 0 normal flame, 1 strong flame
    std::array<long long, kGrillPlaces> glows{};

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& out) const override;
};

class ObjSaunaTimer : public Entity {
  public:
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// Where grill place `place` is on screen (around the flame, or where the flame
// stands on the sauna screen when there is none).
std::pair<double, double> grillPlacePosition(int place);

// The hint over the stove while the fire is out: how to light it on the first
// visit, later that it went out and wants a tap.
void createStoveHint();

void registerSaunaFire(Runtime& rt);

}  // namespace purlo
