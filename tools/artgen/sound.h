// Sound synthesis helpers and the WAV writer (16-bit PCM, 44100 Hz).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "registry.h"

namespace artgen {

constexpr int kSampleRate = 44100;

// A mono signal in floating point, -1..1, built up by the helpers below and
// turned into a Wave at the end.
using Signal = std::vector<double>;

Signal silence(double seconds);
// A sine tone sliding from f0 to f1 Hz, with a quick attack and an
// exponential decay of `decay` per second.
Signal tone(double seconds, double f0, double f1, double decay, double attack = 0.005);
// Noise through a one-pole low-pass at `cutoff` Hz, with the same envelope.
Signal noise(double seconds, double cutoff, double decay, std::uint64_t seed,
             double attack = 0.002);
// A one-pole low-pass at `cutoff` Hz over the whole signal, to round off the top.
void lowPass(Signal& s, double cutoff);
// The frequency of MIDI note `note` (69 is A4, 440 Hz).
double midiHz(double note);
// Adds `s` scaled by `gain` into `into`, starting `at` seconds in (grows as needed).
void mixInto(Signal& into, const Signal& s, double at, double gain = 1.0);
// Scales so the loudest sample is `peak`.
void normalize(Signal& s, double peak = 0.8);
Wave toWave(const Signal& s);
// How a sound is finished: low-passed at `cutoff` Hz (so it never bites),
// scaled to `peak`, as a wave.
Wave finish(Signal& s, double cutoff, double peak);

// The bytes of a RIFF WAV file for the wave.
std::vector<std::uint8_t> wavBytes(const Wave& w);
// Checks an override file: 16-bit PCM, 44100 Hz, one or two channels.
bool checkWav(const std::vector<std::uint8_t>& bytes, std::string& why);

}  // namespace artgen
