// Checks of the title, help and walking-cat pictures that catch what a player
// would see: a title with holes or another language's lettering, help pages
// that are blank, repeated or in the wrong size for the panel they cover, and
// a cat that floats above the floor or does not move its legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/art_support.h"

namespace purlo {
namespace {

using arttest::frameDistance;
using arttest::loadStrip;
using arttest::Strip;

class TitleAndHelpArt : public arttest::ArtTest {};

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
        EXPECT_EQ(
            arttest::countAlpha(st, 0, st.w, {0, 0, st.w, st.h}, [](int a) { return a < 255; }), 0)
            << name << " lets the background show through";
        strips.push_back(std::move(st));
    }
    // The sign with the name fills the top of the screen; the lettering must
    // differ between languages. Simplified and traditional Chinese share the
    // same characters here, so that one pair may match.
    const int n = static_cast<int>(strips.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (i == 3 && j == 7) continue;
            EXPECT_GT(frameDistance(strips[i], 0, strips[j], 0, 576, {40, 60, 536, 380}), 0.01)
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
            arttest::expectSameFrame(*s, *plain);
            Strip st = loadStrip(s->file);
            ASSERT_EQ(st.w, s->width * 6) << name;
            // Each page shows its own picture and text.
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b)
                    EXPECT_GT(frameDistance(st, a, st, b, s->width, {0, 0, s->width, s->height}),
                              0.01)
                        << name << " pages " << a << " and " << b << " look the same";
            perLang.push_back(std::move(st));
        }
        // The text band of every page differs between languages.
        const SpriteInfo* s = manifest.sprite(set);
        for (int page = 0; page < 6; ++page)
            for (size_t i = 0; i < perLang.size(); ++i)
                for (size_t j = i + 1; j < perLang.size(); ++j)
                    EXPECT_GT(frameDistance(perLang[i], page, perLang[j], page, s->width,
                                            {40, 350, s->width - 40, 550}),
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
        EXPECT_GT(frameDistance(st, f, st, g, s->width,
                                {0, legTop, s->width, static_cast<int>(s->yorigin)}),
                  0.01)
            << "frames " << f << " and " << g << " show the same step";
    }
}

}  // namespace
}  // namespace purlo
