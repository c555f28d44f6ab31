// Catalogue tables: one typed row per catalogue entry, members named after the
// columns. The row number is the entry's identity everywhere (save lists,
// `selectedBath`, ...). Names are copied from the text tables at start-up in the
// language of the run and never saved.
//
// Kind and picture names held in the columns (see catalogue_names.h):
//   animalState.animalKind       obj_animal000 .. obj_animal049 (pictures spr_animal000 ..)
//   itemState.itemKind           obj_item00 .. obj_item09 (pictures spr_item00 .. spr_item09)
//   itemSaunaState.itemKind      obj_saunaItem00 .. obj_saunaItem09 (rows 0-4 raw, 5-9 baked;
//                                pictures spr_saunaItem00 ..)
//   animalSaunaState.portrait    spr_saunaAnimal00 .. spr_saunaAnimal31
//   animalSaunaState.walkingKind obj_saunaWalkAnimal00 .. obj_saunaWalkAnimal31
//   animalSaunaState.seatedKind  obj_saunaSeatAnimal00 .. obj_saunaSeatAnimal31
//   tubeAnimalState.portrait     spr_tubeAnimal00 .. spr_tubeAnimal05
//   saunaPath.route              path_saunaSeat00 .. path_saunaSeat11 (paths by name)
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace purlo {

// animalState: the 50 bath animals.
struct AnimalRow {
    double unlocked = 0;
    std::string name;
    std::string animalKind;
    double requiredReputation = 0;
    double payMultiplier = 0;
    double visitCount = 0;
    double level = 0;
    double discoverChance = 0;  // a landed pick succeeds when irandom(9) < this
};

// restRoomState (46 rows), restRoom2State (19), restRoom3State (12): facilities
// bought with acorns (rest room 3: gold acorns).
struct FacilityRow {
    std::string name;
    double price = 0;
    double reputationGain = 0;
    double owned = 0;
};

// The restRoomState rows that are the baths of the bath hall (bought on its
// upgrade screen, chosen with `selectedBath`), not rest-room facilities: the
// acorn pack does not count them.
constexpr std::array<int, 14> kBathRows = {26, 27, 28, 29, 30, 31, 32, 33, 37, 38, 39, 40, 41, 42};
constexpr bool isBathRow(int row) {
    return std::find(kBathRows.begin(), kBathRows.end(), row) != kBathRows.end();
}

// itemState and itemSaunaState: 10 rows each.
struct ItemRow {
    double count = 0;
    std::string name;
    std::string itemKind;
    double price = 0;
    double reward = 0;
};

// achievements: 40 rows; row N is the title of achievement level N + 1.
constexpr int kAchievementLevels = 40;
struct AchievementRow {
    std::string name;
};

// animalSaunaState: the 32 sauna animals.
struct SaunaAnimalRow {
    double unlocked = 0;
    std::string name;
    std::string portrait;
    double requiredReputation = 0;
    double payMultiplier = 0;
    double visitCount = 0;
    double level = 0;
    double discoverChance = 0;
    double seat = 0;  // saunaPath row held or walked to; -1 = not in the sauna
    std::string walkingKind;
    std::string seatedKind;
};

// saunaRoomState (15 rows), bgRoomState (14), clothRoomState (11): bought with
// gold acorns. Their column 1 is always 0 and carries no member.
struct GoldFacilityRow {
    std::string name;
    double reputationGain = 0;
    double owned = 0;
    double goldPrice = 0;
};

// bakeState: the four baking slots.
struct BakeRow {
    double bakeItem = 0;   // raw item row 0-4, -1 = empty
    double bakeStart = 0;  // date-time baking began, -1 = empty
};

// saunaPath: the twelve sauna seats.
struct SaunaSeatRow {
    std::string route;  // name of the walking path from the door to the seat
    double walkSpeed = 0;
    double seatX = 0;
    double seatY = 0;
    double walkFacing = 0;
    double seatFacing = 0;
};

// tubeAnimalState: the six tube animals of rest room 3. Column 1 is always 0.
struct TubeAnimalRow {
    std::string name;
    std::string portrait;
    double owned = 0;
};

}  // namespace purlo
