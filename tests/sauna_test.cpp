// The sauna's rules in the test process: what a payment is worth, the
// firewood table and its odd values, the heat timer's text, the spawner's
// rules (seat 8, a full sauna, nobody left to send), serving rewards with
// their gold-acorn chance, the grill (fire out, a full grill, a damaged
// place) and the tray's pages.
#include <cmath>
#include <limits>
#include <map>

#include "sauna/fire.h"
#include "sauna/progression.h"
#include "sauna/tray.h"
#include "sauna_fixture.h"
#include "state/sauna_rules.h"
#include "ui/effects.h"
#include "ui/progress.h"

namespace purlo::testing_sauna {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// One tap here lights the fire. Snacks are dropped at the same x but at y 760, 30 units higher.
constexpr double kStoveTapX = 276, kStoveTapY = 790;

TEST_F(Sauna, APaymentIsWorthItsRowLevelAndVipStep) {
    struct Case {
        double row, level, visits, worth;
    };
    // At level 0 row 0 is worth 2 and at level 1 it is worth 3, so there the level adds 1. The VIP
    // step is a tenth of the visits rounded down: 25 visits make step 2. Row 31 is the last one;
    // -1, 32, 2.5 and NaN name no animal and are worth 0.
    const Case cases[] = {
        {0, 1, 0, 3},  {5, 1, 25, 17}, {31, 1, 0, 50}, {0, 0, 0, 2},   {3, 2, 10, 5 + 3 * 2 + 2},
        {-1, 1, 0, 0}, {32, 1, 0, 0},  {2.5, 1, 0, 0}, {kNaN, 1, 0, 0}};
    for (const Case& c : cases) {
        if (SaunaAnimalRow* a = saunaAnimal(c.row)) {
            a->level = c.level;
            a->visitCount = c.visits;
        }
        EXPECT_EQ(scr_calSaunaMoney(c.row), c.worth) << "row " << c.row;
    }
}

TEST_F(Sauna, EveryFirewoodHasItsTimesAndAnythingElseGives30And180) {
    // The row numbers jump from 10 to 12, so 11 is an odd value below. The first time falls from
    // row to row while the second grows by 120, from 180 at row 6 to 1020 at row 14.
    const std::map<double, std::pair<double, double>> table = {
        {6, {30, 180}},  {7, {27, 300}},  {8, {24, 420}},  {9, {21, 540}},
        {10, {18, 660}}, {12, {16, 780}}, {13, {14, 900}}, {14, {12, 1020}}};
    for (const auto& [row, times] : table) {
        gs().selectedFireWork = row;
        EXPECT_EQ(scr_getSelectedFireWorkTime(), times.first) << row;
        EXPECT_EQ(scr_getMaxSaunaKeep(), times.second) << row;
    }
    // These are values on both sides of the table, the gap at 11, a fraction, NaN and a number too
    // large to convert to an integer. The defaults equal row 6's times, so 30 and 180 alone do not
    // tell a fallback from row 6.
    for (double odd : {0.0, 5.0, 11.0, 15.0, 6.5, -1.0, kNaN, 1e300}) {
        gs().selectedFireWork = odd;
        EXPECT_EQ(scr_getSelectedFireWorkTime(), 30) << odd;
        EXPECT_EQ(scr_getMaxSaunaKeep(), 180) << odd;
        EXPECT_EQ(firewoodLook(odd), 0) << odd;
    }
}

TEST_F(Sauna, TheHeatTimerWritesSecondsWithoutALeadingZero) {
    // Minutes and seconds are whole and not padded: 127 is 2 * 60 + 7, hence 2:7. Fractions are
    // cut, not rounded, so 59.9 stays 0:59; a negative time or NaN shows 0:0.
    const std::pair<double, const char*> cases[] = {{127, "2:7"},   {245, "4:5"}, {60, "1:0"},
                                                    {59.9, "0:59"}, {0, "0:0"},   {1020, "17:0"},
                                                    {-3, "0:0"},    {kNaN, "0:0"}};
    for (const auto& [s, text] : cases) EXPECT_EQ(formatFireTime(s), text) << s;
}

TEST_F(Sauna, NobodyIsSentWhileTheFireIsOutOrNoSeatOrGuestIsLeft) {
    enter();
    auto* spawner = runtime.findFirstAs<ObjSaunaAnimalsController>(kSaunaAnimalsControllerKind);
    ASSERT_NE(spawner, nullptr);
    gs().fireTime = 0;
    EXPECT_EQ(spawner->trySpawn(), 1);
    gs().fireTime = 100;
    // Every unlocked animal seated already.
    gs().animalSaunaState[0].seat = 3;
    gs().animalSaunaState[1].seat = 4;
    EXPECT_EQ(spawner->trySpawn(), 3);
    // Every seat taken.
    for (int r = 0; r < 12; ++r) {
        gs().animalSaunaState[static_cast<std::size_t>(r)].unlocked = 1;
        gs().animalSaunaState[static_cast<std::size_t>(r)].seat = r;
    }
    // Row 20 is unlocked and has no seat, so a guest is waiting and only the lack of a seat can
    // stop the spawner.
    gs().animalSaunaState[20].unlocked = 1;
    EXPECT_EQ(spawner->trySpawn(), 3);
    EXPECT_TRUE(walkers().empty());
}

TEST_F(Sauna, SeatEightIsAnimalElevensAlone) {
    enter();
    auto* spawner = runtime.findFirstAs<ObjSaunaAnimalsController>(kSaunaAnimalsControllerKind);
    ASSERT_NE(spawner, nullptr);
    gs().fireTime = 100;
    // Only seat 8 is free and animal 0 is the one left: nobody is sent.
    for (int r = 0; r < 12; ++r) gs().animalSaunaState[static_cast<std::size_t>(r)].seat = -1;
    int seat = 0;
    // Animals 12 to 22 take seats 0 to 7 and 9 to 11: when the counter reaches 8 it is moved on
    // before the row is filled, so seat 8 stays free.
    for (int r = 12; r < 32 && seat < 12; ++r) {
        if (seat == 8) ++seat;
        gs().animalSaunaState[static_cast<std::size_t>(r)].unlocked = 1;
        gs().animalSaunaState[static_cast<std::size_t>(r)].seat = seat++;
    }
    EXPECT_EQ(spawner->trySpawn(), 1);
    EXPECT_TRUE(walkers().empty());
    // Animal 11 goes to seat 8 whatever the draw.
    gs().animalSaunaState[0].unlocked = 0;
    gs().animalSaunaState[1].unlocked = 0;
    gs().animalSaunaState[11].unlocked = 1;
    const double next = spawner->trySpawn();
    EXPECT_GE(next, 5);
    EXPECT_LE(next, 10);
    ASSERT_EQ(walkers().size(), 1u);
    EXPECT_EQ(walkers()[0]->animalIndex, 11);
    EXPECT_EQ(walkers()[0]->seatIndex, 8);
    // The seat is booked when the guest sets out, not when it sits down, so a later spawn finds it
    // taken.
    EXPECT_EQ(gs().animalSaunaState[11].seat, 8);
}

TEST_F(Sauna, ServingRowNinePaysAGoldAcornThirtyTimesInFiftyOne) {
    enter();
    gs().saveQ.clear();  // the draw is the point here, not three thousand saves
    int gold = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        // A seed taken from i makes the draws the same in every run, so the check below cannot
        // pass on one run and fail on the next.
        runtime.rng.seed(static_cast<std::uint64_t>(i) + 7);
        const int before = runtime.instanceCount(kGoldEffectKind);
        scr_add_reputation_saunaItem(9, 300, 500, 100, 0);
        gold += runtime.instanceCount(kGoldEffectKind) > before;
        runtime.destroyAll(kGoldEffectKind);
        runtime.destroyAll(kHeartMovingEffectKind);
        runtime.destroyAll(kSaunaLevelUpPopupKind);
        frames(1);
    }
    // 30.0 / 51 is about 0.588. Over 2000 draws the standard error is about 0.011, so the margin
    // of 0.03 is a little under three of them.
    EXPECT_NEAR(static_cast<double>(gold) / n, 30.0 / 51, 0.03);
    // Every serving counted its visit, gold or not.
    EXPECT_EQ(gs().animalSaunaState[0].visitCount, n);
}

