// Rest room 1: controller, door, trophies, residents, walking guest and the
// cleaning cat, and the screen's fixed layout.
#include "restrooms/restroom1.h"

#include "platform/runtime.h"
#include "restrooms/acorn_pack.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "ui/decorations.h"
#include "ui/levels.h"
#include "ui/progress.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// A row outside the table counts as not owned.
bool owned(int row) {
    const FacilityRow* r = rowAt(gs().restRoomState, row);
    return r && r->owned != 0;
}

// --- Layout: floor points (the pictures stand on them) -----------------------------

// The room's picture has a low back wall (to y 120) with the decorations
// standing on the floor in front of it (ui/decorations.cpp); the lower half
// is the master's: his place, the bell, the tickets and the pack.
constexpr double kDoorX = 66, kDoorY = 610;
constexpr double kPackX = 96, kPackY = 890;
constexpr double kGuestStartX = 270, kGuestY = 640, kGuestEndX = 700;
// The cleaning cat walks below the go-to column.
constexpr double kCatY = 610;
// The cat's beat is 130 pixels wide, so one crossing without a turn takes 260 steps at half a
// pixel each.
constexpr double kCatLeft = 310, kCatRight = 440;
constexpr double kCatSpeed = 0.5, kGuestSpeed = 1;

// The trophy stand painted on the floor picture, left to right: 10 .. 50.
constexpr double kTrophyX0 = 170, kTrophyStep = 36, kTrophyY = 538;

// --- Residents --------------------------------------------------------------------------

// A resident's look: its frame, animation speed and whether it is empty.
struct Look {
    int frame = 0;
    double speed = 0;
    bool empty = false;
};

constexpr double kSlowSpeeds[3] = {0.05, 0.08, 0.11};

// These three conditions are plain functions so that the resident table can point to them. They
// are asked in every step, so a purchase or a changed setting takes effect without a new screen.
bool chairOwned() {
    return owned(kChairRow);
}
bool vendingOwned() {
    return owned(kVendingRow);
}
bool costumesOn() {
    return gs().squidSelect == 1;
}

// The looks drawn at every screen start.
Look seatLook(Rng& rng) {
    // The draw includes both ends, nine results in all: an animal in 4 of 9 cases, the towel in 5.
    // This seat is never empty.
    const int d = rng.irandom(8);  // 0..3 an animal, 4..8 the towel left behind
    return {d <= 3 ? d : 4, 0, false};
}
Look seat01Look(Rng& rng) {
    // Empty half the time.
    return {0, kSlowSpeeds[0], rng.irandom(1) == 1};
}
Look vendingLook(Rng& rng) {
    // A guest stands here in one case of four, when the draw gives 0.
    return {0, kSlowSpeeds[1], rng.irandom(3) != 0};
}
Look costumeLook(Rng& rng) {
    const double speed = kSlowSpeeds[rng.irandom(2)];
    // Empty in one case of four, and also whenever the costumes are off at the moment of the draw.
    // Turning them on later therefore shows nobody until the next look is drawn.
    return {0, speed, rng.irandom(3) == 0 || !costumesOn()};
}

struct ResidentRow {
    const char* kind;
    const char* picture;
    bool (*shown)();
    Look (*look)(Rng&);
    double x, y;
    // The floor line it draws by (its own y unless it sits on something).
    double drawnBy = 0;
    // Among the things of the room's back half (ui/decorations.h).
    bool back = false;
};

// The seated pair by the chair (the first on it, drawn in front of it), the
// guest at the vending machine at the back right; the costume players stand
// about the front of the floor.
const ResidentRow kResidents[] = {
    {"obj_seatAnimals", kSeatAnimalsPicture, chairOwned, seatLook, 250, 318, 331, true},
    {"obj_seatAnimals01", kSeatAnimals01Picture, chairOwned, seat01Look, 318, 344, 344, true},
    {"obj_japangiAnimals", kJapangiAnimalPicture, vendingOwned, vendingLook, 452, 268, 268, true},
    {"obj_squidGameAnimal00", kSquidAnimalPictures[0], costumesOn, costumeLook, 150, 700, 700},
    {"obj_squidGameAnimal01", kSquidAnimalPictures[1], costumesOn, costumeLook, 420, 672, 672},
    {"obj_squidGameAnimal02", kSquidAnimalPictures[2], costumesOn, costumeLook, 520, 790, 790},
};

