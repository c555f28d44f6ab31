// The progress formulas: what a payment is worth, the discovery and
// promotion draws, the counts behind the achievement levels and what each
// level needs.
#include "ui/progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/safe_index.h"

namespace purlo {

namespace {

using Need = std::pair<double, double>;

// Levels 1 to 19: discovered bath animals and bath regulars.
constexpr std::array<Need, 19> kBathNeeds = {{{7, 1},
                                              {9, 2},
                                              {11, 3},
                                              {13, 4},
                                              {15, 5},
                                              {17, 6},
                                              {19, 7},
                                              {21, 8},
                                              {23, 9},
                                              {25, 10},
                                              {27, 12},
                                              {29, 14},
                                              {32, 16},
                                              {35, 18},
                                              {38, 20},
                                              {41, 22},
                                              {44, 24},
                                              {47, 27},
                                              {50, 30}}};
// Levels 21 to 39: discovered sauna animals and sauna regulars.
constexpr std::array<Need, 19> kSaunaNeeds = {{{3, 0},
                                               {3, 1},
                                               {4, 2},
                                               {5, 3},
                                               {6, 4},
                                               {8, 5},
                                               {10, 6},
                                               {12, 7},
                                               {14, 9},
                                               {15, 10},
                                               {16, 11},
                                               {18, 12},
                                               {20, 13},
                                               {22, 15},
                                               {23, 17},
                                               {24, 19},
                                               {25, 21},
                                               {26, 23},
                                               {27, 25}}};

}  // namespace

// Guards the table lookups, where a level becomes an index. The finite test is needed because
// infinity equals its own floor; 3.5 fails the second test.
bool isWholeLevel(double level) {
    return std::isfinite(level) && level == std::floor(level);
}

std::optional<Need> levelNeeds(double level) {
    if (!isWholeLevel(level)) return std::nullopt;
    // Level 1 reads index 0 and level 19 index 18, which is {50, 30}.
    if (level >= 1 && level <= 19) return kBathNeeds[static_cast<std::size_t>(level - 1)];
    // Level 21 reads index 0, {3, 0}. Level 20 lies between the tables and level 40 beyond them,
    // so both end in nullopt.
    if (level >= 21 && level <= 39) return kSaunaNeeds[static_cast<std::size_t>(level - 21)];
    return std::nullopt;
}

namespace {

// basic + ceil(basic * 0.5) * level + ceil(basic * 0.3) * VIP step.
template <typename Row>
double paymentWorth(const Row& a, double basic) {
    // With basic 5, level 2 and 23 visits this is 5 + 3 * 2 + 2 * 2 = 15. Rounding up makes a
    // level or VIP step worth at least 1 even when basic is 1; the floor counts only full tens of
    // visits.
    return basic + std::ceil(basic * 0.5) * a.level +
           std::ceil(basic * 0.3) * std::floor(a.visitCount / 10);
}

}  // namespace

// The row number sets the basic price: row 0 starts from 1, row 4 from 5. A number without a row
// is worth 0.
double scr_calMoney(double animal) {
    const AnimalRow* a = rowAt(gs().animalState, animal);
    return a ? paymentWorth(*a, 1 + animal) : 0;
}

// The same formula one unit dearer: sauna row 0 starts from 2.
double scr_calSaunaMoney(double animal) {
    const SaunaAnimalRow* a = rowAt(gs().animalSaunaState, animal);
    return a ? paymentWorth(*a, 2 + animal) : 0;
}

namespace {

// The draws over either animal table; `found` is told of a discovered row
// (the bath seats it at the next entry).
template <typename Row>
int pickAlready(std::vector<Row>& table, PickCaller* caller) {
    // Gathers the discovered rows first, so that the draw gives each of them the same chance.
    std::vector<int> known;
    for (std::size_t r = 0; r < table.size(); ++r)
        if (table[r].unlocked == 1) known.push_back(static_cast<int>(r));
    // Nothing discovered yet: returns -1 with the caller's fields untouched. Going on would index
    // an empty list.
    if (known.empty()) return -1;
    // The upper bound of irandom is included, hence size - 1.
    int row = known[static_cast<std::size_t>(rt().rng.irandom(static_cast<int>(known.size()) - 1))];
    // The promotion is permanent in the table and raises what paymentWorth gives for this animal
    // by ceil(basic * 0.5).
    table[static_cast<std::size_t>(row)].level += 1;
    if (caller) {
        caller->resultAnimalID = row;
        // Only a promotion writes resultType. A discovery leaves it as it was, so the caller must
        // set it beforehand to tell the two apart.
        caller->resultType = 0;
    }
    return row;
}

// Draws one undiscovered row within the player's reputation, then rolls for its discovery. When no
// row qualifies or the roll fails, an already discovered animal is promoted instead, so the result
// can be -1 only if none has been discovered.
template <typename Row>
int pickNew(std::vector<Row>& table, PickCaller* caller, void (*found)(int row)) {
    const double rep = gs().reputation;
    std::vector<int> open;
    for (std::size_t r = 0; r < table.size(); ++r)
        if (table[r].unlocked == 0 && table[r].requiredReputation <= rep)
            open.push_back(static_cast<int>(r));
    // Callers test first; should none qualify, the visit still brings a promotion.
    if (open.empty()) return pickAlready(table, caller);
    int row = open[static_cast<std::size_t>(rt().rng.irandom(static_cast<int>(open.size()) - 1))];
    Row& a = table[static_cast<std::size_t>(row)];
    // The roll is 0 to 9, so a discoverChance of 3 succeeds on 0, 1 and 2, three times in ten; 10
    // succeeds at each roll and 0 at none.
    if (rt().rng.irandom(9) < a.discoverChance) {
        a.unlocked = 1;
        if (found) found(row);
        if (caller) caller->resultAnimalID = row;
        return row;
    }
    return pickAlready(table, caller);
}

// Runs only when a bath animal is newly discovered, never for a promotion.
void seatLater(int row) {
    gs().foundNewAnimalStack.push_back(row);
}

}  // namespace

int scr_pickAnimalAlready(PickCaller* caller) {
    return pickAlready(gs().animalState, caller);
}

int scr_pickAnimal(PickCaller* caller) {
    return pickNew(gs().animalState, caller, seatLater);
}

int scr_pickSaunaAnimalAlready(PickCaller* caller) {
    return pickAlready(gs().animalSaunaState, caller);
}

// Passes no callback, so a discovered sauna animal is marked unlocked but not put on
// foundNewAnimalStack.
int scr_pickSaunaAnimal(PickCaller* caller) {
    return pickNew(gs().animalSaunaState, caller, nullptr);
}

namespace {

// Animals of a table that have been found, and those that visited ten times.
template <typename Row>
int countDiscovered(const std::vector<Row>& rows) {
    int n = 0;
    for (const Row& a : rows)
        if (a.unlocked == 1) ++n;
    return n;
}
template <typename Row>
int countRegulars(const std::vector<Row>& rows) {
    int n = 0;
    // Ten visits are also the first VIP step in paymentWorth. Only the visit count is tested here,
    // not unlocked.
    for (const Row& a : rows)
        if (a.visitCount >= 10) ++n;
    return n;
}

}  // namespace

int discoveredAnimalCount() {
    return countDiscovered(gs().animalState);
}

int regularAnimalCount() {
    return countRegulars(gs().animalState);
}

// How many discoveries are still missing for a need of n: with 7 found, 9 gives 2. Having more
// than needed gives 0, not a negative number.
double scr_getUnlockAnimal_archive(double n) {
    return std::max(0.0, n - discoveredAnimalCount());
}

double scr_getRegularAnimal_archive(double n) {
    return std::max(0.0, n - regularAnimalCount());
}

// Both shortages must be gone. Comparing with exactly 0 works because the shortages are clamped
// there, so a surplus of one count passes but cannot make up for the other.
bool scr_isLevelUP(double u, double r) {
    return scr_getUnlockAnimal_archive(u) == 0 && scr_getRegularAnimal_archive(r) == 0;
}

int discoveredSaunaAnimalCount() {
    return countDiscovered(gs().animalSaunaState);
}

int regularSaunaAnimalCount() {
    return countRegulars(gs().animalSaunaState);
}

double scr_getUnlockSaunaAnimal_archive(double n) {
    return std::max(0.0, n - discoveredSaunaAnimalCount());
}

// A need of 0, as at level 21, is met with no regulars at all.
double scr_getRegularSaunaAnimal_archive(double n) {
    return std::max(0.0, n - regularSaunaAnimalCount());
}

// Counts the sauna table alone; bath animals do not help towards levels 21 to 39.
bool scr_isSaunaLevelUP(double u, double r) {
    return scr_getUnlockSaunaAnimal_archive(u) == 0 && scr_getRegularSaunaAnimal_archive(r) == 0;
}

}  // namespace purlo
