/*
 * Builds sounds as mono floating-point signals, one value per sample, and turns them into 16-bit
 * waves and WAV bytes. The tone and noise generators shape their output with a shared envelope and
 * end fade; mixInto layers the results. Sums may exceed 1, so a signal should be normalized before
 * toWave, which clips. checkWav stands apart and walks the chunks of an existing file.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas.h"

namespace artgen {

namespace {
// Rounds to the nearest sample: 0.004 s is 176.4, giving 176. Negative times count as zero.
size_t samplesFor(double seconds) {
    return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate + 0.5);
}

// The decay runs from the first sample, not from the end of the attack, so the peak stays below 1:
// attack 0.005 with decay 30 peaks at about 0.86.
double envelope(size_t i, double attack, double decay) {
    double t = static_cast<double>(i) / kSampleRate;
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return a * std::exp(-decay * t);
}

void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(v & 0xff);
    b.push_back(v >> 8);
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}
// The step of a one-pole low-pass at `cutoff` Hz.
double onePoleStep(double cutoff) {
    // For a positive cutoff the step lies between 0 and 1, so the filter moves towards its input
    // without overshooting.
    return 1 - std::exp(-kTau * cutoff / kSampleRate);
}

// A short fade over the last samples, so a sound ends without a click.
void fadeEnd(Signal& s) {
    // 220 samples are about 5 ms. The last sample is multiplied by 0, and a shorter signal fades
    // over its whole length.
    size_t fade = std::min<size_t>(s.size(), 220);
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
}

std::uint32_t get32(const std::vector<std::uint8_t>& b, size_t at) {
    // The top byte is made unsigned before the shift, as a set high bit would otherwise land in
    // the sign bit of an int. Callers check that four bytes exist.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t get16(const std::vector<std::uint8_t>& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
}  // namespace

Signal silence(double seconds) {
    return Signal(samplesFor(seconds), 0.0);
}

Signal tone(double seconds, double f0, double f1, double decay, double attack) {
    Signal s(samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double k = s.size() > 1 ? static_cast<double>(i) / (s.size() - 1) : 0;
        // The slide is geometric, so pitch moves evenly to the ear: 520 to 1150 Hz passes about
        // 773 halfway. Both frequencies must be positive.
        double f = f0 * std::pow(f1 / f0, k);
        // Adding up phase keeps the sine continuous while the frequency changes.
        phase += kTau * f / kSampleRate;
        s[i] = std::sin(phase) * envelope(i, attack, decay);
    }
    fadeEnd(s);
    return s;
}

Signal noise(double seconds, double cutoff, double decay, std::uint64_t seed, double attack) {
    Signal s(samplesFor(seconds));
    Rand rng(seed);
    const double k = onePoleStep(cutoff);
    double y = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        y += k * (rng.uniform(-1, 1) - y);
        // The envelope is applied after the filter, so filtering does not blur the attack.
        s[i] = y * envelope(i, attack, decay);
    }
    fadeEnd(s);
    return s;
}

void lowPass(Signal& s, double cutoff) {
    const double k = onePoleStep(cutoff);
    double y = 0;
    for (double& v : s) {
        y += k * (v - y);
        v = y;
    }
}

double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void mixInto(Signal& into, const Signal& s, double at, double gain) {
    size_t start = samplesFor(at);
    // The gap and the tail are filled with zeros, so a late start leaves silence before it.
    if (into.size() < start + s.size()) into.resize(start + s.size(), 0.0);
    for (size_t i = 0; i < s.size(); ++i) into[start + i] += s[i] * gain;
}

void normalize(Signal& s, double peak) {
    double m = 0;
    for (double v : s) m = std::max(m, std::fabs(v));
    // A silent or empty signal has no peak to divide by and stays as it is.
    if (m <= 0) return;
    for (double& v : s) v *= peak / m;
}

Wave finish(Signal& s, double cutoff, double peak) {
    // Filtering changes the peak, so scaling has to come second. The caller's signal is modified
    // by both.
    lowPass(s, cutoff);
    normalize(s, peak);
    return toWave(s);
}

Wave toWave(const Signal& s) {
    Wave w;
    w.channels = 1;
    w.samples.reserve(s.size());
    for (double v : s) {
        double c = std::clamp(v, -1.0, 1.0);
        // Scaling by 32767 keeps both signs symmetric: -1 becomes -32767, and 0.7 becomes 22937.
        w.samples.push_back(static_cast<std::int16_t>(std::lround(c * 32767.0)));
    }
    return w;
}

std::vector<std::uint8_t> wavBytes(const Wave& w) {
    std::vector<std::uint8_t> b;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(w.samples.size() * 2);
    const std::uint16_t channels = static_cast<std::uint16_t>(w.channels);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The size field leaves out its own eight-byte header: 36 covers the WAVE tag, the fmt chunk
    // and the data header. 1000 samples give 2036 here and a file of 2044 bytes.
    put32(b, 36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, channels);
    put32(b, kSampleRate);
    put32(b, kSampleRate * channels * 2);
    put16(b, static_cast<std::uint16_t>(channels * 2));
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataSize);
    for (std::int16_t v : w.samples) put16(b, static_cast<std::uint16_t>(v));
    return b;
}

bool checkWav(const std::vector<std::uint8_t>& b, std::string& why) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        why = "not a RIFF WAVE file";
        return false;
    }
    size_t at = 12;
    bool fmt = false;
    while (at + 8 <= b.size()) {
        std::uint32_t size = get32(b, at + 4);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            // Leaving the loop with fmt still false reports an unusable fmt chunk; a data chunk
            // that comes before fmt ends the same way.
            if (size < 16 || at + 8 + 16 > b.size()) break;
            std::uint16_t format = get16(b, at + 8), channels = get16(b, at + 10);
            std::uint32_t rate = get32(b, at + 12);
            std::uint16_t bits = get16(b, at + 22);
            if (format != 1 || bits != 16) {
                why = "not 16-bit PCM";
                return false;
            }
            if (rate != kSampleRate) {
                why = "sample rate is " + std::to_string(rate) + ", not 44100 Hz";
                return false;
            }
            if (channels != 1 && channels != 2) {
                why = "has " + std::to_string(channels) + " channels, not 1 or 2";
                return false;
            }
            fmt = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!fmt) break;
            if (at + 8 + size > b.size()) {
                why = "data chunk runs past the end of the file";
                return false;
            }
            return true;
        }
        // Chunks are padded to even length, so one of 5 bytes takes up 14 with its header.
        at += 8 + size + (size & 1);
    }
    why = fmt ? "no data chunk" : "no usable fmt chunk";
    return false;
}

}  // namespace artgen
