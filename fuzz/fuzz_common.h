// Shared set-up of the save fuzz targets: a runtime with null services (no
// files are written) and a game state at its start values.
#pragma once

#include <cstdlib>

#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/startup.h"

namespace purlo::fuzz {

inline void freshGame() {
    static Runtime* runtime = [] {
        auto* r = new Runtime();
        setCurrentRuntime(r);
        return r;
    }();
    (void)runtime;
    gs() = GameState{};
    buildStartState(20000);
    resetSaveSession();
}

// A broken promise of the code under test: stop so that libFuzzer keeps the input.
inline void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace purlo::fuzz
