#include "bath/controller.h"

#include "bath/animal.h"
#include "bath/bath.h"
#include "bath/bath_links.h"
#include "bath/seating.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace purlo {

void ObjCotroller::onCreate() {
    menuID = 0;
    bathlink::topBar();
    preBathType = gs().selectedBath;
    scr_changeBathSprite(gs().selectedBath);
    fillAllSeats();
}

void ObjCotroller::onScreenStart() {
    gs().currentRoom = kBathScreen;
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
    bathlink::toggleMenu();
    if (Entity* menu = rt().findFirst("obj_mainMenu"); menu && gs().isMainMenu == 1)
        menuID = menu->id;
}

void ObjCotroller::dumpFields(nlohmann::json& out) const {
    out["preBathType"] = preBathType;
    out["menuID"] = menuID;
}

void registerController(Runtime& r) {
    r.registry.add<ObjCotroller>(kControllerKind);
    r.addScreen({kBathScreen, true, [](Runtime& rt) {
                     buildBathPictures(rt);
                     bathlink::createIfKnown("obj_itemController");
                     rt.create("obj_archivementController");
                     rt.create(kControllerKind);
                 }});
}

}  // namespace purlo
