// The common button kinds every button of the game derives from, and the
// popup parent kind.
//
// obj_superBtn: a press on the button arms it (`canClick`, pressed frame 1,
// click sound); sliding off disarms it; a release acts only when armed, so a
// release counts only when the press began on this button and the pointer
// never left it. Children put their action in `onClick()`.
//
// ojb_superMenuBtn: a button leading to a screen `toRoom` (rm_bath00 unless
// the child sets another in its onCreate after calling the parent's). Its
// release clears `isMainMenu` (an open main menu closes itself) and goes there.
//
// obj_superPopup: the parent of every popup; no behaviour of its own. A popup
// is open exactly when an entity of a child kind exists.
//
// A button whose action is not available yet (its screen is not built) draws
// dimmed and ignores presses: override `available()`.
//
// Every button and popup of every area derives from these.
#pragma once

#include <string>

#include "platform/entity.h"
#include "ui/screens.h"

namespace purlo {

class Runtime;

constexpr const char* kClickSound = "snd_clickBtn";
constexpr const char* kSuperBtnKind = "obj_superBtn";
constexpr const char* kSuperMenuBtnKind = "ojb_superMenuBtn";
constexpr const char* kSuperPopupKind = "obj_superPopup";

class obj_superBtn : public Entity {
  public:
    bool canClick = false;

    void onCreate() override;
    void onPress() override;
    void onPointerLeave() override;
    void onRelease() override;
    void onScreenStart() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    // The button's action, run by onRelease only when the press counts.
    virtual void onClick() {}
    // False while the action cannot run: the button draws dimmed and ignores presses.
    virtual bool available() const { return true; }
    // True while the button stands on screen and a press on it is its own.
    virtual bool takesPointer() const { return visible && solidHit; }

  protected:
    // Draws the picture, dimmed when not available.
    void drawButton() const;
};

class ojb_superMenuBtn : public obj_superBtn {
  public:
    std::string toRoom = kScreenBath;

    void onCreate() override;
    void onClick() override;
    // Available once the target screen exists.
    bool available() const override;
    void dumpFields(nlohmann::json& out) const override;
};

class obj_superPopup : public Entity {};

// True while any popup is open.
bool popupOpen();

// The blend colour and alpha of a dimmed button.
constexpr Color kDimBlend{120, 120, 120};
constexpr double kDimAlpha = 0.6;

// True when a button that takes the pointer stands under it: a press there is
// the button's, not that of what is drawn beneath it (a seated animal).
bool pointerOnButton();

// Registers the three kinds (from registerUi).
void registerCommonButtons(Runtime& rt);

}  // namespace purlo
