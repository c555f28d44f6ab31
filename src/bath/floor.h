// The bath hall's floor beside the bath: the shower stalls with their visiting
// animals, the cleaning cat and the hall's decorations, each shown once its
// facility (a row of restRoomState) is bought.
//
// obj_bathFacilController sets up the stall of shower row 1-4 (a fixture
// obj_showerSet and a spot obj_showerCat) as soon as that row is owned, once
// per row. A spot draws a random 0..10: 0-5 send in visitor pair 0-5, who walks
// in from the left (obj_walkingShowerAnimals), showers for 3-9 seconds, pays 3
// acorns as a flying acorn and walks out again (obj_backWalkingShowerAnimal);
// 6-10 leave the stall empty. After an empty draw or a visitor's leaving the
// spot waits 3-8 seconds before it draws again.
//
// obj_cleaner walks the floor from the start of the hall and shows only while
// row 0 (the cleaning cat) is owned.
#pragma once

#include <array>
#include <string>

#include "platform/entity.h"
#include "ui/walking_cleaner.h"

namespace purlo {

class Runtime;

constexpr const char* kBathFacilControllerKind = "obj_bathFacilController";
constexpr const char* kShowerSetKind = "obj_showerSet";
constexpr const char* kShowerCatKind = "obj_showerCat";
constexpr const char* kWalkingShowerAnimalsKind = "obj_walkingShowerAnimals";
constexpr const char* kBackWalkingShowerAnimalKind = "obj_backWalkingShowerAnimal";
constexpr const char* kCleanerKind = "obj_cleaner";

// The row of stalls (fixtures, showering and walking visitors) is drawn at
// kShowerScale and moved as one onto the floor line kShowerFloorY, from
// kShowerRowX: so the fourth stall keeps clear of the go-to column
// (ui/play_layout.h). The stalls' places below are the row's own.
constexpr double kShowerScale = 0.8, kShowerRowX = 6, kShowerFloorY = 374;
constexpr double showerRowX(double x) {
    return kShowerRowX + kShowerScale * x;
}
constexpr double showerRowY(double y) {
    return kShowerFloorY - kShowerScale * (kShowerFloorY - y);
}

// Where the visitors walk (in the row's units and on the screen), where they
// come from and go to, their speed.
constexpr double kShowerRowWalkY = 340;
constexpr double kShowerWalkY = showerRowY(kShowerRowWalkY);
constexpr double kShowerOffX = -60;
constexpr double kShowerWalkSpeed = 2;
// Acorns a shower pays.
constexpr double kShowerPay = 3;
// The stall of shower row `n` (1-4).
struct ShowerStall {
    int row;
    double setX, setY;    // the fixture
    double spotX, spotY;  // the spot where the visitor showers
};
constexpr std::array<ShowerStall, 4> kShowerStalls = {{{1, 90, 230, 80, 260},
                                                       {2, 237, 230, 230, 260},
                                                       {3, 378, 230, 370, 260},
                                                       {4, 516, 230, 510, 260}}};
// The cleaning cat's row and his floor line.
constexpr int kCleanerRow = 0;
// (clear of the go-to column above it).
constexpr double kCleanerX = 120, kCleanerY = 484;

class ObjBathFacilController : public Entity {
  public:
    // showerState1 .. showerState4: the stall of that shower row is set up.
    std::array<double, 4> showerState{0, 0, 0, 0};

    void onCreate() override;
    void onStep() override;
    void dumpFields(nlohmann::json& out) const override;
};

class ObjShowerCat : public Entity {
  public:
    std::string state = "empty";  // "empty", "walking", "full", "exitWalking", "pending"
    std::string walkingSprite;    // the current visitor's walking picture
    std::string showerSprite;     // ... and showering picture (shown as `sprite`)
    long long instWSA = 0;        // the visitor walking in
    long long instBWSA = 0;       // the visitor walking out
    double money = kShowerPay;

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void dumpFields(nlohmann::json& out) const override;
};

// The visitor walking in: right at 2 a frame; past destroyX it has arrived
// (state 1) and shows nothing until its spot removes it.
class ObjWalkingShowerAnimals : public Entity {
  public:
    double destroyX = 0;
    double state = 0;

    void onCreate() override;
    void onStep() override;
    void dumpFields(nlohmann::json& out) const override;
};

// The visitor walking out: left at 2 a frame, mirrored; gone at x -60.
class ObjBackWalkingShowerAnimal : public Entity {
  public:
    double destroyX = kShowerOffX;
    double state = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

class ObjCleaner : public WalkingCleaner {
  public:
    void onCreate() override;
    void onStep() override;
};

// Sends a visitor into `spot`'s stall: a walking-in visitor at (-60, 340)
// with the walking picture, arriving at the spot's x - 5; the spot keeps both
// pictures and is "walking".
void scr_showerWalking(ObjShowerCat& spot, const std::string& showerPicture,
                       const std::string& walkingPicture);

// Creates the floor's entities on the bath hall: the shower controller, the
// cleaning cat and the hall's decorations.
void buildBathFloor(Runtime& rt);

void registerBathFloor(Runtime& rt);

}  // namespace purlo
