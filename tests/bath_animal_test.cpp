// The bathing animal: bath length per row, taps, the caps on wishing and
// offering animals, paying, serving, the wish timer, the worker's hand-over.
#include <cmath>

#include "bath/earnings.h"
#include "bath/items.h"
#include "bath_fixture.h"

namespace purlo::testing_bath {
namespace {

// Puts animals at seats, forces them into a state and steps the runtime, then reads back timers,
// money, reputation and visit counts. Most cases start from seatOne, and those that need a wish
// call wish on the result; hasItem or a posted pointer event then stands for the player's part,
// and the next step carries it out. Payments fly as effects, so cases that check a balance first
// let some seconds pass. The game state behind gs() is shared by the animal, the trays and the
// popups, which is why it is set before the step that reads it.
class Animal : public BathHall {
  protected:
    // An empty bath hall with one animal of `row` at seat 0.
    ObjAnimals* seatOne(int row) {
        // Locking all 50 rows before entering keeps the hall empty; the wanted row is unlocked
        // only afterwards, so the seat call below places the one animal there is.
        unlockFirst(0);
        enter();
        gs().animalState[static_cast<std::size_t>(row)].unlocked = 1;
        return dynamic_cast<ObjAnimals*>(seatInBathInUse(row, 0));
    }
    // Sets state, item and a full timer together, as a wish needs all three. A case that wants a
    // shorter wait overwrites the alarm after this call.
    void wish(ObjAnimals* a, double item) {
        a->state = kWishing;
        a->choosedItem = item;
        a->alarm[kWishTimer] = kWishFrames;
    }
};

// Two times counted from seating that bracket the end of the bath. Row 13 has 10 + 0.5 x 13 =
// 16.5, yet is still bathing at 16.9 and done by 17.1: a half second lasts until the next full
// one.
struct ReadyCase {
    int row;
    double notYet, ready;  // seconds
};

class ReadyAfter : public Animal, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyAfter, BathLengthGrowsHalfASecondARow) {
    ObjAnimals* a = seatOne(GetParam().row);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->maxHP, 10 + 0.5 * GetParam().row);
    seconds(GetParam().notYet);
    EXPECT_EQ(a->state, kBathing);
    // Only the difference is waited, since the first wait has already passed: 17.1 - 16.9 leaves
    // 0.2 seconds for row 13.
    seconds(GetParam().ready - GetParam().notYet);
    // Which state follows the bath is left open; the case fixes only that bathing is over.
    EXPECT_NE(a->state, kBathing);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadyAfter,
                         ::testing::Values(ReadyCase{0, 9.9, 10.1}, ReadyCase{13, 16.9, 17.1},
                                           ReadyCase{49, 34.9, 35.1}));

TEST_F(Animal, Row13KindKeepsItsOwnBathLengthAndFirstEstimate) {
    ObjAnimals* a = seatOne(13);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kind->name, "obj_animal013");
    EXPECT_EQ(a->maxHP, 16.5);
    EXPECT_EQ(a->money, 14);
}

// Each tap takes one second off this bath: 10 - 5 taps leaves 5, so the animal still bathes after
// 4.7 seconds and is done 0.5 seconds later.
TEST_F(Animal, FiveTapsMakeRowZeroReadyAfterFiveSeconds) {
    ObjAnimals* a = seatOne(0);
    for (int i = 0; i < 5; ++i) tap(*a);
    EXPECT_EQ(a->tempMaxHP, 5);
    EXPECT_EQ(a->frame, 1) << "a tap splashes";
    seconds(4.7);
    EXPECT_EQ(a->state, kBathing);
    seconds(0.5);
    EXPECT_NE(a->state, kBathing);
}

