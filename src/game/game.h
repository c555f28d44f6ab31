// Registers every subsystem's kinds and screens with a runtime, and starts the game.
#pragma once

#include <string>

namespace purlo {

class Runtime;

void registerGame(Runtime& rt);
// The first screen of a run.
std::string firstScreen(Runtime& rt);
// Set when start-up cannot go on (for example an unreadable text file); the
// process then exits non-zero without touching any save file.
bool startupFailed(std::string* message = nullptr);

}  // namespace purlo
