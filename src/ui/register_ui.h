// The one entry point of the shared user interface: registers every kind that
// all areas share. The game calls it before any area.
#pragma once

namespace purlo {

class Runtime;

// The common buttons and popup parent, the flying rewards and effects, the
// top bar, the level toast, the level watcher and level-up popup, the
// background changer, the rate-this-game dialog, and the rewarded-video
// keeper with its offer parents.
void registerUi(Runtime& rt);

}  // namespace purlo
