// The sauna screen rm_sauna: its controller obj_saunaRoomController (top bar,
// door, `currentRoom`, the back key opening the main menu), the room picture,
// the decorative sauna facilities (shown once owned), and the screen's build:
// every fixed entity of the room in its place.
#pragma once

#include "platform/entity.h"

namespace purlo {

class Runtime;

class ObjSaunaRoomController : public Entity {
  public:
    void onCreate() override;
    void onScreenStart() override;
    void onBackKey() override;
};

// A decorative facility: visible exactly when `owned` of saunaRoomState row
// `facilID` is not 0.
class ObjSaunFacil : public Entity {
  public:
    double facilID = 0;
    bool mirrored = false;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

// Creates the fixed entities of rm_sauna.
void buildSaunaRoom(Runtime& rt);

void registerSaunaRoom(Runtime& rt);

}  // namespace purlo
