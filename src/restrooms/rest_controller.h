// What rest rooms 2 and 3 share besides their pieces: the opening screens'
// controller, offer text and buy button (a price in acorns and a minimum
// achievement level; the release pays, opens the room, saves and goes there).
#pragma once

#include <string>

#include "ui/super_btn.h"

namespace purlo {

class Runtime;

// An opening screen's controller: the exit bar, the back key to currentRoom.
class obj_roomReadyController : public Entity {
  public:
    void onBackKey() override;
};
constexpr const char* kRoomReadyControllerKind = "obj_roomReadyController";

// The buy button of an opening panel. Dimmed (frame 2, grey label) while the
// level is too low or the acorns too few; a release with both met pays
// `price`, opens the room, saves and goes to it. Nothing happens otherwise,
// not even the click sound.
class AreaBuyBtn : public obj_superBtn {
  public:
    double price = 0;
    double unlockLevel = 0;

    void onPress() override;
    void onRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    bool ready() const;

  protected:
    // The room's unlock flag and the room the button opens.
    virtual double& unlockFlag() const = 0;
    virtual const char* room() const = 0;
};

// Draws an offer panel's text (a langData entry, "#" breaks lines) in the
// middle of its upper part.
void drawOfferText(double panelX, double panelY, int text);

// Where an opening panel stands and where its buy button goes on it.
constexpr double kOfferPanelX = 13, kOfferPanelY = 300;
constexpr double kBuyBtnDX = 275, kBuyBtnDY = 203;

}  // namespace purlo
