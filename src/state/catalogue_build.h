// Builders of the catalogue tables. Each (re)creates its table with the fixed
// values of a new game, names copied from the text tables in `langCode`.
// `scr_start` calls them in its own order; the tables hold nothing before.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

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

// One animal row (bath or sauna) for each of `requiredReputation`, as a new
// game has them: not found, level 1, no visits, plain pay and the full
// discovery chance; row i named by row i of `names`.
template <typename Row, std::size_t N>
void startAnimalRows(std::vector<Row>& rows, const std::array<double, N>& requiredReputation,
                     const TextTable& names) {
    rows.assign(N, Row{});
    for (std::size_t i = 0; i < N; ++i) {
        Row& r = rows[i];
        r.payMultiplier = 1;
        r.discoverChance = 10;
        r.unlocked = 0;
        r.level = 1;
        r.visitCount = 0;
        r.name = catalogueName(names, static_cast<int>(i));
        r.requiredReputation = requiredReputation[i];
    }
}

// What a facility costs (acorns or gold acorns) and the reputation buying it adds.
struct PriceGain {
    double price, reputationGain;
};

// What a new game holds of an item row: the count, its price in the shop and
// the reward a guest pays for it.
struct ItemStart {
    double count, price, reward;
};

// One item row for each of `starts`, of the kind `kindName(i)`; the first
// `named` rows are named by langData entries firstText, firstText + 1, ...
template <typename Row, std::size_t N>
void buildItemRows(std::vector<Row>& rows, const std::array<ItemStart, N>& starts,
                   std::string (*kindName)(int), const TextTable& langData, int firstText,
                   std::size_t named = N) {
    rows.assign(N, Row{});
    for (std::size_t i = 0; i < N; ++i) {
        const int row = static_cast<int>(i);
        rows[i].count = starts[i].count;
        if (i < named) rows[i].name = catalogueName(langData, firstText + row);
        rows[i].itemKind = kindName(row);
        rows[i].price = starts[i].price;
        rows[i].reward = starts[i].reward;
    }
}

// One facility row for each of `prices`, named from `names`, its price in the
// member `price` (acorns or gold acorns); none owned.
template <typename Row, std::size_t N>
void buildPricedRows(std::vector<Row>& rows, const std::array<PriceGain, N>& prices,
                     double Row::*price, const TextTable& names) {
    rows.assign(N, Row{});
    for (std::size_t i = 0; i < N; ++i) {
        rows[i].name = catalogueName(names, static_cast<int>(i));
        rows[i].*price = prices[i].price;
        rows[i].reputationGain = prices[i].reputationGain;
    }
}

}  // namespace purlo
