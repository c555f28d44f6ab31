// Registers everything of the sauna, once.
#include "sauna/register_sauna.h"

#include "platform/runtime.h"
#include "sauna/fire.h"
#include "sauna/fire_worker.h"
#include "sauna/progression.h"
#include "sauna/ready.h"
#include "sauna/room.h"
#include "sauna/sauna.h"
#include "sauna/tray.h"
#include "sauna/visitors.h"
#include "ui/screens.h"

namespace purlo {

// Registers the kinds of each part of the sauna, then ties the two screen names to their build
// functions, which create those kinds by name and so need them registered before a screen is
// built.
void registerSauna(Runtime& rt) {
    registerSaunaRoom(rt);
    registerSaunaVisitors(rt);
    registerSaunaFire(rt);
    registerSaunaFireWorker(rt);
    registerSaunaTray(rt);
    registerSaunaProgression(rt);
    registerSaunaReady(rt);
    addTableScreen(rt, kSaunaScreen, buildSaunaRoom);
    addTableScreen(rt, kSaunaReadyScreen, buildSaunaReady);
}

}  // namespace purlo
