// The shower stalls, their visitors and the cleaning cat (see floor.h).
#include "bath/floor.h"

#include <cstdio>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "ui/decorations.h"
#include "ui/effects.h"

namespace purlo {

namespace {

// Behind the animals in the bath (their depth is -y, from about -500): the
// fixture, then the showering visitor, then the walkers passing in front.
constexpr double kShowerSetDepth = -200, kShowerSpotDepth = -300;
constexpr double kShowerAnimSpeed = 0.1, kWalkAnimSpeed = 0.15;
// A drawn number 0 .. kPairDraw - 1 below kShowerPairs sends in that pair.
constexpr int kPairDraw = 11;

// The six visitor pairs: showering picture and walking picture (pairs 0 and 4
// share their walker).
struct ShowerPair {
    const char* shower;
    const char* walking;
};
constexpr std::array<ShowerPair, 6> kShowerPairs = {{
    {"spr_showerAnimal00", "spr_showerWalk00"},
    {"spr_showerAnimal01", "spr_showerWalk01"},
    {"spr_showerAnimal02", "spr_showerWalk02"},
    {"spr_showerAnimal03", "spr_showerWalk03"},
    {"spr_showerAnimal04", "spr_showerWalk00"},
    {"spr_showerAnimal05", "spr_showerWalk04"},
}};

// A random whole number of seconds from lo to hi, turned into frames because the alarms count
// frames.
int secondsFrames(int lo, int hi) {
    return rt().rng.irandomRange(lo, hi) * kFps;
}

// The walking-in visitor with that id, or null when it is gone.
ObjWalkingShowerAnimals* walkerById(long long id) {
    // Id 0 stands for no visitor, as set when a creation failed or after an arrival.
    if (id == 0) return nullptr;
    // The spot keeps an id and not a pointer, so a visitor destroyed in the meantime comes back as
    // null instead of a dangling pointer.
    for (Entity* e : rt().all(kWalkingShowerAnimalsKind))
        if (e->id == id) return dynamic_cast<ObjWalkingShowerAnimals*>(e);
    return nullptr;
}

bool showerOwned(int row) {
    const FacilityRow* r = rowAt(gs().restRoomState, row);
    return r && r->owned == 1;
}

}  // namespace

// --- Shower controller --------------------------------------------------------------

void ObjBathFacilController::onCreate() {
    solidHit = false;
    // Run once here so that stalls already owned are set up on creation.
    onStep();
}

void ObjBathFacilController::onStep() {
    for (std::size_t i = 0; i < kShowerStalls.size(); ++i) {
        const ShowerStall& s = kShowerStalls[i];
        // Tested every step, so a shower bought while the hall is open gets its stall on the next
        // one. The flag keeps a stall from being built twice.
        if (showerState[i] == 1 || !showerOwned(s.row)) continue;
        // Places go through the row's scaling: the fixture of stall 1 at (90, 230) lands at x 6 +
        // 0.8 * 90 = 78 and y 374 - 0.8 * 144 = 258.8. The pictures then need the same scale to
        // fit.
        for (Entity* e :
             {rt().create(kShowerSetKind, showerRowX(s.setX), showerRowY(s.setY), kShowerSetDepth),
              rt().create(kShowerCatKind, showerRowX(s.spotX), showerRowY(s.spotY),
                          kShowerSpotDepth)})
            if (e) e->xscale = e->yscale = kShowerScale;
        showerState[i] = 1;
    }
}

void ObjBathFacilController::dumpFields(nlohmann::json& out) const {
    for (std::size_t i = 0; i < showerState.size(); ++i)
        out["showerState" + std::to_string(i + 1)] = showerState[i];
}

// --- Shower spot --------------------------------------------------------------------

void scr_showerWalking(ObjShowerCat& spot, const std::string& showerPicture,
                       const std::string& walkingPicture) {
    // The depth is minus the walking line, 340 in the row and 346.8 on screen, which puts the
    // walker in front of the spot at -300.
    auto* w = rt().createAs<ObjWalkingShowerAnimals>(kWalkingShowerAnimalsKind, kShowerOffX,
                                                     kShowerWalkY, -kShowerWalkY);
    if (w) {
        w->sprite = walkingPicture;
        // For stall 1 the spot is at x 70, so the visitor stops past 65: from -60 at 2 a frame
        // that takes 63 steps.
        w->destroyX = spot.x - 5;
    }
    // With id 0 the spot finds no walker on its next step and falls back to "empty".
    spot.instWSA = w ? w->id : 0;
    spot.showerSprite = showerPicture;
    spot.walkingSprite = walkingPicture;
    spot.state = "walking";
}

void ObjShowerCat::onCreate() {
    solidHit = false;
    animSpeed = kShowerAnimSpeed;
    sprite.clear();
    state = "empty";
}

// Drives one visit: "empty" draws, "walking" waits for the arrival, "full" showers until alarm 0,
// "exitWalking" sends the visitor off and "pending" waits for alarm 1, which leads back to
// "empty". "full" and "pending" have no branch here, so just their alarm ends them.
void ObjShowerCat::onStep() {
    if (state == "empty") {
        // Gives 0 to 10, both included, so 6 of the 11 numbers bring a visitor.
        const int draw = rt().rng.irandom(kPairDraw - 1);
        if (draw < static_cast<int>(kShowerPairs.size())) {
            const ShowerPair& p = kShowerPairs[static_cast<std::size_t>(draw)];
            scr_showerWalking(*this, p.shower, p.walking);
        } else {
            // An empty draw also uses "full", but without a picture and with alarm 1 instead of
            // alarm 0, so it goes straight back to "empty" and pays nothing.
            state = "full";
            sprite.clear();
            alarm[1] = secondsFrames(3, 8);
        }
    } else if (state == "walking") {
        ObjWalkingShowerAnimals* w = walkerById(instWSA);
        if (!w) {
            // The visitor is gone without arriving: the stall starts over.
            state = "empty";
        } else if (w->state == 1) {
            // The walker goes in the same step in which the shower picture appears, so the visitor
            // is not shown twice.
            w->destroy();
            instWSA = 0;
            state = "full";
            sprite = showerSprite;
            frame = 0;
            alarm[0] = secondsFrames(3, 9);
        }
    } else if (state == "exitWalking") {
        Entity* back = rt().create(kBackWalkingShowerAnimalKind, x, kShowerWalkY, -kShowerWalkY);
        if (back) back->sprite = walkingSprite;
        instBWSA = back ? back->id : 0;
        // Leaving "exitWalking" at once keeps the next step from creating a second walker.
        state = "pending";
        alarm[1] = secondsFrames(3, 8);
    }
}

// Alarm 0 ends a shower and pays for it; alarm 1 opens the stall for the next draw.
void ObjShowerCat::onAlarm(int n) {
    if (n == 0) {
        state = "exitWalking";
        // The shown picture is the sign that someone showered, so it must be cleared after this
        // test and not before.
        if (!sprite.empty()) {
            scr_flyAcorn(x, y, money);
            scr_plusText(x, y - 10, money);
        }
        sprite.clear();
    } else if (n == 1) {
        state = "empty";
    }
}

void ObjShowerCat::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
    // The key "sprite" holds the visitor's stored shower picture; what the spot shows at the
    // moment is under "shown".
    out["sprite"] = showerSprite;
    out["walkingSprite"] = walkingSprite;
    out["shown"] = sprite;
    out["instWSA"] = instWSA;
    out["instBWSA"] = instBWSA;
    out["money"] = money;
}