TEST_F(Animal, AtMostSixWishAndNineOfferAtOnce) {
    gs().selectedBath = 33;
    unlockFirst(50);
    enter();
    int maxWish = 0, maxOffer = 0;
    // Forty seconds outlast the longest bath, 10 + 0.5 x 49 = 34.5, so even the last row gets the
    // chance to finish one.
    for (int f = 0; f < 40 * kFps; ++f) {
        runtime.step();
        maxWish = std::max(maxWish, inState(kWishing));
        maxOffer = std::max(maxOffer, inState(kOffering));
        // The wish cap may itself be reached, while the offer limit is a count that must stay out
        // of reach, hence LE here and LT below.
        ASSERT_LE(inState(kWishing), kMaxWishing);
        ASSERT_LT(inState(kOffering), kOfferLimit);
    }
    // The peaks must be met exactly: the bounds in the loop alone would also hold in a hall where
    // nobody wishes or offers.
    EXPECT_EQ(maxWish, 6);
    EXPECT_EQ(maxOffer, 9);
}

TEST_F(Animal, ATapCollectsAcornsThatCountOnlyOnArrival) {
    ObjAnimals* a = seatOne(9);
    gs().animalState[9].visitCount = 10;
    gs().animalState[9].payMultiplier = 2;
    a->state = kOffering;
    runtime.post({InputType::Press, a->x, a->y - 20});
    runtime.post({InputType::Press, a->x, a->y - 20});  // a second press without a release
    // Both presses are handled in this one step. The single acorn effect below shows that the
    // second press found nothing more to collect.
    runtime.step();
    EXPECT_EQ(a->state, kBathing);
    EXPECT_EQ(gs().money, 0) << "credited before the acorn arrives";
    EXPECT_EQ(runtime.instanceCount("obj_dotoriEffect"), 1);
    runtime.post({InputType::Release, a->x, a->y - 20});
    seconds(3);
    // Row 9 at level 1 with 10 visits is worth 18, and the multiplier of 2 makes it 36.
    EXPECT_EQ(gs().money, 36);  // 18 x 2
    EXPECT_EQ(gs().animalState[9].visitCount, 10) << "acorns count no visit";
}

TEST_F(Animal, ASlideCollectsEveryOfferingAnimalOnceAlsoWithTheMenuOpen) {
    runtime.registry.add<Entity>("obj_mainMenu");
    unlockFirst(9);  // nine: a tenth offering animal would stop offering
    enter();
    runtime.create("obj_mainMenu");
    for (ObjAnimals* a : animals()) {
        a->state = kOffering;
        a->createTime = runtime.now();
    }
    // The expected sum is taken before the slide, while each animal still has the state its
    // payment is worked out from.
    double expected = 0;
    for (ObjAnimals* a : animals()) expected += scr_calMoney(a->animalID);
    runtime.post({InputType::Press, 0, 0});
    runtime.step();
    // Back and forth over every seat twice.
    for (int pass = 0; pass < 2; ++pass)
        for (ObjAnimals* a : animals()) {
            runtime.post({InputType::Move, a->x, a->y - 20});
            runtime.step();
            // Moving back to the corner takes the pointer off the animal, so the second pass
            // reaches it afresh. A slide that paid per arrival would then exceed the expected sum.
            runtime.post({InputType::Move, 0, 0});
            runtime.step();
        }
    runtime.post({InputType::Release, 0, 0});
    seconds(3);
    EXPECT_EQ(gs().money, expected);
    EXPECT_EQ(inState(kOffering), 0);
}

TEST_F(Animal, TapsAreIgnoredWhileTheMenuIsOpen) {
    runtime.registry.add<Entity>("obj_mainMenu");
    ObjAnimals* a = seatOne(0);
    runtime.create("obj_mainMenu");
    tap(*a);
    // An untouched bath length shows that the tap shortened nothing; compare the slide above,
    // which does collect with the menu open.
    EXPECT_EQ(a->tempMaxHP, a->maxHP);
    EXPECT_EQ(a->frame, 0);
}

