// The bath floor beside the bath: shower stalls and their visitors, the
// cleaning cat, and the facility decorations with their second places,
// patrols and pictures drawn on screen start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "bath/floor.h"
#include "bath_fixture.h"
#include "ui/decorations.h"
#include "ui/effects.h"

namespace purlo::testing_bath {
namespace {

// Lets the bath floor run by itself and watches what appears on it: stalls and visitors, the
// cleaning cat, and decorations bought or given back through restRoomState. Cases change ownership
// with own and then step at least once, since what is shown is worked out in the step. Visits and
// pictures depend on random draws, so the longer cases check bounds in every frame and ask at the
// end that enough was seen. The decoration cases use a screen of their own that makes both
// decoration lists at once.
class BathFloor : public BathHall {
  protected:
    // Ownership is a number and not a flag, so a case can also give an item back with 0 or store
    // an odd value.
    void own(int row, double v = 1) { gs().restRoomState[static_cast<std::size_t>(row)].owned = v; }
    std::vector<ObjShowerCat*> spots() {
        std::vector<ObjShowerCat*> out;
        for (Entity* e : runtime.all(kShowerCatKind)) out.push_back(dynamic_cast<ObjShowerCat*>(e));
        return out;
    }
};

TEST_F(BathFloor, AStallIsSetUpOnceItsShowerIsBoughtEvenWhileThePlayerIsAway) {
    enter();
    frames(2);
    EXPECT_EQ(runtime.instanceCount(kShowerCatKind), 0) << "no shower is owned in a new game";
    leave();
    frames(2);
    own(2);
    enter();
    frames(2);
    ASSERT_EQ(spots().size(), 1u);
    // The stall's places, in the row moved as one clear of the go-to column.
    EXPECT_EQ(spots()[0]->x, showerRowX(230));
    EXPECT_EQ(spots()[0]->y, showerRowY(260));
    Entity* set = runtime.findFirst(kShowerSetKind);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->x, showerRowX(237));
    EXPECT_EQ(set->y, showerRowY(230));
    own(1);
    own(4);
    seconds(30);
    EXPECT_EQ(runtime.instanceCount(kShowerCatKind), 3) << "one stall per owned row, never twice";
    EXPECT_EQ(runtime.instanceCount(kShowerSetKind), 3);
    auto* c = runtime.findFirstAs<ObjBathFacilController>(kBathFacilControllerKind);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->showerState, (std::array<double, 4>{1, 1, 0, 1}));
}

// Watches one stall for several minutes: every visit walks in, showers 3-9
// seconds, pays 3 acorns through a flying acorn and walks out; after an
// empty draw and after a visit the stall waits 3-8 seconds (timer 1) and
// draws again only when that wait is over.
TEST_F(BathFloor, VisitsPayThreeAcornsOnArrivalAndTheStallWaitsThreeToEightSeconds) {
    own(1);
    enter();
    frames(1);
    ASSERT_EQ(spots().size(), 1u);
    ObjShowerCat* spot = spots()[0];
    std::string last = spot->state;
    // The state "full" has two meanings: with a picture a visitor is showering, without one the
    // draw came up empty. The picture is remembered to tell them apart.
    bool lastShown = !spot->sprite.empty();
    int lastWait = spot->alarm[1];
    long long since = runtime.frame();
    int visits = 0;
    std::map<std::string, int> waits;  // "full" (an empty draw) / "pending" (after a visit)
    for (int f = 0; f < 400 * kFps; ++f) {
        const double moneyBefore = gs().money;
        runtime.step();
        const int wait = spot->alarm[1];
        // A running timer falls from step to step, so a new wait shows as a jump upwards or as a
        // start from a stopped timer.
        if (wait > lastWait + 1 || (lastWait <= 0 && wait > 0)) {
            // A new wait: after an empty draw or once a visitor has left.
            EXPECT_TRUE(spot->state == "pending" || (spot->state == "full" && spot->sprite.empty()))
                << spot->state;
            // One frame less than three seconds is accepted, as the timer is read only after the
            // step.
            EXPECT_GE(wait, 3 * kFps - 1);
            EXPECT_LE(wait, 8 * kFps);
            EXPECT_TRUE(lastWait <= 1) << "a wait runs out before the next draw";
            waits[spot->state]++;
        }
        lastWait = wait;
        const long long span = runtime.frame() - since;
        // Leaves `since`, `last` and `lastShown` alone until the state changes, so `span` measures
        // the whole stay in one state.
        if (spot->state == last) continue;
        if (last == "walking") {
            EXPECT_EQ(spot->state, "full");
            EXPECT_FALSE(spot->sprite.empty()) << "the visitor shows under the shower";
        }
        if (last == "full" && lastShown) {
            // Timers run before the step: the shower ends and the visitor
            // sets off in the same frame.
            EXPECT_EQ(spot->state, "pending");
            EXPECT_EQ(runtime.instanceCount(kBackWalkingShowerAnimalKind), 1);
            EXPECT_GE(span, 3 * kFps);
            EXPECT_LE(span, 9 * kFps);
            ++visits;
            // The payment flies; the balance grows only when it arrives.
            EXPECT_EQ(gs().money, moneyBefore);
            int acorns = 0;
            runtime.forEach(kDotoriEffectKind, [&](Entity& e) {
                nlohmann::json j;
                e.dumpFields(j);
                if (j["money"] == kShowerPay) ++acorns;
            });
            EXPECT_EQ(acorns, 1);
        }
        last = spot->state;
        lastShown = !spot->sprite.empty();
        since = runtime.frame();
    }
    EXPECT_GT(visits, 3);
    EXPECT_GT(waits["full"], 3) << "empty draws";
    EXPECT_GT(waits["pending"], 3) << "visitors leaving";
    // Acorns still flying when the loop ends are not in the balance yet. After ten visits, say, 27
    // in the balance and 3 in the air make the 30 that are due.
    double inFlight = 0;
    runtime.forEach(kDotoriEffectKind, [&](Entity& e) {
        nlohmann::json j;
        e.dumpFields(j);
        inFlight += j["money"].get<double>();
    });
    EXPECT_DOUBLE_EQ(gs().money + inFlight, visits * kShowerPay)
        << "every visit paid 3 acorns, once";
}