TEST_F(Sauna, ServingCountsTheVisitAndItsWorthAndOpensThePopupOnTheTenth) {
    enter();
    gs().animalSaunaState[3].visitCount = 9;
    gs().reputation = 0;
    scr_add_reputation_saunaItem(5, 300, 500, 100, 3);
    EXPECT_EQ(gs().animalSaunaState[3].visitCount, 10);
    // The expected worth is worked out after the serving, with 10 visits stored, so it contains
    // VIP step 1. The visit must therefore be counted before the payment is worked out.
    EXPECT_EQ(gs().reputation, scr_calSaunaMoney(3));
    auto* popup = runtime.findFirstAs<ObjSaunalevelUpPopup>(kSaunaLevelUpPopupKind);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->resultAnimalID, 3);
    EXPECT_EQ(popup->resultReputation, scr_calSaunaMoney(3));
    EXPECT_EQ(std::floor(gs().animalSaunaState[3].visitCount / 10), 1) << "VIP step 1";
    // The eleventh does not.
    runtime.destroyAll(kSaunaLevelUpPopupKind);
    frames(1);
    scr_add_reputation_saunaItem(5, 300, 500, 100, 3);
    EXPECT_FALSE(runtime.instanceExists(kSaunaLevelUpPopupKind));
}

TEST_F(Sauna, TheStoveTakesRawSnacksOnlyWhileTheFireBurnsAndOnlyFour) {
    enter();
    setCount(0, 9);
    // The stock was changed after enter() had set up the screen, so the flag asks for the snack
    // blocks to be updated on the next frame.
    gs().isSaunaItemBlockChanged = 1;
    frames(1);
    // Fire out: the egg flies back, nothing is used.
    drag(50, 960, kStoveTapX, 760);
    seconds(1);
    EXPECT_EQ(count(0), 9);
    EXPECT_EQ(gs().bakeState[0].bakeItem, -1);
    tap(kStoveTapX, kStoveTapY);
    for (int i = 0; i < 5; ++i) {
        drag(50, 960, kStoveTapX, 760);
        seconds(0.5);
    }
    int used = 0;
    for (const BakeRow& b : gs().bakeState) used += b.bakeItem == 0;
    EXPECT_EQ(used, 4);
    EXPECT_EQ(count(0), 5) << "the fifth egg came back";
    seconds(1);
    EXPECT_TRUE(all(kSaunaItemParentsKind).empty());
}

