// The opening screens' controller, offer panel and buy button.
#include "restrooms/rest_controller.h"

#include "platform/runtime.h"
#include "restrooms/room_pieces.h"
#include "save/save.h"
#include "state/game_state.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

namespace {
constexpr Color kGreyLabel{170, 170, 170};
// The offer text stands in the panel's upper part, clear of its buy button.
constexpr double kOfferTextDY = 96, kOfferTextWidth = 480;
// The buy button's label stands right of its acorn badge, clear of it.
constexpr double kBuyLabelDX = 22, kBuyLabelWidth = 112;
// Where an opening panel stands and where its buy button goes on it.
constexpr double kOfferPanelX = 13, kOfferPanelY = 300;
constexpr double kBuyBtnDX = 275, kBuyBtnDY = 203;
constexpr double kPanelDepth = -500, kBuyBtnDepth = -510;

// The offer panel: on its opening screen it builds the top bar and places its
// buy button; anywhere else it is the panel alone.
class OfferPanel : public Entity {
  public:
    explicit OfferPanel(const RoomOffer& offer) : offer_(offer) {}
    void onCreate() override {
        sprite = offer_.panelPicture;
        if (rt().currentScreen() != offer_.readyScreen) return;
        gui_shop_batch();
        rt().create(offer_.buyKind, x + kBuyBtnDX, y + kBuyBtnDY, kBuyBtnDepth);
    }
    void onDraw() override {
        drawSelf();
        scr_descNormalStyle();
        drawFittedLabel(x + kBuyBtnDX, y + kOfferTextDY, langText(offer_.text), kOfferTextWidth);
    }

  private:
    const RoomOffer& offer_;
};

}  // namespace

void obj_roomReadyController::onBackKey() {
    rt().gotoScreen(gs().currentRoom);
}

void AreaBuyBtn::onCreate() {
    obj_superBtn::onCreate();
    sprite = offer_.buyPicture;
    price = offer_.price;
    unlockLevel = offer_.level;
}

bool AreaBuyBtn::ready() const {
    return gs().achievementLevel >= unlockLevel && gs().money >= price;
}

void AreaBuyBtn::onPress() {
    canClick = true;
    frame = 1;
    if (ready()) rt().playSound(kClickSound);
}

void AreaBuyBtn::onRelease() {
    if (!canClick) return;
    canClick = false;
    frame = 0;
    // Once the room is open a second tap (the screen changes at the end of
    // the frame) must not pay again.
    double& unlocked = gs().*offer_.unlock;
    if (!ready() || unlocked == 1) return;
    gs().money -= price;
    unlocked = 1;
    scr_gameSave();
    rt().gotoScreen(offer_.room);
}

void AreaBuyBtn::onDraw() {
    const bool on = ready();
    const int shown = on ? static_cast<int>(frame) : 2;
    rt().drawSprite(sprite, shown, x, y);
    scr_menuBtnStyle();
    rt().drawState.color = on ? kWhite : kGreyLabel;
    drawFittedLabel(x + kBuyLabelDX, y + (shown == 1 ? 3 : 0), langText(31), kBuyLabelWidth);
    rt().drawState.color = kWhite;
}

void AreaBuyBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["price"] = price;
    out["unlockLevel"] = unlockLevel;
}

void registerRoomOffer(Runtime& r, const RoomOffer& offer) {
    const RoomOffer* o = &offer;
    r.registry.add(offer.panelKind, "", offer.panelPicture,
                   [o] { return std::make_unique<OfferPanel>(*o); });
    r.registry.add(offer.buyKind, kSuperBtnKind, offer.buyPicture,
                   [o] { return std::make_unique<AreaBuyBtn>(*o); }, {kClickSound});
    addTableScreen(r, offer.readyScreen, [o](Runtime& rt) {
        createBackdrop(o->backdrop);
        rt.create(kRoomReadyControllerKind);
        rt.create(o->panelKind, kOfferPanelX, kOfferPanelY, kPanelDepth);
    });
}

}  // namespace purlo
