/*
 * Passes the runtime to the five registration routines of the hall's parts in turn; no state is
 * kept here.
 */
#include "bath/register_bath.h"

#include "bath/animal.h"
#include "bath/bath.h"
#include "bath/bath_ui.h"
#include "bath/controller.h"
#include "bath/floor.h"
#include "platform/runtime.h"

namespace purlo {

void registerBath(Runtime& r) {
    registerBathUi(r);
    registerAnimals(r);
    registerBathPictures(r);
    registerBathFloor(r);
    registerController(r);
}

}  // namespace purlo
