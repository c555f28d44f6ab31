// The sauna room: controller, room picture, door, decorations, and the build
// of rm_sauna.
#include "sauna/room.h"

#include <array>

#include "platform/runtime.h"
#include "sauna/fire.h"
#include "sauna/fire_worker.h"
#include "sauna/sauna.h"
#include "sauna/tray.h"
#include "sauna/visitors.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "ui/levels.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// Puts the sauna screen together and shows its decorations according to what the player owns.
// buildSaunaRoom creates the decorations, then the fire, worker, tray and visitors, and last the
// room controller, which adds the door itself. Each decoration looks up its saunaRoomState row on
// every step, so a change of ownership shows without building the room again. Registration and
// build both walk kDecor, so a decoration added to that table is covered by both.
constexpr const char* kRoomPicture = "spr_saunaRoom";
constexpr const char* kDoorPicture = "spr_saunaDoor";

// A picture behind everything: no behaviour, no taps.
struct ObjSaunaPicture : Entity {
    void onCreate() override {
        animSpeed = 0;
        solidHit = false;
    }
};

struct Decor {
    const char* kind;
    const char* picture;
    double facilID;
    double x, y;
    bool animated, mirrored;
    double depth;  // wall pictures behind the guests; the chair by its feet
};

// On the wall beside and between the tiers of benches (sauna/seat_places.h),
// clear of the top bar, the help button and the go-to column.
const std::array<Decor, 6> kDecor = {{
    {"obj_saunaCandle1", "spr_saunaCandle", 0, 40, 262, true, false, kWallDecorDepth},
    {"obj_saunaCandle2", "spr_saunaCandle", 1, 536, 432, true, true, kWallDecorDepth},
    {"obj_saunaSandClock", "spr_saunaSandClock", 2, 40, 604, true, false, kWallDecorDepth},
    {"obj_saunaTherometer", "spr_saunaTherometer", 3, 300, 600, false, false, kWallDecorDepth},
    {"obj_saunaRightChair", "spr_saunaRightChair", 5, 526, 884, false, false, -884},
    // The bucket and ladle on the floor between the stove and the fire worker.
    {"obj_saunaBucket", "spr_saunaBucket", 4, 400, 874, false, false, kWallDecorDepth},
}};

}  // namespace

// --- Controller ----------------------------------------------------------------------------

void ObjSaunaRoomController::onCreate() {
    solidHit = false;
    visible = false;
    gui_main_batch();
    rt().create(kSaunaDoorKind, kSaunaDoorX, kSaunaDoorY, kDoorDepth);
}

void ObjSaunaRoomController::onScreenStart() {
    // The opening screen's back key returns to the room recorded here.
    gs().currentRoom = kSaunaScreen;
}

void ObjSaunaRoomController::onBackKey() {
    toggleMainMenu();
}

// --- Decorations -----------------------------------------------------------------------------

void ObjSaunFacil::onCreate() {
    solidHit = false;
    // facilID is still 0 at this point, so this first answer is for row 0; buildSaunaRoom runs the
    // step again once the real row is set.
    onStep();
}

void ObjSaunFacil::onStep() {
    // A facilID that names no row gives null, and the decoration stays hidden.
    const GoldFacilityRow* row = rowAt(gs().saunaRoomState, facilID);
    visible = row && row->owned != 0;
}

void ObjSaunFacil::onDraw() {
    if (sprite.empty()) return;
    // Drawn by hand for the sake of the horizontal scale of -1, which flips a mirrored picture.
    rt().drawSprite(sprite, static_cast<int>(frame), x, y, mirrored ? -1 : 1, 1, 0, blend, alpha);
}

void ObjSaunFacil::dumpFields(nlohmann::json& out) const {
    out["facilID"] = facilID;
}

// --- The screen -------------------------------------------------------------------------------

void buildSaunaRoom(Runtime& r) {
    registerSaunaRoutes(r);
    r.create(kSaunaRoomKind, 0, 0, kRoomDepth);
    for (const Decor& d : kDecor)
        if (auto* e = r.createAs<ObjSaunFacil>(d.kind, d.x, d.y, d.depth)) {
            e->facilID = d.facilID;
            e->mirrored = d.mirrored;
            e->animSpeed = d.animated ? 0.1 : 0;
            e->onStep();
        }
    // The fire's state first, so that everything after it sees it.
    r.create(kSaunaTimerKind, kHeatTimerX, kHeatTimerY);
    if (Entity* working = r.create(kFireAlbaKind, kFireWorkerX, kFireWorkerY, -kFireWorkerY))
        working->visible = false;
    r.create(kFireAlbaRestKind, kFireWorkerX, kFireWorkerY, -kFireWorkerY);
    r.create(kFireAlbaTimerKind, kDutyTimerX, kDutyTimerY);
    r.create(kFireWorkKind, kStoveX, kStoveY);
    createStoveHint();
    r.create(kSaunaItemControllerKind);
    r.create(kSaunaHelpBtnKind, kSaunaHelpBtnX, kSaunaHelpBtnY, kSaunaHudDepth);
    r.create(kArchivementControllerKind);
    r.create(kSaunaAnimalsControllerKind);
    r.create(kSaunaRoomControllerKind);
}

void registerSaunaRoom(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjSaunaRoomController>(kSaunaRoomControllerKind);
    r.add<ObjSaunaPicture>(kSaunaRoomKind, "", kRoomPicture);
    r.add<ObjSaunaPicture>(kSaunaDoorKind, "", kDoorPicture);
    r.add<ObjSaunFacil>(kSaunaFacilParentsKind);
    // Registered after their parent kind, with the same class; only kind and picture differ.
    for (const Decor& d : kDecor) r.add<ObjSaunFacil>(d.kind, kSaunaFacilParentsKind, d.picture);
}

}  // namespace purlo
