// The list-row button base: bands, popup guard, three-frame look and label.
#include "catalogue_screens/list_button.h"

#include <cmath>

#include "catalogue_screens/scroll_list.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

constexpr int kNormalFrame = 0, kDimFrame = 1, kPressedFrame = 2;
constexpr double kLabelWidth = 124;  // inside the face, whatever the language
// A press becomes a scroll of the list, and its release buys nothing, once
// the button has moved this far with the list since the press.
constexpr double kTapSlop = 24;

// The far edges are exclusive: a pointer at exactly kScreenW is already off the screen.
bool pointerOnScreen() {
    const double px = rt().pointerX(), py = rt().pointerY();
    return px >= 0 && px < kScreenW && py >= 0 && py < kScreenH;
}

}  // namespace

void ScrollListButton::onCreate() {
    obj_superBtn::onCreate();
    depth = kListButtonDepth;
}

// The controller is looked up by its id at each call, so no pointer can go stale. If none is
// found, the button counts as not blocked.
bool ScrollListButton::blocked() const {
    const ScrollListController* c = listController(controllerID);
    return c && c->blocked();
}

// Without a sprite the height is 0, and the band tests then work with the bare y.
double ScrollListButton::height() const {
    const SpriteInfo* info = spriteInfo();
    return info ? info->height : 0;
}

bool ScrollListButton::shown() const {
    return listButtonShown(y, height(), listLayout ? *listLayout : kShopListLayout);
}

bool ScrollListButton::usable() const {
    return listButtonUsable(y, height(), listLayout ? *listLayout : kShopListLayout);
}

// A refused press never reaches the base class. pressY_ is noted only for an accepted one, as the
// starting point for the tap test in onRelease.
void ScrollListButton::onPress() {
    if (blocked() || !usable()) return;
    obj_superBtn::onPress();
    pressY_ = y;
}

void ScrollListButton::onRelease() {
    // Pressed at y 400, the button still counts as tapped at 424 but not at 425. The distance is
    // that of the button, not of the pointer.
    const bool tap = std::abs(y - pressY_) <= kTapSlop && pointerOnScreen();
    if (!tap || !usable() || blocked()) {
        // The base class's onRelease is skipped here, so the pressed state must be cleared by
        // hand; otherwise onDraw would go on showing the button as held down.
        canClick = false;
        frame = 0;
        return;
    }
    obj_superBtn::onRelease();
}

void ScrollListButton::onDraw() {
    if (!shown() || sprite.empty()) return;
    const bool pressed = canClick;
    // Dimmed wins over pressed, so a dimmed button keeps its look while held, though its label
    // still moves.
    const int look = dimmed() ? kDimFrame : pressed ? kPressedFrame : kNormalFrame;
    rt().drawSprite(sprite, look, x, y, xscale, yscale, 0, blend, alpha);
    const int text = label();
    if (text < 0) return;
    scr_shopFontStyle();
    // The label rests 3 units above the centre and sinks onto it while pressed.
    drawFittedLabel(x + labelShift(), y - 3 + (pressed ? 3 : 0), langText(text), labelWidth());
}

// The label is centred on the shifted point, so the shift costs width on both sides: a shift of 10
// leaves 124 - 20 = 104.
double ScrollListButton::labelWidth() const {
    return kLabelWidth - 2 * std::abs(labelShift());
}

void ScrollListButton::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["index"] = index;
    out["controllerID"] = controllerID;
    if (dimmed()) out["dimmed"] = 1;
}

}  // namespace purlo

namespace purlo {

void ListTabArrow::onCreate() {
    obj_superBtn::onCreate();
    depth = kListHeaderDepth - 10;
}

// Being unlocked is not enough: the target screen must also be registered.
bool ListTabArrow::available() const {
    if (needsSauna_ && gs().saunaUnlock != 1) return false;
    return rt().screenDef(target_) != nullptr;
}

void ListTabArrow::onClick() {
    // Asked again at the click, so an unavailable arrow does nothing even if a click reaches it.
    if (available()) rt().gotoScreen(target_);
}

void ListTabArrow::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["toRoom"] = target_;
}

void ListCloseButton::onCreate() {
    obj_superBtn::onCreate();
    depth = kListHeaderDepth - 10;
}

void ListCloseButton::onClick() {
    leaveToCurrentRoom();
}

}  // namespace purlo