TEST_F(Animal, AServedItemRaisesReputationTwiceAndCountsAVisit) {
    ObjAnimals* a = seatOne(0);
    wish(a, 4);
    // A handed-over item is just this flag; the animal notices it in its next step.
    a->hasItem = 1;
    runtime.step();
    EXPECT_EQ(a->state, kBathing);
    EXPECT_EQ(gs().animalState[0].visitCount, 1);
    // Row 0 at level 1 without visits is worth 2. The item's 15 come later, when the heart lands,
    // which makes 17.
    EXPECT_EQ(gs().reputation, 2) << "the payment worth at once";
    EXPECT_EQ(runtime.instanceCount("obj_heartMovingEffect"), 1);
    // The save may land in either of the two buffers, so one of them is enough.
    EXPECT_TRUE(runtime.storage.exists("purlo_buffer00.save") ||
                runtime.storage.exists("purlo_buffer01.save"))
        << "serving saves at once";
    seconds(3);
    EXPECT_EQ(gs().reputation, 2 + 15) << "and the item's reward on the heart's arrival";
}

// The wish timer must stop when the wish is served: running on, it would
// restart a later cycle and take back acorns the player has not collected.
TEST_F(Animal, ServingStopsTheWishTimer) {
    ObjAnimals* a = seatOne(0);
    wish(a, 1);
    a->hasItem = 1;
    runtime.step();
    // An alarm of -1 is a stopped one.
    EXPECT_EQ(a->alarm[kWishTimer], -1);
    a->state = kOffering;
    // Eleven seconds run past the ten of a wish, so a timer left running would have fired by now.
    seconds(11);
    EXPECT_EQ(a->state, kOffering) << "an offer the player has not collected was taken back";
}

// An item handed over in the very frame the wish runs out has left the tray
// already: it is served, not lost.
TEST_F(Animal, AnItemHandedOverAsTheWishRunsOutIsServed) {
    ObjAnimals* a = seatOne(0);
    wish(a, 1);
    // With one frame left the timer runs out in the very step that should serve the item. Timers
    // run before the step, so the expiry must not throw away a wish whose item is already there.
    a->alarm[kWishTimer] = 1;
    a->hasItem = 1;  // as a drop in this frame's pointer events leaves it
    runtime.step();
    EXPECT_EQ(a->state, kBathing);
    EXPECT_EQ(a->hasItem, 0);
    EXPECT_EQ(gs().animalState[0].visitCount, 1);
    EXPECT_EQ(runtime.instanceCount("obj_heartMovingEffect"), 1);
}

TEST_F(Animal, AnUnmetWishEndsAfterTenSecondsWithoutReward) {
    ObjAnimals* a = seatOne(0);
    seconds(1);
    wish(a, 3);
    a->tempMaxHP = 1000;  // no new bath ends meanwhile
    // 9.9 and then 0.2 seconds bracket the ten-second wish.
    seconds(9.9);
    EXPECT_EQ(a->state, kWishing);
    seconds(0.2);
    EXPECT_EQ(a->state, kBathing);
    // The wish's end starts a fresh bath: the 1000 set above is replaced by the normal length.
    EXPECT_EQ(a->tempMaxHP, a->maxHP);
    EXPECT_EQ(gs().reputation, 0);
    EXPECT_EQ(gs().animalState[0].visitCount, 0);
}

// `before` is the visit count ahead of the serving, which adds one: 9 becomes 10 and opens the
// popup, 10 becomes 11 and does not. `reputation` is compared only when a popup is expected; the
// zeros are fillers.
struct VisitCase {
    double before;
    bool popup;
    double reputation;
};

class TenthVisit : public Animal, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(TenthVisit, OpensTheLevelUpPopupOnEveryTenthVisitOnly) {
    ObjAnimals* a = seatOne(0);
    gs().animalState[0].visitCount = GetParam().before;
    wish(a, 0);
    a->hasItem = 1;
    runtime.step();
    Entity* popup = runtime.findFirst("obj_levelUpPopup");
    EXPECT_EQ(popup != nullptr, GetParam().popup);
    if (popup) {
        nlohmann::json j;
        popup->dumpFields(j);
        EXPECT_EQ(j["resultAnimalID"], 0);
        EXPECT_EQ(j["resultReputation"], GetParam().reputation);
        EXPECT_TRUE(runtime.instanceExists("obj_levelUpPopupBtn"));
    }
}

