// The sauna's opening screen and the closed-sauna notice.
#include "sauna/ready.h"

#include "platform/runtime.h"
#include "sauna/sauna.h"
#include "save/save.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// Builds the offer screen shown until the sauna is bought and carries out the purchase.
// buildSaunaReady creates the room picture, steam, stove and panel; the stove then adds its own
// grill and the panel its buy button, so neither is created there. The button holds no verdict of
// its own: drawing, press and release each ask saunaCanBeBought, which reads the game state
// afresh. A purchase takes the acorns, sets saunaUnlock, saves and only then changes the screen.
constexpr const char* kStovePicture = "spr_saunaReadyStove";
constexpr const char* kGrillPicture = "spr_saunaReadyGrill";
constexpr const char* kSteamPicture = "spr_saunaReadySteam";
constexpr const char* kPanelPicture = "spr_saunaBuyPanel";
constexpr const char* kBuyPicture = "spr_saunaBuyBtn";
constexpr const char* kReadyBackground = "spr_saunaReadyRoom";
constexpr double kReadyStoveX = 186, kReadyStoveY = 640;
constexpr double kReadyPanelX = 38, kReadyPanelY = 236;
constexpr double kBuyDX = 275, kBuyDY = 203;
constexpr double kPanelTextDX = 250, kPanelTextDY = 96, kPanelTextWidth = 440;
// The button picture uses frame 0 at rest, 1 while pressed and 2 when it cannot be bought.
constexpr int kDimmedFrame = 2;
constexpr Color kGreyLabel{170, 170, 170};
constexpr Color kPanelOutline{90, 55, 40};

struct ObjReadyPicture : Entity {
    void onCreate() override {
        solidHit = false;
        animSpeed = 0;
    }
};

}  // namespace

// Both bounds are inclusive: level 20 with exactly 300000 acorns may buy, and is left with 0.
bool saunaCanBeBought() {
    const GameState& g = gs();
    return g.achievementLevel >= kSaunaLevel && g.money >= kSaunaPrice;
}

// --- Stove -----------------------------------------------------------------------------

void ObjSaunaReadyStove::onCreate() {
    solidHit = false;
    animSpeed = 0;
    gui_main_batch();
    // With the stove at (186, 640) the grill lands at (276, 693); one depth less than the stove
    // puts it in front.
    rt().create(kReadyGrillKind, x + 90, y + 53, depth - 1);
}

// The opening screen is no play screen: the back key leads back to where
// the player came from.
void ObjSaunaReadyStove::onBackKey() {
    // An open menu takes the back key first, so one press closes it and the player stays on this
    // screen.
    if (mainMenuOpen()) {
        toggleMainMenu();
        return;
    }
    rt().gotoScreen(gs().currentRoom.empty() ? kScreenBath : gs().currentRoom);
}

// --- Panel ------------------------------------------------------------------------------

void ObjSaunaReadyPanel::onCreate() {
    solidHit = false;
    depth = kSaunaHudDepth + 10;
    // Lands at (313, 439), at depth -900 against the panel's -890, so the button draws in front of
    // the panel.
    rt().create(kReadyBuyBtnKind, x + kBuyDX, y + kBuyDY, kSaunaHudDepth);
}

void ObjSaunaReadyPanel::onDraw() {
    drawSelf();
    scr_descNormalStyle();
    draw_text_outline_line(x + kPanelTextDX, y + kPanelTextDY, langText(101), 2, kPanelOutline, 8,
                           34, kPanelTextWidth);
}

// --- Buy button -------------------------------------------------------------------------

bool ObjSaunaBuyBtn::available() const {
    return saunaCanBeBought();
}

void ObjSaunaBuyBtn::onPress() {
    if (available()) {
        obj_superBtn::onPress();
        return;
    }
    canClick = true;  // pressed, but silent: the release will be refused
    frame = 1;
}

void ObjSaunaBuyBtn::onClick() {
    GameState& g = gs();
    // Tested before the price, so an owner with too few acorns still gets in.
    if (g.saunaUnlock == 1) {
        rt().gotoScreen(kSaunaScreen);  // bought already: never pay twice
        return;
    }
    // Needed although onPress tests too, because onPress lets an unaffordable press go through to
    // the release.
    if (!saunaCanBeBought()) return;
    g.money -= kSaunaPrice;
    g.saunaUnlock = 1;
    // Saved after both changes, so the payment and the unlocking are stored together.
    scr_gameSave();
    rt().gotoScreen(kSaunaScreen);
}

void ObjSaunaBuyBtn::onDraw() {
    const bool can = available();
    // Being unaffordable outranks being pressed: frame 1 then still draws as 2, and the label
    // moves down 3 only when f is 1.
    const int f = can ? (frame >= 1 ? 1 : 0) : kDimmedFrame;
    if (!sprite.empty()) rt().drawSprite(sprite, f, x, y);
    scr_descNormalStyle();
    if (!can) rt().drawState.color = kGreyLabel;
    drawFittedLabel(x, y + (f == 1 ? 3 : 0), langText(31), 130);
}

// --- Screen ------------------------------------------------------------------------------

void buildSaunaReady(Runtime& r) {
    r.create(kSaunaReadyRoomKind, 0, 0, kRoomDepth);
    // The speed is set after creation because ObjReadyPicture::onCreate sets it to 0. Depth -641
    // keeps the steam behind the stove at -820.
    if (Entity* steam =
            r.create(kReadySteamKind, kReadyStoveX + 90, kReadyStoveY - 20, -(kReadyStoveY + 1)))
        steam->animSpeed = 0.12;
    r.create(kReadyStoveKind, kReadyStoveX, kReadyStoveY, -(kReadyStoveY + 180));
    r.create(kReadyPanelKind, kReadyPanelX, kReadyPanelY);
}

void registerSaunaReady(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjReadyPicture>(kSaunaReadyRoomKind, "", kReadyBackground);
    r.add<ObjSaunaReadyStove>(kReadyStoveKind, "", kStovePicture);
    r.add<ObjReadyPicture>(kReadyGrillKind, "", kGrillPicture);
    r.add<ObjReadyPicture>(kReadySteamKind, "", kSteamPicture);
    r.add<ObjSaunaReadyPanel>(kReadyPanelKind, "", kPanelPicture);
    r.add<ObjSaunaBuyBtn>(kReadyBuyBtnKind, kSuperBtnKind, kBuyPicture, {kClickSound});
}

}  // namespace purlo
