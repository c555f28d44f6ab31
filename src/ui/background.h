// The background changer `obj_bgChanger`: on screen start it shows, behind
// everything on its screen, the background picture of row `selectedBgRoom` of
// `bgRoomState` (row 0 for any value outside 0-13). Every screen whose table
// row shows the chosen background creates one.
#pragma once

#include <string>

#include "platform/entity.h"

namespace purlo {

class Runtime;

constexpr const char* kBgChangerKind = "obj_bgChanger";
constexpr int kBackgroundCount = 14;

// The picture of background row `row` ("spr_bathBg00" ... "spr_bathBg13");
// any row outside 0-13 gives row 0's picture.
std::string backgroundPicture(double row);

// The depth the changer draws at: behind every other entity of a screen.
constexpr double kBackgroundDepth = 100000;

class obj_bgChanger : public Entity {
  public:
    void onCreate() override;
    void onScreenStart() override;
    void onDraw() override;
};

void registerBackground(Runtime& rt);

}  // namespace purlo