TEST_F(BathFloor, VisitorsWalkInFromTheLeftAndOutToMinusSixty) {
    own(3);
    enter();
    // Starts far to the right, so the check at the end also fails if no visitor ever walked in.
    double sawInX = 1e9;
    bool sawOut = false;
    for (int f = 0; f < 120 * kFps; ++f) {
        runtime.step();
        runtime.forEach(kWalkingShowerAnimalsKind, [&](Entity& e) {
            sawInX = std::min(sawInX, e.x);
            EXPECT_EQ(e.y, kShowerWalkY);
        });
        runtime.forEach(kBackWalkingShowerAnimalKind, [&](Entity& e) {
            sawOut = true;
            EXPECT_GE(e.x, kShowerOffX) << "it is gone once it reaches -60";
            EXPECT_FALSE(e.sprite.empty());
        });
    }
    EXPECT_LT(sawInX, -50);
    EXPECT_TRUE(sawOut);
}

TEST_F(BathFloor, TheCleaningCatWalksAllAlongButShowsOnlyOnceBought) {
    enter();
    frames(1);
    Entity* cat = runtime.findFirst(kCleanerKind);
    ASSERT_TRUE(cat);
    const double x0 = cat->x;
    seconds(10);
    EXPECT_FALSE(cat->visible);
    EXPECT_NE(cat->x, x0) << "it walks while not bought";
    own(kCleanerRow);
    // Read after the purchase but before the next step, so the distance below covers a single
    // frame: about one unit of walking, and no jump to a starting place.
    const double x1 = cat->x;
    frames(1);
    EXPECT_TRUE(cat->visible);
    EXPECT_NEAR(cat->x, x1, 1.01) << "it shows up where it happened to be";
    // Two minutes of walking, with the limits at the screen's edges leaving room for one step
    // beyond.
    for (int f = 0; f < 120 * kFps; ++f) {
        runtime.step();
        ASSERT_GE(cat->x, -1.01);
        ASSERT_LE(cat->x, kScreenW + 1.01);
    }
}

TEST_F(BathFloor, TheShampooStandsInTheHallOnceBought) {
    enter();
    frames(1);
    Entity* shampoo = runtime.findFirst("obj_shampoo");
    ASSERT_TRUE(shampoo);
    EXPECT_TRUE(shampoo->is(kRestFacilParentsKind));
    EXPECT_FALSE(shampoo->visible);
    own(5);
    frames(1);
    EXPECT_TRUE(shampoo->visible);
}

// Every decoration of the table, made on a screen of its own as rest room 1
// would make them.
class Decorations : public BathFloor {
  protected:
    // The base comes first, because it registers the kinds that the new screen's callback creates.
    void SetUp() override {
        BathFloor::SetUp();
        runtime.addScreen({"rm_decor", false, [](Runtime& r) {
                               createDecorations(r, kBathHallDecorations);
                               createDecorations(r, kRestRoomDecorations);
                           }});
        runtime.gotoScreen("rm_decor");
        // One step lets the decorations work out whether they show before a case looks at them.
        runtime.step();
    }
    Entity* of(const char* kind) { return runtime.findFirst(kind); }
};

