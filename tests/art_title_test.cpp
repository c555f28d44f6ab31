// Checks of the title, help and walking-cat pictures that catch what a player
// would see: a title with holes or another language's lettering, help pages
// that are blank, repeated or in the wrong size for the panel they cover, and
// a cat that floats above the floor or does not move its legs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace purlo {
namespace {

struct Strip {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t at(int x, int y, int c) const {
        return rgba[(static_cast<size_t>(y) * w + x) * 4 + c];
    }
};

Strip loadStrip(const std::string& file) {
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

// Mean colour difference per pixel (0..1) between a region of frame fa of a
// and the same region of frame fb of b.
double regionDistance(const Strip& a, int fa, const Strip& b, int fb, int fw, int x0, int y0,
                      int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 4; ++c)
                sum += std::fabs(double(a.at(fa * fw + x, y, c)) - double(b.at(fb * fw + x, y, c)));
    return sum / (255.0 * 4 * (x1 - x0) * (y1 - y0));
}

class TitleAndHelpArt : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        loaded = manifest.load(artDir(), error);
        loadError = error;
    }
    void SetUp() override { ASSERT_TRUE(loaded) << loadError; }
    static const SpriteInfo* need(const std::string& name) {
        const SpriteInfo* s = manifest.sprite(name);
        EXPECT_NE(s, nullptr) << name << " is not drawn";
        return s;
    }
    static AssetManifest manifest;
    static bool loaded;
    static std::string loadError;
};
AssetManifest TitleAndHelpArt::manifest;
bool TitleAndHelpArt::loaded = false;
std::string TitleAndHelpArt::loadError;

const char* const kTitles[] = {"sprite140_maintitle_0", "spr_maintitle_eng",   "spr_maintitle_ja",
                               "spr_maintitle_china",   "spr_maintitle_ptBR",  "spr_maintitle_ru",
                               "spr_maintitle_vi",      "spr_maintitle_taiwan"};

TEST_F(TitleAndHelpArt, TitlesCoverTheScreenAndEachHasItsOwnLettering) {
    std::vector<Strip> strips;
    for (const char* name : kTitles) {
        const SpriteInfo* s = need(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, 576) << name;
        EXPECT_EQ(s->height, 1024) << name;
        EXPECT_EQ(s->xorigin, 0) << name;
        EXPECT_EQ(s->yorigin, 0) << name;
        Strip st = loadStrip(s->file);
        ASSERT_EQ(st.w, 576) << name;
        int holes = 0;
        for (int y = 0; y < st.h; ++y)
            for (int x = 0; x < st.w; ++x) holes += st.at(x, y, 3) < 255;
        EXPECT_EQ(holes, 0) << name << " lets the background show through";
        strips.push_back(std::move(st));
    }
    // The sign with the name fills the top of the screen; the lettering must
    // differ between languages. Simplified and traditional Chinese share the
    // same characters here, so that one pair may match.
    const int n = static_cast<int>(strips.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (i == 3 && j == 7) continue;
            EXPECT_GT(regionDistance(strips[i], 0, strips[j], 0, 576, 40, 60, 536, 380), 0.01)
                << kTitles[i] << " and " << kTitles[j] << " show the same title";
        }
}

TEST_F(TitleAndHelpArt, HelpPagesFitThePlainPanelAndEveryPageIsItsOwn) {
    const SpriteInfo* plain = need("spr_helpRecPanel");
    ASSERT_NE(plain, nullptr);
    const char* const sets[] = {"spr_firstHelp", "spr_helpDetail"};
    const char* const langs[] = {"", "_en", "_ja", "_china"};
    for (const char* set : sets) {
        std::vector<Strip> perLang;
        for (const char* lang : langs) {
            std::string name = std::string(set) + lang;
            const SpriteInfo* s = need(name);
            ASSERT_NE(s, nullptr);
            // Drawn over the plain panel at the same spot, so it must match it.
            EXPECT_EQ(s->frames, 6) << name;
            EXPECT_EQ(s->width, plain->width) << name;
            EXPECT_EQ(s->height, plain->height) << name;
            EXPECT_EQ(s->xorigin, plain->xorigin) << name;
            EXPECT_EQ(s->yorigin, plain->yorigin) << name;
            Strip st = loadStrip(s->file);
            ASSERT_EQ(st.w, s->width * 6) << name;
            // Each page shows its own picture and text.
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b)
                    EXPECT_GT(regionDistance(st, a, st, b, s->width, 0, 0, s->width, s->height),
                              0.01)
                        << name << " pages " << a << " and " << b << " look the same";
            perLang.push_back(std::move(st));
        }
        // The text band of every page differs between languages.
        const SpriteInfo* s = manifest.sprite(set);
        for (int page = 0; page < 6; ++page)
            for (size_t i = 0; i < perLang.size(); ++i)
                for (size_t j = i + 1; j < perLang.size(); ++j)
                    EXPECT_GT(regionDistance(perLang[i], page, perLang[j], page, s->width, 40, 350,
                                             s->width - 40, 550),
                              0.004)
                        << set << " page " << page << ": " << langs[i] << " and " << langs[j]
                        << " carry the same text";
    }
}

TEST_F(TitleAndHelpArt, WalkingCatStandsOnItsOriginAndMovesItsLegs) {
    const SpriteInfo* s = need("spr_managerBath00");
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->frames, 4);
    Strip st = loadStrip(s->file);
    ASSERT_EQ(st.w, s->width * s->frames);
    for (int f = 0; f < s->frames; ++f) {
        int lowest = -1;
        for (int y = 0; y < st.h; ++y)
            for (int x = 0; x < s->width; ++x)
                if (st.at(f * s->width + x, y, 3) > 128) lowest = std::max(lowest, y);
        // The feet (not just the faint floor shadow) reach the origin line.
        EXPECT_NEAR(lowest, s->yorigin, 6) << "frame " << f;
    }
    const int legTop = static_cast<int>(s->yorigin) - 30;
    for (int f = 0; f < s->frames; ++f) {
        int g = (f + s->frames / 2) % s->frames;
        EXPECT_GT(regionDistance(st, f, st, g, s->width, 0, legTop, s->width,
                                 static_cast<int>(s->yorigin)),
                  0.01)
            << "frames " << f << " and " << g << " show the same step";
    }
}

}  // namespace
}  // namespace purlo
