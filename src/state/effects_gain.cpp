// The sound effects group's gain.
#include "state/effects_gain.h"

#include "platform/runtime.h"

namespace purlo {

void setEffectsOn(bool on) {
    if (on)
        rt().audio().setEffectsGain(kEffectsOnGain, 0);
    else
        rt().audio().setEffectsGain(0, kEffectsFadeMs);
}

}  // namespace purlo
