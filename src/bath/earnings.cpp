#include "bath/earnings.h"

#include <cmath>
#include <vector>

#include "bath/animal.h"
#include "bath/bath_links.h"
#include "bath/levels.h"
#include "platform/runtime.h"
#include "save/safe_index.h"
#include "state/game_state.h"

namespace purlo {

double scr_calMoney(double animal) {
    const AnimalRow* a = rowAt(gs().animalState, animal);
    if (!a) return 0;
    double basic = 1 + animal;
    return basic + std::ceil(basic * 0.5) * a->level +
           std::ceil(basic * 0.3) * std::floor(a->visitCount / 10);
}

void scr_add_reputation_item(ObjAnimals& animal, double item) {
    double x = animal.x, y = animal.y - 40;
    bathlink::heartBurst(x, y);
    const ItemRow* it = rowAt(gs().itemState, item);
    double reward = it ? it->reward : 0;
    bathlink::heart(x, y, reward);
    animal.rt().playSound("snd_getItem");

    if (AnimalRow* row = rowAt(gs().animalState, animal.animalID)) {
        double before = row->visitCount;
        row->visitCount += 1;
        double worth = scr_calMoney(animal.animalID);
        gs().reputation += worth;
        if (std::floor(before / 10) < std::floor(row->visitCount / 10))
            createLevelUpPopup(animal.animalID, worth);
    }
    // The wish ended by serving: its timer must not restart a later cycle.
    animal.alarm[kWishTimer] = -1;
    animal.restartCycle();
    bathlink::save();
}

namespace {

std::vector<int> rowsWhere(bool (*pred)(const AnimalRow&)) {
    std::vector<int> out;
    const auto& t = gs().animalState;
    for (std::size_t r = 0; r < t.size(); ++r)
        if (pred(t[r])) out.push_back(static_cast<int>(r));
    return out;
}

}  // namespace

int scr_pickAnimalAlready(PickCaller* caller) {
    std::vector<int> known = rowsWhere([](const AnimalRow& a) { return a.unlocked == 1; });
    if (known.empty()) return -1;
    int row = known[static_cast<std::size_t>(rt().rng.irandom(static_cast<int>(known.size()) - 1))];
    gs().animalState[static_cast<std::size_t>(row)].level += 1;
    if (caller) {
        caller->resultAnimalID = row;
        caller->resultType = 0;
    }
    return row;
}

int scr_pickAnimal(PickCaller* caller) {
    double rep = gs().reputation;
    std::vector<int> open;
    const auto& t = gs().animalState;
    for (std::size_t r = 0; r < t.size(); ++r)
        if (t[r].unlocked == 0 && t[r].requiredReputation <= rep)
            open.push_back(static_cast<int>(r));
    // Callers test first; should none qualify, the visit still brings a promotion.
    if (open.empty()) return scr_pickAnimalAlready(caller);
    int row = open[static_cast<std::size_t>(rt().rng.irandom(static_cast<int>(open.size()) - 1))];
    AnimalRow& a = gs().animalState[static_cast<std::size_t>(row)];
    if (rt().rng.irandom(9) < a.discoverChance) {
        a.unlocked = 1;
        gs().foundNewAnimalStack.push_back(row);
        if (caller) caller->resultAnimalID = row;
        return row;
    }
    return scr_pickAnimalAlready(caller);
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

double scr_getUnlockAnimal_archive(double n) {
    return std::max(0.0, n - discoveredAnimalCount());
}

double scr_getRegularAnimal_archive(double n) {
    return std::max(0.0, n - regularAnimalCount());
}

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

double scr_getRegularSaunaAnimal_archive(double n) {
    return std::max(0.0, n - regularSaunaAnimalCount());
}

bool scr_isSaunaLevelUP(double u, double r) {
    return scr_getUnlockSaunaAnimal_archive(u) == 0 && scr_getRegularSaunaAnimal_archive(r) == 0;
}

}  // namespace purlo
