// The bath hall's calls into its neighbours: saving, the flying rewards and
// small effects, the top bar, the level toast and the main menu. Each call goes
// through one small function here, so the bath hall never depends on how the
// neighbour builds it; kinds are created by name and skipped when a neighbour
// has not registered them.
#pragma once

// Which neighbours are linked in yet (1 once their definitions are on main).
#define PURLO_LINK_SAVE 1
#define PURLO_LINK_EFFECTS 1
#define PURLO_LINK_TOPBAR 1
#define PURLO_LINK_TOAST 1
#define PURLO_LINK_MENU 1

#include <string>

#include "bath/effects.h"
#include "bath/toast.h"
#include "bath/topbar.h"
#include "menus/main_menu.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#if PURLO_LINK_SAVE
#include "save/save.h"
#endif

namespace purlo::bathlink {

// Creates a kind by name when it is registered (no complaint otherwise).
inline Entity* createIfKnown(const std::string& kind, double x = 0, double y = 0,
                             double depth = 0) {
    Runtime& r = rt();
    if (!r.registry.find(kind) || !r.screen()) return nullptr;
    return r.create(kind, x, y, depth);
}

inline void save() {
#if PURLO_LINK_SAVE
    scr_gameSave();
#endif
}

inline void acorn(double x, double y, double amount) {
#if PURLO_LINK_EFFECTS
    scr_flyAcorn(x, y, amount);
    scr_plusText(x, y, amount);
#else
    (void)amount;
    createIfKnown("obj_dotoriEffect", x, y);
    createIfKnown("obj_plusTextEffect", x, y);
#endif
}
inline void heart(double x, double y, double reputation) {
#if PURLO_LINK_EFFECTS
    scr_flyHeart(x, y, reputation);
    scr_repuText(x, y, reputation);
#else
    (void)reputation;
    createIfKnown("obj_heartMovingEffect", x, y);
    createIfKnown("obj_repuTextEffect", x, y);
#endif
}
inline void heartBurst(double x, double y) {
#if PURLO_LINK_EFFECTS
    scr_heartBurst(x, y);
#else
    createIfKnown("obj_heartEffect", x, y);
#endif
}
inline void clickBurst(double x, double y) {
#if PURLO_LINK_EFFECTS
    scr_clickBurst(x, y);
#else
    createIfKnown("obj_particleClick", x, y);
#endif
}
inline Entity* steam(double x, double y) {
#if PURLO_LINK_EFFECTS
    return scr_steamEffect(x, y);
#else
    return createIfKnown("obj_steamEffect", x, y);
#endif
}
inline void itemAuto(double x, double y, int item, double destX, double destY) {
#if PURLO_LINK_EFFECTS
    scr_itemAuto(x, y, item, destX, destY);
#else
    (void)x, (void)y, (void)item, (void)destX, (void)destY;
#endif
}
inline Entity* itemOver(const Entity& animal) {
#if PURLO_LINK_EFFECTS
    return scr_itemOver(animal);
#else
    (void)animal;
    return nullptr;
#endif
}
inline int itemRow(const Entity& item) {
#if PURLO_LINK_EFFECTS
    return itemIndex(item);
#else
    (void)item;
    return -1;
#endif
}
inline void itemTaken(Entity& item) {
#if PURLO_LINK_EFFECTS
    scr_itemTaken(item);
#else
    item.destroy();
#endif
}
inline void itemCancel(Entity& item) {
#if PURLO_LINK_EFFECTS
    scr_itemCancel(item);
#else
    (void)item;
#endif
}

inline void topBar() {
#if PURLO_LINK_TOPBAR
    gui_main_batch();
#endif
}
inline void levelToast() {
#if PURLO_LINK_TOAST
    scr_createArchivementToast();
#else
    createIfKnown("obj_archivementToast");
#endif
}
// Opens the main menu when none is open, else asks the open one to close.
inline void toggleMenu() {
#if PURLO_LINK_MENU
    toggleMainMenu();
#else
    if (rt().instanceExists("obj_mainMenu")) {
        gs().isMainMenu = 0;
    } else if (rt().registry.find("obj_mainMenu")) {
        rt().create("obj_mainMenu", 10, 172);
        gs().isMainMenu = 1;
    }
#endif
}
inline void restoreMenuButtons() {
#if PURLO_LINK_MENU
    createMainMenuButtons();
#endif
}

}  // namespace purlo::bathlink
