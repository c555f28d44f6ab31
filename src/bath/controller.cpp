/*
 * Sets up the bath hall and keeps its seating in step with the selected bath. preBathType
 * remembers which bath the seats were filled for, and each entry compares it with the game state.
 */
#include "bath/controller.h"

#include "bath/animal.h"
#include "bath/bath.h"
#include "bath/floor.h"
#include "bath/item_tray.h"
#include "bath/seating.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "ui/levels.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

void ObjCotroller::onCreate() {
    menuID = 0;
    gui_main_batch();
    preBathType = gs().selectedBath;
    scr_changeBathSprite(gs().selectedBath);
    fillAllSeats();
}

void ObjCotroller::onScreenStart() {
    gs().currentRoom = kBathScreen;
    // Equal on the first entry, since onCreate has just stored it, so the seats are not filled
    // twice. The old animals must go before fillAllSeats, or the new ones would be destroyed with
    // them.
    if (preBathType != gs().selectedBath) {
        // Each animal takes its bubble and water ring along.
        rt().destroyAll(kAnimalsKind);
        scr_changeBathSprite(gs().selectedBath);
        fillAllSeats();
        preBathType = gs().selectedBath;
    }
    seatFoundAnimals();
}

void ObjCotroller::onBackKey() {
    toggleMainMenu();
    if (Entity* menu = rt().findFirst(kMainMenuKind); menu && gs().isMainMenu == 1)
        menuID = menu->id;
}

void ObjCotroller::dumpFields(nlohmann::json& out) const {
    out["preBathType"] = preBathType;
    out["menuID"] = menuID;
}

void registerController(Runtime& r) {
    r.registry.add<ObjCotroller>(kControllerKind);
    // The controller is created last, so the bath pictures and the floor already stand when its
    // onCreate sets the bath sprite and fills the seats.
    addTableScreen(r, kBathScreen, [](Runtime& rt) {
        buildBathPictures(rt);
        buildBathFloor(rt);
        rt.create(kItemControllerKind);
        rt.create(kArchivementControllerKind);
        rt.create(kControllerKind);
    });
}

}  // namespace purlo
