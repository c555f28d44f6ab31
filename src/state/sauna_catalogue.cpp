// The sauna catalogue: sauna animals, facilities and firewood, items, baking
// slots and the twelve seats.
#include <array>

#include "state/catalogue_build.h"
#include "state/catalogue_names.h"
#include "state/game_state.h"

namespace purlo {

namespace {

// Indexed by animal row. The values never fall from one row to the next, and the two zeros belong
// to the rows that buildAnimalSaunaState unlocks. If kSaunaAnimalCount grew without new entries
// here, the missing ones would silently be 0.
constexpr std::array<double, kSaunaAnimalCount> kSaunaReputation = {
    0,      0,      170000,  180000,  190000,  200000,  220000,  240000,  260000,  280000, 310000,
    340000, 370000, 400000,  440000,  480000,  520000,  570000,  620000,  680000,  740000, 800000,
    870000, 940000, 1000000, 1050000, 1100000, 1150000, 1200000, 1250000, 1300000, 1350000};

// A run of animal rows sharing one discover chance; both ends are inclusive.
struct ChanceBlock {
    int first, last;
    double chance;
};

// Rows 2-3 keep the default chance of 10.
constexpr std::array<ChanceBlock, 7> kSaunaChances = {{
    {4, 6, 7},
    {7, 9, 6},
    {10, 12, 5},
    {13, 15, 4},
    {16, 18, 3},
    {19, 28, 2},
    {29, 31, 1},
}};

// saunaRoomState rows 0-14; rows 6-10 and 12-14 are the firewood, 11 the fire worker.
constexpr std::array<PriceGain, 15> kSaunaRoom = {{
    {5, 10000},
    {10, 20000},
    {25, 50000},
    {20, 40000},
    {30, 60000},
    {30, 60000},
    {0, 0},
    {20, 10000},
    {30, 15000},
    {40, 20000},
    {50, 25000},
    {10, 10000},
    {60, 30000},
    {70, 35000},
    {80, 40000},
}};

// Rows 0-4 raw items sold in the sauna shop; rows 5-9 their baked forms (not sold).
constexpr std::array<ItemStart, kSaunaItemCount> kSaunaItems = {{
    {3, 1000, 60},
    {2, 1500, 70},
    {1, 2000, 80},
    {0, 2500, 90},
    {0, 3000, 100},
    {1, 0, 60},
    {1, 0, 70},
    {0, 0, 80},
    {0, 0, 90},
    {0, 0, 100},
}};

constexpr int kRawSaunaItems = 5;
constexpr int kSaunaItemNameFirstText = 95;  // langData entries 95-99 name the raw items
constexpr int kBakeSlots = 4;

struct Seat {
    double walkSpeed, seatX, seatY, walkFacing, seatFacing;
};

// The row number is the seat number: buildSaunaPath joins row i with saunaRouteName(i), so
// reordering these rows would pair a seat's position with another seat's route.
constexpr std::array<Seat, kSaunaSeatCount> kSeats = {{
    {30, 170, 210, -1, 1},
    {30, 80, 310, -1, 1},
    {30, 50, 420, -1, 1},
    {30, 60, 530, -1, 1},
    {30, 270, 350, 1, 1},
    {30, 500, 330, 1, -1},
    {30, 520, 420, 1, -1},
    {30, 330, 640, -1, -1},
    {30, 410, 180, 1, 1},
    {30, 70, 660, -1, 1},
    {30, 510, 650, 1, -1},
    {30, 510, 510, 1, -1},
}};

}  // namespace

// startAnimalRows has to come first, because the later steps index into the rows. The chance
// blocks then overwrite only the rows they cover: row 8 lies in block 7-9 and gets 6.
void buildAnimalSaunaState() {
    auto& rows = gs().animalSaunaState;
    startAnimalRows(rows, kSaunaReputation, gs().sauna_animal_langData);
    // No seat taken. Zero would not do, as it is the number of the first seat.
    for (SaunaAnimalRow& r : rows) r.seat = -1;
    for (const ChanceBlock& b : kSaunaChances)
        for (int i = b.first; i <= b.last; ++i) rows[i].discoverChance = b.chance;
    rows[0].unlocked = 1;
    rows[1].unlocked = 1;
    for (int i = 0; i < kSaunaAnimalCount; ++i) {
        rows[i].portrait = saunaAnimalPortrait(i);
        rows[i].walkingKind = saunaWalkingKindName(i);
        rows[i].seatedKind = saunaSeatedKindName(i);
    }
}

void buildSaunaRoomState() {
    GameState& g = gs();
    buildPricedRows(g.saunaRoomState, kSaunaRoom, &GoldFacilityRow::goldPrice,
                    g.sauna_facil_langData);
    // Must be a row that isFirewoodRow accepts; row 6 is also the one with a price of 0.
    g.saunaRoomState[6].owned = 1;  // the firewood in use at start
    // A permutation of all 15 rows: firewood first, then the fire worker (11), then facilities
    // 0-5. Change the sequence here and not in kSaunaRoom, because the firewood table in
    // sauna_rules.cpp refers to rows by number.
    g.saunaRoomOrder = {6, 7, 8, 9, 10, 12, 13, 14, 11, 0, 1, 2, 3, 4, 5};
}

void buildItemSaunaState() {
    buildItemRows(gs().itemSaunaState, kSaunaItems, saunaItemKindName, gs().langData,
                  kSaunaItemNameFirstText, kRawSaunaItems);
}

// All slots start with -1 in both members, since 0 would be a real item row.
void buildBakeState() {
    gs().bakeState.assign(kBakeSlots, BakeRow{-1, -1});
}

void buildSaunaPath() {
    auto& rows = gs().saunaPath;
    rows.assign(kSaunaSeatCount, SaunaSeatRow{});
    for (int i = 0; i < kSaunaSeatCount; ++i) {
        rows[i].route = saunaRouteName(i);
        rows[i].walkSpeed = kSeats[i].walkSpeed;
        rows[i].seatX = kSeats[i].seatX;
        rows[i].seatY = kSeats[i].seatY;
        rows[i].walkFacing = kSeats[i].walkFacing;
        rows[i].seatFacing = kSeats[i].seatFacing;
    }
}

}  // namespace purlo
