// Registration of the rest rooms: rest room 1 with its acorn pack, rest rooms
// 2 and 3 with the crane game, the tube animals and the opening screens.
#include "restrooms/register_restrooms.h"

#include "platform/runtime.h"
#include "restrooms/rest_controller.h"
#include "restrooms/restroom1.h"
#include "restrooms/restroom2.h"
#include "restrooms/restroom3.h"
#include "restrooms/room_pieces.h"

namespace purlo {

void registerRestRooms(Runtime& rt) {
    registerRestRoom1(rt);
    rt.registry.add<obj_roomReadyController>(kRoomReadyControllerKind);
    rt.registry.add<obj_roomBackdrop>(kRoomBackdropKind);
    registerRestRoom2(rt);
    registerRestRoom3(rt);
}

}  // namespace purlo
