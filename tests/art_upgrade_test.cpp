// Checks of the upgrade screens' and the bath floor's art against the game
// that uses it: one icon frame for every row of every table a screen lists,
// icons that differ from row to row, swapped pictures that stand in place,
// shower visitors whose feet meet the stall's tray, and a bought stamp for
// every language group.
#include <gtest/gtest.h>

#include <string>

#include "bath/floor.h"
#include "catalogue_screens/list_art.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "support/art_support.h"
#include "ui/decorations.h"

namespace purlo {
namespace {

using arttest::Strip;

class UpgradeArt : public arttest::ArtTest {};

TEST_F(UpgradeArt, EveryTableRowHasItsOwnIconFrame) {
    gs() = GameState{};
    buildStartState(20454.375);
    const struct {
        const char* strip;
        std::size_t rows;
    } strips[] = {{art::kFacilIcons, gs().restRoomState.size()},
                  {art::kFacil2Icons, gs().restRoom2State.size()},
                  {art::kSaunaFacilIcons, gs().saunaRoomState.size()},
                  {art::kBgIcons, gs().bgRoomState.size()},
                  {art::kClothIcons, gs().clothRoomState.size()}};
    for (const auto& s : strips) {
        SCOPED_TRACE(s.strip);
        const SpriteInfo* info = need(s.strip);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->frames, static_cast<int>(s.rows));
        // Neighbouring rows are told apart by their icons (the four showers
        // share their stall but carry their number).
        const Strip strip = arttest::loadStrip(info->file);
        ASSERT_GT(strip.w, 0);
        for (int f = 1; f < info->frames; ++f)
            EXPECT_GT(arttest::frameDistance(strip, f - 1, strip, f, info->width,
                                             {0, 0, info->width, info->height},
                                             arttest::Blend::Premultiplied),
                      0.002)
                << "frames " << f - 1 << " and " << f;
    }
}

TEST_F(UpgradeArt, ButtonsHaveTheirLooksAndEveryLanguageGroupItsStamp) {
    const SpriteInfo* ok = need(art::kUpgradeOK);
    const SpriteInfo* inUse = need(art::kUpgradeInUse);
    ASSERT_TRUE(ok && inUse);
    EXPECT_EQ(ok->frames, 3) << "normal, dimmed, pressed";
    EXPECT_EQ(inUse->frames, 3);
    arttest::expectSameFrame(*inUse, *ok);
    for (const char* code : {"ko", "en", "ja", "zh", "es", "ru", "vi", "ms"})
        need(std::string(art::kBoughtStamp) + code);
}

TEST_F(UpgradeArt, SwappedPicturesStandInPlaceAndVisitorsStandOnTheTray) {
    // The barbell and massage chair swap to a guest using them in place: the
    // barbell's guest stands on the same floor line (a taller frame).
    const SpriteInfo* lifter = need("spr_weightAnimal00");
    const SpriteInfo* barbell = need("spr_weighter");
    ASSERT_TRUE(lifter && barbell);
    EXPECT_EQ(lifter->xorigin, barbell->xorigin);
    EXPECT_EQ(lifter->height - lifter->yorigin, barbell->height - barbell->yorigin);
    for (int i = 0; i < 4; ++i)
        arttest::expectSameFrame(*need("spr_autochair0" + std::to_string(i)),
                                 *need("spr_elecChair"));
    // Every decoration kind's picture is drawn.
    for (const DecorationRow& row : decorationTable()) need(row.sprite);
    // A showering visitor's feet (the frame's lowest drawn pixel) stand on the
    // floor line the walkers walk, 80 below the spot.
    for (int pair = 0; pair < 6; ++pair) {
        const SpriteInfo* s = need("spr_showerAnimal0" + std::to_string(pair));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->frames, 2);
        const double feet = kShowerStalls[0].spotY - s->yorigin + s->bbox.bottom;
        EXPECT_NEAR(feet, kShowerRowWalkY, 12) << pair;
    }
    for (int w = 0; w < 5; ++w) {
        const SpriteInfo* s = need("spr_showerWalk0" + std::to_string(w));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->frames, 4);
        EXPECT_NEAR(s->bbox.bottom - s->yorigin, 0, 4) << "the walker's origin is its feet";
    }
}

}  // namespace
}  // namespace purlo
