/*
 * Places animals in the selected bath and looks up the pictures and seat count of each bath row. A
 * request goes from the bath's row to a seat count, from there to a layout in seat_layouts.h, and
 * ends in an animal entity that carries its seat number in bathPosID. No list of taken seats is
 * kept: the free ones are worked out from the live animals when asked for. The full filling and
 * the seating of found animals both shuffle the seats first.
 */
#include "bath/seating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "bath/animal.h"
#include "bath/seat_layouts.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/safe_index.h"

namespace purlo {

namespace {

using seats::layout;
using seats::Seat;

// Keyed by the bath's row, which skips from 33 to 37, so a bath is searched for and not indexed.
// The first entry is also the fallback for an unknown row.
constexpr std::array<BathType, 14> kBaths = {{
    {26, 10, "spr_bathWood10", "spr_bathWoodFront10", false},
    {27, 20, "spr_bathWood20", "spr_bathWoodFront20", false},
    {28, 30, "spr_bathWood30", "spr_bathWoodFront30", false},
    {29, 30, "spr_bathIce30", "spr_bathIceFront30", false},
    {30, 30, "spr_bathSilver30", "spr_bathSilverFront30", false},
    {31, 40, "spr_bathGold40", "spr_bathGoldFront40", true},
    {32, 40, "spr_bathMarble40", "spr_bathMarbleFront40", true},
    {33, 50, "spr_bathCrystal50", "spr_bathCrystalFront50", true},
    {37, 50, "spr_bathGold50", "spr_bathGoldFront50", true},
    {38, 50, "spr_bathMarble50", "spr_bathMarbleFront50", true},
    {39, 50, "spr_bathRock50", "spr_bathRockFront50", true},
    {40, 40, "spr_bathIce40", "spr_bathIceFront40", true},
    {41, 50, "spr_bathIce50", "spr_bathIceFront50", true},
    {42, 50, "spr_bathChristmas50", "spr_bathChristmasFront50", true},
}};

const BathType* findBath(double bath) {
    for (const BathType& b : kBaths)
        if (b.row == bath) return &b;
    return nullptr;
}

Entity* seatIn(int seats, int animal, int seat) {
    double x = 0, y = 0;
    if (!seatPosition(seats, seat, x, y)) return nullptr;
    return scr_animalBatch(x, y, animal, seat);
}

}  // namespace

const BathType& bathType(double bath) {
    const BathType* b = findBath(bath);
    return b ? *b : kBaths[0];
}

// Unlike bathType, an unknown bath gives 0 here and not the fallback's 10. Layout 0 is empty, so
// seatInBathInUse then creates nothing.
int bathLayoutSeats(double bath) {
    const BathType* b = findBath(bath);
    return b ? b->seats : 0;
}

bool bathDrawsSmall(double bath) {
    return bathType(bath).small;
}

int scr_getBathSize(double bath) {
    return bathType(bath).seats;
}

void scr_changeBathSprite(double bath) {
    const BathType& b = bathType(bath);
    rt().forEach("obj_bath", [&](Entity& e) { e.sprite = b.back; });
    rt().forEach("obj_bathFront", [&](Entity& e) { e.sprite = b.front; });
}

// On false, x and y are left as they were.
bool seatPosition(int seats, int seat, double& x, double& y) {
    std::span<const Seat> l = layout(seats);
    if (seat < 0 || static_cast<std::size_t>(seat) >= l.size()) return false;
    x = l[static_cast<std::size_t>(seat)].x;
    y = l[static_cast<std::size_t>(seat)].y;
    return true;
}

Entity* scr_bathType10(int animal, int seat) {
    return seatIn(10, animal, seat);
}
Entity* scr_bathType20(int animal, int seat) {
    return seatIn(20, animal, seat);
}
Entity* scr_bathType30(int animal, int seat) {
    return seatIn(30, animal, seat);
}
Entity* scr_bathType40(int animal, int seat) {
    return seatIn(40, animal, seat);
}
Entity* scr_bathType50(int animal, int seat) {
    return seatIn(50, animal, seat);
}

// Returns null for an animal outside the table. The seat number is what later marks the seat as
// taken; it is set only on an entity that is an ObjAnimals.
Entity* scr_animalBatch(double x, double y, int animal, int seat) {
    const auto& table = gs().animalState;
    if (animal < 0 || static_cast<std::size_t>(animal) >= table.size()) return nullptr;
    Entity* e = rt().create(table[static_cast<std::size_t>(animal)].animalKind, x, y);
    if (auto* a = dynamic_cast<ObjAnimals*>(e)) a->bathPosID = seat;
    return e;
}

Entity* seatInBathInUse(int animal, int seat) {
    return seatIn(bathLayoutSeats(gs().selectedBath), animal, seat);
}

std::vector<ObjAnimals*> bathAnimals() {
    std::vector<ObjAnimals*> out;
    rt().forEach(kAnimalsKind, [&](Entity& e) {
        if (auto* a = dynamic_cast<ObjAnimals*>(&e)) out.push_back(a);
    });
    return out;
}

bool animalIsSeated(int animal) {
    bool seated = false;
    rt().forEach(kAnimalsKind, [&](Entity& e) {
        if (auto* a = dynamic_cast<ObjAnimals*>(&e); a && a->animalID == animal) seated = true;
    });
    return seated;
}

std::vector<int> freeSeats() {
    int n = scr_getBathSize(gs().selectedBath);
    std::vector<bool> taken(static_cast<std::size_t>(n), false);
    for (ObjAnimals* a : bathAnimals()) {
        double s = a->bathPosID;
        // A seat number that is negative, fractional or past the bath's size takes no seat; the
        // test must come before the cast to an index.
        if (s >= 0 && s < n && s == std::floor(s)) taken[static_cast<std::size_t>(s)] = true;
    }
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        if (!taken[static_cast<std::size_t>(i)]) out.push_back(i);
    return out;
}

// Pairs two shuffled lists up to the shorter one: with 10 seats and 14 unlocked animals, a random
// 10 get in. It does not look at who is already seated, so it expects an empty bath.
void fillAllSeats() {
    std::vector<int> seats;
    for (int i = 0; i < scr_getBathSize(gs().selectedBath); ++i) seats.push_back(i);
    rt().rng.shuffle(seats);
    std::vector<int> animals;
    const auto& table = gs().animalState;
    for (std::size_t r = 0; r < table.size(); ++r)
        if (table[r].unlocked == 1) animals.push_back(static_cast<int>(r));
    rt().rng.shuffle(animals);
    std::size_t n = std::min(seats.size(), animals.size());
    for (std::size_t i = 0; i < n; ++i) seatInBathInUse(animals[i], seats[i]);
}

// Takes animals from the back of the stack while seats last. With 2 free seats and 4 animals, the
// last of them already seated, that one is skipped, the next two sit down and the fourth is
// dropped.
void seatFoundAnimals() {
    auto& stack = gs().foundNewAnimalStack;
    if (stack.empty()) return;
    std::vector<int> seats = freeSeats();
    rt().rng.shuffle(seats);
    std::size_t next = 0;
    while (next < seats.size() && !stack.empty()) {
        double row = stack.back();
        stack.pop_back();
        // One animal is one guest: an animal the full filling already seated
        // (found during the same absence as a bath change) keeps its one seat.
        if (!isRowIndex(gs().animalState.size(), row) || animalIsSeated(static_cast<int>(row)))
            continue;
        // A seat is used up only when an animal was created on it; each pass pops one animal, so
        // the loop ends even if none can be seated.
        if (seatInBathInUse(static_cast<int>(row), seats[next])) ++next;
    }
    // Animals left without a seat are not kept for a later call.
    stack.clear();
}

}  // namespace purlo
