// The opening screens' controller and buy button.
#include "restrooms/rest_controller.h"

#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/topbar.h"

namespace purlo {

namespace {
constexpr Color kGreyLabel{170, 170, 170};
// The offer text stands in the panel's upper part, clear of its buy button.
constexpr double kOfferTextDY = 96, kOfferTextWidth = 480;
constexpr double kBuyLabelWidth = 120;
}  // namespace

void obj_roomReadyController::onBackKey() {
    rt().gotoScreen(gs().currentRoom);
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
    if (!ready() || unlockFlag() == 1) return;
    gs().money -= price;
    unlockFlag() = 1;
    scr_gameSave();
    rt().gotoScreen(room());
}

void AreaBuyBtn::onDraw() {
    const bool on = ready();
    const int shown = on ? static_cast<int>(frame) : 2;
    rt().drawSprite(sprite, shown, x, y);
    scr_menuBtnStyle();
    rt().drawState.color = on ? kWhite : kGreyLabel;
    drawFittedLabel(x + 14, y + (shown == 1 ? 3 : 0), langText(31), kBuyLabelWidth);
    rt().drawState.color = kWhite;
}

void AreaBuyBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["price"] = price;
    out["unlockLevel"] = unlockLevel;
}

void drawOfferText(double panelX, double panelY, int text) {
    scr_descNormalStyle();
    drawFittedLabel(panelX + kBuyBtnDX, panelY + kOfferTextDY, langText(text), kOfferTextWidth);
}

}  // namespace purlo
