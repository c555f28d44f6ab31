// The sound effects group's gain: 0.3 while effects are on, silence when off.
// Turning them on sets the gain at once; turning them off fades it out over
// 150 ms. Start-up, loading a save and the options' switch all go through here.
#pragma once

namespace purlo {

constexpr double kEffectsOnGain = 0.3;
constexpr int kEffectsFadeMs = 150;

// Sets the effects group of the current runtime's audio on or off.
void setEffectsOn(bool on);

}  // namespace purlo
