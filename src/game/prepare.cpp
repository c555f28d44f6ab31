// Getting a run ready (see prepare.h).
#include "game/prepare.h"

#include <fstream>
#include <iostream>

#include "game/game.h"
#include "platform/assets.h"
#include "platform/runtime.h"
#include "platform/startup_trace.h"

namespace purlo {

namespace {
// Loads the picture manifest, then the settings, and only then registers the game and starts its
// first screen, so registration and that screen already find both in the runtime. A damaged
// manifest, an empty screen list or a failed start-up stops the run; a missing manifest or
// unusable settings are only reported on stderr.
constexpr int kExitFailed = 1;
}

int prepareGame(Runtime& runtime, std::string& first) {
    std::string error;
    switch (runtime.assets.read(artDir(), error)) {
        case AssetManifest::State::Ok:
            break;
        case AssetManifest::State::Missing:
            std::cerr << "purlo: " << error << " (pictures show as magenta boxes)\n";
            break;
        case AssetManifest::State::Damaged:
            std::cerr << "purlo: " << error << "\n";
            return kExitFailed;
    }
    std::ifstream in(dataDir() + "/settings.json");
    if (in) {
        // The last argument turns exceptions off: malformed text gives a discarded value, which is
        // not an object, so the runtime keeps the settings it had.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object())
            runtime.settings = j;
        else
            std::cerr << "purlo: " << dataDir() << "/settings.json is not valid JSON\n";
    }
    registerGame(runtime);
    for (const std::string& e : runtime.registry.errors()) std::cerr << "purlo: " << e << "\n";
    first = firstScreen(runtime);
    if (first.empty()) {
        std::cerr << "purlo: no screens registered\n";
        return kExitFailed;
    }
    runtime.gotoScreen(first);
    startupMark("first screen");
    std::string why;
    if (startupFailed(&why)) {
        std::cerr << "purlo: start-up failed: " << why << "\n";
        return kExitFailed;
    }
    return -1;
}

}  // namespace purlo
