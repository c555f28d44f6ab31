// Rest room 2 (rm_restRoom2): its facilities, the residents who sit at them,
// and its opening screen rm_restRoom2Ready (offer panel object420 and buy
// button object421: level 10, 50000 acorns). The crane machine is in crane.h.
#pragma once

#include <span>

#include "restrooms/rest_controller.h"
#include "restrooms/room_pieces.h"

namespace purlo {

// The wall shelf and the café counter, with what stands on them, hang this
// much lower than their own places: below the top bar (ui/play_layout.h).
constexpr double kRest2WallDrop = 24;

class Runtime;

constexpr const char* kRestFacil2Kind = "obj_restFacilParents2";
constexpr const char* kRestAnimal2Kind = "obj_restAnimalParents2";
constexpr const char* kRestRoom2PanelKind = "object420";
constexpr const char* kRestRoom2BuyBtnKind = "object421";

constexpr double kRestRoom2Price = 50000;
constexpr double kRestRoom2Level = 10;

// The facility pictures and residents of rest room 2, one row each.
std::span<const FacilityPlace> restRoom2Facilities();
std::span<const ResidentRow> restRoom2Residents();

class obj_restFacilParents2 : public RoomFacility {
  protected:
    RoomTable table() const override { return RoomTable::RestRoom2; }
    Refresh refresh() const override { return Refresh::EveryFrame; }
    const FacilityPlace* place() const override;
};

class obj_restAnimalParents2 : public RoomResident {
  protected:
    RoomTable table() const override { return RoomTable::RestRoom2; }
    Refresh refresh() const override { return Refresh::EveryFrame; }
    const ResidentRow* row() const override;
};

void registerRestRoom2(Runtime& rt);

}  // namespace purlo
