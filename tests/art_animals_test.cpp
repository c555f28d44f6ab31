// Checks of the drawn bath animals that catch what players would notice: a
// missing or misshapen picture, two animals that look the same, a part cut
// off at the frame's edge, a splash frame that does not differ from the calm
// one, a locked frame that does not show the animal's shape in one dark
// colour, and hit boxes that differ between animals (every animal is tapped
// through the same hit shape).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/art_support.h"

namespace purlo {
namespace {

using arttest::Strip;

constexpr int kAnimals = 50;

std::string animalName(int row) {
    char b[32];
    std::snprintf(b, sizeof b, "spr_animal%03d", row);
    return b;
}

class BathAnimalArt : public arttest::ArtTest {
  protected:
    static void SetUpTestSuite() {
        ArtTest::SetUpTestSuite();
        if (!loaded) return;
        for (int i = 0; i < kAnimals; ++i) {
            const SpriteInfo* s = manifest.sprite(animalName(i));
            strips.push_back(s ? arttest::loadStrip(s->file) : Strip{});
        }
    }

    // Mean difference of two whole frames, over premultiplied colour and
    // alpha, from 0 to 1.
    static double distance(const Strip& a, int fa, const Strip& b, int fb, int fw) {
        return arttest::frameDistance(a, fa, b, fb, fw, {0, 0, fw, a.h},
                                      arttest::Blend::Premultiplied);
    }

    static inline std::vector<Strip> strips;
};

TEST_F(BathAnimalArt, EveryAnimalHasThreeFramesOfOneSizeOriginAndHitBox) {
    const SpriteInfo* hit = manifest.sprite("spr_animal000");
    ASSERT_NE(hit, nullptr);
    EXPECT_LT(hit->bbox.left, hit->xorigin);
    EXPECT_GT(hit->bbox.right, hit->xorigin);
    EXPECT_LT(hit->bbox.top, hit->yorigin);
    for (int i = 0; i < kAnimals; ++i) {
        SCOPED_TRACE(animalName(i));
        const SpriteInfo* s = manifest.sprite(animalName(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->frames, 3);
        arttest::expectSameFrame(*s, *hit);
        EXPECT_EQ(s->bbox.left, hit->bbox.left);
        EXPECT_EQ(s->bbox.top, hit->bbox.top);
        EXPECT_EQ(s->bbox.right, hit->bbox.right);
        EXPECT_EQ(s->bbox.bottom, hit->bbox.bottom);
        const Strip& st = strips[i];
        ASSERT_EQ(st.w, s->width * 3);
        ASSERT_EQ(st.h, s->height);
    }
}

TEST_F(BathAnimalArt, NoAnimalIsCutOffAtTheFrameEdgesAndEachFillsItsHitBox) {
    const SpriteInfo* hit = manifest.sprite("spr_animal000");
    ASSERT_NE(hit, nullptr);
    const int fw = hit->width, fh = hit->height;
    for (int i = 0; i < kAnimals; ++i) {
        const Strip& st = strips[i];
        ASSERT_EQ(st.w, fw * 3) << animalName(i);
        for (int f = 0; f < 2; ++f) {
            SCOPED_TRACE(animalName(i) + " frame " + std::to_string(f));
            // The sides and the top stay clear; the bottom is water and may fade out.
            int edge = 0;
            for (int y = 0; y < fh; ++y) {
                edge = std::max<int>(edge, st.at(f * fw, y, 3));
                edge = std::max<int>(edge, st.at(f * fw + fw - 1, y, 3));
            }
            for (int x = 0; x < fw; ++x) edge = std::max<int>(edge, st.at(f * fw + x, 0, 3));
            EXPECT_LT(edge, 40);
            // The head and chest cover most of the shared hit box.
            const arttest::Region box{int(hit->bbox.left), int(hit->bbox.top), int(hit->bbox.right),
                                      int(hit->bbox.bottom)};
            const long opaque = arttest::countAlpha(st, f, fw, box, [](int a) { return a > 128; });
            EXPECT_GT(opaque, (box.x1 - box.x0) * (box.y1 - box.y0) * 0.55);
        }
    }
}

TEST_F(BathAnimalArt, EveryAnimalLooksDifferentFromEveryOtherAndSplashes) {
    const SpriteInfo* hit = manifest.sprite("spr_animal000");
    ASSERT_NE(hit, nullptr);
    const int fw = hit->width;
    for (int i = 0; i < kAnimals; ++i) {
        ASSERT_EQ(strips[i].w, fw * 3) << animalName(i);
        EXPECT_GT(distance(strips[i], 0, strips[i], 1, fw), 0.02)
            << animalName(i) << ": the splash frame hardly differs from the calm one";
    }
    for (int i = 0; i < kAnimals; ++i)
        for (int j = i + 1; j < kAnimals; ++j)
            EXPECT_GT(distance(strips[i], 0, strips[j], 0, fw), 0.015)
                << animalName(i) << " and " << animalName(j) << " look nearly the same";
}

// Frame 2, the collection book's locked look: frame 0's shape as one dark colour.
TEST_F(BathAnimalArt, TheLockedFrameIsTheCalmShapeInOneDarkColour) {
    const SpriteInfo* hit = manifest.sprite("spr_animal000");
    ASSERT_NE(hit, nullptr);
    const int fw = hit->width;
    for (int i = 0; i < kAnimals; ++i) {
        SCOPED_TRACE(animalName(i));
        const Strip& st = strips[i];
        ASSERT_EQ(st.w, fw * 3);
        long shape = 0, same = 0, dark = 0;
        int seenR = -1;
        bool oneColour = true;
        for (int y = 0; y < st.h; ++y)
            for (int x = 0; x < fw; ++x) {
                const bool a = st.at(x, y, 3) > 128, b = st.at(2 * fw + x, y, 3) > 128;
                shape += a;
                same += a == b;
                if (!b) continue;
                const int r = st.at(2 * fw + x, y, 0);
                if (seenR < 0) seenR = r;
                oneColour = oneColour && std::abs(r - seenR) <= 2;
                dark += r < 110;
            }
        EXPECT_GT(same, fw * st.h * 99 / 100) << "the silhouette is not the animal's shape";
        EXPECT_TRUE(oneColour);
        EXPECT_GT(dark, shape * 9 / 10);
    }
}

}  // namespace
}  // namespace purlo
