// The game's music, snd_mainBGM00: a cosy bathhouse tune in F major, 24 bars
// at 90 beats a minute (64 seconds), looped for as long as the game runs.
//
// Voices: a vibraphone melody, electric-piano chords, a soft pad, a round
// bass, and light percussion (shaker, wood block, a soft kick, and the wooden
// bucket knock of a bathhouse marking each section).
//
// The loop is seamless by construction: every note is written into a ring of
// exactly one loop's length, so whatever rings past the end (piano release,
// pad tails) lands at the start, just as it sounds while looping; the reverb
// and the final filter run twice around the ring so their state at the start
// is the state they reach at the end.

#include <array>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "registry.h"
#include "sound.h"

namespace artgen {
namespace {

constexpr double kBpm = 90;
constexpr double kBeat = 60.0 / kBpm;
constexpr int kBars = 24;
constexpr double kLoopSeconds = kBars * 4 * kBeat;  // 64 s

// A sine table with linear interpolation: fast even in unoptimised builds.
class SineTable {
  public:
    SineTable() {
        for (int i = 0; i <= kSize; ++i) t_[i] = std::sin(kTau * i / kSize);
    }
    // `phase` in cycles.
    double operator()(double phase) const {
        double p = (phase - std::floor(phase)) * kSize;
        int i = static_cast<int>(p);
        double f = p - i;
        return t_[i] + (t_[i + 1] - t_[i]) * f;
    }

  private:
    static constexpr int kSize = 4096;
    std::array<double, kSize + 1> t_{};
};

const SineTable& sine() {
    static const SineTable t;
    return t;
}

// A stereo ring of one loop's length, with a reverb send ring beside it.
class Ring {
  public:
    explicit Ring(size_t n)
        : n_(n),
          l_(n),
          r_(n),
          sendL_(n),
          sendR_(n),
          pl_(l_.data()),
          pr_(r_.data()),
          psl_(sendL_.data()),
          psr_(sendR_.data()) {}
    size_t size() const { return n_; }
    // Adds sample `v` at index `i` (wrapped), panned (-1 left .. 1 right),
    // with `send` of it going to the reverb.
    void add(size_t i, double v, double gl, double gr, double send) {
        if (i >= n_) i %= n_;
        double a = v * gl, b = v * gr;
        pl_[i] += a;
        pr_[i] += b;
        psl_[i] += a * send;
        psr_[i] += b * send;
    }
    std::vector<double>& left() { return l_; }
    std::vector<double>& right() { return r_; }
    std::vector<double>& sendLeft() { return sendL_; }
    std::vector<double>& sendRight() { return sendR_; }

  private:
    size_t n_;
    std::vector<double> l_, r_, sendL_, sendR_;
    // Raw views for the hot loop (debug builds do not inline operator[]).
    double *pl_, *pr_, *psl_, *psr_;
};

struct Pan {
    double l, r;
};
Pan pan(double p) {
    double a = (p + 1) * 0.25 * kTau / 2;  // 0..pi/2
    return {std::cos(a), std::sin(a)};
}

size_t at(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Renders one note: `wave(t)` for t in seconds from its start, `length` long.
template <typename F>
void note(Ring& ring, double start, double length, double gain, double p, double send, F wave) {
    Pan g = pan(p);
    // A note that starts a hair before the loop point belongs to its end.
    const double loop = static_cast<double>(ring.size()) / kSampleRate;
    size_t s0 = at(start < 0 ? start + loop : start), n = at(length);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        ring.add(s0 + i, wave(t) * gain, g.l, g.r, send);
    }
}

// exp(-rate * t) for t stepping one sample per call, without calling exp.
class Fall {
  public:
    explicit Fall(double rate) : k_(std::exp(-rate / kSampleRate)) {}
    double operator()() {
        double v = v_;
        v_ *= k_;
        return v;
    }

