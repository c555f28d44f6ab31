// The decoration rows and their behaviour (see decorations.h).
#include "ui/decorations.h"

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/safe_index.h"

namespace purlo {

namespace {

// Depths: a carpet lies under everything, wall pictures hang behind what
// stands on the floor, standing things draw by their floor line (-y).
constexpr double kFloorDepth = 500, kWallDepth = 400;

// The places of rest room 1 are the room's own (its back wall down to y 120,
// the floor below it), drawn in the room's back half (roomBackX/Y). The bath
// hall's shampoo stands at the left of the bath.
const DecorationRow kRows[] = {
    {"obj_shampoo", 5, "spr_shampoo", {66, 478, -478}},
    {"obj_carpet", 6, "spr_carpet", {300, 300, kFloorDepth}},
    {"obj_bushBall", 7, "spr_bushBall", {72, 183, -183}, 0, 20, {81, 98, -250}},
    {"obj_fishBell", 8, "spr_fishBell", {446, 72, kWallDepth}, 0},
    {"obj_trashBox", 9, "spr_trashBox", {150, 210, -210}},
    {"obj_washStand", 10, "spr_washStand", {190, 190, -190}},
    {"obj_mirror", 11, "spr_mirror", {190, 80, kWallDepth}},
    {"obj_fan", 12, "spr_fan", {412, 250, -250}, 0.3},
    {"obj_centerChair", 13, "spr_centerChair", {250, 330, -330}},
    {"obj_towelDesk", 14, "spr_towelDesk", {526, 420, -420}},
    {"obj_weighter", 15, "spr_weighter", {400, 440, -440}, 0, -1, {}, 2, 1, {"spr_weightAnimal00"}},
    {"obj_towel", 16, "spr_towel", {500, 380, -300}, 0, 14, {536, 345, -430}},
    {"obj_leftCabinet", 17, "spr_leftCabinet", {40, 380, -380}},
    {kTvTableKind, 18, "spr_tvTable", {300, 150, -150}},
    {kTvKind, 19, "spr_tv", {306, 146, -100}, 0.02, 18, {298, 82, -160}},
    {"obj_dryMachine", 20, "spr_dryMachine", {80, 240, -240}, 0.1},
    {"obj_scaler", 21, "spr_scaler", {330, 400, -400}},
    {kRobotCleanerKind, 22, "spr_robotCleaner", {260, 430, -430}},
    {"obj_japangi", 23, "spr_japangi", {520, 250, -250}},
    {"obj_aircon", 24, "spr_aircon", {300, 40, kWallDepth}},
    {"obj_elecChair",
     25,
     "spr_elecChair",
     {150, 460, -460},
     0,
     -1,
     {},
     10,
     4,
     {"spr_autochair00", "spr_autochair01", "spr_autochair02", "spr_autochair03"}},
    {"obj_waterMachine", 35, "spr_waterMachine", {440, 160, -160}},
};

// The patrol's limits and its speed per step. The robot's table place, x 260, lies between them.
constexpr double kRobotSpeed = 1, kRobotLeft = 190, kRobotRight = 330;

// The bath hall's shampoo stands where its row says; rest room 1's rows
// stand in the room's back half.
bool inRestRoom(const DecorationRow& row) {
    for (int id : kRestRoomDecorations)
        if (id == row.facilID) return true;
    return false;
}

void applyPlace(Entity& e, const DecorationRow& row, const DecorationPlace& p) {
    const bool back = inRestRoom(row);
    e.x = back ? roomBackX(p.x) : p.x;
    e.y = back ? roomBackY(p.y) : p.y;
    e.depth = back ? roomBackDepth(p.depth) : p.depth;
    e.xscale = e.yscale = back ? kRoomBackScale : 1;
}

}  // namespace

std::span<const DecorationRow> decorationTable() {
    return kRows;
}

// The pointer leads into the static table, so callers may keep it for the whole run and must not
// free it.
const DecorationRow* decorationRow(const std::string& kind) {
    for (const DecorationRow& r : kRows)
        if (kind == r.kind) return &r;
    return nullptr;
}

bool facilityOwned(double facilID) {
    // A null row counts as not owned. This covers the default `facilID` of -1.
    const FacilityRow* r = rowAt(gs().restRoomState, facilID);
    return r && r->owned != 0;
}

void createDecorations(Runtime& r, std::span<const int> facilIDs) {
    for (int id : facilIDs)
        for (const DecorationRow& row : kRows)
            if (row.facilID == id) r.create(row.kind);
}

void ObjRestFacilParents::onCreate() {
    solidHit = false;
    animSpeed = 0;
    row_ = kind ? decorationRow(kind->name) : nullptr;
    if (!row_) return;
    facilID = row_->facilID;
    animSpeed = row_->animSpeed;
    applyPlace(*this, *row_, row_->place);
    onStep();
    onScreenStart();
}

void ObjRestFacilParents::onStep() {
    visible = facilityOwned(facilID);
    if (row_ && row_->placedBy >= 0)
        applyPlace(*this, *row_,
                   facilityOwned(row_->placedBy) ? row_->placeWhenOwned : row_->place);
}

void ObjRestFacilParents::onScreenStart() {
    if (!row_ || row_->draws <= 0) return;
    // For obj_elecChair, `draws` is 10 and `busyCount` 4: r from 0 to 3 picks a busy picture and 4
    // to 9 the plain one, so it is occupied four times in ten. `busyCount` must not exceed the
    // four slots of `busy`, as the index is not checked.
    const int r = rt().rng.irandom(row_->draws - 1);
    sprite = r < row_->busyCount ? row_->busy[static_cast<std::size_t>(r)] : row_->sprite;
    frame = 0;
}

void ObjRestFacilParents::dumpFields(nlohmann::json& out) const {
    out["facilID"] = facilID;
}

void ObjRobotCleaner::onStep() {
    // Only whether it shows; its patrol keeps its own place.
    visible = facilityOwned(facilID);
    if (x <= roomBackX(kRobotLeft)) hdir = 1;
    if (x >= roomBackX(kRobotRight)) hdir = -1;
    x += kRobotSpeed * hdir;
}

void ObjRobotCleaner::onDraw() {
    rt().drawSprite(sprite, static_cast<int>(frame), x, y, hdir * xscale, yscale, 0, blend, alpha);
}

void ObjRobotCleaner::dumpFields(nlohmann::json& out) const {
    ObjRestFacilParents::dumpFields(out);
    out["direction"] = hdir;
}

void registerDecorations(Runtime& r) {
    r.registry.add<ObjRestFacilParents>(kRestFacilParentsKind);
    for (const DecorationRow& row : kRows) {
        // The std::string makes this compare characters; two const char* would compare addresses.
        if (std::string(row.kind) == kRobotCleanerKind)
            r.registry.add<ObjRobotCleaner>(row.kind, kRestFacilParentsKind, row.sprite);
        else
            r.registry.add<ObjRestFacilParents>(row.kind, kRestFacilParentsKind, row.sprite);
    }
}

}  // namespace purlo
