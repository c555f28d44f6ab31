// Rest room 2: the rows of its facility pictures and residents, its screen
// and its opening screen.
#include "restrooms/restroom2.h"

#include <array>

#include "platform/kind.h"
#include "platform/runtime.h"
#include "restrooms/crane.h"
#include "restrooms/restroom1.h"
#include "state/game_state.h"
#include "ui/hint.h"
#include "ui/levels.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// The wall shelf, the café counter and the garland hang behind what stands
// on them; floor pieces are drawn by their foot (depth -y).
constexpr double kWallBack = 60, kWallFront = 40, kCupDepth = -260;
// The tree stands wholly on the screen, below the go-to column.
constexpr double kWallDrop = kRest2WallDrop;

// Place otherwise / place once `otherRow` is owned.
const std::array<FacilityPlace, 19> kFacilities = {{
    {"obj_rest2_mats", 0, "spr_rest2Mats", 380, 480, -410},
    {"object389", 1, "spr_rest2FishTank", 268, 300, -300, -1, 0, 0, kSlowSway},
    {"obj_rest2_shelf", 2, "spr_rest2Shelf", 366, 45 + kWallDrop, kWallBack},
    {"obj_rest2_ramen01", 3, "spr_rest2Ramen01", 400, 175, kCupDepth, 2, 412, 60 + kWallDrop},
    {"obj_rest2_ramen02", 4, "spr_rest2Ramen02", 410, 190, kCupDepth - 1, 2, 411, 100 + kWallDrop},
    {"obj_rest2_ramen03", 5, "spr_rest2Ramen03", 420, 206, kCupDepth - 2, 2, 408, 140 + kWallDrop},
    {"obj_rest2_ramen04", 6, "spr_rest2Ramen04", 430, 225, kCupDepth - 3, 2, 409, 182 + kWallDrop},
    {"obj_rest2_eggSteamer", 7, "spr_rest2EggSteamer", 235, 385, -385, -1, 0, 0, kSlowSway},
    {"obj_rest2_table", 8, "spr_rest2Table", 150, 450, -450},
    {"obj_rest2_counter", 9, "spr_rest2Counter", 0, 130 + kWallDrop, kWallBack},
    {"object385", 10, "spr_rest2CoffeeMachine", 51, 120, kWallFront, 9, 51, 65 + kWallDrop},
    {"object386", 11, "spr_rest2CakeCase", 134, 180, kWallFront, 9, 134, 132 + kWallDrop},
    {"object387", 12, "spr_rest2BarberChair", 95, 720, -720},
    {"object388", 13, "spr_rest2Freezer", 440, 740, -740},
    {"obj_massageLeft", 14, "spr_rest2MassageBedLeft", 150, 930, -930},
    {"obj_massageRight", 15, "spr_rest2MassageBedRight", 425, 930, -930},
    {kCraneKind, kCraneRow, "spr_craneMachine", kCraneX, kCraneY, -740},
    {"obj_rest2_christmasTree", 17, "spr_rest2Tree", 520, 648, -648},
    {"obj_rest2_christmasDeco", 18, "spr_rest2Garland", 180, 72, kWallFront},
}};

// Residents stand just in front of (or, at the table, just behind) their facility.
const std::array<ResidentRow, 8> kResidents = {{
    {"obj_restRoom2TablePig", 110, 470, -440, {8, 13}, {}, 1, {"spr_rest2TablePig"}},
    {"object396",
     200,
     470,
     -441,
     {8},
     {3, 4, 5, 6},
     3,
     {"spr_rest2TableBear", "spr_rest2TableSeat"}},
    {"object397", 95, 680, -725, {12}, {}, 2, {"spr_rest2Barber00", "spr_rest2Barber01"}},
    {"object398",
     150,
     872,
     -935,
     {14},
     {},
     5,
     {"spr_rest2MassageL00", "spr_rest2MassageL01", "spr_rest2MassageL02", "spr_rest2MassageL03"}},
    {"object406",
     110,
     350,
     -350,
     {10, 11},
     {},
     3,
     {"spr_rest2Coffee00", "spr_rest2Coffee01", "spr_rest2Coffee02"}},
    {"object399", 425, 872, -935, {15}, {}, 2, {"spr_rest2MassageR00", "spr_rest2MassageR01"}},
    {"obj_iceCreamLookAnimal",
     440,
     800,
     -800,
     {13},
     {},
     7,
     {"spr_rest2IceLook00", "spr_rest2IceLook01", "spr_rest2IceLook02", "spr_rest2IceLook03"}},
    {"object426",
     290,
     800,
     -801,
     {16},
     {},
     10,
     {"spr_rest2Crane00", "spr_rest2Crane01", "spr_rest2Crane02", "spr_rest2Crane03"}},
}};

