// The sauna's guests: spawner, walking guest, seated guest, their routes.
#include "sauna/visitors.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/runtime.h"
#include "sauna/progression.h"
#include "sauna/sauna.h"
#include "sauna/seat_places.h"
#include "sauna/tray.h"
#include "state/catalogue_names.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "state/sauna_rules.h"
#include "ui/effects.h"
#include "ui/progress.h"

namespace purlo {

namespace {

// --- Routes --------------------------------------------------------------------------
// Every route starts at the door step, follows the floor to an aisle (the left
// one at x 150, the right one at x 440 past the stove), climbs it to its
// seat's tier and ends on the seat.
constexpr double kLeftAisleX = 150, kRightAisleX = 440, kMiddleX = 288;

// A seat outside the table falls back to seat 0, so the array is never read out of bounds. Callers
// that must tell a bad seat apart check saunaSeat first.
sauna_seats::Place placeOf(int seat) {
    return sauna_seats::kPlaces[static_cast<std::size_t>(rowIndexOr(kSaunaSeats, seat, 0))];
}

// Seconds as frames of an entity timer.
int frames(double seconds) {
    return static_cast<int>(std::lround(seconds * kFps));
}

// Gives -1 both for an animal that is not in the sauna and for a seat value outside the table.
int seatOf(const SaunaAnimalRow& a) {
    return rowIndexOr(kSaunaSeats, a.seat, -1);
}

// Null if the seat is unknown, its route is not registered, or the route has fewer than two points
// and so no length to walk. Callers must handle null.
const Path* routeOf(double seat) {
    const SaunaSeatRow* s = saunaSeat(seat);
    if (!s) return nullptr;
    auto it = rt().paths.find(s->route);
    return it == rt().paths.end() || it->second.points.size() < 2 ? nullptr : &it->second;
}

// A missing or unusable table speed counts as 30. The random part is drawn anew on each call, so
// guests differ and one guest may leave at another pace than it came. The floor of 1 keeps the
// result positive, because walk uses the sign of the speed for the direction: base 3 less 5 gives
// 1, not -2.
double walkSpeedOf(double seat) {
    const SaunaSeatRow* s = saunaSeat(seat);
    double base = s && std::isfinite(s->walkSpeed) && s->walkSpeed > 0 ? s->walkSpeed : 30;
    return std::max(1.0, base - rt().rng.irandom(6));
}

// Used as the horizontal scale when drawing, so -1 mirrors the picture. A missing seat counts as
// unmirrored.
double walkFacingOf(double seat) {
    const SaunaSeatRow* s = saunaSeat(seat);
    return s && s->walkFacing < 0 ? -1 : 1;
}

// Seated pictures: two frames each of calm, warm and hot.
constexpr int kCalmFrame = 0, kWarmFrame = 2, kHotFrame = 4;
constexpr int kBreathFrames = 48;  // frames per breath
constexpr const char* kLightSweat = "spr_saunaSweatLight";
constexpr const char* kHeavySweat = "spr_saunaSweatHeavy";

std::string wishPicture(double item) {
    // Only whole numbers from 5 to 9, the baked rows, have a bubble. 7 gives
    // "spr_saunaItemBallon07"; 7.5, 3 or a value that is no number gives the picture of row 5.
    int row = (item >= 5 && item <= 9 && item == std::floor(item)) ? static_cast<int>(item) : 5;
    char name[32];
    std::snprintf(name, sizeof name, "spr_saunaItemBallon%02d", row);
    return name;
}

}  // namespace

// --- Routes ------------------------------------------------------------------------------

Path saunaRoute(int seat) {
    Path p;
    const SaunaSeatRow* s = saunaSeat(seat);
    // An unknown seat yields a path without name or points, which registerSaunaRoutes skips.
    if (!s) return p;
    p.name = s->route;
    const sauna_seats::Place to = placeOf(seat);
    p.points.push_back({kDoorStepX, kDoorStepY});
    // Seats left of x 288 use the left aisle. Seat 2 at (60, 470) gives (58, 868), (150, 860),
    // (150, 470), (60, 470). Seat 9 at (430, 668) goes right: (58, 868), (200, 890), (440, 890),
    // (440, 668), (430, 668).
    if (to.x < kMiddleX) {
        p.points.push_back({kLeftAisleX, 860});
        p.points.push_back({kLeftAisleX, to.y});
    } else {
        p.points.push_back({200, 890});
        p.points.push_back({kRightAisleX, 890});
        p.points.push_back({kRightAisleX, to.y});
    }
    p.points.push_back({to.x, to.y});
    return p;
}

// Stores each route under the name in the seat table, the same key routeOf looks up. The seat
// table must be filled before this runs, and without it guests skip the walk.
void registerSaunaRoutes(Runtime& r) {
    for (int seat = 0; seat < kSaunaSeats; ++seat) {
        Path p = saunaRoute(seat);
        if (!p.name.empty()) r.paths[p.name] = std::move(p);
    }
}

Entity* scr_makeSaunaWalkingAnimal(double animal, double seat) {
    SaunaAnimalRow* a = saunaAnimal(animal);
    // Both are checked before anything is created, so a bad animal or seat leaves no half-made
    // guest.
    if (!a || !saunaSeat(seat)) return nullptr;
    auto* w = rt().createAs<ObjSaunaWalkAnimal>(a->walkingKind, kDoorStepX, kDoorStepY);
    if (!w) return nullptr;
    w->animalIndex = animal;
    w->seatIndex = seat;
    w->state = kWalkStart;
    // The seat is reserved as soon as the guest steps in, not when it sits down, so trySpawn
    // cannot promise it to another. It is written last, so a failed creation holds no seat.
    a->seat = seat;
    return w;
}

// --- Spawner -----------------------------------------------------------------------------

void ObjSaunaAnimalsController::onCreate() {
    solidHit = false;
    visible = false;
    // The rows outlive the screen's entities, so guests are rebuilt from them. A row already holds
    // its seat during the walk, so a guest who was still walking is found seated here.
    auto& rows = gs().animalSaunaState;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SaunaAnimalRow& a = rows[i];
        if (a.seat == -1) continue;
        const SaunaSeatRow* s = saunaSeat(a.seat);
        if (!s) {
            a.seat = -1;  // no such seat: the animal is simply not in the sauna
            continue;
        }
        const sauna_seats::Place at = placeOf(static_cast<int>(a.seat));
        if (auto* g = rt().createAs<ObjSaunaSeatAnimal>(a.seatedKind, at.x, at.y)) {
            g->animalIndex = static_cast<double>(i);
            g->seatIndex = a.seat;
        }
    }
    alarm[0] = frames(rt().rng.random(3, 5));
}