// --- Visitors -----------------------------------------------------------------------

void ObjWalkingShowerAnimals::onCreate() {
    solidHit = false;
    xscale = yscale = kShowerScale;
    animSpeed = kWalkAnimSpeed;
}

void ObjWalkingShowerAnimals::onStep() {
    // An arrived visitor stands still and hidden until the spot reads state 1 and destroys it.
    if (state == 1) return;
    x += kShowerWalkSpeed;
    if (x > destroyX) {
        state = 1;
        visible = false;
    }
}

void ObjWalkingShowerAnimals::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
    out["destroyX"] = destroyX;
}

void ObjBackWalkingShowerAnimal::onCreate() {
    solidHit = false;
    xscale = yscale = kShowerScale;
    animSpeed = kWalkAnimSpeed;
}

void ObjBackWalkingShowerAnimal::onStep() {
    x -= kShowerWalkSpeed;
    // Reaching the edge exactly counts: from x 70 the visitor is gone after 65 steps, at -60.
    if (x <= destroyX) destroy();
}

void ObjBackWalkingShowerAnimal::onDraw() {
    // The negative horizontal scale mirrors the picture; xscale itself stays positive.
    rt().drawSprite(sprite, static_cast<int>(frame), x, y, -xscale, yscale, 0, blend, alpha);
}

void ObjBackWalkingShowerAnimal::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
    out["destroyX"] = destroyX;
}

// --- Cleaning cat -------------------------------------------------------------------

void ObjCleaner::onCreate() {
    // The base runs first, here and in onStep, so that ownership has the last word on `visible`.
    WalkingCleaner::onCreate();
    visible = facilityOwned(kCleanerRow);
}

void ObjCleaner::onStep() {
    WalkingCleaner::onStep();
    // Read again each frame, so the cat appears as soon as his row is bought. His walk goes on
    // while he is hidden.
    visible = facilityOwned(kCleanerRow);
    depth = -y;
}

// --- The floor ----------------------------------------------------------------------

namespace {

// The stall fixture: a plain picture.
class ObjShowerSet : public Entity {
  public:
    void onCreate() override {
        solidHit = false;
        animSpeed = 0;
    }
};

}  // namespace

// The stalls are not created here: the controller adds them for the rows that are owned.
void buildBathFloor(Runtime& r) {
    r.create(kBathFacilControllerKind);
    r.create(kCleanerKind, kCleanerX, kCleanerY, -kCleanerY);
    createDecorations(r, kBathHallDecorations);
}

void registerBathFloor(Runtime& r) {
    r.registry.add<ObjBathFacilController>(kBathFacilControllerKind);
    r.registry.add<ObjShowerSet>(kShowerSetKind, "", "spr_showerSet");
    r.registry.add<ObjShowerCat>(kShowerCatKind);
    // The picture given here is a default; the spot replaces it with the drawn pair's walker.
    r.registry.add<ObjWalkingShowerAnimals>(kWalkingShowerAnimalsKind, "", "spr_showerWalk00");
    r.registry.add<ObjBackWalkingShowerAnimal>(kBackWalkingShowerAnimalKind, "",
                                               "spr_showerWalk00");
    r.registry.add<ObjCleaner>(kCleanerKind, "", kWalkingCleanerSprite);
}

}  // namespace purlo
