// The collection books' pieces that need no screen: the worth of a sauna
// animal's payment and the regular-guest badge each language shows.
#include <gtest/gtest.h>

#include "catalogue_screens/book.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "ui/progress.h"

namespace purlo {
namespace {

TEST(BookValues, ASaunaAnimalsPaymentGrowsWithItsRowLevelAndVipSteps) {
    // The game state is global to the process, so it is reset before the start rows are built;
    // values left by another test would otherwise carry over.
    gs() = GameState{};
    buildStartState(20454.375);
    auto& rows = gs().animalSaunaState;
    // Stops the test here if the table is shorter, since row 31 is indexed below.
    ASSERT_EQ(rows.size(), 32u);
    struct Case {
        int row;
        double level, visits, worth;
    };
    // Row 0 shows the parts: 2 at level 0, plus 1 per level, plus 1 for ten visits, so level 2
    // with 10 visits gives 2 + 2 + 1 = 5. Nine visits add nothing.
    for (Case c : {Case{0, 1, 0, 3}, Case{5, 1, 25, 17}, Case{31, 1, 0, 50}, Case{0, 0, 9, 2},
                   Case{0, 2, 10, 2 + 1 * 2 + 1 * 1}}) {
        rows[static_cast<std::size_t>(c.row)].level = c.level;
        rows[static_cast<std::size_t>(c.row)].visitCount = c.visits;
        EXPECT_EQ(scr_calSaunaMoney(c.row), c.worth) << "row " << c.row;
    }
    // The indexes just outside 0 to 31 pay 0.
    EXPECT_EQ(scr_calSaunaMoney(-1), 0);
    EXPECT_EQ(scr_calSaunaMoney(32), 0);
}

TEST(BookValues, EachOfTheFirstFourLanguagesHasItsBadgeAndTheOthersShowTheEnglishOne) {
    struct Case {
        int lang;
        const char* regular;
        const char* notYet;
    };
    // Languages 5, 11 and 0 check the fallback to English, 0 lying below the first language.
    for (Case c : {Case{1, "spr_dogamRegular_ko", "spr_dogamNotYet_ko"},
                   Case{2, "spr_dogamRegular_en", "spr_dogamNotYet_en"},
                   Case{3, "spr_dogamRegular_ja", "spr_dogamNotYet_ja"},
                   Case{4, "spr_dogamRegular_zh", "spr_dogamNotYet_zh"},
                   Case{5, "spr_dogamRegular_en", "spr_dogamNotYet_en"},
                   Case{11, "spr_dogamRegular_en", "spr_dogamNotYet_en"},
                   Case{0, "spr_dogamRegular_en", "spr_dogamNotYet_en"}}) {
        EXPECT_EQ(bookBadge(true, c.lang), c.regular) << c.lang;
        EXPECT_EQ(bookBadge(false, c.lang), c.notYet) << c.lang;
    }
}

}  // namespace
}  // namespace purlo
