// Rest room 3 (rm_restRoom3), the spa: its facilities (checked at every screen
// start), the residents who use them, the stone beds, the tube animals who
// float across the pool one after another, its controller, its opening screen
// rm_restRoom3Ready (panel obj_restRoom3BuyPanel, buy button
// obj_restRoom3BuyBtn: level 30, 400000 acorns). Its go-to button stands with
// the other go-to buttons of the menus.
#pragma once

#include <span>
#include <vector>

#include "restrooms/rest_controller.h"
#include "restrooms/room_pieces.h"

namespace purlo {

class Runtime;

constexpr const char* kRestFacil3Kind = "obj_restFacilParents3";
constexpr const char* kRestAnimal3Kind = "obj_restAnimalParents3";
constexpr const char* kRestRoom3ControllerKind = "obj_restRoom3Controller";
constexpr const char* kTubeAnimalKind = "obj_tubeAnimal";
constexpr const char* kWaveBigEffectKind = "obj_waveBigEffect";
constexpr const char* kRestRoom3BuyPanelKind = "obj_restRoom3BuyPanel";
constexpr const char* kRestRoom3BuyBtnKind = "obj_restRoom3BuyBtn";
constexpr const char* kStoneBedAnimal0Kind = "obj_rest3stoneBedAnimal00";
constexpr const char* kStoneBedAnimal1Kind = "obj_rest3stoneBedAnimal01";

constexpr double kRestRoom3Price = 400000;
constexpr double kRestRoom3Level = 30;
// Where the tube animals set off and where they leave.
constexpr double kTubeStartX = -200, kTubeTopY = 764, kTubeBottomY = 769;
constexpr double kTubeLeaveMargin = 200;
constexpr double kTubeRippleDY = 23;

std::span<const FacilityPlace> restRoom3Facilities();
std::span<const ResidentRow> restRoom3Residents();

class obj_restFacilParents3 : public RoomFacility {
  public:
    void onScreenStart() override;

  protected:
    RoomTable table() const override { return RoomTable::RestRoom3; }
    Refresh refresh() const override { return Refresh::AtScreenStart; }
    const FacilityPlace* place() const override;
};

class obj_restAnimalParents3 : public RoomResident {
  protected:
    RoomTable table() const override { return RoomTable::RestRoom3; }
    Refresh refresh() const override { return Refresh::AtScreenStart; }
    const ResidentRow* row() const override;
    int drawLook() override;
};

// The controller: top bar, currentRoom, the launch order of the tube animals
// and the stone beds' draw.
class obj_restRoom3Controller : public Entity {
  public:
    std::vector<double> tubeUnlockList;

    void onCreate() override;
    void onScreenStart() override;
    void onAlarm(int n) override;
    void onBackKey() override;
    void dumpFields(nlohmann::json& out) const override;

    // Launches the next tube animal if one is free (timer 0's work).
    void launchTube();
};

class obj_tubeAnimal : public Entity {
  public:
    double idx = 0;
    double r = 1;
    double dung = 0;
    long long eInst = -1;

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDraw() override;
    void onDestroy() override;
    void dumpFields(nlohmann::json& out) const override;
};

class obj_waveBigEffect : public Entity {};

void registerRestRoom3(Runtime& rt);

}  // namespace purlo
