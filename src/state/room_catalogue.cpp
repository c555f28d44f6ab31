// Catalogues of rest rooms 2 and 3, the tube animals, the bath-hall
// backgrounds and the master cat's outfits.
#include <array>
#include <numeric>

#include "state/catalogue_build.h"
#include "state/catalogue_names.h"
#include "state/game_state.h"

namespace purlo {

namespace {

// Each row pairs a price with its reputation gain. Rows 0-15 give a tenth of the price (7000 gives
// 700), but the last three do not: 150000 gives 20000 and 3000 gives 1000. The gain is therefore
// stored and cannot be computed from the price.
constexpr std::array<PriceGain, 19> kRestRoom2 = {{
    {7000, 700},   {5000, 500},     {15000, 1500}, {3000, 300},   {3000, 300},
    {3000, 300},   {3000, 300},     {7000, 700},   {20000, 2000}, {30000, 3000},
    {50000, 5000}, {20000, 2000},   {60000, 6000}, {50000, 5000}, {70000, 7000},
    {70000, 7000}, {150000, 20000}, {3000, 1000},  {3000, 1000},
}};

// Gold-acorn prices of rest room 3; each row's reputation gain is 1500 times its price.
constexpr std::array<double, 12> kRestRoom3Price = {10,  30,  50,  30,  150, 100,
                                                    100, 100, 100, 200, 250, 250};
constexpr double kRestRoom3GainPerGold = 1500;

// Prices are in gold, since buildBgRoomState hands them over as goldPrice. The gain is 100 per
// gold except in row 5, where 50 gold gives 10000. Row 0 costs nothing and is owned from the
// start.
constexpr std::array<PriceGain, 14> kBackgrounds = {{
    {0, 0},
    {100, 10000},
    {150, 15000},
    {200, 20000},
    {200, 20000},
    {50, 10000},
    {250, 25000},
    {300, 30000},
    {300, 30000},
    {300, 30000},
    {300, 30000},
    {300, 30000},
    {300, 30000},
    {300, 30000},
}};

// Outfits have no price table, so this number alone decides how many rows clothRoomState gets.
constexpr int kOutfitCount = 11;

// Gives the identity order: n = 3 yields {0, 1, 2}, and n = 0 yields an empty list.
std::vector<int> rowsInOrder(std::size_t n) {
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

void buildRestRoom2State() {
    GameState& g = gs();
    buildPricedRows(g.restRoom2State, kRestRoom2, &FacilityRow::price, g.facil2_langData);
    g.restRoom2Order = rowsInOrder(kRestRoom2.size());
}

void scr_initRestRoom3() {
    GameState& g = gs();
    // Reset here and not in setPlainStartValues, which does reset restRoom2Unlock; rebuilding this
    // catalogue therefore also clears the unlock.
    g.restRoom3Unlock = 0;
    g.restRoom3State.assign(kRestRoom3Price.size(), FacilityRow{});
    for (std::size_t i = 0; i < kRestRoom3Price.size(); ++i) {
        g.restRoom3State[i].name = catalogueName(g.facil3_langData, static_cast<int>(i));
        g.restRoom3State[i].price = kRestRoom3Price[i];
    }
    // Runs after the prices are filled in, because it reads them: 10 gold gives 15000 and 250 gold
    // gives 375000.
    for (FacilityRow& r : g.restRoom3State) r.reputationGain = r.price * kRestRoom3GainPerGold;
    g.restRoom3Order = rowsInOrder(kRestRoom3Price.size());
}

void scr_initTubeAnimals() {
    GameState& g = gs();
    // Replaces the old rows completely, so ownership set earlier is lost and a save has to be
    // applied afterwards.
    g.tubeAnimalState.assign(kTubeAnimalCount, TubeAnimalRow{});
    for (int i = 0; i < kTubeAnimalCount; ++i) {
        g.tubeAnimalState[i].name = catalogueName(g.tube_langData, i);
        g.tubeAnimalState[i].portrait = tubeAnimalPortrait(i);
    }
    g.tubeAnimalState[0].owned = 1;
    g.tubeAnimalOrder = rowsInOrder(kTubeAnimalCount);
}

void buildBgRoomState() {
    GameState& g = gs();
    buildPricedRows(g.bgRoomState, kBackgrounds, &GoldFacilityRow::goldPrice,
                    g.background_langData);
    g.bgRoomState[0].owned = 1;
    g.bgRoomOrder = rowsInOrder(kBackgrounds.size());
}

void buildClothRoomState() {
    GameState& g = gs();
    g.clothRoomState.assign(kOutfitCount, GoldFacilityRow{});
    for (int i = 0; i < kOutfitCount; ++i) {
        g.clothRoomState[i].name = catalogueName(g.cloth_langData, i);
        g.clothRoomState[i].owned = 1;  // every outfit is owned; outfits are only chosen
    }
    g.clothRoomOrder = rowsInOrder(kOutfitCount);
}

}  // namespace purlo
