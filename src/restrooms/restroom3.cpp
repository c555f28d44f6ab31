// Rest room 3: the rows of its facilities and residents, its controller, the
// tube animals, its screen and its opening screen.
#include "restrooms/restroom3.h"

#include <algorithm>
#include <array>

#include "platform/kind.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "ui/levels.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// Positive, so that the towel lies behind the floor pieces, whose depth is minus their y: the aloe
// at y 338 has depth -338 and is drawn in front.
constexpr double kWallDepth = 60;
// Both ranges keep the default timing of SpeedDraw: a new speed after 10 frames, then every 120.
// Their lower ends are above zero, so these pieces already move before the first timer runs out.
constexpr SpeedDraw kFountainSpeed{0.05, 0.1};
constexpr SpeedDraw kFallSpeed{0.1, 0.5};

// The waterfall's two looks: a random 0..3, 0 the first look, else the second.
constexpr const char* kFallLooks[] = {"spr_rest3Fall00", "spr_rest3Fall01"};
// Named once because the table row and the look choice in onScreenStart() must agree on the kind.
constexpr const char* kFallKind = "obj_rest3_fall";

// The second value is the index into restRoom3State. No piece here has a second place; the -1, 0,
// 0 in two rows are there to reach the speed field that follows them.
const std::array<FacilityPlace, 12> kFacilities = {{
    {"obj_rest3_towel", 0, "spr_rest3Towel", 80, 96, kWallDepth},
    {"obj_rest3_aloe", 1, "spr_rest3Aloe", 405, 338, -338},
    {"obj_rest3_massageCat", 2, "spr_rest3MassageCat", 330, 650, -650},
    {"obj_rest3_washFace", 3, "spr_rest3WashFace", 150, 335, -335},
    {"obj_rest3_sand", 4, "spr_rest3Sand", 140, 990, -990},
    {"obj_rest3_fishBunsu", 5, "spr_rest3FishFountain", 230, 694, -694, -1, 0, 0, kFountainSpeed},
    {"obj_rest3_sculpture00", 6, "spr_rest3Sculpture00", 290, 1000, -1000},
    {"obj_rest3_sculpture01", 7, "spr_rest3Sculpture01", 400, 1000, -1000},
    {"obj_rest3_sculpture02", 8, "spr_rest3Sculpture02", 510, 1000, -1000},
    {"obj_rest3_miniPool", 9, "spr_rest3MiniPool", 480, 600, -600},
    {"obj_rest3_stonebed", 10, "spr_rest3StoneBed", 330, 470, -470},
    {kFallKind, 11, "spr_rest3Fall00", 84, 690, -690, -1, 0, 0, kFallSpeed},
}};

// A random 0..3: hidden on 0, shown otherwise.
std::vector<const char*> oneInFour(const char* look) {
    // Needs a row whose draws is 3: the numbers 0 to 3 are then equally likely and the look shows
    // three times in four. The last entry must be a picture, since registration uses it as the
    // kind's default.
    return {nullptr, look, look, look};
}

// The 0 draws of the two stone beds goes unused, because drawLook() is overridden for them and
// takes the number from fallAnimalStat.
const std::array<ResidentRow, 6> kResidents = {{
    {"obj_rest3Massage00", 290, 638, -660, {2}, {}, 3, oneInFour("spr_rest3Massage00")},
    {"obj_rest3washFaceAnimal00", 150, 352, -352, {3}, {}, 3, oneInFour("spr_rest3WashFace00")},
    {"obj_rest3sandBath00", 140, 982, -999, {4}, {}, 3, oneInFour("spr_rest3SandBath00")},
    {"obj_rest3steam00", 480, 548, -610, {9}, {}, 3, oneInFour("spr_rest3Steam")},
    // The stone beds read fallAnimalStat: 0 nobody, 1 or 2 that look.
    {kStoneBedAnimal0Kind,
     282,
     452,
     -475,
     {10},
     {},
     0,
     {nullptr, "spr_rest3StoneBed01", "spr_rest3StoneBed02"}},
    {kStoneBedAnimal1Kind,
     380,
     452,
     -476,
     {10},
     {},
     0,
     {nullptr, "spr_rest3StoneBed01", "spr_rest3StoneBed02"}},
}};

// fallAnimalStat for a random 0..6; the two beds never show the same animal.
constexpr std::array<std::array<double, 2>, 7> kStoneBedDraws = {
    {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {0, 0}}};

// Seconds between launches: one of these at random.
constexpr std::array<int, 6> kLaunchSeconds = {3, 3, 4, 5, 6, 7};

// The launch timer and the bob timer can share number 0 because they belong to different entities,
// each with its own alarms.
constexpr int kLaunchAlarm = 0;
constexpr int kBobAlarm = 0, kTurnAlarm = 1;

int seconds(double s) {
    return std::max(1, static_cast<int>(s * 60));
}

