// Registers every subsystem's kinds and screens with a runtime, and starts the game.
#pragma once

#include <string>

namespace purlo {

class Runtime;

// The game's name (the window's title).
constexpr const char* kGameTitle = "Purlo Bathhouse";

// Also names the game (kGameTitle).
void registerGame(Runtime& rt);
// The first screen of a run.
std::string firstScreen(Runtime& rt);
// Set when start-up cannot go on (for example an unreadable text file); the
// process then exits non-zero without touching any save file.
bool startupFailed(std::string* message = nullptr);

}  // namespace purlo
