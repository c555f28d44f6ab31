// Builders of the catalogue tables. Each (re)creates its table with the fixed
// values of a new game, names copied from the text tables in `langCode`.
// `scr_start` calls them in its own order; the tables hold nothing before.
#pragma once

#include <string>

#include "text/text_table.h"

namespace purlo {

// Bath hall and rest room 1.
void buildAnimalState();
void buildRestRoomState();  // with bathRoomOrder, restRoomOrder; squidSelect, restDoorSelectIdx
void buildItemState();
void buildAchievements();

// Sauna.
void buildAnimalSaunaState();
void buildSaunaRoomState();  // with saunaRoomOrder
void buildItemSaunaState();
void buildBakeState();
void buildSaunaPath();

// Rest rooms 2 and 3, tube animals, backgrounds, outfits.
void buildRestRoom2State();  // with restRoom2Order
void scr_initRestRoom3();    // restRoom3State, restRoom3Order, restRoom3Unlock = 0
void scr_initTubeAnimals();  // tubeAnimalState, tubeAnimalOrder
void buildBgRoomState();     // with bgRoomOrder
void buildClothRoomState();  // with clothRoomOrder

// Name of row `row` from a text table in the language of the run.
const std::string& catalogueName(const TextTable& table, int row);

}  // namespace purlo
