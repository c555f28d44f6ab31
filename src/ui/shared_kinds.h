// Kinds that one area registers and other areas ask about, named here below
// every area so that no area writes another's kind: the main menu and the
// bath help overlay (menus), and the part-time worker on duty (visitors),
// with the worker's part of a hand-over as a behaviour the bath hall calls.
#pragma once

#include "platform/entity.h"

namespace purlo {

// The main menu (menus): the top bar's button and the play screens' back key
// open it; taps on a play screen wait while it is open.
constexpr const char* kMainMenuKind = "obj_mainMenu";
// The help overlay over the bath hall (menus): bath animals and the go-to
// buttons to the rest rooms ignore taps while it stands.
constexpr const char* kHelpBathMenuKind = "obj_helpBathMenu";
// The part-time worker on duty on the bath floor (visitors).
constexpr const char* kAlbaCatKind = "obj_albaCat";

// What the worker on duty does when a bath animal is served through it by a
// tap: the kind registered as kAlbaCatKind derives from this.
class ItemGiver : public Entity {
  public:
    // Faces the animal and shows the handing-over look.
    virtual void give(Entity& animal) = 0;
};

}  // namespace purlo
