// Checks of the interface art and every sound that catch what players would
// notice: a missing sound, a click at the start or end of an effect or at the
// music's loop point, music that is clipped, too quiet or too short, buttons
// whose pressed frame looks the same as the normal one, and pictures whose
// size or frame count does not match the layout the screens are built for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/art_support.h"

namespace purlo {
namespace {

struct Pcm {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / channels : 0; }
    double at(size_t frame, int ch) const { return samples[frame * channels + ch] / 32768.0; }
};

std::uint32_t le32(const std::vector<char>& b, size_t at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8) |
           (static_cast<std::uint8_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24);
}
std::uint16_t le16(const std::vector<char>& b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

Pcm loadWav(const std::string& file) {
    Pcm p;
    std::ifstream in(file, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        return p;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = le32(b, at + 4);
        if (!std::memcmp(b.data() + at, "fmt ", 4) && at + 24 <= b.size()) {
            p.channels = le16(b, at + 10);
            p.rate = static_cast<int>(le32(b, at + 12));
            p.bits = le16(b, at + 22);
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            size_t n = std::min<size_t>(size, b.size() - at - 8) / 2;
            p.samples.resize(n);
            std::memcpy(p.samples.data(), b.data() + at + 8, n * 2);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return p;
}

class ArtUi : public arttest::ArtTest {
  protected:
    Pcm sound(const std::string& name) {
        std::string file = manifest.sound(name);
        EXPECT_FALSE(file.empty()) << name << " is not in the manifest";
        return file.empty() ? Pcm{} : loadWav(file);
    }
};

double peakOf(const Pcm& p) {
    double m = 0;
    for (std::int16_t s : p.samples) m = std::max(m, std::fabs(s / 32768.0));
    return m;
}
double rmsOf(const Pcm& p) {
    double sum = 0;
    for (std::int16_t s : p.samples) sum += (s / 32768.0) * (s / 32768.0);
    return p.samples.empty() ? 0 : std::sqrt(sum / p.samples.size());
}
double db(double v) {
    return 20 * std::log10(std::max(v, 1e-9));
}

TEST_F(ArtUi, EffectsAreShortAudibleAndStartAndEndInSilence) {
    for (const char* name : {"snd_clickBtn", "snd_getDotori", "snd_water01", "snd_getItem",
                             "snd_findAnimal", "snd_moveItem"}) {
        SCOPED_TRACE(name);
        Pcm p = sound(name);
        ASSERT_GT(p.frames(), 0u);
        EXPECT_EQ(p.rate, 44100);
        EXPECT_EQ(p.bits, 16);
        double seconds = static_cast<double>(p.frames()) / p.rate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 2.5) << "an effect should be brief";
        double peak = peakOf(p);
        EXPECT_GT(peak, 0.3) << "too quiet";
        EXPECT_LT(peak, 0.95) << "too close to clipping";
        EXPECT_GT(db(rmsOf(p)), -30.0);
        // A click: a sound that starts or stops away from zero.
        for (int ch = 0; ch < p.channels; ++ch) {
            EXPECT_LT(std::fabs(p.at(0, ch)), 0.02);
            EXPECT_LT(std::fabs(p.at(p.frames() - 1, ch)), 0.02);
        }
    }
}

TEST_F(ArtUi, MusicLoopsWithoutAClickAndIsComfortablyLoud) {
    Pcm p = sound("snd_mainBGM00");
    ASSERT_GT(p.frames(), 0u);
    ASSERT_EQ(p.rate, 44100);
    EXPECT_GE(static_cast<double>(p.frames()) / p.rate, 60.0);
    double peak = peakOf(p), rms = rmsOf(p);
    EXPECT_LT(peak, 0.95);
    EXPECT_GT(db(rms), -26.0);
    EXPECT_LT(db(rms), -12.0);
    const size_t n = p.frames();
    for (int ch = 0; ch < p.channels; ++ch) {
        SCOPED_TRACE(ch);
        // No offset, which would thump when the music starts and stops.
        double mean = 0;
        for (size_t i = 0; i < n; ++i) mean += p.at(i, ch);
        EXPECT_LT(std::fabs(mean / n), 0.01);
        // The step from the last sample to the first is as smooth as the
        // music's own steps: within the 99.9th percentile of the slope changes.
        std::vector<double> bend;
        bend.reserve(n / 4);
        for (size_t i = 1; i + 1 < n; i += 4)
            bend.push_back(std::fabs(p.at(i + 1, ch) - 2 * p.at(i, ch) + p.at(i - 1, ch)));
        std::sort(bend.begin(), bend.end());
        double limit = bend[bend.size() * 999 / 1000];
        double acrossEnd = std::fabs(p.at(0, ch) - 2 * p.at(n - 1, ch) + p.at(n - 2, ch));
        double acrossStart = std::fabs(p.at(1, ch) - 2 * p.at(0, ch) + p.at(n - 1, ch));
        EXPECT_LE(acrossEnd, limit);
        EXPECT_LE(acrossStart, limit);
    }
}

// The layout the screens are built for: frames and size of each picture.
struct Layout {
    const char* name;
    int frames, width, height;
};
constexpr Layout kLayouts[] = {
    {"spr_guiMenuBtn", 2, 84, 64},         {"spr_upgradeExit", 2, 84, 64},
    {"spr_archivementToast", 1, 550, 250}, {"spr_levelUpPopup", 1, 546, 310},
    {"spr_levelUpPopupBtn", 2, 170, 70},   {"spr_goalDescOK", 2, 170, 70},
    {"spr_itemRightArrow", 1, 60, 84},     {"spr_itemLeftArrow", 1, 60, 84},
    {"spr_itemTray", 1, 576, 124},         {"spr_mainMenuPanel", 1, 556, 640},
    {"spr_menuBtn", 2, 240, 100},          {"spr_menuHelpBtn", 2, 240, 100},
    {"spr_menuOptionBtn", 2, 240, 100},    {"spr_menuSmallBtn", 2, 220, 76},
    {"spr_bannerGame00", 2, 240, 90},      {"spr_bannerGame01", 2, 240, 90},
    {"spr_optionLabel", 1, 280, 90},       {"spr_menuOK", 2, 110, 90},
    {"spr_menuCancle", 2, 110, 90},        {"spr_optionBack", 2, 220, 76},
    {"spr_gotoBathBtn", 2, 130, 130},      {"spr_gotoSaunaBtn", 2, 130, 130},
    {"spr_cautionPanel", 1, 520, 300},     {"spr_cautionOKbtn", 2, 180, 70},
    {"spr_studioLogo", 1, 320, 110},
};

TEST_F(ArtUi, InterfacePicturesFitTheLayoutAndButtonsShowTheirPress) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.name);
        const SpriteInfo* s = need(l.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->frames, l.frames);
        EXPECT_EQ(s->width, l.width);
        EXPECT_EQ(s->height, l.height);
        arttest::Strip strip = arttest::loadStrip(s->file);
        ASSERT_EQ(strip.w, s->width * s->frames);
        // Something is drawn in every frame.
        for (int f = 0; f < s->frames; ++f) {
            const long opaque = arttest::countAlpha(strip, f, s->width, {0, 0, s->width, strip.h},
                                                    [](int a) { return a > 128; });
            EXPECT_GT(opaque, s->width * s->height / 4) << "frame " << f << " is nearly empty";
        }
        if (s->frames == 2) {
            // A pressed frame a player can see: a clear share of pixels change.
            long changed = 0;
            for (int y = 0; y < strip.h; ++y)
                for (int x = 0; x < s->width; ++x) {
                    int d = 0;
                    for (int c = 0; c < 4; ++c)
                        d += std::abs(strip.at(x, y, c) - strip.at(x + s->width, y, c));
                    changed += d > 24;
                }
            EXPECT_GT(changed, s->width * s->height / 10) << "the pressed frame looks the same";
        }
    }
}

