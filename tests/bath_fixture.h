// A bath hall in the test process: a new game's state, the bath hall's kinds,
// a virtual clock and a second screen to step away to.
#pragma once

#include <vector>

#include "bath/animal.h"
#include "bath/register_bath.h"
#include "bath/seating.h"
#include "state/game_state.h"
#include "support/game_fixture.h"

namespace purlo::testing_bath {

constexpr DateTime kStart = testsupport::kFixtureStart;

class BathHall : public testsupport::GameFixture {
  protected:
    void SetUp() override {
        setUpGame();
        registerBath(runtime);
    }

    void enter() { runtime.gotoScreen("rm_bath00"); }
    void leave() { runtime.gotoScreen("rm_away"); }
    using GameFixture::tap;
    void tap(const Entity& e) { tap(e.x, e.y - 20); }
    void unlockFirst(int n) {
        for (int r = 0; r < 50; ++r) gs().animalState[static_cast<std::size_t>(r)].unlocked = r < n;
    }
    std::vector<ObjAnimals*> animals() { return bathAnimals(); }
    ObjAnimals* animalOfRow(int row) {
        for (ObjAnimals* a : animals())
            if (a->animalID == row) return a;
        return nullptr;
    }
    int inState(double s) {
        int n = 0;
        for (ObjAnimals* a : animals())
            if (a->state == s) ++n;
        return n;
    }
};

}  // namespace purlo::testing_bath
