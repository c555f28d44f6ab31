// The shared behaviour of the rest rooms' facility pictures and residents.
#include "restrooms/room_pieces.h"

#include <algorithm>

#include "platform/kind.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/safe_index.h"

namespace purlo {

namespace {
// Facilities and residents both use timer 0 for their speed, so a derived class needs another
// number for its own timers.
constexpr int kSpeedAlarm = 0;
}  // namespace

std::vector<FacilityRow>& roomRows(RoomTable table) {
    // Anything other than RestRoom2 falls to rest room 3, so a further table needs its own case
    // here. The reference is to the live state, not a copy.
    return table == RoomTable::RestRoom2 ? gs().restRoom2State : gs().restRoom3State;
}

bool roomOwned(RoomTable table, double row) {
    const FacilityRow* r = rowAt(roomRows(table), row);
    return r && r->owned != 0;
}

double drawSpeed(const SpeedDraw& s) {
    // With equal ends no random number is used up, and kStill gives 0.
    return s.hi > s.lo ? rt().rng.random(s.lo, s.hi) : s.lo;
}

const FacilityPlace* findPlace(std::span<const FacilityPlace> rows, const Kind* kind) {
    // Tries the kind itself against all rows before moving to its parent, so a kind's own row wins
    // over an inherited one.
    for (const Kind* k = kind; k; k = k->parent)
        for (const FacilityPlace& p : rows)
            if (k->name == p.kind) return &p;
    return nullptr;
}

const ResidentRow* findResident(std::span<const ResidentRow> rows, const Kind* kind) {
    for (const Kind* k = kind; k; k = k->parent)
        for (const ResidentRow& r : rows)
            if (k->name == r.kind) return &r;
    return nullptr;
}

// --- Facilities ----------------------------------------------------------------

void RoomFacility::onCreate() {
    const FacilityPlace* p = place();
    if (!p) return;
    // Must be set before update(), which checks ownership by facilID.
    facilID = p->row;
    sprite = p->sprite;
    depth = p->depth;
    frame = 0;
    animSpeed = p->speed.lo > 0 ? drawSpeed(p->speed) : 0;
    if (p->speed.hi > 0) alarm[kSpeedAlarm] = p->speed.first;
    update();
}

void RoomFacility::update() {
    visible = roomOwned(table(), facilID);
    const FacilityPlace* p = place();
    if (!p) return;
    // The first ramen stands at (400, 175) and moves to (412, 84) once shelf row 2 is owned. An
    // otherRow of -1 never moves.
    const bool moved = p->otherRow >= 0 && roomOwned(table(), p->otherRow);
    x = moved ? p->altX : p->x;
    y = moved ? p->altY : p->y;
}

void RoomFacility::onStep() {
    // With AtScreenStart, a purchase made while the room is open shows at the next screen start.
    if (refresh() == Refresh::EveryFrame) update();
}

void RoomFacility::onScreenStart() {
    update();
}

void RoomFacility::onAlarm(int n) {
    const FacilityPlace* p = place();
    if (n != kSpeedAlarm || !p) return;
    animSpeed = drawSpeed(p->speed);
    alarm[kSpeedAlarm] = p->speed.every;
}

void RoomFacility::dumpFields(nlohmann::json& out) const {
    out["facilID"] = facilID;
}

// --- Residents -----------------------------------------------------------------

void RoomResident::onCreate() {
    if (const ResidentRow* r = row()) depth = r->depth;
    animSpeed = drawSpeed(kSlowSway);
    alarm[kSpeedAlarm] = kSlowSway.first;
    // Stays hidden until onScreenStart() has drawn a look.
    visible = false;
}

bool RoomResident::rowsOwned() const {
    const ResidentRow* r = row();
    if (!r) return false;
    for (int need : r->allOf)
        if (!roomOwned(table(), need)) return false;
    // An empty anyOf sets no condition; any_of on it would give false and hide the resident. The
    // table bear needs row 8 and one of rows 3 to 6.
    if (r->anyOf.empty()) return true;
    return std::any_of(r->anyOf.begin(), r->anyOf.end(),
                       [this](int n) { return roomOwned(table(), n); });
}

std::string RoomResident::lookSprite(int drawn) const {
    const ResidentRow* r = row();
    // The crane guest draws 0 to 10 but has four looks, so 4 to 10 give an empty picture.
    if (!r || drawn < 0 || drawn >= static_cast<int>(r->looks.size()) || !r->looks[drawn])
        return "";
    return r->looks[drawn];
}

int RoomResident::drawLook() {
    const ResidentRow* r = row();
    return r ? rt().rng.irandom(r->draws) : -1;
}

void RoomResident::update() {
    visible = rowsOwned() && !sprite.empty();
}

void RoomResident::onScreenStart() {
    // The order matters: the number picks the picture, and update() hides the resident if that
    // picture is empty.
    look = drawLook();
    sprite = lookSprite(look);
    frame = 0;
    update();
}

void RoomResident::onStep() {
    if (refresh() == Refresh::EveryFrame) update();
}

void RoomResident::onAlarm(int n) {
    if (n != kSpeedAlarm) return;
    animSpeed = drawSpeed(kSlowSway);
    alarm[kSpeedAlarm] = kSlowSway.every;
}

void RoomResident::dumpFields(nlohmann::json& out) const {
    out["look"] = look;
}

// --- Backdrop ------------------------------------------------------------------

void createBackdrop(const char* sprite) {
    constexpr double kBackdropDepth = 100000;
    // The picture is set on the entity, so one backdrop kind serves several rooms; the large depth
    // keeps it behind the other pieces.
    if (Entity* e = rt().create(kRoomBackdropKind, 0, 0, kBackdropDepth)) e->sprite = sprite;
}

}  // namespace purlo
