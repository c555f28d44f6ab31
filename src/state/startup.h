// Start-up: `obj_start` on the first screen `rm_start` runs `scr_start`, which
// reads the texts, sets every start value, builds every catalogue table, sets
// up the save rotations and the advertising service, loads the newest save
// (through `gameLoadHook`) and goes on to the next screen.
//
// If Language.json is missing or is not valid JSON, start-up stops before any
// value is set or any save is read: `startupStopped()` is true, the message is
// in `startupError()` (also printed on stderr) and the runtime is asked to
// quit; the caller exits non-zero.
#pragma once

#include <functional>
#include <string>

#include "platform/util.h"
#include "state/screen_names.h"

namespace purlo {

constexpr const char* kStartScreen = kScreenStart;

void scr_start();
void scr_ad_init();

// The loader of the save subsystem (scr_gameLoad); start-up calls it when set.
// It returns false when the saves cannot be used as they are (a file that
// cannot be read): start-up then stays where the loader sent it.
extern std::function<bool()> gameLoadHook;

// The screen start-up goes to; rm_bath00 until the menus set their own.
void setScreenAfterStart(const std::string& screen);
const std::string& screenAfterStart();

bool startupStopped();
const std::string& startupError();

// The parts of start-up that need no runtime, for start-up itself and tests:
// the plain fields in their order, every catalogue table in its order, the
// two save rotations. The text tables must be read before.
void setPlainStartValues(DateTime now);
void buildCatalogues();
void createSaveRotations();
void buildStartState(DateTime now);  // all three

}  // namespace purlo