  private:
    double v_ = 1, k_;
};

// An envelope stepped one sample per call: a quick rise, an exponential
// fall, and after `hold` seconds a faster release; the last 20 ms of the
// rendered length fade to exact zero.
class Env {
  public:
    Env(double attack, double decay, double hold, double release, double length)
        : attack_(at(attack)),
          hold_(at(hold)),
          tail_(at(length - 0.02)),
          end_(at(length)),
          fall_(decay),
          release_(release) {}
    double operator()() {
        double e = fall_();
        if (i_ < attack_) e *= static_cast<double>(i_) / attack_;
        if (i_ >= hold_) e *= release_();
        if (i_ >= tail_) e *= static_cast<double>(end_ - std::min(i_, end_)) / (end_ - tail_);
        ++i_;
        return e;
    }

  private:
    size_t i_ = 0, attack_, hold_, tail_, end_;
    Fall fall_, release_;
};

// ---- Instruments ---------------------------------------------------------

void vibes(Ring& ring, double start, double dur, double midi, double vel) {
    const double f = midiHz(midi), len = dur + 1.4;
    const auto& S = sine();
    Env e(0.004, 1.3, dur, 4.0, len);
    Fall f4(5), f10(22);
    note(ring, start, len, 0.26 * vel, -0.1, 0.42, [&](double t) {
        double trem = 1 + 0.14 * S(5.1 * t);
        double v = S(f * t) + 0.2 * f4() * S(4 * f * t) + 0.04 * f10() * S(9.9 * f * t);
        return v * e() * trem;
    });
}

void electricPiano(Ring& ring, double start, double dur, double midi, double vel, double p) {
    const double f = midiHz(midi), len = dur + 0.7;
    const auto& S = sine();
    Env e(0.003, 1.0, dur, 7.0, len);
    Fall fi(3.5), ft(16);
    note(ring, start, len, 0.1 * vel, p, 0.3, [&](double t) {
        double index = 1.1 * fi() + 0.25;
        double v = S(f * t + index * S(f * t) / kTau) + 0.06 * ft() * S(7 * f * t);
        return v * e();
    });
}

void pad(Ring& ring, double start, double dur, double midi, double vel, double p) {
    const double f = midiHz(midi), len = dur + 1.0;
    const double k = 1 - std::exp(-kTau * 900 / kSampleRate);
    double y1 = 0, y2 = 0;
    Env tail(0, 0, dur, 4.0, len);
    note(ring, start, len, 0.05 * vel, p, 0.6, [&](double t) {
        double a = std::min(1.0, t / 0.45);
        double e = a * a * (3 - 2 * a) * tail();
        // Two slightly detuned triangles, softened by a two-pole low-pass.
        double p1 = f * 1.0023 * t, p2 = f * 0.9977 * t + 0.37;
        double t1 = 4 * std::fabs(p1 - std::floor(p1) - 0.5) - 1;
        double t2 = 4 * std::fabs(p2 - std::floor(p2) - 0.5) - 1;
        y1 += k * ((t1 + t2) * 0.5 - y1);
        y2 += k * (y1 - y2);
        return y2 * e;
    });
}

void bass(Ring& ring, double start, double dur, double midi, double vel) {
    const double f = midiHz(midi), len = dur + 0.12;
    const auto& S = sine();
    Env e(0.006, 1.2, dur, 30.0, len);
    Fall f4(30);
    note(ring, start, len, 0.24 * vel, -0.05, 0.08, [&](double t) {
        double v =
            S(f * t) + 0.28 * S(2 * f * t) + 0.07 * S(3 * f * t) + 0.12 * f4() * S(4 * f * t);
        return v * e();
    });
}

// A breathy ocarina: a near-sine with a slow swell and a late, gentle vibrato.
void ocarina(Ring& ring, double start, double dur, double midi, double vel) {
    const double f = midiHz(midi), len = dur + 0.25;
    const auto& S = sine();
    Env e(0.05, 0.25, dur, 14.0, len);
    Rand rng(static_cast<std::uint64_t>(midi * 1000 + start * 100));
    const double k = 1 - std::exp(-kTau * 2500 / kSampleRate);
    double breath = 0, phase = 0;
    note(ring, start, len, 0.11 * vel, 0.3, 0.5, [&](double t) {
        double depth = t < 0.2 ? 0 : std::min(1.0, (t - 0.2) / 0.3) * 0.004;
        phase += f * (1 + depth * S(5.2 * t)) / kSampleRate;
        breath += k * (rng.uniform(-1, 1) - breath);
        double v = S(phase) + 0.08 * S(2 * phase) + 0.03 * S(3 * phase) + 0.05 * breath;
        return v * e();
    });
}

// The note a diatonic third below `midi` in F major.
int thirdBelow(int midi) {
    static const int scale[] = {5, 7, 9, 10, 0, 2, 4};  // F G A Bb C D E
    const int pc = midi % 12;
    for (int i = 0; i < 7; ++i)
        if (scale[i] == pc) {
            int target = scale[(i + 5) % 7];
            int down = (pc - target + 12) % 12;
            return midi - down;
        }
    return midi - 4;
}

void glockenspiel(Ring& ring, double start, double midi, double vel) {
    const double f = midiHz(midi), len = 1.2;
    const auto& S = sine();
    Env e(0.002, 3.2, len, 0, len);
    Fall f2(9);
    note(ring, start, len, 0.06 * vel, 0.45, 0.6,
         [&](double t) { return (S(f * t) + 0.25 * f2() * S(2.76 * f * t)) * e(); });
}

void kick(Ring& ring, double start, double vel) {
    const double len = 0.35;
    const auto& S = sine();
    double phase = 0;
    Env e(0.003, 13, len, 0, len);
    Fall sweep(28);
    note(ring, start, len, 0.32 * vel, 0, 0.02, [&](double) {
        double f = 46 + 64 * sweep();
        phase += f / kSampleRate;
        return S(phase) * e();
    });
}

void shaker(Ring& ring, double start, double vel, std::uint64_t seed) {
    const double len = 0.11;
    Rand rng(seed);
    const double k = 1 - std::exp(-kTau * 5000 / kSampleRate);
    double lp = 0, prev = 0;
    Env e(0.008, 38, len, 0, len);
    note(ring, start, len, 0.3 * vel, 0.2, 0.25, [&](double) {
        double x = rng.uniform(-1, 1);
        lp += k * (x - lp);
        double hp = lp - prev;  // a gentle band: above ~1 kHz, below ~5 kHz
        prev += 0.12 * (lp - prev);
        return hp * e();
    });
}

void woodBlock(Ring& ring, double start, double vel, double p, double pitch = 1.0) {
    const double len = 0.16;
    const auto& S = sine();
    Env e(0.001, 0, len, 0, len);
    Fall f1(48), f2(70);
    note(ring, start, len, 0.12 * vel, p, 0.35, [&](double t) {
        return (S(1050 * pitch * t) * f1() + 0.45 * S(1690 * pitch * t) * f2()) * e();
    });
}

// The hollow knock of a wooden bath bucket set down on tiles.
void bucket(Ring& ring, double start, double vel) {
    const double len = 0.45;
    const auto& S = sine();
    for (int k = 0; k < 2; ++k) {
        double v = k == 0 ? vel : vel * 0.55;
        Env e(0.001, 0, len, 0, len);
        Fall f1(22), f2(30), f3(45);
        note(ring, start + k * 0.17, len, 0.13 * v, -0.3, 0.9, [&](double t) {
            return (S(520 * t) * f1() + 0.5 * S(830 * t) * f2() + 0.25 * S(1370 * t) * f3()) * e();
        });
    }
}

// ---- The score -----------------------------------------------------------

struct Chord {
    int root;               // bass note
    std::array<int, 4> ep;  // electric-piano voicing
};

// F major. Names are for reading only.
const Chord F{41, {57, 60, 65, 67}};       // F add9
const Chord Am7{45, {57, 60, 64, 67}};     // A C E G
const Chord Bbmaj7{46, {58, 62, 65, 69}};  // Bb D F A
const Chord C{48, {55, 60, 62, 64}};       // C add9
const Chord Dm7{38, {57, 60, 62, 65}};     // D F A C
const Chord Gm7{43, {55, 58, 62, 65}};     // G Bb D F
const Chord C7{36, {55, 58, 60, 64}};      // C E G Bb

const Chord* const kChords[kBars] = {
    &F,      &Am7, &Bbmaj7, &C,   &F,   &Dm7,    &Gm7,    &C7,  // A
    &Bbmaj7, &C,   &Am7,    &Dm7, &Gm7, &Am7,    &Bbmaj7, &C7,  // B
    &F,      &Am7, &Bbmaj7, &C,   &Dm7, &Bbmaj7, &Gm7,    &C7,  // A'
};

struct Note {
    int bar;
    double beat, len;
    int midi;
};

// The melody. It rests from the third beat of the last bar, so nothing of it
// is cut by the loop point.
const Note kMelody[] = {
    // A
    {0, 0, 1, 72},
    {0, 1, 0.5, 69},
    {0, 1.5, 0.5, 72},
    {0, 2, 1.5, 77},
    {0, 3.5, 0.5, 76},
    {1, 0, 1, 76},
    {1, 1, 1, 72},
    {1, 2, 2, 69},
    {2, 0, 1, 74},
    {2, 1, 0.5, 77},
    {2, 1.5, 0.5, 74},
    {2, 2, 1, 70},
    {2, 3, 0.5, 72},
    {2, 3.5, 0.5, 74},
    {3, 0, 1.5, 76},
    {3, 1.5, 0.5, 74},
    {3, 2, 2, 72},
    {4, 0, 1, 81},
    {4, 1, 0.5, 79},
    {4, 1.5, 0.5, 77},
    {4, 2, 1.5, 72},
    {4, 3.5, 0.5, 69},
    {5, 0, 1.5, 77},
    {5, 1.5, 0.5, 76},
    {5, 2, 2, 74},
    {6, 0, 1, 70},
    {6, 1, 1, 74},
    {6, 2, 1, 79},
    {6, 3, 1, 77},
    {7, 0, 1.5, 76},
    {7, 1.5, 0.5, 74},
    {7, 2, 1.5, 72},
    {7, 3.5, 0.5, 67},
    // B
    {8, 0, 1, 77},
    {8, 1, 1, 81},
    {8, 2, 0.5, 77},
    {8, 2.5, 1.5, 74},
    {9, 0, 1, 76},
    {9, 1, 1, 79},
    {9, 2, 0.5, 76},
    {9, 2.5, 1.5, 72},
    {10, 0, 1, 72},
    {10, 1, 0.5, 76},
    {10, 1.5, 1, 79},
    {10, 2.5, 1.5, 81},
    {11, 0, 2, 77},
    {11, 2, 0.5, 76},
    {11, 2.5, 0.5, 74},
    {11, 3, 1, 72},
    {12, 0, 1, 70},
    {12, 1, 1, 74},
    {12, 2, 1.5, 77},
    {12, 3.5, 0.5, 79},
    {13, 0, 1.5, 81},
    {13, 1.5, 0.5, 79},
    {13, 2, 1, 76},
    {13, 3, 1, 72},
    {14, 0, 1, 74},
    {14, 1, 1, 77},
    {14, 2, 2, 81},
    {15, 0, 2, 79},
    {15, 2, 1, 76},
    {15, 3.5, 0.5, 72},
    // A'
    {16, 0, 1, 72},
    {16, 1, 0.5, 69},
    {16, 1.5, 0.5, 72},
    {16, 2, 1.5, 77},
    {16, 3.5, 0.5, 79},
    {17, 0, 1, 81},
    {17, 1, 1, 79},
    {17, 2, 2, 76},
    {18, 0, 1, 74},
    {18, 1, 0.5, 77},
    {18, 1.5, 0.5, 74},
    {18, 2, 1, 70},
    {18, 3, 0.5, 72},
    {18, 3.5, 0.5, 74},
    {19, 0, 1.5, 76},
    {19, 1.5, 0.5, 74},
    {19, 2, 2, 72},
    {20, 0, 1, 74},
    {20, 1, 1, 77},
    {20, 2, 1.5, 81},
    {20, 3.5, 0.5, 79},
    {21, 0, 1.5, 77},
    {21, 1.5, 0.5, 74},
    {21, 2, 2, 77},
    {22, 0, 1, 79},
    {22, 1, 0.5, 77},
    {22, 1.5, 0.5, 74},
    {22, 2, 1, 70},
    {22, 3, 1, 74},
    {23, 0, 2, 72},
};

double barStart(int bar) {
    return bar * 4 * kBeat;
}

// Light swing: off-beat eighths arrive a little late.
double swing(double beat) {
    double frac = beat - std::floor(beat);
    return std::fabs(frac - 0.5) < 1e-9 ? beat + 0.07 : beat;
}

Wave mainBgm() {
    const size_t n = at(kLoopSeconds);
    Ring ring(n);
    Rand human(2024);
    auto jitter = [&] { return human.uniform(-0.004, 0.004); };
    auto velocity = [&](double base) { return base * human.uniform(0.9, 1.05); };

    for (const Note& m : kMelody) {
        double t = barStart(m.bar) + swing(m.beat) * kBeat + jitter();
        double accent = (m.beat == 0 || m.beat == 2) ? 1.0 : 0.85;
        vibes(ring, t, m.len * kBeat * 0.92, m.midi, velocity(accent));
        // Through the bridge an ocarina sings along a third below.
        if (m.bar >= 8 && m.bar < 16)
            ocarina(ring, t + 0.01, m.len * kBeat * 0.9, thirdBelow(m.midi), velocity(accent));
    }

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = *kChords[bar];
        const double b0 = barStart(bar);
        const bool bridge = bar >= 8 && bar < 16;
        // Chords: a long one on the downbeat and a syncopated push on "3 and".
        for (size_t i = 0; i < c.ep.size(); ++i) {
            double spread = i * 0.008;  // a gently rolled chord
            double p = -0.35 + 0.2 * i;
            electricPiano(ring, b0 + spread + jitter(), 2.3 * kBeat, c.ep[i], velocity(1.0), p);
            electricPiano(ring, b0 + swing(2.5) * kBeat + spread + jitter(), 1.3 * kBeat, c.ep[i],
                          velocity(0.75), p);
            // The pad holds the chord an octave up through the whole bar.
            pad(ring, b0, 4 * kBeat - 0.05, c.ep[i] + 12, bridge ? 1.15 : 0.9, p * -1);
        }
        // Bass: root, a pushed root, the fifth, and a lead-in to the next bar.
        const Chord& next = *kChords[(bar + 1) % kBars];
        int r = c.root, fifth = c.root + 7;
        int lead = next.root > r ? next.root - 1 : next.root + 2;
        bass(ring, b0 + jitter(), 1.3 * kBeat, r, velocity(1.0));
        bass(ring, b0 + swing(1.5) * kBeat + jitter(), 0.45 * kBeat, r, velocity(0.7));
        bass(ring, b0 + 2 * kBeat + jitter(), 1.3 * kBeat, fifth, velocity(0.9));
        bass(ring, b0 + swing(3.5) * kBeat + jitter(), 0.45 * kBeat, lead, velocity(0.75));

        // Percussion.
        for (int e = 0; e < 8; ++e) {
            double beat = e * 0.5;
            double v = (e % 2 == 0) ? 0.8 : 1.0;
            shaker(ring, b0 + swing(beat) * kBeat + jitter(), velocity(v),
                   static_cast<std::uint64_t>(bar * 8 + e + 1));
        }
        kick(ring, b0, bridge ? 0.8 : 1.0);
        if (!bridge) kick(ring, b0 + 2.5 * kBeat, 0.55);
        kick(ring, b0 + 2 * kBeat, bridge ? 0.55 : 0.75);
        woodBlock(ring, b0 + 1 * kBeat + jitter(), velocity(0.8), -0.35);
        woodBlock(ring, b0 + 3 * kBeat + jitter(), velocity(0.9), -0.35);
        if (bar % 8 == 7) {  // a little fill into the next section
            woodBlock(ring, b0 + swing(3.5) * kBeat, 0.7, 0.4, 1.25);
            woodBlock(ring, b0 + 3.75 * kBeat, 0.6, 0.4, 1.4);
        }
        // A sprinkle of glockenspiel over the last section.
        if (bar >= 16) {
            glockenspiel(ring, b0 + swing(0.5) * kBeat, c.ep[3] + 24, 0.9);
            glockenspiel(ring, b0 + swing(2.5) * kBeat, c.ep[2] + 24, 0.7);
        }
    }
    bucket(ring, barStart(8) - 0.02, 1.0);
    bucket(ring, barStart(16) - 0.02, 0.9);

