#include "bath/register_bath.h"

#include "bath/animal.h"
#include "bath/bath.h"
#include "bath/bath_ui.h"
#include "bath/controller.h"
#include "bath/goal.h"
#include "bath/levels.h"
#include "menus/super_btn.h"
#include "platform/runtime.h"

namespace purlo {

void registerBath(Runtime& r) {
    if (r.registry.find(kControllerKind)) return;
    registerCommonButtons(r);
    registerBathUi(r);
    registerAnimals(r);
    registerBathPictures(r);
    registerLevels(r);
    registerGoal(r);
    registerController(r);
}

}  // namespace purlo
