// The bath hall's own user interface: the item tray and its dragged items.
#pragma once

namespace purlo {

class Runtime;

// Registers the kinds of the tray and its items. Called from registerBath.
void registerBathUi(Runtime& rt);

}  // namespace purlo
