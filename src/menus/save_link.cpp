/*
 * Passes the menus' calls straight on to the save subsystem.
 */
#include "menus/save_link.h"

#include "save/save.h"

namespace purlo {

void gameSave() {
    scr_gameSave();
}

void gameReset() {
    scr_gameReset();
}

void gameLoad() {
    scr_gameLoad();
}

}  // namespace purlo
