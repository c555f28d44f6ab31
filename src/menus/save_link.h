// The menus' link to the save subsystem: writing the game at once, and the
// title's reset (the oldest key file removed, then the newest save loaded).
#pragma once

namespace purlo {

void gameSave();
void gameReset();
void gameLoad();

}  // namespace purlo
