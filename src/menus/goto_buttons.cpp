// The go-to buttons between the play screens, and the global placer that
// stands them on every play screen.
#include "menus/menu_art.h"
#include "menus/menu_common.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/text_style.h"
#include "ui/levels.h"
#include "ui/toast.h"
#include "ui/topbar.h"

namespace purlo {

namespace {
constexpr double kLabelWidth = 112;  // inside the button's face

// The level toast and the level-up popup stand over the right edge where the
// go-to buttons are; a button under one of them keeps out of its way (not
// drawn, no taps) until it is gone.
constexpr const char* kCoveringKinds[] = {kArchivementToastKind, kLevelUpPopupKind};
}  // namespace

bool obj_gotoBtnBase::covered() const {
    if (!hasBox()) return false;
    const Rect mine = box();
    bool under = false;
    for (const char* kind : kCoveringKinds)
        rt().forEach(kind, [&](Entity& e) {
            if (!under && e.hasBox() && e.box().overlaps(mine)) under = true;
        });
    return under;
}

void obj_gotoBtnBase::onPress() {
    if (covered()) return;
    const double px = rt().pointerX(), py = rt().pointerY();
    bool onMenu = false;
    rt().forEach(kMainMenuKind,
                 [&](Entity& menu) { onMenu = onMenu || menu.containsPoint(px, py); });
    if (onMenu) return;
    obj_superBtn::onPress();
}

void obj_gotoBtnBase::onDraw() {
    if (covered()) return;
    drawButton();
    scr_descNormalStyle();
    const int lang = gs().langCode;
    const bool scaled = lang == 9 || lang == 10;
    double xs = scaled ? labelXScale() : 1;
    double ys = scaled ? labelYScale() : 1;
    // Long names shrink to the button's width so that they stay on screen.
    const std::string& text = langText(label());
    const double w = rt().textWidth(text) * xs;
    if (w > kLabelWidth) {
        xs *= kLabelWidth / w;
        ys *= kLabelWidth / w;
    }
    drawLabel(x, y - 14 + (frame >= 1 ? 3 : 0), text, xs, ys);
}

bool obj_gotoBtnBase::available() const {
    return screenBuilt(target());
}

void obj_gotoBtnBase::onClick() {
    if (blockedByHelp() && rt().instanceExists(kHelpBathMenuKind)) return;
    if (!available()) return;
    gs().isMainMenu = 0;
    rt().gotoScreen(target());
}

void obj_gotoBtnBase::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["toRoom"] = target();
}

void obj_gotoBathBtn::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kGotoBath;
}

void obj_gotoRestRoomBtn::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kGotoRestRoom;
}

void obj_gotoRestRoom2Btn::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kGotoRestRoom2;
}

std::string obj_gotoRestRoom2Btn::target() const {
    return gs().restRoom2Unlock == 1 ? kScreenRestRoom2 : kScreenRestRoom2Ready;
}

void obj_gotoRest3Btn::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kGotoRestRoom3;
}

std::string obj_gotoRest3Btn::target() const {
    return gs().restRoom3Unlock == 1 ? kScreenRestRoom3 : kScreenRestRoom3Ready;
}

void obj_gotoSaunaBtn::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kGotoSauna;
}

std::string obj_gotoSaunaBtn::target() const {
    return gs().saunaUnlock == 1 ? kScreenSauna : kScreenSaunaReady;
}

// --- Placement ------------------------------------------------------------------------

namespace {

struct GotoPlace {
    const char* screen;
    const char* kind;
    double x, y;
};

// Below the top bar, down the right edge (the bath hall's item tray holds the
// bottom of the screen, the bath its middle).
constexpr double kGotoX = 506, kGotoY1 = 150, kGotoY2 = 290, kGotoY3 = 430;
// Over the seated animals and their wish bubbles, so that the buttons stay
// readable over any bath; a press on one is never an animal's.
constexpr double kGotoDepth = -1050;

constexpr GotoPlace kPlaces[] = {
    {kScreenBath, "obj_gotoRestRoomBtn", kGotoX, kGotoY1},
    {kScreenBath, "obj_gotoRestRoom2Btn", kGotoX, kGotoY2},
    {kScreenBath, "obj_gotoSaunaBtn", kGotoX, kGotoY3},
    {kScreenSauna, "obj_gotoBathBtn", kGotoX, kGotoY1},
    {kScreenSauna, "obj_gotoRestRoomBtn", kGotoX, kGotoY2},
    // The sauna's opening screen leads back to the bath hall.
    {kScreenSaunaReady, "obj_gotoBathBtn", kGotoX, kGotoY1},
    {kScreenRestRoom, "obj_gotoBathBtn", kGotoX, kGotoY1},
    {kScreenRestRoom, "obj_gotoRestRoom2Btn", kGotoX, kGotoY2},
    {kScreenRestRoom, "obj_gotoSaunaBtn", kGotoX, kGotoY3},
    {kScreenRestRoom2, "obj_gotoBathBtn", kGotoX, kGotoY1},
    {kScreenRestRoom2, "obj_gotoRestRoomBtn", kGotoX, kGotoY2},
    {kScreenRestRoom2, "obj_gotoRest3Btn", kGotoX, kGotoY3},
    {kScreenRestRoom3, "obj_gotoBathBtn", kGotoX, kGotoY1},
    {kScreenRestRoom3, "obj_gotoRestRoomBtn", kGotoX, kGotoY2},
    {kScreenRestRoom3, "obj_gotoRestRoom2Btn", kGotoX, kGotoY3},
};

}  // namespace

void placeGotoButtons() {
    const std::string screen = rt().currentScreen();
    for (const GotoPlace& p : kPlaces) {
        if (screen != p.screen) continue;
        if (!rt().instanceExists(p.kind)) rt().create(p.kind, p.x, p.y, kGotoDepth);
    }
}

void obj_gotoPlacer::onScreenStart() {
    placeGotoButtons();
}

}  // namespace purlo
