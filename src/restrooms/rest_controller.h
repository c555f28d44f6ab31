// What rest rooms 2 and 3 share besides their pieces: the opening screens'
// controller, and their offer panel and buy button, made from one row per
// room (a price in acorns and a minimum achievement level; the release pays,
// opens the room, saves and goes there).
#pragma once

#include <string>

#include "state/game_state.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

// An opening screen's controller: the exit bar, the back key to currentRoom.
class obj_roomReadyController : public Entity {
  public:
    void onBackKey() override;
};
constexpr const char* kRoomReadyControllerKind = "obj_roomReadyController";

// A rest room's opening offer: the opening screen and its backdrop, the offer
// panel (its kind, picture and langData text), the buy button (its kind and
// picture), the price in acorns and the least achievement level, and the room
// it opens with the room's unlock flag.
struct RoomOffer {
    const char* readyScreen;
    const char* backdrop;
    const char* panelKind;
    const char* panelPicture;
    int text;
    const char* buyKind;
    const char* buyPicture;
    double price, level;
    double GameState::*unlock;
    const char* room;
};

// The buy button of an opening panel. Dimmed (frame 2, grey label) while the
// level is too low or the acorns too few; a release with both met pays
// `price`, opens the room, saves and goes to it. Nothing happens otherwise,
// not even the click sound.
class AreaBuyBtn : public obj_superBtn {
  public:
    double price = 0;
    double unlockLevel = 0;

    explicit AreaBuyBtn(const RoomOffer& offer) : offer_(offer) {}
    void onCreate() override;
    void onPress() override;
    void onRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    bool ready() const;

  private:
    const RoomOffer& offer_;
};

// Registers the offer's panel and buy button, and its opening screen: the
// backdrop, the controller, and the panel, which places its buy button there
// (anywhere else the panel stands alone).
void registerRoomOffer(Runtime& rt, const RoomOffer& offer);

}  // namespace purlo
