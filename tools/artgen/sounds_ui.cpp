// Interface sounds: the button click, picking an item out of the tray, serving
// an item, the little fanfare of an animal's VIP step, the shimmer of a new
// animal found, and the clink of a purchase. Soft sine bells
// and filtered noise only, kept short and low-passed so they never bite.
#include <cmath>

#include "registry.h"
#include "sound.h"

namespace artgen {
namespace {

// A soft bell: a sine with two quieter, faster-fading partials.
Signal bell(double seconds, double f, double decay) {
    Signal s = tone(seconds, f, f, decay, 0.003);
    mixInto(s, tone(seconds, 2 * f, 2 * f, decay * 2.2, 0.002), 0, 0.22);
    mixInto(s, tone(seconds * 0.6, 3.01 * f, 3.01 * f, decay * 3.5, 0.002), 0, 0.07);
    return s;
}

// A button press: a small round bubble pop rising in pitch.
Wave click() {
    Signal s = tone(0.075, 520, 1150, 42, 0.002);
    mixInto(s, tone(0.05, 1500, 1700, 70, 0.001), 0.004, 0.18);
    mixInto(s, noise(0.012, 4000, 200, 11, 0.0005), 0, 0.12);
    return finish(s, 6000, 0.6);
}

// Taking an item out of the tray: a soft upward swish with a light pluck.
Wave moveItem() {
    Signal s = silence(0.22);
    // The swish: noise whose brightness and level rise, then fall.
    Signal sw = noise(0.2, 1800, 0, 21, 0.09);
    for (size_t i = 0; i < sw.size(); ++i) {
        double t = static_cast<double>(i) / sw.size();
        sw[i] *= std::sin(3.14159265 * t) * (0.6 + 0.4 * t);
    }
    mixInto(s, sw, 0, 0.7);
    mixInto(s, tone(0.14, 660, 990, 24, 0.004), 0.05, 0.55);
    mixInto(s, tone(0.1, 1320, 1980, 34, 0.003), 0.05, 0.12);
    return finish(s, 5000, 0.55);
}

// Serving a wished item: a happy three-note rise with a sparkle on top.
Wave getItem() {
    Signal s = silence(0.7);
    const double notes[] = {84, 88, 91};  // C6 E6 G6
    for (int i = 0; i < 3; ++i) mixInto(s, bell(0.5, midiHz(notes[i]), 7), 0.07 * i, 0.8);
    mixInto(s, bell(0.45, midiHz(96), 9), 0.21, 0.3);  // C7 glint
    mixInto(s, noise(0.25, 7000, 14, 5, 0.02), 0.18, 0.05);
    return finish(s, 7000, 0.65);
}

// An animal's VIP step: a bright arpeggio up to a held, shimmering chord.
Wave findAnimal() {
    Signal s = silence(1.6);
    const double run[] = {77, 81, 84, 89};  // F5 A5 C6 F6
    for (int i = 0; i < 4; ++i) mixInto(s, bell(0.45, midiHz(run[i]), 6), 0.09 * i, 0.7);
    const double chord[] = {77, 81, 84, 89, 93};
    for (int i = 0; i < 5; ++i) {
        // Slightly detuned pairs make the chord shimmer.
        double f = midiHz(chord[i]);
        mixInto(s, bell(1.25, f * 1.002, 2.6), 0.38 + 0.012 * i, 0.32);
        mixInto(s, bell(1.25, f * 0.998, 2.6), 0.38 + 0.012 * i, 0.32);
    }
    // A soft low note under the chord for warmth.
    mixInto(s, tone(1.0, midiHz(53), midiHz(53), 3, 0.01), 0.38, 0.45);
    // Twinkles.
    const double twinkle[][2] = {{0.5, 101}, {0.62, 98}, {0.76, 105}, {0.9, 101}};
    for (const auto& t : twinkle) mixInto(s, bell(0.3, midiHz(t[1]), 12), t[0], 0.12);
    return finish(s, 7500, 0.65);
}

// A new animal found: the shimmer of its light, a bright sweep rising under
// a shower of high twinkles. It plays with the fanfare of the result popup,
// so it keeps to airy noise and high bells, clear of the fanfare's notes.
Wave newFriend() {
    Signal s = silence(1.3);
    Signal sweep = noise(0.7, 9000, 0, 3, 0.2);
    for (size_t i = 0; i < sweep.size(); ++i) {
        double t = static_cast<double>(i) / sweep.size();
        sweep[i] *= std::sin(3.14159265 * t) * t;
    }
    mixInto(s, sweep, 0, 0.35);
    mixInto(s, tone(0.6, midiHz(84), midiHz(108), 5, 0.05), 0, 0.12);
    const double twinkle[][2] = {{0.25, 103}, {0.36, 106}, {0.46, 110}, {0.58, 107},
                                 {0.7, 112},  {0.82, 108}, {0.95, 113}};
    for (const auto& t : twinkle) mixInto(s, bell(0.3, midiHz(t[1]), 13), t[0], 0.14);
    return finish(s, 9000, 0.6);
}

// A purchase: two quick bright coin clinks and a soft settling bell.
Wave purchase() {
    Signal s = silence(0.5);
    mixInto(s, bell(0.2, midiHz(93), 18), 0, 0.55);
    mixInto(s, bell(0.25, midiHz(98), 16), 0.06, 0.55);
    mixInto(s, noise(0.03, 6000, 120, 9, 0.001), 0.06, 0.08);
    mixInto(s, bell(0.4, midiHz(86), 8), 0.1, 0.35);
    return finish(s, 7500, 0.55);
}

void build(Area& a) {
    a.sounds.push_back({"snd_clickBtn", click, ""});
    a.sounds.push_back({"snd_moveItem", moveItem, ""});
    a.sounds.push_back({"snd_getItem", getItem, ""});
    a.sounds.push_back({"snd_findAnimal", findAnimal, ""});
    a.sounds.push_back({"snd_newFriend", newFriend, ""});
    a.sounds.push_back({"snd_purchase", purchase, ""});
}

}  // namespace

ARTGEN_AREA("sounds_ui", build);

}  // namespace artgen
