// The bath hall's calls into its neighbours: saving, the flying rewards and
// small effects, the dragged tray items, the top bar, the level toast and the
// main menu. Each goes through one small function here, so the hall's own
// files name each neighbour in one place only.
#pragma once

#include <string>

#include "bath/effects.h"
#include "bath/toast.h"
#include "bath/topbar.h"
#include "menus/main_menu.h"
#include "platform/runtime.h"
#include "save/save.h"

namespace purlo::bathlink {

// Creates a kind by name when it is registered (no complaint otherwise).
inline Entity* createIfKnown(const std::string& kind, double x = 0, double y = 0,
                             double depth = 0) {
    Runtime& r = rt();
    if (!r.registry.find(kind) || !r.screen()) return nullptr;
    return r.create(kind, x, y, depth);
}

inline void save() {
    scr_gameSave();
}

// A payment: the flying acorn that credits it on arrival and its rising text.
inline void acorn(double x, double y, double amount) {
    scr_flyAcorn(x, y, amount);
    scr_plusText(x, y, amount);
}
// An item's reputation reward: the flying heart and its rising text.
inline void heart(double x, double y, double reputation) {
    scr_flyHeart(x, y, reputation);
    scr_repuText(x, y, reputation);
}
inline void heartBurst(double x, double y) {
    scr_heartBurst(x, y);
}
inline void clickBurst(double x, double y) {
    scr_clickBurst(x, y);
}
inline Entity* steam(double x, double y) {
    return scr_steamEffect(x, y);
}
inline void itemAuto(double x, double y, int item, double destX, double destY) {
    scr_itemAuto(x, y, item, destX, destY);
}

inline Entity* itemOver(const Entity& animal) {
    return scr_itemOver(animal);
}
inline int itemRow(const Entity& item) {
    return itemIndex(item);
}
inline void itemTaken(Entity& item) {
    scr_itemTaken(item);
}
inline void itemCancel(Entity& item) {
    scr_itemCancel(item);
}

inline void topBar() {
    gui_main_batch();
}
inline void levelToast() {
    scr_createArchivementToast();
}
// Opens the main menu when none is open, else asks the open one to close.
inline void toggleMenu() {
    toggleMainMenu();
}
inline void restoreMenuButtons() {
    createMainMenuButtons();
}

}  // namespace purlo::bathlink
