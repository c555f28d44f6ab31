// The attendant cat who strolls along a floor line with his broom: the title
// screen's cat and the bath hall's cleaning cat. He walks at 1 unit a frame,
// drawn facing his way (the picture faces right and is mirrored to walk left);
// one second after he appears and then every 3 seconds he turns round on a
// coin toss, and he turns back at either edge of the screen.
#pragma once

#include "platform/entity.h"

namespace purlo {

constexpr const char* kWalkingCleanerSprite = "spr_managerBath00";

class WalkingCleaner : public Entity {
  public:
    double hdir = 1;  // +1 right, -1 left

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

}  // namespace purlo
