// Registration of the rest rooms: rest room 1 with its acorn pack.
#include "restrooms/register_restrooms.h"

#include "restrooms/restroom1.h"

namespace purlo {

void registerRestRooms(Runtime& rt) {
    registerRestRoom1(rt);
}

}  // namespace purlo