void ObjSaunaAnimalsController::onScreenStart() {
    gs().currentRoom = kSaunaScreen;
    // With the fire burning, the guests stay. Otherwise entities and rows are cleared together:
    // destroying a guest does not free its row, and a seat left in a row would count as taken with
    // nobody on it.
    if (gs().fireTime > 0) return;
    rt().destroyAll(kSaunaWalkParentsKind);
    rt().destroyAll(kSaunaSeatParentsKind);
    for (SaunaAnimalRow& a : gs().animalSaunaState) a.seat = -1;
}

void ObjSaunaAnimalsController::onAlarm(int n) {
    // trySpawn answers with the seconds until the next try, and each try sets the next alarm, so
    // the chain never stops by itself.
    if (n == 0) alarm[0] = frames(trySpawn());
}

// Brings in at most one guest and returns the wait in seconds: 1 if the fire is out or no fitting
// seat was found, 3 if the sauna is full or no animal is available, 5 to 10 after a guest came in.
double ObjSaunaAnimalsController::trySpawn() {
    if (!(gs().fireTime > 0)) return 1;
    auto& rows = gs().animalSaunaState;
    // Taken from the rows, not from the entities on the screen, so guests still walking in or out
    // hold their seats too.
    std::array<bool, kSaunaSeats> held{};
    for (const SaunaAnimalRow& a : rows)
        if (int s = seatOf(a); s >= 0) held[static_cast<std::size_t>(s)] = true;
    std::vector<int> freeSeats;
    for (int s = 0; s < kSaunaSeats; ++s)
        if (!held[static_cast<std::size_t>(s)]) freeSeats.push_back(s);
    if (freeSeats.empty()) return 3;
    std::vector<int> candidates;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].unlocked == 1 && rows[i].seat == -1) candidates.push_back(static_cast<int>(i));
    if (candidates.empty()) return 3;
    rt().rng.shuffle(freeSeats);
    rt().rng.shuffle(candidates);
    const int visitor = candidates.front();
    int seat = -1;
    // The visitor is drawn first and the seat second. kOwnSeatAnimal accepts only kOwnSeat, and no
    // other animal is ever given that seat, even when it is the last one free.
    if (visitor == kOwnSeatAnimal) {
        if (!held[kOwnSeat]) seat = kOwnSeat;
    } else {
        for (int s : freeSeats)
            if (s != kOwnSeat) {
                seat = s;
                break;
            }
    }
    // The drawn visitor has no fitting seat, for example when only kOwnSeat is free. A new draw a
    // second later may pick another visitor.
    if (seat < 0) return 1;
    return scr_makeSaunaWalkingAnimal(visitor, seat) ? rt().rng.random(5, 10) : 1;
}