TEST_F(Decorations, EachShowsExactlyWhileItsRowIsOwned) {
    // One object per table row; a row made twice or forgotten changes the count.
    EXPECT_EQ(runtime.instanceCount(kRestFacilParentsKind),
              static_cast<int>(decorationTable().size()));
    for (const DecorationRow& row : decorationTable()) {
        SCOPED_TRACE(row.kind);
        Entity* e = of(row.kind);
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->visible);
        own(row.facilID);
        runtime.step();
        EXPECT_TRUE(e->visible);
        // Given back before the next row is tried, so each row is tested with no other one owned.
        own(row.facilID, 0);
        runtime.step();
        EXPECT_FALSE(e->visible);
        EXPECT_TRUE(e->hasBox()) << "its picture is drawn";
        EXPECT_FALSE(e->solidHit) << "decorations take no taps";
    }
}

TEST_F(Decorations, TheTvTheTowelsAndTheBasketTakeTheirSecondPlaces) {
    struct Case {
        const char* kind;
        int by;
        double x, y, xOwned, yOwned;
        bool frontWhenOwned;
    } cases[] = {{kTvKind, 18, 306, 146, 298, 82, true},
                 {"obj_towel", 14, 500, 380, 536, 345, true},
                 {"obj_bushBall", 20, 72, 183, 81, 98, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Entity* e = of(c.kind);
        ASSERT_TRUE(e);
        // The room's own places, drawn in its back half.
        EXPECT_EQ(e->x, roomBackX(c.x));
        EXPECT_EQ(e->y, roomBackY(c.y));
        const double behind = e->depth;
        own(c.by);
        runtime.step();
        EXPECT_EQ(e->x, roomBackX(c.xOwned));
        EXPECT_EQ(e->y, roomBackY(c.yOwned));
        if (c.frontWhenOwned) {
            EXPECT_LT(e->depth, behind);
        }
        own(c.by, 0);
        runtime.step();
        EXPECT_EQ(e->x, roomBackX(c.x));
    }
    // The TV on its table draws in front of it.
    own(18);
    runtime.step();
    EXPECT_LT(of(kTvKind)->depth, of(kTvTableKind)->depth);
}

TEST_F(Decorations, TheRobotPatrolsBetween190And330AlsoWhileNotShown) {
    Entity* robot = of(kRobotCleanerKind);
    ASSERT_TRUE(robot);
    double lo = 1e9, hi = -1e9;
    for (int f = 0; f < 600; ++f) {
        runtime.step();
        lo = std::min(lo, robot->x);
        hi = std::max(hi, robot->x);
    }
    EXPECT_FALSE(robot->visible);
    // Between 190 and 330 of the room's own places, drawn in its back half.
    EXPECT_GE(lo, roomBackX(190) - 1);
    EXPECT_LE(hi, roomBackX(330) + 1);
    EXPECT_LT(lo, roomBackX(190) + 2);
    EXPECT_GT(hi, roomBackX(330) - 2);
}

TEST_F(Decorations, TheBarbellAndTheMassageChairDrawTheirGuestOnEveryScreenStart) {
    std::map<std::string, int> weighter, chair;
    // Leaving and coming back starts the screen anew, which draws a new guest each time.
    for (int i = 0; i < 200; ++i) {
        runtime.gotoScreen("rm_away");
        runtime.step();
        runtime.gotoScreen("rm_decor");
        runtime.step();
        weighter[of("obj_weighter")->sprite]++;
        chair[of("obj_elecChair")->sprite]++;
    }
    // The sizes are read before the named lookups, because operator[] adds a missing name to the
    // map and would hide a picture that never came.
    EXPECT_EQ(weighter.size(), 2u);
    EXPECT_GT(weighter["spr_weightAnimal00"], 60);
    EXPECT_GT(weighter["spr_weighter"], 60);
    EXPECT_EQ(chair.size(), 5u);
    // 6 in 10 of 200 starts is about 120, so more than 90 is a loose bound. The other 80 or so are
    // shared by the four guest pictures, each asked for more than 5 times.
    EXPECT_GT(chair["spr_elecChair"], 90) << "the empty chair comes 6 times in 10";
    for (const char* s :
         {"spr_autochair00", "spr_autochair01", "spr_autochair02", "spr_autochair03"})
        EXPECT_GT(chair[s], 5) << s;
}

TEST_F(Decorations, OddOwnedValuesFromASaveNeitherCrashNorShow) {
    // Rows 0 to 9 remain. A decoration whose row lies beyond the end has to count as not owned,
    // without a read past the table.
    gs().restRoomState.resize(10);  // a table cut short: rows 10 and up are gone
    runtime.step();
    EXPECT_FALSE(of(kTvKind)->visible);
    EXPECT_FALSE(of("obj_waterMachine")->visible);
    // Row 9 is the last one left, so this also checks the table's new edge.
    own(9, 2);
    runtime.step();
    EXPECT_TRUE(of("obj_trashBox")->visible) << "any owned value but 0 shows";
}

}  // namespace
}  // namespace purlo::testing_bath
