#include "menus/save_link.h"

#include "state/startup.h"

namespace purlo {

// Until the save subsystem's writer is linked in, these keep the menus
// working: the load goes through start-up's loader hook.
void gameSave() {}
void gameReset() {}
void gameLoad() {
    if (gameLoadHook) gameLoadHook();
}

}  // namespace purlo