// --- Walking guest -------------------------------------------------------------------------

void ObjSaunaWalkAnimal::onCreate() {
    // Only a default: scr_makeSaunaWalkingAnimal and leave replace the state right after creating
    // the guest, before its first step.
    state = kWalkGo;
    rot = 1;
    animSpeed = 0.2;
    solidHit = false;
    depth = -y;
}

// Puts the guest on its route at pos, from 0 at the door to 1 at the seat, standing still.
// seatIndex must be set before the call. Direction 0 keeps the arrival tests in onStep quiet until
// walk is called.
void ObjSaunaWalkAnimal::placeOnRoute(double pos) {
    if (const Path* route = routeOf(seatIndex)) {
        pathStart(route, 0, PathEnd::Stop, true);
        pathPosition = pos;
        auto [px, py] = route->at(pos);
        x = px;
        y = py;
    }
    direction_ = 0;
}

// Starts or turns the walk, 1 towards the seat and -1 towards the door, from wherever the guest
// stands on its route.
void ObjSaunaWalkAnimal::walk(int direction) {
    const Path* route = routeOf(seatIndex);
    if (!route) {
        // No route to walk: the guest is where it was heading at once.
        if (direction > 0)
            arriveAtSeat();
        else
            arriveAtDoor();
        return;
    }
    // The position is saved before pathStart and put back after it, so a turn does not jump: a
    // guest sent out at 0.4 walks from 0.4 back to 0.
    const double pos = path ? pathPosition : std::clamp(pathPosition, 0.0, 1.0);
    pathStart(route, direction * walkSpeedOf(seatIndex), PathEnd::Stop, true);
    pathPosition = pos;
    direction_ = direction;
}

void ObjSaunaWalkAnimal::onStep() {
    if (!alive()) return;
    // The three order states are handled once and become kWalkNormal, so walk and its random speed
    // are not repeated every step. Only kWalkStart also places the guest at the door end.
    if (state == kWalkStart) {
        rot = walkFacingOf(seatIndex);
        placeOnRoute(0.01);
        walk(1);
        state = kWalkNormal;
    } else if (state == kWalkGo) {
        rot = walkFacingOf(seatIndex);
        walk(1);
        state = kWalkNormal;
    } else if (state == kWalkOut) {
        rot = -walkFacingOf(seatIndex);
        walk(-1);
        state = kWalkNormal;
    }
    // Without a route, walk has already finished the trip and destroyed this guest, so nothing
    // further may run.
    if (!alive()) return;
    // The direction is tested with the position, so a guest on its way out is not seated again
    // while still near the seat's end.
    if (direction_ > 0 && pathPosition >= 1)
        arriveAtSeat();
    else if (direction_ < 0 && pathPosition <= 0)
        arriveAtDoor();
    depth = -y;
}

void ObjSaunaWalkAnimal::arriveAtSeat() {
    pathStop();
    const SaunaAnimalRow* a = saunaAnimal(animalIndex);
    const SaunaSeatRow* s = saunaSeat(seatIndex);
    // The seated guest takes over at the exact place from the seat table. The row is left as it
    // is, because the seat has been reserved since the door.
    const sauna_seats::Place at = placeOf(static_cast<int>(seatIndex));
    if (a && s)
        if (auto* g = rt().createAs<ObjSaunaSeatAnimal>(a->seatedKind, at.x, at.y)) {
            g->animalIndex = animalIndex;
            g->seatIndex = seatIndex;
        }
    destroy();
}

