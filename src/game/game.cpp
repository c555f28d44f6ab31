#include "game/game.h"

#include "platform/runtime.h"

namespace purlo {

void registerGame(Runtime& rt) { (void)rt; }

std::string firstScreen(Runtime& rt) {
    if (rt.screenDef("rm_start")) return "rm_start";
    auto names = rt.screenNames();
    return names.empty() ? "" : names.front();
}

bool startupFailed(std::string* message) {
    (void)message;
    return false;
}

}  // namespace purlo
