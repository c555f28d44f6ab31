#include "game/game.h"

#include "bath/register_bath.h"
#include "catalogue_screens/register_catalogue.h"
#include "menus/main_menu.h"
#include "platform/runtime.h"
#include "restrooms/register_restrooms.h"
#include "sauna/register_sauna.h"
#include "save/save.h"
#include "state/register_state.h"
#include "state/startup.h"
#include "ui/register_ui.h"
#include "visitors/register_visitors.h"

namespace purlo {

// Every subsystem registers its kinds and screens here: first what all areas
// share, then the areas. The state subsystem comes last: it adds stand-ins
// only for screens nobody else registered.
void registerGame(Runtime& rt) {
    rt.title = kGameTitle;
    registerUi(rt);
    registerMenus(rt);
    registerSave(rt);
    registerBath(rt);
    registerSauna(rt);
    registerRestRooms(rt);
    registerVisitors(rt);
    registerCatalogueScreens(rt);
    registerState(rt);
}

std::string firstScreen(Runtime& rt) {
    if (rt.screenDef(kStartScreen)) return kStartScreen;
    auto names = rt.screenNames();
    return names.empty() ? "" : names.front();
}

bool startupFailed(std::string* message) {
    if (!startupStopped()) return false;
    if (message) *message = startupError();
    return true;
}

}  // namespace purlo
