// The common button, menu button and popup parent kinds.
#include "ui/super_btn.h"

#include "platform/runtime.h"
#include "state/game_state.h"

namespace purlo {

void obj_superBtn::onCreate() {
    canClick = false;
    frame = 0;
    animSpeed = 0;
}

void obj_superBtn::onPress() {
    // An unavailable button is never armed here, so the release that follows stops at the canClick
    // test and onClick() does not run.
    if (!available()) return;
    canClick = true;
    frame = 1;
    rt().playSound(kClickSound);
}

void obj_superBtn::onPointerLeave() {
    canClick = false;
    frame = 0;
}

void obj_superBtn::onRelease() {
    if (!canClick) return;
    // Disarmed before onClick() runs, so one press gives at most one action.
    canClick = false;
    frame = 0;
    onClick();
}

void obj_superBtn::onScreenStart() {
    canClick = false;
    frame = 0;
}

void obj_superBtn::onDraw() {
    drawButton();
}

void obj_superBtn::drawButton() const {
    if (sprite.empty()) return;
    bool on = available();
    // The dim colour replaces blend, while alpha is scaled: a button at alpha 0.5 is dimmed to
    // 0.3.
    rt().drawSprite(sprite, static_cast<int>(frame), x, y, xscale, yscale, angle,
                    on ? blend : kDimBlend, on ? alpha : alpha * kDimAlpha);
}

void obj_superBtn::dumpFields(nlohmann::json& out) const {
    out["canClick"] = canClick ? 1 : 0;
    if (!available()) out["dimmed"] = 1;
}

void ojb_superMenuBtn::onCreate() {
    obj_superBtn::onCreate();
    toRoom = kScreenBath;
}

void ojb_superMenuBtn::onClick() {
    gs().isMainMenu = 0;
    rt().gotoScreen(toRoom);
}

bool ojb_superMenuBtn::available() const {
    return screenBuilt(toRoom);
}

void ojb_superMenuBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["toRoom"] = toRoom;
}

bool pointerOnButton() {
    Runtime& r = rt();
    const double px = r.pointerX(), py = r.pointerY();
    bool on = false;
    r.forEach(kSuperBtnKind, [&](Entity& e) {
        // The cast needs every kind registered under kSuperBtnKind to be a class derived from
        // obj_superBtn. A dimmed button still counts, since takesPointer() does not ask
        // available(); once one is found, the flag skips the remaining hit tests.
        if (!on && static_cast<obj_superBtn&>(e).takesPointer() && e.containsPoint(px, py))
            on = true;
    });
    return on;
}

bool popupOpen() {
    return rt().instanceExists(kSuperPopupKind);
}

void registerCommonButtons(Runtime& rt) {
    rt.registry.add<obj_superBtn>(kSuperBtnKind, "", "", {kClickSound});
    // The parent kind given here must match the C++ base class, because pointerOnButton() looks
    // buttons up by kSuperBtnKind.
    rt.registry.add<ojb_superMenuBtn>(kSuperMenuBtnKind, kSuperBtnKind, "", {kClickSound});
    rt.registry.add<obj_superPopup>(kSuperPopupKind);
}

}  // namespace purlo
