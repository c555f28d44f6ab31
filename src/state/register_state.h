// Registration of the game-state subsystem with a runtime: the start-up kind
// `obj_start` and its screen `rm_start` (the first screen), the game's fonts,
// and the `dump` / `set` hooks. Call it after the other subsystems have
// registered: until the bath hall registers `rm_bath00`, a stand-in screen of
// that name (with a controller that records `currentRoom`) is added here.
#pragma once

namespace purlo {

class Runtime;

void registerState(Runtime& runtime);

}  // namespace purlo