INSTANTIATE_TEST_SUITE_P(Visits, TenthVisit,
                         ::testing::Values(VisitCase{8, false, 0}, VisitCase{9, true, 3},
                                           VisitCase{10, false, 0}, VisitCase{19, true, 4}));

TEST_F(Animal, TheWorkerHandsTheItemOverOnATapWhileInStock) {
    ObjAnimals* a = seatOne(0);
    gs().isItemAlba = 1;
    wish(a, 2);
    gs().itemState[2].count = 1;
    tap(*a);
    EXPECT_EQ(gs().itemState[2].count, 0);
    bool towelBlock = false;
    runtime.forEach("obj_itemBlock", [&](Entity& b) {
        nlohmann::json j;
        b.dumpFields(j);
        // The default of -1 keeps a block without an index from matching row 2.
        towelBlock = towelBlock || j.value("index", -1.0) == 2;
    });
    EXPECT_FALSE(towelBlock) << "the tray must drop the empty row";
    EXPECT_EQ(gs().animalState[0].visitCount, 1);
    EXPECT_EQ(a->state, kBathing);

    // The stock is now 0, so the same wish and tap must leave both the count and the wish as they
    // are.
    wish(a, 2);
    tap(*a);
    EXPECT_EQ(gs().itemState[2].count, 0) << "no count below zero";
    EXPECT_EQ(a->state, kWishing) << "out of stock, the tap only splashes";
    EXPECT_EQ(a->frame, 1);
}

TEST_F(Animal, DestroyingAnAnimalTakesItsBubbleAndRingAlong) {
    ObjAnimals* a = seatOne(0);
    // Checked first, so that the zero after destroying means the bubble went away and not that it
    // was never there.
    EXPECT_EQ(runtime.instanceCount("obj_steamEffect"), 1);
    a->destroy();
    runtime.step();
    EXPECT_EQ(runtime.instanceCount("obj_steamEffect"), 0);
    EXPECT_EQ(runtime.instanceCount(kWaveEffectKind), 0);
}

TEST_F(Animal, DumpsItsFields) {
    ObjAnimals* a = seatOne(7);
    nlohmann::json j;
    a->dumpFields(j);
    for (const char* f : {"animalID", "bathPosID", "state", "createTime", "hp", "standardHP",
                          "weightHP", "maxHP", "tempMaxHP", "standardMoney", "weightMoney", "money",
                          "choosedItem", "hasItem", "dung", "steamEffectID", "waveEffectID"})
        EXPECT_TRUE(j.contains(f)) << f;
    EXPECT_EQ(j["animalID"], 7);
    EXPECT_EQ(j["bathPosID"], 0);
    EXPECT_EQ(j["maxHP"], 13.5);
    EXPECT_EQ(j["money"], 8);
    ASSERT_NE(a->steamEffect(), nullptr);
    ASSERT_NE(a->waveEffect(), nullptr);
    EXPECT_EQ(j["steamEffectID"], a->steamEffect()->id);
    EXPECT_EQ(j["waveEffectID"], a->waveEffect()->id);
}

TEST_F(Animal, TheBubbleShowsWhatTheAnimalOffersOrWants) {
    ObjAnimals* a = seatOne(0);
    // The bubble's picture is refreshed in the step, so each change of state needs one before the
    // sprite is read.
    runtime.step();
    EXPECT_EQ(a->steamEffect()->sprite, "spr_void");
    a->state = kOffering;
    runtime.step();
    EXPECT_EQ(a->steamEffect()->sprite, "spr_dotoriEffect");
    wish(a, 7);
    runtime.step();
    EXPECT_EQ(a->steamEffect()->sprite, "spr_itemBallon07");
}

}  // namespace
}  // namespace purlo::testing_bath

