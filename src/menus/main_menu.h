// The main menu: a panel at (10, 172) with the shop, upgrade, collection-book,
// goal, help and options buttons, the game-end (or, on iOS, terms) button and
// the cross-promotion banner, over the achievement level line.
//
// It opens and closes from the top bar's menu button and from the back key on
// every play screen. `isMainMenu` says a menu is meant to be open; an open menu
// destroys itself (with every button it made) in its first step after the flag
// is cleared, so a button that leaves the screen only clears the flag.
#pragma once

#include "ui/topbar.h"

namespace purlo {

class Runtime;

// Puts the six menu buttons (shop, upgrade, collection book, goal, help,
// options) back at their places in the open menu; the goal panel's OK button
// calls it when it closes the panel (after destroying it). Does nothing
// without an open menu, when the buttons are already there, or while the
// options or the goal panel stand in their place.
void createMainMenuButtons();

// Registers every kind and screen of the menus subsystem: the common buttons,
// the main menu and its buttons, options, go-to buttons, the caution, title and
// help screens and the background changer. Also hands start-up over to the
// caution screen.
void registerMenus(Runtime& rt);

}  // namespace purlo
