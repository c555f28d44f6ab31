// Registration of the visitors' kinds, and where they stand: the master, the
// bell, the tickets and the sleeping worker in rest room 1; the worker at work
// and its duty timer on the bath floor (its timer also in rest room 1).
#include "platform/runtime.h"
#include "ui/screens.h"
#include "visitors/visitor_kinds.h"

namespace purlo {

void registerMasterTrip(Runtime& rt);
void registerBellAndWorker(Runtime& rt);
void registerTubePopup(Runtime& rt);

namespace {

struct Place {
    const char* screen;
    const char* kind;
    double x, y;
    double depth;
};

// Floor points (the figures stand on them); the master at home comes before
// his controller, which looks for him when it is made.
constexpr Place kPlaces[] = {
    {kScreenRestRoom, kRestRoomMasterKind, 281, 760, -760},
    {kScreenRestRoom, kMasterControllerKind, 281, 760, -760},
    {kScreenRestRoom, kAlbaCatSleepKind, 488, 600, -600},
    {kScreenRestRoom, kBellKind, 404, 786, -786},
    {kScreenRestRoom, kPassTicketKind, 470, 890, -890},
    {kScreenRestRoom, kAlbaTimerKind, 52, 112, -900},
    // In the bath hall the worker walks the floor in front of the bath's rim.
    {kScreenBath, kAlbaCatKind, 288, 892, -980},
    {kScreenBath, kAlbaTimerKind, 52, 112, -900},
};

}  // namespace

void registerVisitors(Runtime& rt) {
    registerMasterTrip(rt);
    registerBellAndWorker(rt);
    registerTubePopup(rt);
    for (const Place& p : kPlaces) addScreenFixture(rt, p.screen, p.kind, p.x, p.y, p.depth);
}

}  // namespace purlo
