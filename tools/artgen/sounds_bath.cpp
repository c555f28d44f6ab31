// Sounds of the bath hall drawn by the framework's synthesiser. The game's
// full sound list is added area by area in files like this one.
#include "registry.h"
#include "sound.h"

namespace artgen {
namespace {

// A splash: a burst of filtered noise and a few bubbly falling blips, with
// the hiss kept low so repeated splashes stay pleasant.
Wave splash() {
    Signal s = noise(0.35, 2200, 11, 7);
    mixInto(s, noise(0.2, 5200, 20, 8), 0.015, 0.3);
    const double blips[][3] = {
        {0.03, 900, 420}, {0.08, 1250, 600}, {0.13, 760, 380}, {0.19, 1100, 520}};
    for (const auto& b : blips) mixInto(s, tone(0.09, b[1], b[2], 30), b[0], 0.45);
    return finish(s, 6500, 0.7);
}

// Collecting acorns: a bright two-note chime with a soft sparkle.
Wave acornChime() {
    Signal s = tone(0.22, 1318.5, 1318.5, 14);
    mixInto(s, tone(0.22, 2637, 2637, 20), 0, 0.25);
    mixInto(s, tone(0.35, 1975.5, 1975.5, 9), 0.075);
    mixInto(s, tone(0.35, 3951, 3951, 16), 0.075, 0.2);
    mixInto(s, noise(0.12, 9000, 35, 3), 0.075, 0.08);
    normalize(s, 0.7);
    return toWave(s);
}

void build(Area& a) {
    a.sounds.push_back({"snd_water01", splash, ""});
    a.sounds.push_back({"snd_getDotori", acornChime, ""});
}

}  // namespace

ARTGEN_AREA("sounds_bath", build);

}  // namespace artgen