class ObjResident : public RestResident {
  public:
    explicit ObjResident(const ResidentRow& r) : row_(r) {}
    void onCreate() override {
        sprite = row_.picture;
        x = row_.back ? roomBackX(row_.x) : row_.x;
        y = row_.back ? roomBackY(row_.y) : row_.y;
        depth = -(row_.back ? roomBackY(row_.drawnBy) : row_.drawnBy);
        xscale = yscale = row_.back ? kRoomBackScale : 1;
        chooseLook();
    }

  protected:
    bool shown() const override { return row_.shown(); }
    void chooseLook() override {
        const Look l = row_.look(rt().rng);
        frame = l.frame;
        animSpeed = l.speed;
        empty = l.empty;
    }

  private:
    const ResidentRow& row_;
};

constexpr int kTrophyCount = 5;
constexpr const char* kTrophyKinds[kTrophyCount] = {"obj_restTrophy10", "obj_restTrophy20",
                                                    "obj_restTrophy30", "obj_restTrophy40",
                                                    "obj_restTrophy50"};

class ObjTrophyRow : public obj_restTrophy {
  public:
    explicit ObjTrophyRow(int i) : index_(i) {}
    void onCreate() override {
        // Must be set before the base onCreate, which already compares the threshold with the
        // number of discovered animals. Index 2 gives threshold 30 and picture frame 2.
        threshold = 10.0 * (index_ + 1);
        frame = index_;
        obj_restTrophy::onCreate();
    }

  private:
    int index_;
};

}  // namespace

// --- Controller ----------------------------------------------------------------------

void obj_restRoomController::onCreate() {
    gui_main_batch();
}

namespace {

// Rest room 1's own pieces (the controller serves rest room 2 as well).
void buildRestRoom1(Runtime& r) {
    r.create(kArchivementControllerKind);
    r.create(kRestRoomControllerKind);
    r.create(kRestRoomBgKind, 0, 0, 10000);
    createDecorations(r, kRestRoomDecorations);
    r.create(kRestDoorKind, kDoorX, kDoorY, -kDoorY);
    for (int i = 0; i < kTrophyCount; ++i)
        r.create(kTrophyKinds[i], kTrophyX0 + kTrophyStep * i, kTrophyY, -kTrophyY);
    for (const ResidentRow& row : kResidents) r.create(row.kind);
    r.create(kWalkingAnimalsKind, kGuestStartX, kGuestY, -kGuestY);
    r.create(kRestRoomCatKind, (kCatLeft + kCatRight) / 2, kCatY, -kCatY);
    r.create(kAcornPackKind, kPackX, kPackY, -kPackY);
}

}  // namespace

void obj_restRoomController::onScreenStart() {
    // Remembers the room for the opening screens, whose back key returns to currentRoom.
    gs().currentRoom = rt().currentScreen();
}

void obj_restRoomController::onBackKey() {
    toggleMainMenu();
}

// --- Door ----------------------------------------------------------------------------------

void obj_restDoor::onScreenStart() {
    sprite = kRestDoorPicture;
    animSpeed = 0;
    // The selected door is read at the start of a screen, so the picture keeps its frame until the
    // next one.
    frame = gs().restDoorSelectIdx == kSecondDoorRow ? 1 : 0;
}

// --- Trophies ------------------------------------------------------------------------------

void obj_restTrophy::onCreate() {
    sprite = kRestTrophyPicture;
    animSpeed = 0;
    // Sets the visibility at once, so that a trophy not yet earned does not show before its first
    // step.
    onStep();
}

void obj_restTrophy::onStep() {
    // Counted anew in every step: with 29 animals discovered the trophies for 10 and 20 show, and
    // the 30th brings up the third.
    visible = discoveredAnimalCount() >= threshold;
}

void obj_restTrophy::dumpFields(nlohmann::json& out) const {
    out["threshold"] = threshold;
}

// --- Residents ----------------------------------------------------------------------------

void RestResident::onScreenStart() {
    chooseLook();
}

void RestResident::onStep() {
    // Two conditions of different age meet here: shown() is current, while `empty` dates from the
    // last look drawn.
    visible = shown() && !empty;
}

void RestResident::onDraw() {
    if (!empty) drawSelf();
}

void RestResident::dumpFields(nlohmann::json& out) const {
    out["empty"] = empty ? 1 : 0;
    out["look"] = static_cast<int>(frame);
}

