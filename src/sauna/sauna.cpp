// The small helpers the sauna's files share.
#include "sauna/sauna.h"

#include <cmath>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/safe_index.h"

namespace purlo {

namespace {
// Far longer than any timer of the sauna runs.
constexpr double kLongAgo = 1e12;
}  // namespace

double secondsSince(DateTime t) {
    const double s = std::fabs((rt().now() - t) * kSecondsPerDay);
    if (!std::isfinite(s)) return kLongAgo;
    // Whole seconds; a small tolerance keeps exact spans whole.
    return std::min(kLongAgo, std::floor(s + 1e-4));
}

double guestHeight(const std::string& sprite) {
    const SpriteInfo* s = sprite.empty() ? nullptr : rt().assets.sprite(sprite);
    return s ? s->yorigin : 0;
}

Entity* entityOf(const char* kind, long long id) {
    Entity* e = id != 0 ? rt().byId(id) : nullptr;
    return e && e->alive() && e->is(kind) ? e : nullptr;
}

SaunaAnimalRow* saunaAnimal(double row) {
    return rowAt(gs().animalSaunaState, row);
}

ItemRow* saunaItem(double row) {
    return rowAt(gs().itemSaunaState, row);
}

const SaunaSeatRow* saunaSeat(double seat) {
    return rowAt(gs().saunaPath, seat);
}

}  // namespace purlo
