// Checks of the drawn sauna animals that catch what players would notice: a
// row without its portrait, seated or walking picture, pictures of one row
// that disagree in size or origin (the game swaps them as a guest walks in
// and sits down), a part cut off at the frame's edge, two animals that look
// the same, moods or steps that do not differ, and a locked portrait frame
// that is not a plain silhouette of the animal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/catalogue_names.h"
#include "support/art_support.h"

namespace purlo {
namespace {

using arttest::Strip;

struct PoseCase {
    std::string (*name)(int);
    int frames;
};

const PoseCase kPoses[] = {
    {saunaAnimalPortrait, 2},
    {saunaSeatedSpriteName, 6},
    {saunaWalkingSpriteName, 4},
};

class SaunaAnimalArt : public arttest::ArtTest {
  protected:
    static void SetUpTestSuite() {
        ArtTest::SetUpTestSuite();
        if (!loaded) return;
        for (const PoseCase& p : kPoses)
            for (int i = 0; i < kSaunaAnimalCount; ++i) {
                const SpriteInfo* s = manifest.sprite(p.name(i));
                strips.push_back(s ? arttest::loadStrip(s->file) : Strip{});
            }
    }
    static const Strip& strip(int pose, int row) { return strips[pose * kSaunaAnimalCount + row]; }
    static double distance(const Strip& a, int fa, const Strip& b, int fb, int fw) {
        return arttest::frameDistance(a, fa, b, fb, fw, {0, 0, fw, a.h},
                                      arttest::Blend::Premultiplied);
    }
    // The same over the face, where the moods show.
    static double faceDistance(const Strip& a, int fa, const Strip& b, int fb, int fw) {
        return arttest::frameDistance(a, fa, b, fb, fw, {32, 26, 72, 58},
                                      arttest::Blend::Premultiplied);
    }
    static inline std::vector<Strip> strips;
};

TEST_F(SaunaAnimalArt, EveryRowHasItsThreePicturesInOneFrame) {
    const SpriteInfo* seat0 = need(saunaSeatedSpriteName(0));
    ASSERT_NE(seat0, nullptr);
    // The shared hit box stands around the feet origin.
    EXPECT_LT(seat0->bbox.left, seat0->xorigin);
    EXPECT_GT(seat0->bbox.right, seat0->xorigin);
    EXPECT_LT(seat0->bbox.top, seat0->yorigin);
    for (int pose = 0; pose < 3; ++pose)
        for (int i = 0; i < kSaunaAnimalCount; ++i) {
            const std::string name = kPoses[pose].name(i);
            SCOPED_TRACE(name);
            const SpriteInfo* s = need(name);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->frames, kPoses[pose].frames);
            EXPECT_EQ(s->width, seat0->width);
            EXPECT_EQ(s->height, seat0->height);
            ASSERT_EQ(strip(pose, i).w, s->width * s->frames);
            if (pose == 0) continue;
            // Walking and seated pictures swap in place: same origin and hit box.
            arttest::expectSameFrame(*s, *seat0);
            EXPECT_EQ(s->bbox.left, seat0->bbox.left);
            EXPECT_EQ(s->bbox.top, seat0->bbox.top);
            EXPECT_EQ(s->bbox.right, seat0->bbox.right);
            EXPECT_EQ(s->bbox.bottom, seat0->bbox.bottom);
        }
}

TEST_F(SaunaAnimalArt, NothingIsCutOffAtTheFrameEdges) {
    for (int pose = 0; pose < 3; ++pose)
        for (int i = 0; i < kSaunaAnimalCount; ++i) {
            const Strip& st = strip(pose, i);
            const int fw = st.w / kPoses[pose].frames;
            ASSERT_GT(fw, 0);
            for (int f = 0; f < kPoses[pose].frames; ++f) {
                SCOPED_TRACE(kPoses[pose].name(i) + " frame " + std::to_string(f));
                int edge = 0;
                for (int y = 0; y < st.h; ++y) {
                    edge = std::max(edge, st.at(f * fw, y, 3));
                    edge = std::max(edge, st.at(f * fw + fw - 1, y, 3));
                }
                for (int x = 0; x < fw; ++x) {
                    edge = std::max(edge, st.at(f * fw + x, 0, 3));
                    edge = std::max(edge, st.at(f * fw + x, st.h - 1, 3));
                }
                EXPECT_LT(edge, 40);
            }
        }
}

TEST_F(SaunaAnimalArt, AnimalsDifferAndMoodsAndStepsShow) {
    const int fw = strip(1, 0).w / 6;
    ASSERT_GT(fw, 0);
    for (int i = 0; i < kSaunaAnimalCount; ++i) {
        SCOPED_TRACE(saunaSeatedSpriteName(i));
        const Strip& seat = strip(1, i);
        const Strip& walk = strip(2, i);
        ASSERT_EQ(seat.w, fw * 6);
        ASSERT_EQ(walk.w, fw * 4);
        EXPECT_GT(faceDistance(seat, 0, seat, 2, fw), 0.01) << "warm looks like calm";
        EXPECT_GT(faceDistance(seat, 2, seat, 4, fw), 0.01) << "hot looks like warm";
        EXPECT_GT(distance(walk, 0, walk, 2, fw), 0.004) << "the steps look the same";
        EXPECT_GT(distance(seat, 0, walk, 0, fw), 0.01) << "walking looks like sitting";
    }
    for (int i = 0; i < kSaunaAnimalCount; ++i)
        for (int j = i + 1; j < kSaunaAnimalCount; ++j)
            EXPECT_GT(distance(strip(1, i), 0, strip(1, j), 0, fw), 0.015)
                << saunaSeatedSpriteName(i) << " and " << saunaSeatedSpriteName(j)
                << " look nearly the same";
}

TEST_F(SaunaAnimalArt, TheLockedPortraitIsTheAnimalsShapeInOneDarkColour) {
    for (int i = 0; i < kSaunaAnimalCount; ++i) {
        SCOPED_TRACE(saunaAnimalPortrait(i));
        const Strip& st = strip(0, i);
        const int fw = st.w / 2;
        ASSERT_GT(fw, 0);
        long shape = 0, same = 0, dark = 0;
        int seenR = -1;
        bool oneColour = true;
        for (int y = 0; y < st.h; ++y)
            for (int x = 0; x < fw; ++x) {
                const bool a = st.at(x, y, 3) > 128, b = st.at(fw + x, y, 3) > 128;
                shape += a;
                same += a == b;
                if (!b) continue;
                const int r = st.at(fw + x, y, 0);
                if (seenR < 0) seenR = r;
                oneColour = oneColour && std::abs(r - seenR) <= 2;
                dark += r < 110;
            }
        EXPECT_GT(shape, fw * st.h / 5) << "the portrait is nearly empty";
        EXPECT_GT(same, fw * st.h * 99 / 100) << "the silhouette is not the animal's shape";
        EXPECT_TRUE(oneColour);
        EXPECT_GT(dark, shape * 9 / 10);
    }
}

}  // namespace
}  // namespace purlo
