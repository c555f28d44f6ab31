// Serving a wished item to a bath animal.
#include "bath/earnings.h"

#include <cmath>
#include <vector>

#include "bath/animal.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "ui/effects.h"
#include "ui/levels.h"

namespace purlo {

void scr_add_reputation_item(ObjAnimals& animal, double item) {
    double x = animal.x, y = animal.y - 40;
    scr_heartBurst(x, y);
    // An index with no row gives a reward of 0; the hearts, text and sound still play.
    const ItemRow* it = rowAt(gs().itemState, item);
    double reward = it ? it->reward : 0;
    scr_flyHeart(x, y, reward);
    scr_repuText(x, y, reward);
    animal.rt().playSound("snd_getItem");

    if (AnimalRow* row = rowAt(gs().animalState, animal.animalID)) {
        // The count before this visit is kept to spot a crossed ten: 9 to 10 moves the floored
        // tenth from 0 to 1 and shows the popup with step 1, while 10 to 11 stays at 1.
        double before = row->visitCount;
        row->visitCount += 1;
        double worth = scr_calMoney(animal.animalID);
        // Credited at once, unlike the item's reward, which the flying heart adds on arrival.
        gs().reputation += worth;
        if (std::floor(before / 10) < std::floor(row->visitCount / 10))
            announceVipStep([](double a, double r, double s) { createLevelUpPopup(a, r, s); },
                            animal.animalID, worth, std::floor(row->visitCount / 10));
    }
    // The wish ended by serving: its timer must not restart a later cycle.
    animal.alarm[kWishTimer] = -1;
    animal.restartCycle();
    scr_gameSave();
}

}  // namespace purlo