// The hint under rest room 1's bell ("ring the bell to call him back") stands
// below the bell and to its left: its tail rises from the box's upper edge on
// the right-hand side, toward the bell, and nothing hangs below the box.
TEST_F(ArtUi, BellHintBalloonPointsUpAtTheBell) {
    const SpriteInfo* s = need("spr_bellBalloon");
    ASSERT_NE(s, nullptr);
    const arttest::Strip strip = arttest::loadStrip(s->file);
    ASSERT_GT(strip.w, 0) << s->file;
    const int w = s->width, h = s->height, cx = static_cast<int>(s->xorigin);
    auto opaque = [](int a) { return a > 128; };
    // The box's top edge: the first row that is opaque at the centre.
    int top = 0;
    while (top < h && strip.at(cx, top, 3) <= 128) ++top;
    ASSERT_GT(top, 4) << "the box reaches the picture's top; no room for a tail";
    const long tailRight = arttest::countAlpha(strip, 0, w, {cx, 0, w, top}, opaque);
    const long tailLeft = arttest::countAlpha(strip, 0, w, {0, 0, cx, top}, opaque);
    EXPECT_GT(tailRight, 20) << "no tail above the box on the bell's side";
    EXPECT_EQ(tailLeft, 0);
    // The box's bottom edge at the centre, and nothing below it.
    int bottom = h - 1;
    while (bottom > 0 && strip.at(cx, bottom, 3) <= 128) --bottom;
    EXPECT_EQ(arttest::countAlpha(strip, 0, w, {0, bottom + 3, w, h}, opaque), 0)
        << "something hangs below the box";
}

// The six tube animals of rest room 3 are told apart at a glance, the two
// white birds (pelican and swan) too: every pair differs clearly over the
// part above the swim ring.
TEST_F(ArtUi, TubeAnimalsLookDifferentFromEachOther) {
    std::vector<arttest::Strip> strips;
    int fw = 0, ringY = 0;
    for (int i = 0; i < 6; ++i) {
        const SpriteInfo* s = need("spr_tubeAnimal0" + std::to_string(i));
        ASSERT_NE(s, nullptr);
        strips.push_back(arttest::loadStrip(s->file));
        ASSERT_GT(strips.back().w, 0) << s->file;
        fw = s->width;
        ringY = static_cast<int>(s->yorigin) - 20;  // the ring's upper edge
    }
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            EXPECT_GT(arttest::frameDistance(strips[i], 0, strips[j], 0, fw, {0, 0, fw, ringY},
                                             arttest::Blend::Premultiplied),
                      0.05)
                << "spr_tubeAnimal0" << i << " and spr_tubeAnimal0" << j << " look nearly the same";
}

}  // namespace
}  // namespace purlo
