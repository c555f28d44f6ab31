// The bathing animal: `obj_animals` and its 50 kinds obj_animal000 ..
// obj_animal049 (data rows sharing this class; obj_animal013 has its own
// onCreate). A seated animal cycles in its seat: it bathes for `tempMaxHP`
// seconds of wall-clock time, then offers acorns (state 1, collected with a tap
// or a slide of the held pointer) or wishes for one of the ten bath items
// (state 2, for 10 seconds), served by dropping the item from the tray on it or
// by a tap while the part-time worker cat is on duty.
//
// Dropped items: on every release each animal asks the tray for an item over
// it (scr_itemOver). The animal that wishes for exactly that item takes one
// from `count` and the item disappears; otherwise the item flies back.
#pragma once

#include <functional>

#include "platform/entity.h"
#include "platform/util.h"

namespace purlo {

class Runtime;

constexpr const char* kAnimalsKind = "obj_animals";
// The hit shape every bath animal uses for taps and item drops.
constexpr const char* kAnimalHitShape = "spr_animal000";
// The water ring under a bathing animal.
constexpr const char* kWaveEffectKind = "obj_waveEffect";
constexpr const char* kWaveEffectSprite = "spr_waveEffect";

// Animal states.
constexpr double kBathing = 0, kOffering = 1, kWishing = 2, kPaying = 3;
// At most this many animals wish at once, and fewer than this many offer.
constexpr int kMaxWishing = 6;
constexpr int kOfferLimit = 10;

// Timers.
constexpr int kSplashTimer = 1, kBobTimer = 2, kWishTimer = 5;
constexpr int kSplashFrames = 12;  // 0.2 seconds
constexpr int kWishFrames = 600;   // 10 seconds

// Depths: the bubble stands over every animal and the bath front, under the tray.
constexpr double kBubbleDepth = -960;

class ObjAnimals : public Entity {
  public:
    double animalID = -1;  // row of animalState
    double bathPosID = -1;
    double state = kBathing;
    DateTime createTime = 0;  // start of the current bath cycle
    double hp = 0;            // whole seconds since createTime
    double standardHP = 10, weightHP = 0.5;
    double maxHP = 10;      // full bath length in seconds
    double tempMaxHP = 10;  // bath length of this cycle; taps lower it
    double standardMoney = 1, weightMoney = 1;
    double money = 1;  // worth of one payment before payMultiplier
    double choosedItem = 0;
    double hasItem = 0;
    double dung = 0;              // bobbing, 0 or 2 units up
    long long steamEffectID = 0;  // id of the bubble above it; 0 without one
    long long waveEffectID = 0;   // id of the water ring under it; 0 without one
    // The bubble and the water ring while they stand (null otherwise).
    Entity* steamEffect() const;
    Entity* waveEffect() const;

    void onCreate() override;
    void onDestroy() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onPress() override;
    void onPointerEnter() override;
    void onGlobalRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    // A new bath cycle from now: state 0, no item, full bath, a new wish.
    void restartCycle();
    // The row as an index into animalState, or -1 when it is not a row.
    int row() const;

  private:
    void setBubble(const std::string& picture);
    void pay();
};

// obj_animal013: its bath length and first estimate come from row 13 whatever
// row it was found at.
class ObjAnimal013 : public ObjAnimals {
  public:
    void onCreate() override;
};

// Registers obj_animals, its 50 kinds and the water ring obj_waveEffect.
void registerAnimals(Runtime& rt);

}  // namespace purlo
