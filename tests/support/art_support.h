// Test support for the checks of the drawn art: a picture strip read from its
// PNG as straight RGBA bytes, a mean pixel distance between frames, and a
// fixture that reads the art tool's manifest once for every art test.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace purlo::arttest {

// One picture strip (all its frames side by side) as straight RGBA bytes.
struct Strip {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    // Channel c (0 red .. 3 alpha) at (x, y); 0 outside the strip.
    int at(int x, int y, int c) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return rgba[(static_cast<size_t>(y) * w + x) * 4 + c];
    }
};

// Reads a PNG; an empty strip when it cannot.
inline Strip loadStrip(const std::string& file) {
    Strip s;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return s;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    if (!conv) return s;
    s.w = conv->w;
    s.h = conv->h;
    s.rgba.resize(static_cast<size_t>(s.w) * s.h * 4);
    for (int y = 0; y < s.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(conv->pixels) + y * conv->pitch;
        std::copy(row, row + s.w * 4, s.rgba.begin() + static_cast<size_t>(y) * s.w * 4);
    }
    SDL_FreeSurface(conv);
    return s;
}

// A region of a frame, in frame pixels, right and bottom exclusive.
struct Region {
    int x0, y0, x1, y1;
};

// How many pixels of a region of frame f (frames fw wide), sampling every
// `step`th pixel across and down, have an alpha that passes `test`.
template <class AlphaTest>
long countAlpha(const Strip& s, int f, int fw, Region r, AlphaTest test, int step = 1) {
    long n = 0;
    for (int y = r.y0; y < r.y1; y += step)
        for (int x = r.x0; x < r.x1; x += step) n += test(s.at(f * fw + x, y, 3)) ? 1 : 0;
    return n;
}

// How colours are compared: as stored, or weighted by their alpha (so that
// the colour of nearly see-through pixels hardly counts).
enum class Blend { Straight, Premultiplied };

// Mean difference per pixel and channel, from 0 to 1, between a region of
// frame fa of a and the same region of frame fb of b (frames fw wide).
inline double frameDistance(const Strip& a, int fa, const Strip& b, int fb, int fw, Region r,
                            Blend blend = Blend::Straight) {
    double sum = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const int xa = fa * fw + x, xb = fb * fw + x;
            const double aa = a.at(xa, y, 3) / 255.0, ab = b.at(xb, y, 3) / 255.0;
            const double wa = blend == Blend::Premultiplied ? aa : 1;
            const double wb = blend == Blend::Premultiplied ? ab : 1;
            for (int c = 0; c < 3; ++c)
                sum += std::fabs(a.at(xa, y, c) / 255.0 * wa - b.at(xb, y, c) / 255.0 * wb);
            sum += std::fabs(aa - ab);
        }
    return sum / (4.0 * (r.x1 - r.x0) * (r.y1 - r.y0));
}

// Pictures the game swaps for one another share their frame size and origin.
inline void expectSameFrame(const SpriteInfo& s, const SpriteInfo& like) {
    SCOPED_TRACE(s.name + " against " + like.name);
    EXPECT_EQ(s.width, like.width);
    EXPECT_EQ(s.height, like.height);
    EXPECT_EQ(s.xorigin, like.xorigin);
    EXPECT_EQ(s.yorigin, like.yorigin);
}

// Reads the art manifest once; every test fails when it could not be read.
class ArtTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (tried) return;
        tried = true;
        std::string error;
        loaded = manifest.load(artDir(), error);
        loadError = error;
    }
    void SetUp() override { ASSERT_TRUE(loaded) << loadError; }

    // The picture's entry; fails the test when it is missing.
    static const SpriteInfo* need(const std::string& name) {
        const SpriteInfo* s = manifest.sprite(name);
        EXPECT_NE(s, nullptr) << name << " is not in the manifest";
        return s;
    }

    static inline AssetManifest manifest;
    static inline bool tried = false;
    static inline bool loaded = false;
    static inline std::string loadError;
};

}  // namespace purlo::arttest