namespace purlo::testing_bath {
namespace {

// One item released over two animals that both want it: one takes it, the
// count goes down once.
TEST_F(Animal, AnItemDroppedOnTwoAnimalsServesOnlyOne) {
    if (!runtime.assets.sprite("spr_item09")) GTEST_SKIP() << "item art not built";
    gs().selectedBath = 33;
    unlockFirst(0);
    enter();
    gs().animalState[0].unlocked = gs().animalState[1].unlocked = 1;
    auto* a = dynamic_cast<ObjAnimals*>(seatInBathInUse(0, 0));  // (130, 450)
    auto* b = dynamic_cast<ObjAnimals*>(seatInBathInUse(1, 1));  // (220, 440)
    wish(a, 0);
    wish(b, 0);
    gs().itemState[0].count = 1;
    // x 175 is midway between the seats at 130 and 220, so the released item touches both animals.
    Entity* item = runtime.create("obj_item00", 175, 430);
    ASSERT_NE(item, nullptr);
    // The reference cast throws if the created object is no item, so a wrong kind fails here and
    // not later.
    dynamic_cast<ObjItemParents&>(*item).index = 0;
    runtime.post({InputType::Press, 175, 430});
    runtime.step();
    runtime.post({InputType::Release, 175, 430});
    runtime.step();
    EXPECT_EQ(gs().itemState[0].count, 0);
    // Adding both counts leaves open which animal takes the item, but not that exactly one does.
    EXPECT_EQ(gs().animalState[0].visitCount + gs().animalState[1].visitCount, 1);
    EXPECT_EQ(runtime.instanceCount("obj_itemParents"), 0);
}

}  // namespace
}  // namespace purlo::testing_bath

namespace purlo::testing_bath {
namespace {

TEST_F(Animal, TheLevelUpPopupClosesWithItsButton) {
    ObjAnimals* a = seatOne(0);
    gs().animalState[0].visitCount = 9;
    wish(a, 0);
    a->hasItem = 1;
    runtime.step();
    Entity* ok = runtime.findFirst("obj_levelUpPopupBtn");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->x, 273);
    EXPECT_EQ(ok->y, 290 + 253);
    // Taps by coordinates, because the overload for an entity aims 20 above its origin.
    tap(ok->x, ok->y);
    EXPECT_FALSE(runtime.instanceExists("obj_levelUpPopup"));
    EXPECT_FALSE(runtime.instanceExists("obj_levelUpPopupBtn"));
}

}  // namespace
}  // namespace purlo::testing_bath

namespace purlo::testing_bath {
namespace {

// `wants` is set even when the animal is not wishing. The second and third cases drop the very
// item named there, so only the state can be the reason to refuse it.
struct DropCase {
    double state, wants, dropped;
};

class UnwantedDrop : public Animal, public ::testing::WithParamInterface<DropCase> {};

TEST_P(UnwantedDrop, LeavesTheCountAndSendsTheItemBack) {
    if (!runtime.assets.sprite("spr_item09")) GTEST_SKIP() << "item art not built";
    ObjAnimals* a = seatOne(0);
    a->state = GetParam().state;
    a->choosedItem = GetParam().wants;
    double before = gs().itemState[static_cast<std::size_t>(GetParam().dropped)].count;
    // The cast to int matters: to_string of a double would append decimals to the kind's name. One
    // digit follows the 0, so this fits items 0 to 9.
    Entity* item = runtime.create(
        "obj_item0" + std::to_string(static_cast<int>(GetParam().dropped)), a->x, a->y - 20);
    ASSERT_NE(item, nullptr);
    dynamic_cast<ObjItemParents&>(*item).index = GetParam().dropped;
    runtime.post({InputType::Press, a->x, a->y - 20});
    runtime.step();
    runtime.post({InputType::Release, a->x, a->y - 20});
    runtime.step();
    EXPECT_EQ(gs().itemState[static_cast<std::size_t>(GetParam().dropped)].count, before);
    EXPECT_EQ(gs().animalState[0].visitCount, 0);
    nlohmann::json j;
    // The refused item must still exist a step after the release, marked as cancelled and not
    // destroyed.
    item->dumpFields(j);
    EXPECT_EQ(j["isCancel"], 1);
}

INSTANTIATE_TEST_SUITE_P(Drops, UnwantedDrop,
                         ::testing::Values(DropCase{kWishing, 0, 1}, DropCase{kBathing, 1, 1},
                                           DropCase{kOffering, 2, 2}));

}  // namespace
}  // namespace purlo::testing_bath