TEST_F(Sauna, ABakedSnackIsNotTakenByTheStoveNorARawOneByAGuest) {
    enter();
    tap(kStoveTapX, kStoveTapY);
    // Page 2 holds the baked snacks.
    tap(540, 960);
    const double baked = count(5);
    drag(50, 960, kStoveTapX, 760);
    seconds(1);
    EXPECT_EQ(count(5), baked);
    for (const BakeRow& b : gs().bakeState) EXPECT_EQ(b.bakeItem, -1);
}

TEST_F(Sauna, TheGrillBakesOnRealTimeAndADamagedPlaceIsCleared) {
    enter();
    tap(kStoveTapX, kStoveTapY);
    // Times are in days, so 100 seconds are divided by the seconds of a day. Raw row 2 has had
    // time to finish and becomes baked row 7, five rows on.
    gs().bakeState[0] = {2, runtime.now() - 100.0 / kSecondsPerDay};
    gs().bakeState[1] = {7, runtime.now()};  // no raw snack has row 7
    const double potatoes = count(7), raw = count(2);
    frames(2);
    // Exactly one more: place 1 also says 7 but is emptied without adding to the stock. The raw
    // count stays, since baking takes nothing more from it.
    EXPECT_EQ(count(7), potatoes + 1);
    EXPECT_EQ(count(2), raw);
    EXPECT_EQ(gs().bakeState[0].bakeItem, -1);
    EXPECT_EQ(gs().bakeState[1].bakeItem, -1);
}

