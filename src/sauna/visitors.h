// The sauna's guests: the spawner obj_saunaAnimalsController that sends an
// unlocked sauna animal to a free seat while the fire burns, the walking
// guest (parent obj_saunaWalkAnimalsParents, one kind per animal) that walks
// its seat's route from the door and back, and the seated guest (parent
// obj_saunaSeatAnimalsParents) that sweats for acorns or wishes for a baked
// snack, cycle after cycle, until it leaves.
//
// The `seat` column of animalSaunaState is the only record of who is in the
// sauna: a seat is taken when a walker is sent to it and freed when the
// walker leaving it reaches the door. Seat 8 belongs to sauna animal 11.
#pragma once

#include <string>

#include "platform/entity.h"
#include "platform/path.h"

namespace purlo {

class Runtime;

constexpr int kSaunaSeats = 12;
constexpr int kOwnSeatAnimal = 11;  // the animal that always sits in seat 8 ...
constexpr int kOwnSeat = 8;         // ... and the seat nobody else takes

// The walking route of seat `seat`, from the door to the seat's place (our
// own geometry through the room's aisles). Empty for a value that is no seat.
Path saunaRoute(int seat);
// Puts the twelve routes into the runtime's paths under the names of the
// saunaPath table's `route` column.
void registerSaunaRoutes(Runtime& rt);

// Sends sauna animal `animal` to seat `seat`: a walker of its walkingKind
// at the door in state "start", and the seat taken. Null when either is no row.
Entity* scr_makeSaunaWalkingAnimal(double animal, double seat);

class ObjSaunaAnimalsController : public Entity {
  public:
    void onCreate() override;
    void onScreenStart() override;
    void onAlarm(int n) override;

    // One spawn attempt; returns the seconds until the next one.
    double trySpawn();
};

// States of a walking guest.
constexpr const char* kWalkStart = "start";
constexpr const char* kWalkGo = "go";
constexpr const char* kWalkOut = "out";
constexpr const char* kWalkNormal = "normal";

class ObjSaunaWalkAnimal : public Entity {
  public:
    double animalIndex = 0;
    double seatIndex = 0;
    std::string state = kWalkGo;
    double rot = 1;  // facing: 1 right, -1 left

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    // Sets it on its route at position `pos` (0 door .. 1 seat).
    void placeOnRoute(double pos);

  private:
    void walk(int direction);
    void arriveAtSeat();
    void arriveAtDoor();
    int direction_ = 0;  // 1 toward the seat, -1 toward the door, 0 standing
};

// States of a seated guest (dumped as the numbers and texts of the state table).
enum class SeatState {
    Begin,     // -1: a new cycle starts
    Normal,    // "normal": waits for timer 1
    Choose,    // 0: sweat or wish
    Sweat,     // 1: starts sweating
    Sweating,  // 11
    Wish,      // 2: shows its wish
    Wishing,   // 22
    Out,       // "out": gets up and walks back
};

class ObjSaunaSeatAnimal : public Entity {
  public:
    double animalIndex = 0;
    double seatIndex = 0;
    SeatState state = SeatState::Begin;
    double createTime = 0;
    double hp = 0;
    double maxHP = 0;
    double choosedItem = 5;
    bool hasItem = false;
    long long sweatInst = 0;
    long long itemEffectInst = 0;

    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onGlobalRelease() override;
    void onDestroy() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    // The height of its picture above its feet.
    double height() const;

  private:
    void step();
    void pay();
    void endCycle();  // scr_selectSaunaAnimalOut
    void removeEffects();
    void leave();
    double facing() const;
};

// Ends a seated guest's cycle: another cycle (9 in 10) or it leaves (1 in 10).
void scr_selectSaunaAnimalOut(ObjSaunaSeatAnimal& guest);

// Sends every walking and seated guest out (the fire died).
void sendAllGuestsOut();
// Turns every walking guest back toward its seat (a dead fire was fed).
void sendWalkersOn();

void registerSaunaVisitors(Runtime& rt);

}  // namespace purlo