// --- Walking guest ----------------------------------------------------------------------

void obj_walkingAnimals::onCreate() {
    // States: 0 no guest chosen yet, 1 walking, 2 arrived at the right end. Direction 0 leads to
    // the right.
    state = 0;
    empty = true;
    sprite = kWalkingAnimalPictures[0];
    animSpeed = 0.15;
    depth = -y;
    setMotion(0, kGuestSpeed);
}

void obj_walkingAnimals::onScreenStart() {
    // A guest that has arrived is put back to the start first, so the draw below can choose the
    // next one in the same call. One still walking (state 1) is left alone.
    if (state == 2) {
        x = kGuestStartX;
        setMotion(0, kGuestSpeed);
        state = 0;
    }
    if (state == 0) {
        // Eight results, of which 0 to 2 bring a guest with the picture of that number, 3 chances
        // in 8. Otherwise the state stays 0 and the next screen start draws again.
        const int d = rt().rng.irandom(7);
        if (d <= 2) {
            state = 1;
            empty = false;
            sprite = kWalkingAnimalPictures[d];
        } else {
            empty = true;
        }
    }
}

void obj_walkingAnimals::onStep() {
    // Stops the guest but leaves `empty` false, so it is still drawn where it stands until the
    // next screen start.
    if (state == 1 && x > kGuestEndX) {
        speed = 0;
        state = 2;
    }
}

void obj_walkingAnimals::onDraw() {
    if (!empty) drawSelf();
}

void obj_walkingAnimals::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
    out["empty"] = empty ? 1 : 0;
}

// --- Cleaning cat -------------------------------------------------------------------------

void obj_restRoomCat::onCreate() {
    sprite = kRestRoomCatPicture;
    animSpeed = 0.12;
    dir = 1;
    // The first chance to turn comes after one second, the later ones every three.
    alarm[0] = kFps;
    // Sets the visibility before the first draw; it also moves the cat its first half pixel, from
    // 375 to 375.5.
    onStep();
}

void obj_restRoomCat::onStep() {
    visible = owned(kRestCleanerRow);
    // The edges set the direction instead of flipping it, so a random turn just outside them
    // cannot send the cat farther away. At 440.5 it turns and the same step brings it back to 440.
    if (x > kCatRight) dir = -1;
    if (x < kCatLeft) dir = 1;
    x += kCatSpeed * dir;
}

void obj_restRoomCat::onAlarm(int n) {
    if (n != 0) return;
    // Turns around half the time; otherwise the cat keeps its way.
    if (rt().rng.irandom(1) == 1) dir = -dir;
    alarm[0] = 3 * kFps;
}

void obj_restRoomCat::onDraw() {
    // The direction serves as the horizontal scale, so -1 mirrors the picture when the cat walks
    // left.
    rt().drawSprite(sprite, static_cast<int>(frame), x, y, dir, 1);
}

void obj_restRoomCat::dumpFields(nlohmann::json& out) const {
    out["dir"] = dir;
}

// --- Registration ---------------------------------------------------------------------

void registerRestRoom1(Runtime& rt) {
    Registry& k = rt.registry;
    k.add<obj_restRoomController>(kRestRoomControllerKind);
    k.add<Entity>(kRestRoomBgKind, "", kRestRoomBgPicture);
    k.add<obj_restDoor>(kRestDoorKind, "", kRestDoorPicture);
    k.add<obj_restTrophy>(kRestTrophyKind, "", kRestTrophyPicture);
    // The index is captured by value because the factory runs long after the loop variable is
    // gone.
    for (int i = 0; i < kTrophyCount; ++i)
        k.add(kTrophyKinds[i], kRestTrophyKind, kRestTrophyPicture,
              [i] { return std::make_unique<ObjTrophyRow>(i); });
    // Here a reference is captured: `row` names the table's own element, not a copy made by the
    // loop, so it stays valid for later creations.
    for (const ResidentRow& row : kResidents)
        k.add(row.kind, "", row.picture, [&row] { return std::make_unique<ObjResident>(row); });
    k.add<obj_walkingAnimals>(kWalkingAnimalsKind, "", kWalkingAnimalPictures[0]);
    k.add<obj_restRoomCat>(kRestRoomCatKind, "", kRestRoomCatPicture);
    registerAcornPack(rt);

    addTableScreen(rt, kScreenRestRoom, buildRestRoom1);
}

}  // namespace purlo
