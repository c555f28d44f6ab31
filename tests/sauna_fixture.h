// The sauna in the test process: a new game's state with the sauna open and
// the sauna's kinds, to enter or to try single kinds on.
#pragma once

#include <string>
#include <vector>

#include "sauna/register_sauna.h"
#include "sauna/sauna.h"
#include "sauna/visitors.h"
#include "state/game_state.h"
#include "support/game_fixture.h"

namespace purlo::testing_sauna {

constexpr DateTime kStart = testsupport::kFixtureStart;

class Sauna : public testsupport::GameFixture {
  protected:
    void SetUp() override {
        setUpGame();
        gs().saunaUnlock = 1;
        registerSauna(runtime);
    }

    void enter() {
        runtime.gotoScreen(kSaunaScreen);
        frames(1);
    }
    void away() {
        runtime.gotoScreen("rm_away");
        frames(1);
    }
    // Moves the clock `s` seconds on (back when negative) without a frame.
    void jump(double s) { clock.jump(s); }

    template <typename T = Entity>
    std::vector<T*> all(const std::string& kind) {
        std::vector<T*> out;
        for (Entity* e : runtime.all(kind))
            if (auto* t = dynamic_cast<T*>(e); t && t->alive()) out.push_back(t);
        return out;
    }
    std::vector<ObjSaunaSeatAnimal*> seated() {
        return all<ObjSaunaSeatAnimal>(kSaunaSeatParentsKind);
    }
    std::vector<ObjSaunaWalkAnimal*> walkers() {
        return all<ObjSaunaWalkAnimal>(kSaunaWalkParentsKind);
    }
    double count(int row) { return gs().itemSaunaState[static_cast<std::size_t>(row)].count; }
    void setCount(int row, double n) {
        gs().itemSaunaState[static_cast<std::size_t>(row)].count = n;
    }
};

}  // namespace purlo::testing_sauna
