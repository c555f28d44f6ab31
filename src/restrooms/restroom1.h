// Rest room 1 (rm_restRoom): its controller, the door in use, the trophies for
// discovered bath animals, the resting residents, the walking guest and the
// rest-room cleaning cat, and the room's layout. The acorn pack is in
// acorn_pack.h; the master cat, the bell and the part-time worker stand here
// too but belong to the visitors (they add themselves to this screen).
//
// The room is rebuilt on every entry, so the residents choose their looks
// afresh each visit.
#pragma once

#include <string>

#include "platform/entity.h"

namespace purlo {

class Runtime;

constexpr const char* kRestRoomControllerKind = "obj_restRoomController";
constexpr const char* kRestRoomBgKind = "obj_restRoomBg";
constexpr const char* kRestDoorKind = "obj_restDoor";
constexpr const char* kRestTrophyKind = "obj_restTrophy";
constexpr const char* kWalkingAnimalsKind = "obj_walkingAnimals";
constexpr const char* kRestRoomCatKind = "obj_restRoomCat";

// Pictures (origin at the middle of the floor line unless noted).
constexpr const char* kRestRoomBgPicture = "spr_restRoomBg";        // 576 x 1024, top-left
constexpr const char* kRestDoorPicture = "spr_restDoor";            // frame 0: door 44, 1: door 45
constexpr const char* kRestTrophyPicture = "spr_restTrophy";        // frames 0-4: 10 ... 50
constexpr const char* kSeatAnimalsPicture = "spr_seatAnimals";      // looks 0-4
constexpr const char* kSeatAnimals01Picture = "spr_seatAnimals01";  // animated
constexpr const char* kJapangiAnimalPicture = "spr_japangiAnimal";
constexpr const char* kSquidAnimalPictures[3] = {"spr_squidGameAnimal00", "spr_squidGameAnimal01",
                                                 "spr_squidGameAnimal02"};
constexpr const char* kWalkingAnimalPictures[3] = {"spr_walkingAnimal00", "spr_walkingAnimal01",
                                                   "spr_walkingAnimal02"};
constexpr const char* kRestRoomCatPicture = "spr_restRoomCat";

// The rows of restRoomState that the room's residents and helpers follow.
constexpr int kChairRow = 13;
constexpr int kVendingRow = 23;
constexpr int kRestCleanerRow = 34;
constexpr int kFirstDoorRow = 44;
constexpr int kSecondDoorRow = 45;

// The controller of rest rooms 1 and 2: builds the top bar, stores its screen
// in currentRoom at every screen start, opens or closes the main menu on the
// back key.
class obj_restRoomController : public Entity {
  public:
    void onCreate() override;
    void onScreenStart() override;
    void onBackKey() override;
};

// The door in use, chosen at every screen start from restDoorSelectIdx.
class obj_restDoor : public Entity {
  public:
    void onScreenStart() override;
};

// A trophy: visible while at least `threshold` bath animals are discovered.
class obj_restTrophy : public Entity {
  public:
    double threshold = 10;
    void onCreate() override;
    void onStep() override;
    void dumpFields(nlohmann::json& out) const override;
};

// A resident: shown while its condition holds; its look is drawn at every
// screen start (an empty look shows nothing).
class RestResident : public Entity {
  public:
    bool empty = false;
    void onScreenStart() override;
    void onStep() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

  protected:
    virtual bool shown() const = 0;
    virtual void chooseLook() = 0;
};

// The guest who walks across the room now and then.
class obj_walkingAnimals : public Entity {
  public:
    double state = 0;  // 0 waiting for a look, 1 walking, 2 gone past the edge
    bool empty = true;
    void onCreate() override;
    void onScreenStart() override;
    void onStep() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

// The rest-room cleaning cat (row 34): walks to and fro between x 310 and 440.
class obj_restRoomCat : public Entity {
  public:
    double dir = 1;  // 1 right, -1 left
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

// Registers rest room 1's kinds and its screen.
void registerRestRoom1(Runtime& rt);

}  // namespace purlo