void buildRestRoom3(Runtime& r) {
    createBackdrop("spr_restRoom3Bg");
    // First, so that the stone beds' draw is made before the beds read it.
    r.create(kRestRoom3ControllerKind);
    r.create(kArchivementControllerKind);
    for (const FacilityPlace& p : kFacilities) r.create(p.kind, p.x, p.y, p.depth);
    for (const ResidentRow& a : kResidents) r.create(a.kind, a.x, a.y, a.depth);
}

const RoomOffer kOffer = {
    .readyScreen = kScreenRestRoom3Ready,
    .backdrop = "spr_restRoom3Bg",
    .panelKind = kRestRoom3BuyPanelKind,
    .panelPicture = "spr_restRoom3ReadyPanel",
    .text = 120,
    .buyKind = kRestRoom3BuyBtnKind,
    .buyPicture = "spr_restRoom3BuyBtn",
    .price = kRestRoom3Price,
    .level = kRestRoom3Level,
    .unlock = &GameState::restRoom3Unlock,
    .room = kScreenRestRoom3,
};

}  // namespace

std::span<const FacilityPlace> restRoom3Facilities() {
    return kFacilities;
}
std::span<const ResidentRow> restRoom3Residents() {
    return kResidents;
}

// --- Facilities and residents -----------------------------------------------------------

const FacilityPlace* obj_restFacilParents3::place() const {
    return findPlace(kFacilities, kind);
}

// The base call settles visibility and place first; only the waterfall goes on. With a draw of 0
// to 3 it gets the first look one time in four and the second otherwise. The frame returns to 0 so
// that the new picture starts at its beginning.
void obj_restFacilParents3::onScreenStart() {
    RoomFacility::onScreenStart();
    if (!is(kFallKind)) return;
    sprite = kFallLooks[rt().rng.irandom(3) == 0 ? 0 : 1];
    frame = 0;
}

const ResidentRow* obj_restAnimalParents3::row() const {
    return findResident(kResidents, kind);
}

// For the beds the number was drawn for both at once by the controller, so the two can be kept
// different. With the pair {1, 2}, bed 0 takes looks[1] and bed 1 looks[2]; a 0 picks the null
// entry and leaves the bed empty.
int obj_restAnimalParents3::drawLook() {
    if (is(kStoneBedAnimal0Kind)) return static_cast<int>(gs().fallAnimalStat[0]);
    if (is(kStoneBedAnimal1Kind)) return static_cast<int>(gs().fallAnimalStat[1]);
    return RoomResident::drawLook();
}

// --- Controller -----------------------------------------------------------------------

void obj_restRoom3Controller::onCreate() {
    gui_main_batch();
    tubeUnlockList.clear();
    // Rows left over from an earlier visit would count as still floating, and launchTube() would
    // pass them over.
    gs().tubeExistList.clear();
    gs().fallAnimalStat = {0, 1};
    // The first launch comes 60 to 180 frames after creation; from then on onAlarm() sets the
    // timer again itself.
    alarm[kLaunchAlarm] = 60 * rt().rng.irandomRange(1, 3);
}

void obj_restRoom3Controller::onScreenStart() {
    gs().currentRoom = kScreenRestRoom3;
    gs().facilRoomLocation = 7;
    // Emptied before refilling, or a second screen start would list the owned animals twice.
    tubeUnlockList.clear();
    for (std::size_t i = 0; i < gs().tubeAnimalState.size(); ++i)
        if (gs().tubeAnimalState[i].owned == 1) tubeUnlockList.push_back(static_cast<double>(i));
    // The shuffled order holds until the next screen start; launchTube() reads it from the front.
    rt().rng.shuffle(tubeUnlockList);
    // The draw of 0 to 6 must match the seven pairs. Four of them fill one bed, two fill both and
    // one leaves both empty.
    gs().fallAnimalStat = kStoneBedDraws[static_cast<std::size_t>(rt().rng.irandom(6))];
}

// Picks the first row in the shuffled list that is not afloat. With the list {4, 0, 2} and 4 on
// the water, 0 goes next. If all owned animals are afloat, nothing is launched. The search starts
// at the front each time, so 4 comes first again once it has left.
void obj_restRoom3Controller::launchTube() {
    if (gs().restRoom3Unlock != 1 || tubeUnlockList.empty()) return;
    const auto& floating = gs().tubeExistList;
    // Rows count from 0, so -1 can stand for "none free".
    double next = -1;
    for (double row : tubeUnlockList)
        if (std::find(floating.begin(), floating.end(), row) == floating.end()) {
            next = row;
            break;
        }
    if (next < 0) return;
    const double y =
        rt().rng.irandomRange(static_cast<int>(kTubeTopY), static_cast<int>(kTubeBottomY));
    // The row number is set after creation, so obj_tubeAnimal::onCreate() must not depend on idx.
    auto* tube = rt().createAs<obj_tubeAnimal>(kTubeAnimalKind, kTubeStartX, y, -y);
    if (!tube) return;
    tube->idx = next;
    // Noted only once the animal exists; a failed creation would otherwise block the row, as no
    // onDestroy() would take it out again.
    gs().tubeExistList.push_back(next);
}