void ObjSaunaWalkAnimal::arriveAtDoor() {
    pathStop();
    // The seat is freed only here at the door, and only if the row still names this seat, so a
    // newer entry in the row is not wiped.
    if (SaunaAnimalRow* a = saunaAnimal(animalIndex); a && a->seat == seatIndex) a->seat = -1;
    destroy();
}

void ObjSaunaWalkAnimal::onDraw() {
    if (sprite.empty()) return;
    rt().drawSprite(sprite, static_cast<int>(frame), x, y, rot, 1, 0, blend, alpha);
}

void ObjSaunaWalkAnimal::dumpFields(nlohmann::json& out) const {
    out["animalIndex"] = animalIndex;
    out["seatIndex"] = seatIndex;
    out["state"] = state;
    out["rot"] = rot;
    out["pathPosition"] = pathPosition;
    out["pathSpeed"] = pathSpeed;
}

// --- Seated guest ---------------------------------------------------------------------------

void ObjSaunaSeatAnimal::onCreate() {
    state = SeatState::Begin;
    animSpeed = 0;
    depth = -y;
    createTime = rt().now();
    // Only a starting value; the Wish state draws the wish that counts.
    choosedItem = rt().rng.irandomRange(5, 9);
    hasItem = false;
}

double ObjSaunaSeatAnimal::facing() const {
    const SaunaSeatRow* s = saunaSeat(seatIndex);
    return s && s->seatFacing < 0 ? -1 : 1;
}

double ObjSaunaSeatAnimal::height() const {
    return guestHeight(sprite);
}

void ObjSaunaSeatAnimal::onStep() {
    if (!alive()) return;
    depth = -y;
    // Measured before step, so Sweating compares an up-to-date count of seconds. Outside the
    // sweating phase the count is not used.
    hp = secondsSince(createTime);
    step();
}

// One round runs Begin, Normal, Choose, then either Sweat and Sweating or Wish and Wishing.
// endCycle then starts again at Begin or goes to Out. Sweat and Wish set things up for one step;
// the states after them wait.
void ObjSaunaSeatAnimal::step() {
    const double h = height();
    switch (state) {
        case SeatState::Begin:
            // Alarm 1 ends the pause of 3 to 5 seconds by moving Normal on to Choose.
            alarm[1] = frames(rt().rng.random(3, 5));
            state = SeatState::Normal;
            break;
        case SeatState::Normal:
            break;
        case SeatState::Choose:
            // A draw of 0 to 5 leads to sweating, a higher one to a wish.
            state = rt().rng.irandom(9) < 6 ? SeatState::Sweat : SeatState::Wish;
            break;
        case SeatState::Sweat: {
            createTime = rt().now();
            // onStep has already counted from the old start time. Without this reset the guest
            // would be drawn hot for one frame before the new count begins.
            hp = 0;
            maxHP = rt().rng.irandomRange(10, 20);
            removeEffects();
            if (Entity* e = scr_sweatEffect(x, y + 20 - h)) {
                e->sprite = kLightSweat;
                e->depth = kGuestEffectDepth;
                setSweatFacing(*e, facing());
                sweatInst = e->id;
            }
            state = SeatState::Sweating;
            break;
        }
        case SeatState::Sweating:
            // With maxHP 14 the sweat is light up to 6 seconds, heavy from 7, and the guest pays
            // at 14.
            if (hp >= maxHP) {
                pay();
                removeEffects();
                endCycle();
            } else if (Entity* e = entityOf(kSweatEffectKind, sweatInst)) {
                e->sprite = hp < maxHP / 2 ? kLightSweat : kHeavySweat;
            }
            break;
        case SeatState::Wish:
            choosedItem = rt().rng.irandomRange(5, 9);
            removeEffects();
            if (Entity* e = scr_saunaItemEffect(x, y - h)) {
                e->sprite = wishPicture(choosedItem);
                e->depth = kGuestEffectDepth;
                itemEffectInst = e->id;
            }
            hasItem = false;
            // Twenty seconds of patience; onAlarm ends the wish if no snack has come by then.
            alarm[0] = frames(20);
            state = SeatState::Wishing;
            break;
        case SeatState::Wishing:
            // onGlobalRelease sets hasItem when it takes the snack; the reward follows here on the
            // guest's next step.
            if (hasItem) {
                removeEffects();
                scr_add_reputation_saunaItem(choosedItem, x, y, h, animalIndex);
                endCycle();
            }
            break;
        case SeatState::Out:
            leave();
            break;
    }
}

