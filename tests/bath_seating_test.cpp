// Seating the bath hall: seat counts and coordinates of every bath, the full
// filling, the reseating after a bath change, the seating of animals found
// while away, and bath rows read from a save that are no bath.
#include <cmath>
#include <set>

#include "bath/controller.h"
#include "bath_fixture.h"

namespace purlo::testing_bath {
namespace {

// One row of the table below. The bath is a double because a save can hold a fraction or a huge
// number there, and seated is the smaller of the bath's seats and the discovered animals, or zero
// for a row that is no bath.
struct SeatCase {
    double bath;
    int discovered;
    int seated;
    const char* back;
};

class Seating : public BathHall, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(Seating, FillsMinOfSeatsAndDiscoveredAnimalsOnTheLayout) {
    const SeatCase& c = GetParam();
    gs().selectedBath = c.bath;
    unlockFirst(c.discovered);
    // Entering fills the hall from the selected bath and the unlocked rows, so both must be set
    // before this call.
    enter();
    frames(1);
    std::vector<ObjAnimals*> seated = animals();
    EXPECT_EQ(static_cast<int>(seated.size()), c.seated);
    std::set<double> seats, rows;
    for (ObjAnimals* a : seated) {
        seats.insert(a->bathPosID);
        rows.insert(a->animalID);
        double x = 0, y = 0;
        // False means a seat outside the layout; the test stops here rather than compare
        // positions.
        ASSERT_TRUE(seatPosition(bathLayoutSeats(c.bath), static_cast<int>(a->bathPosID), x, y));
        EXPECT_EQ(a->x, x);
        EXPECT_EQ(a->y, y);
        // unlockFirst(n) unlocks rows 0 to n - 1, so a higher row would be an animal not yet
        // discovered.
        EXPECT_LT(a->animalID, c.discovered);
    }
    EXPECT_EQ(seats.size(), seated.size()) << "two animals share a seat";
    EXPECT_EQ(rows.size(), seated.size()) << "an animal sits twice";
    EXPECT_EQ(runtime.findFirst("obj_bath")->sprite, c.back);
}

// Row 26 with 12 animals checks a bath smaller than the crowd, 10 seated; row 41 with 30 checks a
// fifty-seat bath that stays partly empty, 30 seated.
INSTANTIATE_TEST_SUITE_P(
    EveryBath, Seating,
    ::testing::Values(
        SeatCase{26, 4, 4, "spr_bathWood10"}, SeatCase{26, 12, 10, "spr_bathWood10"},
        SeatCase{27, 50, 20, "spr_bathWood20"}, SeatCase{28, 50, 30, "spr_bathWood30"},
        SeatCase{29, 50, 30, "spr_bathIce30"}, SeatCase{30, 50, 30, "spr_bathSilver30"},
        SeatCase{31, 50, 40, "spr_bathGold40"}, SeatCase{32, 50, 40, "spr_bathMarble40"},
        SeatCase{33, 50, 50, "spr_bathCrystal50"}, SeatCase{37, 50, 50, "spr_bathGold50"},
        SeatCase{38, 50, 50, "spr_bathMarble50"}, SeatCase{39, 50, 50, "spr_bathRock50"},
        SeatCase{40, 50, 40, "spr_bathIce40"}, SeatCase{41, 30, 30, "spr_bathIce50"},
        SeatCase{42, 50, 50, "spr_bathChristmas50"},
        // Saved rows that are no bath seat nobody and show the wooden bath.
        SeatCase{25, 50, 0, "spr_bathWood10"}, SeatCase{-1, 50, 0, "spr_bathWood10"},
        SeatCase{26.5, 50, 0, "spr_bathWood10"}, SeatCase{1e300, 50, 0, "spr_bathWood10"}));

TEST(BathTypes, SizesAndDrawingScale) {
    EXPECT_EQ(scr_getBathSize(26), 10);
    EXPECT_EQ(scr_getBathSize(33), 50);
    // Row 44 is no bath of the table above, yet it still gets a size, 10.
    EXPECT_EQ(scr_getBathSize(44), 10);
    EXPECT_FALSE(bathDrawsSmall(30));
    EXPECT_TRUE(bathDrawsSmall(31));
    EXPECT_TRUE(bathDrawsSmall(42));
    double x = 0, y = 0;
    // Seats count from zero: 49 is the last of fifty, while 10 and -1 lie outside a ten-seat
    // layout.
    EXPECT_TRUE(seatPosition(50, 49, x, y));
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 500);
    EXPECT_FALSE(seatPosition(10, 10, x, y));
    EXPECT_FALSE(seatPosition(10, -1, x, y));
}

TEST_F(BathHall, ABathChangeWhileAwayReseatsOnTheNewLayout) {
    gs().selectedBath = 33;
    unlockFirst(50);
    enter();
    frames(1);
    ASSERT_EQ(animals().size(), 50u);
    leave();
    gs().selectedBath = 27;
    enter();
    frames(1);
    EXPECT_EQ(animals().size(), 20u);
    EXPECT_EQ(runtime.findFirst("obj_bath")->sprite, "spr_bathWood20");
    EXPECT_EQ(runtime.findFirst("obj_bathFront")->sprite, "spr_bathWoodFront20");
    // Twenty new bubbles on top of the fifty old ones would give 70.
    EXPECT_EQ(runtime.instanceCount("obj_steamEffect"), 20) << "old bubbles left behind";
    EXPECT_EQ(runtime.instanceCount("obj_waveEffect"), 20);
}

TEST_F(BathHall, AnimalsKeepTheirSeatsAcrossAVisitElsewhere) {
    enter();
    frames(1);
    std::vector<ObjAnimals*> before = animals();
    leave();
    enter();
    // Compares pointers: the kept hall must hold the very same entities in the same order, not new
    // ones on the same seats.
    EXPECT_EQ(animals(), before);
    EXPECT_EQ(gs().currentRoom, "rm_bath00");
}

TEST_F(BathHall, AnimalsFoundWhileAwaySitInFreeSeats) {
    enter();
    frames(1);
    leave();
    gs().animalState[4].unlocked = 1;
    gs().animalState[5].unlocked = 1;
    gs().foundNewAnimalStack = {4, 5};
    enter();
    // The four animals of a new game keep their seats and rows 4 and 5 join them.
    EXPECT_EQ(animals().size(), 6u);
    EXPECT_NE(animalOfRow(4), nullptr);
    EXPECT_NE(animalOfRow(5), nullptr);
    EXPECT_TRUE(gs().foundNewAnimalStack.empty());
}

TEST_F(BathHall, AFullBathSeatsNoFoundAnimalAndEmptiesTheStack) {
    unlockFirst(10);
    enter();
    frames(1);
    leave();
    gs().animalState[10].unlocked = 1;
    gs().foundNewAnimalStack = {10};
    enter();
    EXPECT_EQ(animals().size(), 10u);
    EXPECT_EQ(animalOfRow(10), nullptr);
    // The stack is emptied although nobody sat down, so the animal does not wait there for the
    // next visit.
    EXPECT_TRUE(gs().foundNewAnimalStack.empty());
}

// One animal is one guest: found during the same absence as a bath change, it
// is already in the full filling and must not sit a second time; entries that
// are no row take no seat.
TEST_F(BathHall, AFoundAnimalSeatedByTheRefillingSitsOnce) {
    enter();
    frames(1);
    leave();
    gs().selectedBath = 27;
    gs().animalState[4].unlocked = 1;
    // Row 4 is listed twice and the other entries are no row index: a fraction, out of range on
    // both sides, huge and not a number. Four starting guests plus row 4 make the five expected
    // below.
    gs().foundNewAnimalStack = {4, 4, 2.5, 99, -1, 1e300, std::nan("")};
    enter();
    int fours = 0;
    std::set<double> seats;
    for (ObjAnimals* a : animals()) {
        if (a->animalID == 4) ++fours;
        seats.insert(a->bathPosID);
    }
    EXPECT_EQ(fours, 1);
    EXPECT_EQ(animals().size(), 5u);
    EXPECT_EQ(seats.size(), 5u) << "two animals share a seat";
    EXPECT_TRUE(gs().foundNewAnimalStack.empty());
}

// The last found comes first: with one free seat, the top of the stack sits.
TEST_F(BathHall, TheAnimalFoundLastTakesTheLastFreeSeat) {
    unlockFirst(9);
    enter();
    frames(1);
    leave();
    // Nine guests on ten seats leave one place; 21 was pushed last, so it gets it and 20 goes
    // without, with the stack empty all the same.
    gs().animalState[20].unlocked = gs().animalState[21].unlocked = 1;
    gs().foundNewAnimalStack = {20, 21};
    enter();
    EXPECT_EQ(animals().size(), 10u);
    EXPECT_NE(animalOfRow(21), nullptr);
    EXPECT_EQ(animalOfRow(20), nullptr);
    EXPECT_TRUE(gs().foundNewAnimalStack.empty());
}

TEST_F(BathHall, ControllerDumpsItsFields) {
    enter();
    nlohmann::json j;
    runtime.findFirst(kControllerKind)->dumpFields(j);
    EXPECT_EQ(j["preBathType"], 26);
    EXPECT_EQ(j["menuID"], 0);
}

}  // namespace
}  // namespace purlo::testing_bath
