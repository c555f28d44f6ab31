// The menus' link to the save subsystem: writing the game at once (the
// switches, the last help page) and the title's reset (the oldest key file
// removed, then the newest save loaded over the state).
#pragma once

namespace purlo {

void gameSave();
void gameReset();
void gameLoad();

}  // namespace purlo