void ObjSaunaSeatAnimal::onAlarm(int n) {
    // Both alarms check the state, because an alarm can outlive its phase. The patience alarm
    // keeps running after a wish is granted, and sendAllGuestsOut can change the state at any
    // moment.
    if (n == 1 && state == SeatState::Normal) state = SeatState::Choose;
    if (n == 0 && state == SeatState::Wishing) {
        // Its patience ran out: the wish ends without a reward.
        removeEffects();
        endCycle();
    }
}

void ObjSaunaSeatAnimal::pay() {
    const SaunaAnimalRow* a = saunaAnimal(animalIndex);
    // A missing row pays the plain amount.
    const double mult = a ? a->payMultiplier : 1;
    const double amount = scr_calSaunaMoney(animalIndex) * mult;
    const double py = y + 20 - height();
    scr_flyAcorn(x, py, amount);
    scr_plusText(x, py, amount);
    rt().playSound(kAcornSound);
}

void ObjSaunaSeatAnimal::endCycle() {
    scr_selectSaunaAnimalOut(*this);
}

void scr_selectSaunaAnimalOut(ObjSaunaSeatAnimal& guest) {
    // A draw below 9 starts another round on the same seat; otherwise the guest leaves on its next
    // step.
    guest.state = rt().rng.irandom(9) < 9 ? SeatState::Begin : SeatState::Out;
}

// Swaps the seated guest for a walking one. The seat stays reserved while it walks and is freed in
// arriveAtDoor.
void ObjSaunaSeatAnimal::leave() {
    SaunaAnimalRow* a = saunaAnimal(animalIndex);
    ObjSaunaWalkAnimal* w = a ? rt().createAs<ObjSaunaWalkAnimal>(a->walkingKind, x, y) : nullptr;
    if (w) {
        w->animalIndex = animalIndex;
        w->seatIndex = seatIndex;
        // Just short of the seat's end. It needs seatIndex, set above, and comes before the state
        // that makes the guest turn towards the door.
        w->placeOnRoute(0.99);
        w->state = kWalkOut;
    } else if (a && a->seat == seatIndex) {
        a->seat = -1;  // nobody walks out, so the seat is free now
    }
    removeEffects();
    destroy();
}

void ObjSaunaSeatAnimal::onGlobalRelease() {
    if (!alive() || !hasBox()) return;
    for (Entity* e : saunaItemsOver(*this)) {
        // Raw snacks are never accepted by a guest and fly back whatever its state.
        if (!isBakedSaunaItem(*e)) {
            scr_cancelSaunaItem(*e);
            continue;
        }
        const double row = saunaItemIndex(*e);
        ItemRow* item = saunaItem(row);
        // The snack must be the one wished for and still in stock. hasItem blocks a second snack
        // before the next step grants the first.
        if (state == SeatState::Wishing && !hasItem && row == choosedItem && item &&
            item->count > 0) {
            item->count -= 1;
            // The tray is rebuilt only when the row runs empty, since that is when a slot has to
            // go; a lower count leaves the slots as they are.
            if (item->count <= 0) gs().isSaunaItemBlockChanged = 1;
            hasItem = true;
            e->destroy();
        } else {
            scr_cancelSaunaItem(*e);
        }
    }
}

// The ids are looked up by kind, so an effect that has already ended is skipped. Setting them to 0
// makes repeated calls harmless, as when leave and then onDestroy both run.
void ObjSaunaSeatAnimal::removeEffects() {
    if (Entity* e = entityOf(kSweatEffectKind, sweatInst)) e->destroy();
    if (Entity* e = entityOf(kSaunaItemEffectKind, itemEffectInst)) e->destroy();
    sweatInst = itemEffectInst = 0;
}

