// Registration of the rest rooms' kinds and screens.
#pragma once

namespace purlo {

class Runtime;

void registerRestRooms(Runtime& rt);

}  // namespace purlo
