// The crane game of rest room 2 (restRoom2State row 16): for 10 gold acorns
// the claw pulls out one discovered animal, bath or sauna alike; it gains
// 10 visits (one VIP step) and the bathhouse its payment worth in reputation.
//
// object392 (the machine, a facility of rest room 2): `state` 0 idle, 1
// playing; its animation runs while a play is under way and, on its last
// frame, opens the result popup. object427 is its blinking light.
// obj_cranePopup asks to play (OK obj_cranePopupOKbtn, No obj_cranePopupNobtn);
// obj_cranePopupResult shows the catch and its OK obj_cranePopupOKbtnResult
// sets the machine idle again.
#pragma once

#include "restrooms/restroom2.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

constexpr const char* kCraneKind = "object392";
constexpr const char* kCraneLightKind = "object427";
constexpr const char* kCranePopupKind = "obj_cranePopup";
constexpr const char* kCraneOKKind = "obj_cranePopupOKbtn";
constexpr const char* kCraneNoKind = "obj_cranePopupNobtn";
constexpr const char* kCraneResultKind = "obj_cranePopupResult";
constexpr const char* kCraneResultOKKind = "obj_cranePopupOKbtnResult";

constexpr int kCraneRow = 16;
constexpr double kCraneX = 290, kCraneY = 484;
constexpr double kCranePlayPrice = 10;  // gold acorns
constexpr double kCraneVisits = 10;

// A catch: which animal, from which table (0 bath, 1 sauna).
struct CraneCatch {
    double resultAnimalID = -1;
    double whereAnimal = 0;
};

// Draws the catch among the discovered animals (the sauna's only while it is
// open), each with the same chance; gives it its visits and the bathhouse its
// worth in reputation, and saves, the play's payment (goldAwaitingResult)
// with it. resultAnimalID -1 when nobody is discovered.
CraneCatch scr_craneCatch();
// The payment worth of a catch with its current visits.
double craneWorth(const CraneCatch& c);

class object392 : public obj_restFacilParents2 {
  public:
    double state = 0;
    long long goldEffect = -1;  // the light's id

    void onCreate() override;
    void onStep() override;
    void onPress() override;
    void onAnimationEnd() override;
    void onScreenEnd() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& out) const override;

    // Starts a paid play: the animation runs, state 1.
    void play();
    // The result popup's OK: idle again.
    void settle();

  private:
    bool resultShown_ = false;
};

class object427 : public Entity {
  public:
    void onCreate() override;
    void onScreenStart() override;
    void onAlarm(int n) override;
};

// A popup that removes the buttons it created when it goes.
class CranePopupBase : public obj_superPopup {
  public:
    void onDestroy() override;

  protected:
    Entity* button(const char* kind, double dx, double dy);
    std::vector<long long> buttons_;
};

class obj_cranePopup : public CranePopupBase {
  public:
    void onCreate() override;
    void onDraw() override;
};

class obj_cranePopupOKbtn : public obj_superBtn {
  public:
    void onPress() override;
    void onRelease() override;
    void onDraw() override;
};

class obj_cranePopupNobtn : public obj_superBtn {
  public:
    void onRelease() override;
};

class obj_cranePopupResult : public CranePopupBase {
  public:
    double resultAnimalID = -1;
    double whereAnimal = 0;

    void onCreate() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

class obj_cranePopupOKbtnResult : public obj_superBtn {
  public:
    void onRelease() override;
};

void registerCrane(Runtime& rt);

}  // namespace purlo