    // Reverb: a small, warm room (parallel damped combs into all-passes),
    // run twice round the ring so the start carries the end's tail.
    // Each filter is a delay line of a prime-ish length with a moving cursor.
    struct Line {
        std::vector<double> buf;
        size_t pos = 0;
        double store = 0;
    };
    auto reverb = [&](const std::vector<double>& in, std::vector<double>& out, int spread) {
        const int combLen[] = {1116, 1188, 1277, 1356, 1422, 1491};
        const int apLen[] = {556, 441, 341};
        Line combs[6], aps[3];
        for (int c = 0; c < 6; ++c) combs[c].buf.assign(combLen[c] + spread, 0.0);
        for (int a = 0; a < 3; ++a) aps[a].buf.assign(apLen[a] + spread, 0.0);
        const double feedback = 0.83, damp = 0.35;
        const double* src = in.data();
        double* dst = out.data();
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < n; ++i) {
                double x = src[i] * 0.12, y = 0;
                for (Line& c : combs) {
                    double* b = c.buf.data();
                    double o = b[c.pos];
                    c.store = o * (1 - damp) + c.store * damp;
                    b[c.pos] = x + c.store * feedback;
                    if (++c.pos == c.buf.size()) c.pos = 0;
                    y += o;
                }
                for (Line& a : aps) {
                    double* b = a.buf.data();
                    double d = b[a.pos];
                    b[a.pos] = y + d * 0.5;
                    if (++a.pos == a.buf.size()) a.pos = 0;
                    y = d - y;
                }
                if (pass == 1) dst[i] = y;
            }
        }
    };
    std::vector<double> wetL(n), wetR(n);
    reverb(ring.sendLeft(), wetL, 0);
    reverb(ring.sendRight(), wetR, 23);

    // Mix, then a gentle low-pass (also twice round) to keep the top soft.
    std::vector<double> L(n), R(n);
    for (size_t i = 0; i < n; ++i) {
        L[i] = ring.left()[i] + wetL[i];
        R[i] = ring.right()[i] + wetR[i];
    }
    auto soften = [&](std::vector<double>& s) {
        const double k = 1 - std::exp(-kTau * 7500 / kSampleRate);
        double y = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < n; ++i) {
                y += k * (s[i] - y);
                if (pass == 1) s[i] = y;
            }
        double mean = 0;
        for (double v : s) mean += v;
        mean /= static_cast<double>(n);
        for (double& v : s) v -= mean;
    };
    soften(L);
    soften(R);

    double peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max({peak, std::fabs(L[i]), std::fabs(R[i])});
    const double gain = peak > 0 ? 0.7 / peak : 1.0;
    Wave w;
    w.channels = 2;
    w.samples.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
        w.samples[2 * i] = static_cast<std::int16_t>(std::lround(L[i] * gain * 32767));
        w.samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(R[i] * gain * 32767));
    }
    return w;
}

void build(Area& a) {
    a.sounds.push_back({"snd_mainBGM00", mainBgm, ""});
}

}  // namespace

ARTGEN_AREA("music", build);

}  // namespace artgen
