/*
 * Holds the single game state, created on first use, and reads its texts.
 */
#include "state/game_state.h"

namespace purlo {

GameState& gs() {
    static GameState state;
    return state;
}

const std::string& langText(long long n) {
    const GameState& g = gs();
    return g.langData.text(n, g.langCode);
}

}  // namespace purlo