void ObjSaunaSeatAnimal::onDestroy() {
    // Covers guests removed without leave, such as by destroyAll in onScreenStart, whose effects
    // would otherwise stay on the screen.
    removeEffects();
}

void ObjSaunaSeatAnimal::onDraw() {
    if (sprite.empty()) return;
    int base = kCalmFrame;
    // Changes at the same half of maxHP as the sweat effect, so body and sweat turn hot together.
    if (state == SeatState::Sweating) base = hp < maxHP / 2 ? kWarmFrame : kHotFrame;
    // Swaps between two frames every 48 frames, shifted by 7 per seat so the guests do not breathe
    // in step: seat 0 changes at frame 48, seat 3 at frame 27, since 27 + 21 = 48.
    const int breath = (rt().frame() + static_cast<long long>(seatIndex) * 7) / kBreathFrames % 2;
    rt().drawSprite(sprite, base + static_cast<int>(breath), x, y, facing(), 1, 0, blend, alpha);
}

void ObjSaunaSeatAnimal::dumpFields(nlohmann::json& out) const {
    static const std::pair<SeatState, nlohmann::json> kStates[] = {
        {SeatState::Begin, -1},   {SeatState::Normal, "normal"}, {SeatState::Choose, 0},
        {SeatState::Sweat, 1},    {SeatState::Sweating, 11},     {SeatState::Wish, 2},
        {SeatState::Wishing, 22}, {SeatState::Out, "out"},
    };
    // A state without an entry in the table would leave "state" out of the dump, so a new state
    // needs a line there.
    for (const auto& [s, v] : kStates)
        if (s == state) out["state"] = v;
    out["animalIndex"] = animalIndex;
    out["seatIndex"] = seatIndex;
    out["createTime"] = createTime;
    out["hp"] = hp;
    out["maxHP"] = maxHP;
    out["choosedItem"] = choosedItem;
    out["hasItem"] = hasItem;
    out["sweatInst"] = sweatInst;
    out["itemEffectInst"] = itemEffectInst;
}

// --- Fire events -----------------------------------------------------------------------------

void sendAllGuestsOut() {
    // Only the orders are given here; each guest acts on its next step. Walkers turn round where
    // they are, seated guests stand up through leave, and seats become free one by one at the
    // door.
    rt().forEach(kSaunaWalkParentsKind, [](Entity& e) {
        if (auto* w = dynamic_cast<ObjSaunaWalkAnimal*>(&e)) w->state = kWalkOut;
    });
    rt().forEach(kSaunaSeatParentsKind, [](Entity& e) {
        if (auto* g = dynamic_cast<ObjSaunaSeatAnimal*>(&e)) g->state = SeatState::Out;
    });
}

void sendWalkersOn() {
    // Reaches every walking guest, including those on their way out: they turn back to the seat
    // their row still holds. Seated guests are not touched.
    rt().forEach(kSaunaWalkParentsKind, [](Entity& e) {
        if (auto* w = dynamic_cast<ObjSaunaWalkAnimal*>(&e)) w->state = kWalkGo;
    });
}

void registerSaunaVisitors(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjSaunaAnimalsController>(kSaunaAnimalsControllerKind);
    r.add<ObjSaunaWalkAnimal>(kSaunaWalkParentsKind, "", saunaWalkingSpriteName(0));
    r.add<ObjSaunaSeatAnimal>(kSaunaSeatParentsKind, "", saunaSeatedSpriteName(0),
                              {kAcornSound, kItemSound, kFindSound});
    // Each animal has its own pair of kinds under the two parents, so calls on a parent kind, such
    // as in sendAllGuestsOut, reach them all.
    for (int i = 0; i < kSaunaAnimalCount; ++i) {
        r.add<ObjSaunaWalkAnimal>(saunaWalkingKindName(i), kSaunaWalkParentsKind,
                                  saunaWalkingSpriteName(i));
        r.add<ObjSaunaSeatAnimal>(saunaSeatedKindName(i), kSaunaSeatParentsKind,
                                  saunaSeatedSpriteName(i), {kAcornSound, kItemSound, kFindSound});
    }
}

}  // namespace purlo
