// Getting a run ready: the pictures' manifest, the settings, every subsystem
// registered and the first screen started. The window, the browser page and
// headless runs share it.
#pragma once

#include <string>

namespace purlo {

class Runtime;

// Returns -1 to go on (with the first screen's name in `first`), or the exit
// status to stop with; says why on stderr.
int prepareGame(Runtime& runtime, std::string& first);

}  // namespace purlo