void obj_restRoom3Controller::onAlarm(int n) {
    if (n != kLaunchAlarm) return;
    launchTube();
    // Set again whether or not an animal was launched, or the launches would stop for good. The
    // wait is 180 to 420 frames, and 3 seconds is twice as likely as any other value.
    alarm[kLaunchAlarm] = 60 * kLaunchSeconds[static_cast<std::size_t>(rt().rng.irandom(5))];
}

void obj_restRoom3Controller::onBackKey() {
    toggleMainMenu();
}

void obj_restRoom3Controller::dumpFields(nlohmann::json& out) const {
    out["tubeUnlockList"] = tubeUnlockList;
}

// --- Tube animals ------------------------------------------------------------------

void obj_tubeAnimal::onCreate() {
    setMotion(0, 1);
    r = rt().rng.irandom(1) == 0 ? 1 : -1;
    dung = 0;
    alarm[kBobAlarm] = 60;
    alarm[kTurnAlarm] = seconds(rt().rng.random(0, 2));
    // The ripple is kept by id and looked up at each use, so the animal holds no pointer to it. If
    // creation fails, eInst stays -1.
    if (Entity* wave = rt().create(kWaveBigEffectKind, x, y + kTubeRippleDY, depth - 1)) {
        // It drifts with the animal, and each step puts it back under it.
        wave->animSpeed = 0.1;
        wave->setMotion(0, 1);
        eInst = wave->id;
    }
}

void obj_tubeAnimal::onAlarm(int n) {
    if (n == kBobAlarm) {
        // Switches between rest and a lift of 2 to 3 pixels, each phase lasting up to 3 seconds.
        dung = dung == 0 ? rt().rng.random(2, 3) : 0;
        alarm[kBobAlarm] = seconds(rt().rng.random(0, 3));
    } else if (n == kTurnAlarm) {
        // The new value may equal the old one, so about half of these turns change nothing.
        r = rt().rng.irandom(1) == 0 ? 1 : -1;
        alarm[kTurnAlarm] = seconds(rt().rng.random(0, 3));
    }
}

void obj_tubeAnimal::onStep() {
    // The picture follows the state row each step; if idx names no row, the last picture stays.
    if (const TubeAnimalRow* row = rowAt(gs().tubeAnimalState, idx)) sprite = row->portrait;
    if (Entity* wave = rt().byId(eInst)) wave->x = x;
    // Waits until the animal is well past the right edge. Destroying it also frees its row through
    // onDestroy().
    if (x >= kScreenW + kTubeLeaveMargin) destroy();
}

void obj_tubeAnimal::onDraw() {
    if (sprite.empty()) return;
    // The lift is taken off for drawing alone; y itself and the ripple below do not move.
    rt().drawSprite(sprite, 0, x, y - dung, r, 1);
}

void obj_tubeAnimal::onDestroy() {
    auto& list = gs().tubeExistList;
    // Makes the row free for launchTube() again. This must happen however the animal is destroyed,
    // so it belongs here and not beside the edge test in onStep().
    list.erase(std::remove(list.begin(), list.end(), idx), list.end());
    if (Entity* wave = rt().byId(eInst)) wave->destroy();
}

void obj_tubeAnimal::dumpFields(nlohmann::json& out) const {
    out["idx"] = idx;
    out["r"] = r;
    out["dung"] = dung;
    out["eInst"] = eInst;
}

void registerRestRoom3(Runtime& r) {
    r.registry.add<obj_restFacilParents3>(kRestFacil3Kind);
    for (const FacilityPlace& p : kFacilities)
        r.registry.add<obj_restFacilParents3>(p.kind, kRestFacil3Kind, p.sprite);
    r.registry.add<obj_restAnimalParents3>(kRestAnimal3Kind);
    // Uses the last look, where rest room 2 uses the first, because the first entry in each row
    // here is null.
    for (const ResidentRow& a : kResidents)
        r.registry.add<obj_restAnimalParents3>(a.kind, kRestAnimal3Kind, a.looks.back());
    r.registry.add<obj_restRoom3Controller>(kRestRoom3ControllerKind);
    r.registry.add<obj_tubeAnimal>(kTubeAnimalKind, "", "spr_tubeAnimal00");
    r.registry.add<obj_waveBigEffect>(kWaveBigEffectKind, "", "spr_waveBigEffect");
    addTableScreen(r, kScreenRestRoom3, buildRestRoom3);
    registerRoomOffer(r, kOffer);
}

}  // namespace purlo
