// The busiest bath hall, as a scene for the frame benchmarks (bath_bench.cpp)
// and the browser's frame harness (web/bath_frames.cpp): the 50-seat crystal
// bath full of animals cycling through their states, a player tapping
// offering animals, every kind of flying reward and effect in flight and the
// item tray full, with all four showers taking visitors, the cleaning cat and
// every decoration of the hall bought.
#pragma once

#include "bath/animal.h"
#include "bath/items.h"
#include "bath/register_bath.h"
#include "bath/seating.h"
#include "bench_game.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/fonts.h"
#include "ui/effects.h"
#include "ui/register_ui.h"

namespace purlo::bench {

struct BathHallScene : BenchGame {
    long long frame = 0;

    BathHallScene() : BenchGame("purlo_bath_bench") {
        registerFonts(rt);
        registerUi(rt);
        registerBath(rt);
        gs().selectedBath = 33;
        // The cleaning cat (row 0), the four showers (1-4) and the shampoo (5).
        for (int row = 0; row <= 5; ++row) gs().restRoomState[row].owned = 1;
        for (auto& a : gs().animalState) a.unlocked = 1;
        rt.gotoScreen("rm_bath00");
        // Warm up: every animal through its first bath.
        for (int i = 0; i < 40 * kFps; ++i) play();
    }

    // One frame of play: now and then a tap on an offering animal, and a fresh
    // set of every effect kind, so that about six of each are in flight.
    void play() {
        ++frame;
        if (frame % 20 == 0)
            for (ObjAnimals* a : bathAnimals())
                if (a->state == kOffering) {
                    rt.post({InputType::Press, a->x, a->y - 20});
                    rt.post({InputType::Release, a->x, a->y - 20});
                    break;
                }
        if (frame % 10 == 0) {
            double x = 60 + (frame * 37) % 460, y = 450 + (frame * 53) % 380;
            flyEveryReward(x, y);
            scr_plusTimeText(x, y, 30);
            scr_itemAuto(x, 900, static_cast<int>(frame / 10 % 10), x, y);
        }
        rt.step();
    }
};

}  // namespace purlo::bench