TEST_F(Sauna, OneSnackDroppedOnTwoGuestsWishingForItServesOnlyOne) {
    for (int r = 5; r < 10; ++r) setCount(r, 0);
    setCount(6, 1);
    enter();
    std::vector<ObjSaunaSeatAnimal*> guests;
    for (auto [animal, seat] : {std::pair{0, 6}, std::pair{1, 11}}) {
        const SaunaSeatRow* s = saunaSeat(seat);
        ASSERT_NE(s, nullptr);
        auto* g = runtime.createAs<ObjSaunaSeatAnimal>(
            gs().animalSaunaState[static_cast<std::size_t>(animal)].seatedKind, s->seatX, s->seatY);
        ASSERT_NE(g, nullptr);
        gs().animalSaunaState[static_cast<std::size_t>(animal)].seat = seat;
        g->animalIndex = animal;
        g->seatIndex = seat;
        g->state = SeatState::Wishing;
        g->choosedItem = 6;
        // The alarm is set 20 seconds ahead so that it does not go off while the snack is being
        // dragged.
        g->alarm[0] = 20 * kFps;
        guests.push_back(g);
    }
    // Seats 6 and 11 are near enough that one snack covers both guests.
    ASSERT_TRUE(guests[0]->box().overlaps(guests[1]->box()));
    tap(540, 960);  // page 2: the one baked sweet potato
    drag(50, 960, 512, 425);
    frames(2);
    EXPECT_EQ(count(6), 0);
    const int served = guests[0]->state != SeatState::Wishing || guests[0]->hasItem;
    const int served2 = guests[1]->state != SeatState::Wishing || guests[1]->hasItem;
    EXPECT_EQ(served + served2, 1) << "one snack, one guest";
    EXPECT_EQ(gs().animalSaunaState[0].visitCount + gs().animalSaunaState[1].visitCount, 1);
}

TEST_F(Sauna, TheLastBakedSnackGoneOnPageTwoBringsPageOneBack) {
    for (int r = 5; r < 10; ++r) setCount(r, 0);
    setCount(6, 1);
    enter();
    auto* arrow = runtime.findFirstAs<ObjSaunaItemRightArrow>(kSaunaItemArrowKind);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->disabled);
    tap(540, 960);
    arrow = runtime.findFirstAs<ObjSaunaItemRightArrow>(kSaunaItemArrowKind);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->state, kArrowLeft);
    // Rows 5 to 9 are now all empty, so page 2 has nothing to show; the flag makes the next frame
    // notice it.
    setCount(6, 0);
    gs().isSaunaItemBlockChanged = 1;
    frames(1);
    arrow = runtime.findFirstAs<ObjSaunaItemRightArrow>(kSaunaItemArrowKind);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->disabled);
    for (auto* b : all<ObjSaunaItemBlock>(kSaunaItemBlockKind)) {
        EXPECT_LT(b->index, 5);
        EXPECT_GE(b->x, 0) << "page 1 is in view";
    }
}

TEST_F(Sauna, APullOfLessThanThirtyUnitsTakesNoSnackOut) {
    enter();
    // From 960 to 935 is a pull of 25, under the limit of 30; the move to 920 below is 40 and
    // takes a snack out.
    drag(50, 960, 50, 935, 4);
    EXPECT_TRUE(all(kSaunaItemParentsKind).empty());
    runtime.post({InputType::Press, 50, 960});
    frames(1);
    runtime.post({InputType::Move, 50, 920});
    frames(2);
    EXPECT_EQ(all(kSaunaItemParentsKind).size(), 1u);
    runtime.post({InputType::Release, 300, 300});
    seconds(2);
    EXPECT_TRUE(all(kSaunaItemParentsKind).empty());
    EXPECT_EQ(count(0), 3) << "a snack nobody took changes no stock";
}

}  // namespace
}  // namespace purlo::testing_sauna
