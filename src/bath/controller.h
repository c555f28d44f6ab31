// The bath hall's controller obj_cotroller and the screen rm_bath00. The hall
// is persistent: the controller's onCreate runs at the first entry of a run
// (top bar, bath pictures, a full filling of the seats); its onScreenStart on
// every entry reseats a changed bath and seats the animals discovered while the
// player was away. The back key opens and closes the main menu.
#pragma once

#include "platform/entity.h"
#include "ui/screens.h"

namespace purlo {

class Runtime;

constexpr const char* kBathScreen = kScreenBath;
constexpr const char* kControllerKind = "obj_cotroller";

class ObjCotroller : public Entity {
  public:
    double preBathType = -1;  // the bath row the present seating was made for
    long long menuID = 0;     // id of the main menu it opened last; 0 before

    void onCreate() override;
    void onScreenStart() override;
    void onBackKey() override;
    void dumpFields(nlohmann::json& out) const override;
};

// Registers the controller and the bath-hall screen.
void registerController(Runtime& rt);

}  // namespace purlo
