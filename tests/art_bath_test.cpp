// Checks of the bath-hall scenery and item art against the game that uses it:
// every seat of every bath lies in its water and clear of its front part, the
// backgrounds cover the whole screen and differ, and the tray items and
// bubbles share one frame and hit shape.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bath/bath.h"
#include "bath/seating.h"
#include "support/art_support.h"

namespace purlo {
namespace {

using arttest::Strip;

constexpr double kBathRows[] = {26, 27, 28, 29, 30, 31, 32, 33, 37, 38, 39, 40, 41, 42};

std::string numbered(const char* prefix, int n) {
    char b[40];
    std::snprintf(b, sizeof b, "%s%02d", prefix, n);
    return b;
}

class BathHallArt : public arttest::ArtTest {
  protected:
    // The picture, with its strip loaded; fails the test when it is missing.
    static const SpriteInfo* picture(const std::string& name, Strip& strip) {
        const SpriteInfo* s = need(name);
        if (s) strip = arttest::loadStrip(s->file);
        return s;
    }
};

// A seated animal's chest is in the bath's water, and the front part, drawn
// over every animal, leaves its head and chest above the water line visible.
TEST_F(BathHallArt, EverySeatOfEveryBathSitsInWaterAndClearOfTheFrontPart) {
    for (double row : kBathRows) {
        const BathType& bath = bathType(row);
        SCOPED_TRACE(bath.back);
        Strip back, front;
        const SpriteInfo* b = picture(bath.back, back);
        const SpriteInfo* f = picture(bath.front, front);
        ASSERT_TRUE(b && f);
        ASSERT_EQ(back.w, b->width);
        EXPECT_EQ(b->width, f->width);
        EXPECT_EQ(b->xorigin, f->xorigin);
        EXPECT_EQ(b->yorigin, f->yorigin);
        const bool small = bathDrawsSmall(row);
        const double waterLine = small ? 7 + 0.9 * 27 : 27;
        for (int seat = 0; seat < bath.seats; ++seat) {
            double x = 0, y = 0;
            ASSERT_TRUE(seatPosition(bath.seats, seat, x, y));
            SCOPED_TRACE("seat " + std::to_string(seat));
            // Screen point to frame pixel of both pictures.
            auto fx = [&](double sx) { return static_cast<int>(sx - kBathX + b->xorigin); };
            auto fy = [&](double sy) { return static_cast<int>(sy - kBathY + b->yorigin); };
            // Just below the water line the bath shows water: opaque and blue.
            long red = 0, blue = 0, opaque = 0, n = 0;
            for (int dx = -6; dx <= 6; dx += 2)
                for (int dy = 2; dy <= 8; dy += 2) {
                    int px = fx(x) + dx, py = fy(y + waterLine) + dy;
                    red += back.at(px, py, 0);
                    blue += back.at(px, py, 2);
                    opaque += back.at(px, py, 3) > 250;
                    ++n;
                }
            EXPECT_EQ(opaque, n);
            EXPECT_GT(blue, red + 15 * n) << "no water under the animal";
            // The front part is clear over the head and the chest.
            for (double dx : {-30.0, 0.0, 30.0}) {
                EXPECT_LT(front.at(fx(x + dx), fy(y + waterLine - 6), 3), 16);
                EXPECT_LT(front.at(fx(x + dx), fy(y - 25), 3), 16);
            }
        }
    }
}

TEST_F(BathHallArt, BackgroundsCoverTheScreenAndDifferFromEachOther) {
    std::vector<Strip> murals;
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(numbered("spr_bathBg", i));
        Strip s;
        const SpriteInfo* bg = picture(numbered("spr_bathBg", i), s);
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->width, 576);
        EXPECT_EQ(bg->height, 1024);
        EXPECT_EQ(bg->xorigin, 0);
        EXPECT_EQ(bg->yorigin, 0);
        const long holes = arttest::countAlpha(
            s, 0, s.w, {0, 0, s.w, s.h}, [](int a) { return a < 255; }, 4);
        EXPECT_EQ(holes, 0) << "see-through pixels in a background";
        for (size_t j = 0; j < murals.size(); ++j) {
            long diff = 0, n = 0;
            for (int y = 80; y < 320; y += 3)
                for (int x = 0; x < 576; x += 3, ++n)
                    for (int c = 0; c < 3; ++c)
                        diff += std::abs(s.at(x, y, c) - murals[j].at(x, y, c));
            EXPECT_GT(diff / (3.0 * n), 12.0) << "looks like background " << j;
        }
        murals.push_back(std::move(s));
    }
    const SpriteInfo* icons = manifest.sprite("spr_bgRoomIcon");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->frames, 14);
}

// The tray, the dragged items and the bubbles swap pictures freely, so each
// family shares one frame size and origin; blocks and dragged items are
// grabbed through the hit box of spr_item09, which must cover the item.
TEST_F(BathHallArt, ItemsAndBubblesShareTheirFrames) {
    const SpriteInfo* hit = manifest.sprite("spr_item09");
    ASSERT_NE(hit, nullptr);
    EXPECT_LE(hit->bbox.right - hit->bbox.left, hit->width);
    EXPECT_GE(hit->bbox.right - hit->bbox.left, 0.8 * hit->width);
    EXPECT_GE(hit->bbox.bottom - hit->bbox.top, 0.8 * hit->height);
    const SpriteInfo* bubble = manifest.sprite("spr_dotoriEffect");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(manifest.sprite("spr_void"), nullptr);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const SpriteInfo* item = manifest.sprite(numbered("spr_item", i));
        const SpriteInfo* balloon = manifest.sprite(numbered("spr_itemBallon", i));
        ASSERT_TRUE(item && balloon);
        arttest::expectSameFrame(*item, *hit);
        arttest::expectSameFrame(*balloon, *bubble);
        EXPECT_EQ(balloon->frames, bubble->frames);
    }
}

}  // namespace
}  // namespace purlo
