// The bath catalogue: bath animals, bath-hall and rest-room-1 facilities with
// the baths, bath items and the titles of the achievement levels.
#include <array>

#include "state/catalogue_build.h"
#include "state/catalogue_names.h"
#include "state/game_state.h"

namespace purlo {

// The language is read at every call, but the builders copy the text into their rows, so a changed
// langCode shows in a table only once that table is built again.
const std::string& catalogueName(const TextTable& table, int row) {
    return table.text(row, gs().langCode);
}

namespace {

// The array's size decides how many rows startAnimalRows makes; a value left out at the end would
// silently become a requirement of 0.
constexpr std::array<double, kBathAnimalCount> kAnimalReputation = {
    0,     0,     0,     0,     10,    30,    60,    100,    200,    300,    // 0-9
    500,   700,   1000,  1300,  1700,  2100,  2500,  3000,   3500,   4100,   // 10-19
    4700,  5400,  6100,  6900,  7700,  8500,  9300,  10200,  11100,  12100,  // 20-29
    13100, 14200, 15400, 16700, 18100, 19600, 21200, 22900,  24700,  26600,  // 30-39
    30000, 40000, 50000, 60000, 70000, 80000, 90000, 110000, 130000, 160000};

// restRoomState rows 0-45: price in acorns and reputation gained on purchase.
constexpr std::array<PriceGain, 46> kRestRoom = {{
    {50, 10},      {10, 5},         {50, 10},        {100, 20},       {150, 30},        // 0-4
    {150, 15},     {150, 15},       {150, 15},       {200, 30},       {300, 30},        // 5-9
    {500, 50},     {500, 40},       {500, 30},       {500, 100},      {700, 70},        // 10-14
    {1000, 100},   {2500, 250},     {4000, 400},     {6000, 600},     {8000, 800},      // 15-19
    {9000, 900},   {10000, 1000},   {20000, 2000},   {30000, 3000},   {40000, 4000},    // 20-24
    {50000, 5500}, {0, 0},          {1000, 500},     {5000, 1000},    {6000, 1200},     // 25-29
    {6000, 1200},  {10000, 2000},   {20000, 4000},   {100000, 20000}, {1000, 500},      // 30-34
    {25000, 2500}, {30000, 1000},   {120000, 21000}, {120000, 21000}, {150000, 25000},  // 35-39
    {20000, 4000}, {170000, 26000}, {120000, 25000}, {1000, 500},     {0, 0},           // 40-44
    {2000, 500},                                                                        // 45
}};

// Count, price and reward, in ItemStart order: row 0 starts with 5 held, costs 3 and pays 1.
constexpr std::array<ItemStart, kBathItemCount> kItems = {{
    {5, 3, 1},
    {4, 5, 3},
    {3, 15, 6},
    {2, 20, 10},
    {2, 25, 15},
    {1, 30, 21},
    {1, 40, 28},
    {1, 50, 36},
    {1, 70, 45},
    {1, 100, 55},
}};

constexpr int kItemNameFirstText = 17;  // langData entries 17-26 name the items

}  // namespace

// Needs langCode and the text tables first. It also resets unlocked, level and visitCount, so
// saved values must be applied after it.
void buildAnimalState() {
    auto& rows = gs().animalState;
    // Sets every chance to 10, which rows 0-24 keep; the loop below gives 7 to rows 25-29, down to
    // 3 for rows 45-49.
    startAnimalRows(rows, kAnimalReputation, gs().animal_langData);
    // Rarer animals further down the list: chance in tenths per block of five.
    for (int i = 25; i < kBathAnimalCount; ++i) rows[i].discoverChance = 7 - (i - 25) / 5;
    // The four animals that need no reputation; this must follow startAnimalRows, which locks
    // every row.
    for (int i = 0; i < 4; ++i) rows[i].unlocked = 1;
    for (int i = 0; i < kBathAnimalCount; ++i) rows[i].animalKind = animalKindName(i);
}

void buildRestRoomState() {
    GameState& g = gs();
    buildPricedRows(g.restRoomState, kRestRoom, &FacilityRow::price, g.facil_langData);
    g.restRoomState[26].owned = 1;  // the 10-seat wooden bath
    g.restRoomState[44].owned = 1;  // the plain rest-room door
    g.squidSelect = 0;
    g.restDoorSelectIdx = 44;
    // The bath hall's facilities, then its baths.
    g.bathRoomOrder = {0, 1, 2, 3, 4, 5};
    g.bathRoomOrder.insert(g.bathRoomOrder.end(), kBathRows.begin(), kBathRows.end());
    g.restRoomOrder = {34, 6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                       18, 19, 20, 21, 22, 35, 36, 23, 24, 25, 43, 44, 45};
}

void buildItemState() {
    buildItemRows(gs().itemState, kItems, itemKindName, gs().langData, kItemNameFirstText);
}

void buildAchievements() {
    auto& rows = gs().achievements;
    rows.assign(kAchievementLevels, AchievementRow{});
    for (int i = 0; i < kAchievementLevels; ++i)
        rows[i].name = catalogueName(gs().repu_langData, i);
}

}  // namespace purlo