// Lounge 2 newly opened and still empty: a balloon under the menu button says
// where its facilities are bought, with the paw tapping the button.
constexpr const char* kLounge2HintKind = "obj_lounge2Hint";
// The first pair is where buildRestRoom2 creates the balloon; the paw pair goes to the base class
// through the constructor, so moving the balloon here does not change the paw's numbers.
constexpr double kHintX = 206, kHintY = 158, kHintPawX = 74, kHintPawY = 50;
constexpr int kTextLounge2Empty = 131;

// Supplies just the text choice and the paw position; the rest of the behaviour is inherited from
// obj_hintBalloon.
class ObjLounge2Hint : public obj_hintBalloon {
  public:
    ObjLounge2Hint() : obj_hintBalloon(kHintPawX, kHintPawY) {}
    // The condition is worked out afresh at each call, so no flag has to be reset when the first
    // facility is bought: the answer turns from 131 to -1 by itself.
    int textNow() const override { return restRoom2StandsEmpty() ? kTextLounge2Empty : -1; }
};

// Both tables drive the screen, so a new facility or resident needs a row and no extra create
// call. Each kind named in a row must be registered first, which registerRestRoom2 does from the
// same tables.
void buildRestRoom2(Runtime& r) {
    createBackdrop("spr_restRoom2Bg");
    r.create(kRestRoomControllerKind);
    r.create(kArchivementControllerKind);
    // The row's own place is just the starting point: RoomFacility::update() may move the piece at
    // once. The coffee machine is created at (51, 120), but with row 9 owned it stands at (51,
    // 89), that is 65 plus the wall drop of 24.
    for (const FacilityPlace& p : kFacilities) r.create(p.kind, p.x, p.y, p.depth);
    // RoomResident sets its depth from the row but does not set x or y, so the position passed
    // here is the one a resident keeps.
    for (const ResidentRow& a : kResidents) r.create(a.kind, a.x, a.y, a.depth);
    r.create(kLounge2HintKind, kHintX, kHintY, kHintDepth);
}

// The unlock entry is a pointer to a GameState member, which lets one shared offer routine work
// with either room's flag. The initialisers must stay in the order in which RoomOffer declares its
// fields.
const RoomOffer kOffer = {
    .readyScreen = kScreenRestRoom2Ready,
    .backdrop = "spr_restRoom2Bg",
    .panelKind = kRestRoom2PanelKind,
    .panelPicture = "spr_restRoom2ReadyPanel",
    .text = 114,
    .buyKind = kRestRoom2BuyBtnKind,
    .buyPicture = "spr_restRoom2BuyBtn",
    .price = kRestRoom2Price,
    .level = kRestRoom2Level,
    .unlock = &GameState::restRoom2Unlock,
    .room = kScreenRestRoom2,
};

}  // namespace

// The span points into the constant table and copies nothing, so it stays valid while the program
// runs.
std::span<const FacilityPlace> restRoom2Facilities() {
    return kFacilities;
}
// The rows hold vectors, so this table is filled during program start-up. Code that runs in
// another file's static initialiser must not rely on it being ready.
std::span<const ResidentRow> restRoom2Residents() {
    return kResidents;
}

// Looks the row up by kind name on each call. As this room refreshes every frame, the search runs
// every frame for each piece, which is fine for 19 rows but worth knowing before the table grows.
const FacilityPlace* obj_restFacilParents2::place() const {
    return findPlace(kFacilities, kind);
}

// Gives null for a kind without a row; rowsOwned() then answers false and the resident stays
// hidden.
const ResidentRow* obj_restAnimalParents2::row() const {
    return findResident(kResidents, kind);
}

void registerRestRoom2(Runtime& r) {
    r.registry.add<obj_restFacilParents2>(kRestFacil2Kind);
    // The crane has a row in the table, so it is built and listed with the others, but
    // registerCrane() adds its kind. Without the test its kind would be registered here as a plain
    // facility as well.
    for (const FacilityPlace& p : kFacilities)
        if (p.row != kCraneRow)
            r.registry.add<obj_restFacilParents2>(p.kind, kRestFacil2Kind, p.sprite);
    registerCrane(r);
    r.registry.add<obj_restAnimalParents2>(kRestAnimal2Kind);
    // The first look becomes the kind's default picture until onScreenStart() draws one. Each row
    // here must therefore list at least one look, and the first must not be null; calling front()
    // on an empty vector is undefined.
    for (const ResidentRow& a : kResidents)
        r.registry.add<obj_restAnimalParents2>(a.kind, kRestAnimal2Kind, a.looks.front());
    r.registry.add<ObjLounge2Hint>(kLounge2HintKind, "", "spr_hintBalloonUp");
    // The builder is handed over as a function and is not run here.
    addTableScreen(r, kScreenRestRoom2, buildRestRoom2);
    registerRoomOffer(r, kOffer);
}

}  // namespace purlo
